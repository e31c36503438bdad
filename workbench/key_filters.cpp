/*
 * Judges each character typed into a parameter box by input mode, against the text before
 * insertion, where true rejects it. With Ctrl held alone, the binary, digit and signed filters
 * pass everything, while the hex and decimal filters pass only control characters.
 * filter_decimal_number appends the character and rejects it whenever clean_number_text would trim
 * the result.
 */
#include "workbench/key_filters.h"

namespace wb {

namespace {

constexpr int ctrl_only = 2;  // Ctrl held, no Shift, no Alt, no mouse button
constexpr unsigned char backspace = 8;

bool printable(unsigned char c) { return c >= 32 && c <= 126; }
bool digit(unsigned char c) { return c >= '0' && c <= '9'; }
bool hex_digit(unsigned char c) {
  return digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

}  // namespace

bool filter_binary(unsigned char c, int key_state) {
  if (key_state == ctrl_only) return false;
  return !(c == '0' || c == '1' || c == backspace);
}

bool filter_digits(unsigned char c, int key_state) {
  if (key_state == ctrl_only) return false;
  return !(digit(c) || c == backspace);
}

bool filter_signed_integer(unsigned char c, int key_state, std::string_view box_text) {
  if (key_state == ctrl_only) return false;
  if (digit(c) || c == backspace) return false;
  // A minus is taken only as the first character, typed into an empty box.
  return !(c == '-' && box_text.empty());
}

bool filter_hex(unsigned char c, int key_state, std::string_view box_text) {
  // Control characters pass only as backspace or with Ctrl held alone.
  if (!printable(c)) return !(key_state == ctrl_only || c == backspace);
  if (!hex_digit(c)) return true;
  // The text as it would read with c appended must not start with a zero.
  const char first = box_text.empty() ? static_cast<char>(c) : box_text.front();
  return first == '0';
}

std::string clean_number_text(std::string_view t) {
  // A comma and an exponent mark may each appear once, and a sign is allowed at the start and
  // again right after the mark; for example, "1,5e3" is cut to "1,5e".
  bool comma = true;
  bool exponent = true;
  bool sign = true;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char ch = t[i];
    const auto c = static_cast<unsigned char>(ch);
    if (i == 0 && (ch == ',' || ch == 'e' || ch == 'E')) return {};
    if (i >= 1 && (t[i - 1] == 'e' || t[i - 1] == 'E')) {
      if (ch != '+' && ch != '-') return std::string(t.substr(0, i));
    } else if (digit(c)) {
    } else if (ch == ',' && comma) {
      comma = false;
    } else if (ch == '-' && sign) {
    } else if ((ch == 'e' || ch == 'E') && exponent) {
      exponent = false;
    } else {
      return std::string(t.substr(0, i));
    }
    // After an exponent mark the comma is barred and a sign becomes allowed; any other character
    // ends the sign's chance.
    if (ch == 'e' || ch == 'E') {
      comma = false;
      sign = true;
    } else {
      sign = false;
    }
  }
  return std::string(t);
}

bool filter_decimal_number(unsigned char c, int key_state, std::string_view box_text) {
  if (!printable(c)) return !(key_state == ctrl_only || c == backspace);
  std::string t(box_text);
  t += static_cast<char>(c);
  if (clean_number_text(t) != t) return true;
  // A second leading zero, as in "00" or "-00", is refused.
  if (t.size() >= 2 && t[0] == '0' && t[1] == '0') return true;
  if (t.size() >= 3 && t[0] == '-' && t[1] == '0' && t[2] == '0') return true;
  return false;
}

bool filter_for_mode(int input_mode, unsigned char c, int key_state, std::string_view box_text) {
  switch (input_mode) {
    case 1: return filter_hex(c, key_state, box_text);
    case 2: return filter_binary(c, key_state);
    case 3: return filter_digits(c, key_state);
    case 4: return filter_decimal_number(c, key_state, box_text);
    case 5: return filter_signed_integer(c, key_state, box_text);
    default: return false;
  }
}

}  // namespace wb
