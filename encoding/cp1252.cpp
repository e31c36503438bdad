/*
 * Converts between Windows-1252 and Unicode: only codes 0x80 to 0x9F need the table, and every
 * other byte equals its code point.
 */
#include "encoding/cp1252.h"

#include "encoding/utf8.h"

namespace encoding {

namespace {

// Codes 0x80 to 0x9F; 0 marks the five codes the page leaves undefined.
constexpr char32_t high_block[32] = {
    U'€', 0,     U'‚', U'ƒ', U'„', U'…', U'†', U'‡', U'ˆ', U'‰', U'Š', U'‹', U'Œ', 0,     U'Ž', 0,
    0,    U'‘', U'’', U'“', U'”', U'•', U'–', U'—', U'˜', U'™', U'š', U'›', U'œ', 0,     U'ž', U'Ÿ'};

}  // namespace

int to_cp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i)
    if (high_block[i] != 0 && high_block[i] == c) return 0x80 + i;
  return -1;
}

std::string cp1252_to_utf8(std::string_view bytes) {
  std::string out;
  // High bytes take two or three UTF-8 bytes, hence the extra eighth.
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    char32_t c = b;
    // An undefined code becomes U+FFFD, so each input byte still yields one character.
    if (b >= 0x80 && b < 0xA0) c = high_block[b - 0x80] ? high_block[b - 0x80] : U'\uFFFD';
    append_utf8(out, c);
  }
  return out;
}

}  // namespace encoding
