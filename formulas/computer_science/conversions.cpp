// The six conversions of one whole number between decimal, binary and hexadecimal notation.
// A conversion has no options and no variants: one entry, shared by the six families, reads
// the number from row 1 and writes its text in the other base into the result box.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "formulas/computer_science/computer_science.h"
#include "workbench/number_text.h"
#include "workbench/runner.h"

namespace formulas::number_bases {

using namespace wb;

namespace {

bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 99;
}

}  // namespace

std::uint32_t read_unsigned(std::string_view text, int base) {
  std::size_t i = 0;
  while (i < text.size() && is_space(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (base == 16 && i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) i += 2;
  std::uint64_t n = 0;
  bool overflow = false;
  for (; i < text.size() && digit_value(text[i]) < base; ++i) {
    n = n * static_cast<unsigned>(base) + static_cast<unsigned>(digit_value(text[i]));
    if (n > UINT32_MAX) {
      overflow = true;
      n = UINT32_MAX;  // keeps the product small; the rest of the digits are still skipped
    }
  }
  if (overflow) return UINT32_MAX;
  const auto value = static_cast<std::uint32_t>(n);
  return negative ? 0u - value : value;
}

std::string binary_16_bit(std::uint32_t value) {
  std::string text;
  for (int bit = 15; bit >= 0; --bit) {
    text += (value >> bit) & 1u ? '1' : '0';
    if (bit == 12 || bit == 8 || bit == 4) text += ' ';
  }
  return text;
}

std::string hexadecimal(std::uint32_t value) {
  std::string text;
  do {
    text.insert(text.begin(), "0123456789abcdef"[value & 0xfu]);
    value >>= 4;
  } while (value != 0);
  return text;
}

std::string signed_decimal(std::uint32_t value) {
  const bool negative = value >> 31;
  std::uint32_t magnitude = negative ? 0u - value : value;  // 2147483648 stays as it is
  std::string text;
  do {
    text.insert(text.begin(), static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) text.insert(text.begin(), '-');
  return text;
}

namespace {

// A conversion: the text of row 1 in, the result text out. A number out of range is clamped,
// and the clamp shows in the box.
using Convert = std::string (*)(MaskBox& box);

struct Conversion {
  const Family* family;
  std::string_view id;
  std::string_view parameter_label;
  std::string_view result_label;
  int limit;  // typing limit set on every run; 0 keeps the formula table's 16
  Convert convert;
};

std::string decimal_to_binary(MaskBox& box) {
  int value = read_int(box.text());
  // Compared as unsigned: a negative value counts as too large.
  if (static_cast<std::uint32_t>(value) > 65535u) {
    box.set_text("65535");
    value = 65535;
  }
  return binary_16_bit(static_cast<std::uint32_t>(value));
}

std::string hexadecimal_to_binary(MaskBox& box) {
  return binary_16_bit(read_unsigned("0x" + box.text(), 16));
}

std::string decimal_to_hexadecimal(MaskBox& box) {
  // Read like a C double without the comma rule: a comma ends the number.
  const std::string& text = box.text();
  const double whole = std::trunc(read_number(std::string_view(text).substr(0, text.find(','))));
  std::int32_t value = 0;
  // A number beyond either end of the 32-bit range becomes that end, shown in the box.
  if (whole >= 2147483648.0) {
    box.set_text("2147483647");
    value = INT32_MAX;
  } else if (whole <= -2147483648.0) {
    box.set_text("-2147483648");
    value = INT32_MIN;
  } else {
    value = to_int32(whole);
  }
  return hexadecimal(static_cast<std::uint32_t>(value));
}

std::string hexadecimal_to_decimal(MaskBox& box) {
  return signed_decimal(read_unsigned("0x" + box.text(), 16));
}

std::string binary_to_decimal(MaskBox& box) { return signed_decimal(read_unsigned(box.text(), 2)); }

std::string binary_to_hexadecimal(MaskBox& box) { return hexadecimal(read_unsigned(box.text(), 2)); }

void run_conversion(Workbench& w, const Family& f);

constexpr FamilyHooks conversion_entry{.entry = run_conversion};

}  // namespace

QUINTOR_FAMILY(formel_i_1_1){.name = "i_1_1",
                          .group = informatik,
                          .titles = {txt("Umrechnung - Dezimal zu Binär")},
                          .input_mode = mode_digits,
                          .hooks = &conversion_entry};
QUINTOR_FAMILY(formel_i_1_2){.name = "i_1_2",
                          .group = informatik,
                          .titles = {txt("Umrechnung - Hexadezimal zu Binär")},
                          .input_mode = mode_hex,
                          .hooks = &conversion_entry};
QUINTOR_FAMILY(formel_i_1_3){.name = "i_1_3",
                          .group = informatik,
                          .titles = {txt("Umrechnung - Dezimal zu Hexadezimal")},
                          .input_mode = mode_signed,
                          .hooks = &conversion_entry};
QUINTOR_FAMILY(formel_i_1_4){.name = "i_1_4",
                          .group = informatik,
                          .titles = {txt("Umrechnung - Hexadezimal zu Dezimal")},
                          .input_mode = mode_hex,
                          .hooks = &conversion_entry};
QUINTOR_FAMILY(formel_i_1_5){.name = "i_1_5",
                          .group = informatik,
                          .titles = {txt("Umrechnung - Binär zu Dezimal")},
                          .input_mode = mode_binary,
                          .hooks = &conversion_entry};
QUINTOR_FAMILY(formel_i_1_6){.name = "i_1_6",
                          .group = informatik,
                          .titles = {txt("Umrechnung - Binär zu Hexadezimal")},
                          .input_mode = mode_binary,
                          .hooks = &conversion_entry};

namespace {

constexpr auto decimal_16 = txt("dezimal (0 bis 65535)");
constexpr auto decimal_32 = txt("dezimal (-2147483648 bis 2147483647)");
constexpr auto hex_16 = txt("hexadezimal (16 bit)");
constexpr auto hex_32 = txt("hexadezimal (32 bit)");
constexpr auto binary_16 = txt("binär (16 bit)");

const Conversion conversions[] = {
    {&formel_i_1_1, "i_1_1", decimal_16, binary_16, 0, decimal_to_binary},
    {&formel_i_1_2, "i_1_2", hex_16, binary_16, 4, hexadecimal_to_binary},
    {&formel_i_1_3, "i_1_3", decimal_32, hex_32, 0, decimal_to_hexadecimal},
    {&formel_i_1_4, "i_1_4", hex_32, decimal_32, 8, hexadecimal_to_decimal},
    {&formel_i_1_5, "i_1_5", binary_16, txt("dezimal"), 0, binary_to_decimal},
    {&formel_i_1_6, "i_1_6", binary_16, hex_16, 0, binary_to_hexadecimal},
};

void run_conversion(Workbench& w, const Family& f) {
  const Conversion* c = nullptr;
  for (const Conversion& each : conversions)
    if (each.family == &f) c = &each;
  if (c == nullptr) return;
  const Mask& m = w.mask();

  // The picture comes before the reset, so its effect plays over the emptied rows of the
  // formula shown before.
  w.load_formula_picture(c->id);
  if (w.inputs_pending) reset_mask(w, 1);
  if (c->limit != 0) w.set_input_limit(c->limit);
  w.hide_option_buttons();
  w.show_formula_header();
  m.label(1).set_text(c->parameter_label);
  m.label_ergebnis_2->set_text(c->result_label);

  // Converted also when the box is empty; the row check then withholds the text.
  const std::string text = c->convert(m.box(1));
  w.read_decimal_settings();
  // The text holds no point and no comma, so the result cut leaves it as it is.
  if (w.check_rows()) m.textb_ergebnis->set_text(text);
}

}  // namespace

}  // namespace formulas::number_bases
