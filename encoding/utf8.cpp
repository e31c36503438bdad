/*
 * Encodes and decodes UTF-8 one code point at a time. next_code_point is the one decoder:
 * validation, counting and truncation all walk the text through it, so they agree on where a
 * character ends and on what is broken. Control characters are removed at byte level, in place.
 */
#include "encoding/utf8.h"

namespace encoding {

namespace {
constexpr char32_t replacement = 0xFFFD;

bool continuation(unsigned char b) { return (b & 0xC0) == 0x80; }
}  // namespace

// The length follows the value: U+20AC, for example, needs three bytes, E2 82 AC.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t next_code_point(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  int extra = 0;
  char32_t c = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    extra = 1;
    c = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    extra = 2;
    c = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    extra = 3;
    c = b0 & 0x07;
  } else {
    ++i;
    return replacement;
  }
  // The last byte of the sequence is s[i + extra]; if that lies past the end, the sequence is
  // truncated.
  if (i + static_cast<std::size_t>(extra) >= s.size()) {
    ++i;
    return replacement;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if (!continuation(b)) {
      // Moving on by one byte only lets a following lead byte start a new character.
      ++i;
      return replacement;
    }
    c = (c << 6) | (b & 0x3F);
  }
  // E0 80 80, for example, decodes to 0, which is below 0x800, and is rejected.
  const bool overlong = (extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000);
  if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return replacement;
  }
  i += static_cast<std::size_t>(extra) + 1;
  return c;
}

bool is_valid_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t at = i;
    const char32_t c = next_code_point(s, i);
    // A replacement character that was really written takes three bytes.
    if (c == replacement && i == at + 1) return false;
  }
  return true;
}

int length_of(std::string_view text) {
  int n = 0;
  for (std::size_t i = 0; i < text.size(); ++n) next_code_point(text, i);
  return n;
}

std::string_view first_characters(std::string_view text, int count) {
  std::size_t i = 0;
  for (int n = 0; n < count && i < text.size(); ++n) next_code_point(text, i);
  return text.substr(0, i);
}

void strip_control_characters(std::string& text) {
  std::size_t out = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // C1 characters are the two bytes C2 80 to C2 9F.
    if (b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
        static_cast<unsigned char>(text[i + 1]) >= 0x80) {
      i += 2;
      continue;
    }
    // Single bytes below 0x80 never belong to a longer sequence, so dropping them cannot split
    // one.
    if (b < 0x20 || b == 0x7F) {
      ++i;
      continue;
    }
    text[out++] = text[i++];
  }
  text.resize(out);
}

}  // namespace encoding
