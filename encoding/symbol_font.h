#pragma once
#include <string>
#include <string_view>

namespace encoding {

// A text written in the Symbol font as the user sees it: Latin letters and the upper half
// of the Symbol encoding become their Greek and mathematical letters; blanks, digits and
// punctuation stay. Input and output are UTF-8.
std::string symbol_to_greek(std::string_view text);

}  // namespace encoding
