#pragma once
// UTF-8, strictly: overlong forms, surrogates and code points beyond U+10FFFF are broken
// sequences, wherever a text is decoded.

#include <string>
#include <string_view>

namespace encoding {

void append_utf8(std::string& out, char32_t c);
// Decodes the code point at s[i] and moves i past it; a broken sequence yields U+FFFD and
// moves one byte on.
char32_t next_code_point(std::string_view s, std::size_t& i);
// Whether a byte string is well-formed UTF-8.
bool is_valid_utf8(std::string_view bytes);
// Characters (code points), not bytes, of a UTF-8 text.
int length_of(std::string_view text);
// The first count characters of a UTF-8 text, never cut inside a sequence.
std::string_view first_characters(std::string_view text, int count);

// Whether a code point is a control character: C0, DEL or C1.
constexpr bool is_control_character(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }
// Removes the control characters (line breaks and tabs among them) from a UTF-8 text.
void strip_control_characters(std::string& text);

}  // namespace encoding
