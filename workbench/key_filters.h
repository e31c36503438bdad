#pragma once
// The character filters of the parameter boxes, one for each input mode. A filter judges a
// typed character (a Windows-1252 byte) with the key state against the box's current text,
// which does not hold the character yet; true rejects it.

#include <string>
#include <string_view>

namespace wb {

bool filter_hex(unsigned char c, int key_state, std::string_view box_text);
bool filter_binary(unsigned char c, int key_state);
bool filter_digits(unsigned char c, int key_state);
bool filter_decimal_number(unsigned char c, int key_state, std::string_view box_text);
bool filter_signed_integer(unsigned char c, int key_state, std::string_view box_text);

// The longest start of a text that keeps the shape of a decimal-comma number as it is typed.
std::string clean_number_text(std::string_view text);

// The filter of an input mode (1 to 5); any other mode passes every character.
bool filter_for_mode(int input_mode, unsigned char c, int key_state, std::string_view box_text);

}  // namespace wb
