/*
 * Converts between Unicode code points and Windows-1252 bytes, and checks whether a byte string is
 * well-formed UTF-8. Codes below 0x80 and from 0xA0 to 0xFF stand for the same code point in both
 * directions, so only the block 0x80 to 0x9F goes through the table.
 */
#include "platform/cp1252.h"

#include "platform/utf8.h"

namespace platform {

namespace {

// Codes 0x80 to 0x9F; 0 marks the five codes the page leaves undefined.
constexpr char32_t high_block[32] = {
    U'€', 0,     U'‚', U'ƒ', U'„', U'…', U'†', U'‡', U'ˆ', U'‰', U'Š', U'‹', U'Œ', 0,     U'Ž', 0,
    0,    U'‘', U'’', U'“', U'”', U'•', U'–', U'—', U'˜', U'™', U'š', U'›', U'œ', 0,     U'ž', U'Ÿ'};

}  // namespace

// Code points outside the two same-value ranges are searched for in the table: U+20AC finds slot 0
// and gives 0x80, while U+0081 meets only an empty slot and gives -1.
int to_cp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i)
    if (high_block[i] != 0 && high_block[i] == c) return 0x80 + i;
  return -1;
}

std::string cp1252_to_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    char32_t c = b;
    // An undefined byte such as 0x81 becomes U+FFFD.
    if (b >= 0x80 && b < 0xA0) c = high_block[b - 0x80] ? high_block[b - 0x80] : U'\uFFFD';
    append_utf8(out, c);
  }
  return out;
}

bool is_valid_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t c = 0;
    if (b < 0x80) {
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      extra = 1;
      c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2;
      c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      extra = 3;
      c = b & 0x07;
    } else {
      return false;
    }
    // The lead byte needs extra more bytes after it, so a two-byte lead in the last position fails
    // here.
    if (i + extra >= s.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto n = static_cast<unsigned char>(s[i + k]);
      if ((n & 0xC0) != 0x80) return false;
      c = (c << 6) | (n & 0x3F);
    }
    // Overlong three- and four-byte forms, code points above U+10FFFF and surrogates are rejected;
    // overlong two-byte forms never get this far because the lead range starts at 0xC2.
    if ((extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c <= 0xDFFF))
      return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace platform
