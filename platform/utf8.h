#pragma once
// UTF-8 encoding and decoding of single code points.

#include <string>
#include <string_view>

namespace platform {

void append_utf8(std::string& out, char32_t c);
// Decodes the code point at s[i] and moves i past it; a broken sequence yields U+FFFD and
// moves one byte on.
char32_t next_code_point(std::string_view s, std::size_t& i);

}  // namespace platform
