#pragma once
// Conversions between number bases (Informatik).

#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::number_bases {

// A whole number in base 2 or 16 as the C library's unsigned conversion reads it: leading
// white space, one sign, in base 16 an optional "0x", then digits of the base up to the first
// other character. No digit: 0. Beyond 32 bits: 4294967295 whatever the sign; otherwise a
// minus sign negates modulo 2^32.
std::uint32_t read_unsigned(std::string_view text, int base);

// Bits 15 to 0 in four groups of four digits: "0000 1101 0101 1010".
std::string binary_16_bit(std::uint32_t value);
// "%x": lower-case digits without leading zeros.
std::string hexadecimal(std::uint32_t value);
// "%d" of the 32 bits as a two's complement number.
std::string signed_decimal(std::uint32_t value);

}  // namespace formulas::number_bases
