#pragma once
// UTF-8 encoding and decoding of single code points, and the control characters that no box
// and no file of the program holds.

#include <string>
#include <string_view>

namespace platform {

void append_utf8(std::string& out, char32_t c);
// Decodes the code point at s[i] and moves i past it; a broken sequence yields U+FFFD and
// moves one byte on.
char32_t next_code_point(std::string_view s, std::size_t& i);

// Whether a code point is a control character: C0, DEL or C1.
constexpr bool is_control_character(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }
// Removes the control characters (line breaks and tabs among them) from a UTF-8 text.
void strip_control_characters(std::string& text);

}  // namespace platform
