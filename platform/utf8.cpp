/*
 * Encodes a single code point as UTF-8, decodes one back while advancing an index, and strips C0,
 * DEL and C1 control characters from a UTF-8 string in place. The decoder checks bounds before
 * every read, so a truncated or malformed sequence yields U+FFFD instead of reading past the end.
 */
#include "platform/utf8.h"

namespace platform {

// The code point's range picks the byte count: U+00E9 is below 0x800, so it becomes two bytes,
// 0xC0|(0xE9>>6)=0xC3 and 0x80|(0xE9&0x3F)=0xA9.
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
  // The bounds test comes first, so a sequence cut off at the end of s fails the match and never
  // indexes past s.size().
  auto cont = [&](std::size_t k) {
    return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
  };
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  if ((b0 & 0xE0) == 0xC0 && cont(1)) {
    char32_t c = ((b0 & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
    i += 2;
    return c;
  }
  if ((b0 & 0xF0) == 0xE0 && cont(1) && cont(2)) {
    char32_t c = ((b0 & 0x0F) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3F) << 6) |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3F);
    i += 3;
    return c;
  }
  if ((b0 & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
    char32_t c = ((b0 & 0x07) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3F) << 12) |
                 ((static_cast<unsigned char>(s[i + 2]) & 0x3F) << 6) |
                 (static_cast<unsigned char>(s[i + 3]) & 0x3F);
    i += 4;
    return c;
  }
  ++i;
  return 0xFFFD;
}

void strip_control_characters(std::string& text) {
  std::size_t out = 0;
  // Compacts in place: out never passes i, so each kept byte moves to the same or an earlier
  // position and no second buffer is needed.
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // C1 characters are the two bytes C2 80 to C2 9F.
    if (b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
        static_cast<unsigned char>(text[i + 1]) >= 0x80) {
      i += 2;
      continue;
    }
    // Every byte of a multi-byte sequence is at least 0x80, so this test removes only single-byte
    // controls and never splits a character.
    if (b < 0x20 || b == 0x7F) {
      ++i;
      continue;
    }
    text[out++] = text[i++];
  }
  // Drops the tail left behind by the removed bytes.
  text.resize(out);
}

}  // namespace platform
