#pragma once
// The Windows-1252 code page: the bytes of old settings files and of typed characters.
#include <string>
#include <string_view>

namespace encoding {

// The byte of a character in the Windows-1252 code page, or -1 when the page lacks it.
int to_cp1252(char32_t c);
// A Windows-1252 text as UTF-8.
std::string cp1252_to_utf8(std::string_view bytes);

}  // namespace encoding
