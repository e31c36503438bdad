#pragma once
// Number texts of the formula mask: the C run-time's "%.Nf" and "%e" as the results must look,
// the reading of a parameter box, the decimal cut and the result output.
// Nothing here depends on the process locale, and none of it uses printf or strtod.

#include <string>
#include <string_view>

namespace wb {

// "%.Nf" with a decimal point: at most 16 significant digits (later places print 0), ties
// rounded away from zero on the exact value, no minus sign on a text that shows zero;
// inf, -inf, nan and -nan (sign bit set). Places below 0 count as 0, above 400 as 400.
std::string format_f(double x, int places);

// "%e" with a decimal point and at least three exponent digits, as 1.500000e-009.
// Same digit and sign rules as format_f; zero of either sign is 0.000000e+000.
std::string format_e(double x);

// The following texts carry a decimal comma.

// Zero of either sign: the "%f" text (six decimals whatever n is); n from 0 to 10: "%.nf";
// any other n: the empty text.
std::string format_fixed(double x, int n);

// Cuts the decimals of a typed text to n characters, without rounding, in place; returns a
// copy of the cut text. Only the first comma counts. Digits after it that end in e or E keep
// that exponent and the rest of the text ("6,6447e-27" -> "6,64e-27") unless another comma
// follows; otherwise everything after the comma counts as decimals. n = 0 removes the comma
// and its decimals. A text without a comma, and any text for a negative n, stays as it is.
std::string truncate_decimals(std::string& text, int n);

// The result box's text for a computed value with the result decimals setting.
std::string result_text(double x, int result_decimals);

// How a read-only constant row shows a value: "%f", or "%e" outside the plain ranges
// (zero included).
std::string fixed_value_text(double v);

// The value of a parameter box's text: commas count as points; leading white space is
// skipped; the longest prefix [sign] digits [. digits] [(e|E) [sign] digits] is converted,
// correctly rounded, the rest ignored. No digits: 0. A value without a non-zero digit reads
// +0. Overflow gives an infinity with the sign; underflow gives zero with the sign, or the
// nearest subnormal.
double read_number(std::string_view box_text);

// Whole numbers of the settings and history files: leading white space, optional sign,
// digits up to the first other character; no digits: 0; saturated to the 32-bit range.
int read_int(std::string_view text);

// Truncates toward zero like the C conversion; a value outside the 32-bit range gives the
// nearest end of the range, and not-a-number gives 0.
int to_int32(double x);

}  // namespace wb
