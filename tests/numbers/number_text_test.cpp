/*
 * Pins down, case by case, the exact texts the wb number functions produce and the values they
 * read. Each test is a table of inputs and expected results looped through one function. bits_of
 * adds the exact hexadecimal input to any failure message. The dot-separated formatters come
 * first, then the comma texts built on them, and last the readers of typed text and the conversion
 * to int.
 */
#include "workbench/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMinSubnormal = std::numeric_limits<double>::denorm_min();

// %a gives the exact binary value, so two inputs that print alike in decimal still differ in a
// failure message.
std::string bits_of(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%a", x);
  return buf;
}

// Rounding happens twice: first to 16 significant digits, then to the requested places with ties
// away from zero. So 1.005, stored as 1.00499999999999989..., becomes 1.005000000000000 and then
// 1.01. Likewise 0.99999999999999989 gives 1.000000000000000 with 15 places but 0.9999999999999999
// with 16. Places past the 16th digit print as zeros, and a negative value that prints as zero
// gets no minus sign.
TEST(FormatF, PrintsLikeTheOriginalRunTime) {
  struct Case {
    double x;
    int places;
    const char* text;
  };
  const Case cases[] = {
      {0.125, 2, "0.13"},  // ties away from zero
      {0.375, 2, "0.38"},
      {2.5, 0, "3"},
      {0.5, 0, "1"},
      {1.5, 0, "2"},
      {-2.5, 0, "-3"},
      {1234562.5, 0, "1234563"},
      // 16 significant digits first: 1.00499999999999989... is 1.005000000000000
      {1.005, 2, "1.01"},
      {0.285, 2, "0.29"},
      {0.49999999999999994, 0, "0"},
      {0.99999999999999989, 0, "1"},
      {0.99999999999999989, 15, "1.000000000000000"},
      {0.99999999999999989, 16, "0.9999999999999999"},
      {0.99999999999999989, 20, "0.99999999999999990000"},
      {1234567890.123456789, 10, "1234567890.1234570000"},
      {0.1, 10, "0.1000000000"},
      {0.1, 20, "0.10000000000000000000"},
      {1.0 / 3.0, 20, "0.33333333333333330000"},
      {1e21, 0, "1000000000000000000000"},
      {1180591620717411303424.0, 0, "1180591620717411000000"},  // 2^70
      {1e-05, 10, "0.0000100000"},
      {5e-11, 10, "0.0000000001"},
      {4e-11, 10, "0.0000000000"},
      {0.004, 2, "0.00"},
      {0.005, 2, "0.01"},
      {-0.001, 2, "0.00"},  // prints as zero: no minus sign
      {-0.005, 2, "-0.01"},
      {-0.0, 6, "0.000000"},
      {0.0, 0, "0"},
      {kMinSubnormal, 10, "0.0000000000"},
      {99.5, 0, "100"},
      {9.9999999999999995, 14, "10.00000000000000"},
      {123.456, 0, "123"},
      {-7.0, 3, "-7.000"},
      {kInf, 2, "inf"},
      {-kInf, 2, "-inf"},
      {kNaN, 2, "nan"},
      {-kNaN, 2, "-nan"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wb::format_f(c.x, c.places), c.text) << bits_of(c.x) << " with " << c.places;
}

// DBL_MAX has 309 integer digits. Its 17th significant digit, 7, rounds 1797693134862315 up to
// ...316, and the other 293 digits print as zeros.
TEST(FormatF, LargestDoubleKeepsSixteenDigits) {
  EXPECT_EQ(wb::format_f(DBL_MAX, 0), "1797693134862316" + std::string(293, '0'));
  EXPECT_EQ(wb::format_f(-DBL_MAX, 2), "-1797693134862316" + std::string(293, '0') + ".00");
}

// Output has six decimals and a signed exponent of at least three digits. -0.0 loses its sign
// here, while -inf and -nan keep it. 9.9999995e5 rounds up to 10.000000, and the carry moves into
// the exponent.
TEST(FormatE, PrintsThreeExponentDigits) {
  struct Case {
    double x;
    const char* text;
  };
  const Case cases[] = {
      {1e10, "1.000000e+010"},
      {5e-09, "5.000000e-009"},
      {1.5e-09, "1.500000e-009"},
      {6.67259e-11, "6.672590e-011"},
      {12345678901.0, "1.234568e+010"},
      {1e-09, "1.000000e-009"},
      {DBL_MAX, "1.797693e+308"},
      {kMinSubnormal, "4.940656e-324"},
      {9.9999995e5, "1.000000e+006"},  // rounding carries into the exponent
      {1234562.5, "1.234563e+006"},
      {1.0, "1.000000e+000"},
      {-2.5e-7, "-2.500000e-007"},
      {0.0, "0.000000e+000"},
      {-0.0, "0.000000e+000"},
      {kInf, "inf"},
      {-kInf, "-inf"},
      {kNaN, "nan"},
      {-kNaN, "-nan"},
  };
  for (const Case& c : cases) EXPECT_EQ(wb::format_e(c.x), c.text) << bits_of(c.x);
}

// Zero gives 0,000000 for every n tried, even 0, 11 and -1. A non-zero value gives n decimals
// after a comma for n in 0..10, and an empty text outside that range.
TEST(FormatFixed, ZeroFirstThenDecimalsZeroToTen) {
  struct Case {
    double x;
    int n;
    const char* text;
  };
  const Case cases[] = {
      {0.0, 3, "0,000000"}, {-0.0, 0, "0,000000"}, {0.0, 11, "0,000000"}, {0.0, -1, "0,000000"},
      {1.5, 0, "2"},        {1.5, 10, "1,5000000000"}, {1.5, 11, ""},       {1.5, -1, ""},
      {kNaN, 2, "nan"},
  };
  for (const Case& c : cases) EXPECT_EQ(wb::format_fixed(c.x, c.n), c.text) << c.x << " n=" << c.n;
}

// The text is cut after n characters past its first comma, without rounding. When the decimals run
// straight into e or E, only the extra decimals go and the exponent stays: 6,6447e-27 with 2 gives
// 6,64e-27. With n = 0 the comma goes too. Anything else after the kept decimals is dropped, and a
// negative n changes nothing. n counts UTF-8 characters, so a multi-byte sign is kept or dropped
// whole.
TEST(TruncateDecimals, CutsWithoutRounding) {
  struct Case {
    const char* text;
    int n;
    const char* cut;
  };
  const Case cases[] = {
      {"12,3456", 2, "12,34"},
      {"12,3456", 0, "12"},
      {"12,3", 2, "12,3"},
      {"12", 0, "12"},
      {"12", 5, "12"},
      {"12,7", 0, "12"},
      {"3,14159", 2, "3,14"},
      {"6,6447e-27", 2, "6,64e-27"},
      {"6,6447e-27", 0, "6e-27"},
      {"1,23456E5", 3, "1,234E5"},
      {"1,5e+10", 2, "1,5e+10"},
      {"1,2345e", 2, "1,23e"},
      {"1e5,123", 1, "1e5,1"},
      {"12,3456 Euro", 2, "12,34"},  // no exponent right after the digits: plain character count
      {"1,2,3,4", 3, "1,2,3"},       // a later comma within the kept characters stays
      {"1,5e3,7", 0, "1"},           // no exponent kept with a comma after it
      {"1,5e3,7", 2, "1,5e"},
      {"6,6447e-27 ", 2, "6,64e-27 "},
      {",5", 0, ""},
      {"", 2, ""},
      {"12,3456", -1, "12,3456"},
      {"12,3456", -5, "12,3456"},
      // Characters, not bytes: a character after the decimals is kept whole or not at all.
      {"22,5\u00B0", 2, "22,5\u00B0"},
      {"22,5\u00B0C", 2, "22,5\u00B0"},
      {"1,\u20AC\u20AC\u20AC", 1, "1,\u20AC"},
      {"1,5\U0001D7D9", 1, "1,5"},
      {"\u00B5,\u00B5\u00B5", 0, "\u00B5"},
  };
  for (const Case& c : cases) {
    // This is a copy, because the call changes its argument; both the copy and the returned text
    // are compared.
    std::string text = c.text;
    const std::string returned = wb::truncate_decimals(text, c.n);
    EXPECT_EQ(returned, c.cut) << '"' << c.text << "\" n=" << c.n;
    EXPECT_EQ(text, c.cut) << "the caller's text is cut in place";
  }
}

// Plain form, format_f with a comma, is used for zero, for 1e-08 up to 9999999999, and for
// -14294967295 up to -1e-08. Anything else gets comma exponent form, so 9999999999.5 becomes
// 1,000000e+010, while 1e-08 stays plain and shows 0,00. Zero shows at most six decimals whatever
// n is. A non-zero plain value with n outside 0..10 shows nothing.
TEST(ResultText, PlainRangesAndExponentForm) {
  struct Case {
    double x;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {0.125, 2, "0,13"},
      {2.5, 0, "3"},
      {2.0 / 3.0, 2, "0,67"},
      {1234567.891, 0, "1234568"},
      {1e10, 2, "1,000000e+010"},
      {9999999999.0, 2, "9999999999,00"},
      {9999999999.5, 2, "1,000000e+010"},
      {-14294967295.0, 2, "-14294967295,00"},
      {-14294967296.0, 2, "-1,429497e+010"},
      {-1.5e10, 2, "-1,500000e+010"},
      {5e-09, 2, "5,000000e-009"},
      {0.000000009, 2, "9,000000e-009"},
      {-0.000000009, 2, "-9,000000e-009"},
      {1e-08, 2, "0,00"},
      {-1e-08, 2, "0,00"},
      {1e-08, 8, "0,00000001"},
      {0.0, 2, "0,00"},
      {0.0, 0, "0"},
      {0.0, 8, "0,000000"},
      {-0.0, 2, "0,00"},
      {-0.001, 2, "0,00"},
      {1234567890.123456789, 10, "1234567890,1234570000"},
      {12345678901.0, 2, "1,234568e+010"},
      {1.5, 11, ""},
      {0.0, 11, "0,000000"},
      {1.5, -1, ""},
      {0.0, -1, "0,000000"},
      {DBL_MAX, 2, "1,797693e+308"},
      {kMinSubnormal, 2, "4,940656e-324"},
      {kInf, 2, "inf"},
      {-kInf, 2, "-inf"},
      {kNaN, 2, "nan"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wb::result_text(c.x, c.decimals), c.text) << bits_of(c.x) << " with " << c.decimals;
}

TEST(ResultText, RunTimeInfinitiesAndNotANumber) {
  // volatile keeps the divisions and sqrt at run time, so the results come from the processor and
  // not from constant folding.
  volatile double zero = 0.0;
  volatile double minus_one = -1.0;
  EXPECT_EQ(wb::result_text(1.0 / zero, 2), "inf");
  EXPECT_EQ(wb::result_text(-1.0 / zero, 2), "-inf");
  // The processor's not-a-number of an invalid operation has its sign bit set.
  EXPECT_EQ(wb::result_text(zero / zero, 2), "-nan");
  EXPECT_EQ(wb::result_text(std::sqrt(minus_one), 2), "-nan");
}

// Uses six decimals with a comma in the same ranges as result_text, except that zero falls outside
// them and prints in exponent form.
TEST(FixedValueText, PercentFUnlessOutsideBothRanges) {
  struct Case {
    double v;
    const char* text;
  };
  const Case cases[] = {
      {9.80665, "9,806650"},
      {8.31451, "8,314510"},
      {6.67259e-11, "6,672590e-011"},
      {6.022136e23, "6,022136e+023"},
      {0.0, "0,000000e+000"},
      {-0.0, "0,000000e+000"},
      {1e-08, "0,000000"},
      {9999999999.0, "9999999999,000000"},
      {1e10, "1,000000e+010"},
      {-5.0, "-5,000000"},
      {-1e-08, "0,000000"},
      {-14294967295.0, "-14294967295,000000"},
      {-14294967296.0, "-1,429497e+010"},
      {kInf, "inf"},
      {-kNaN, "-nan"},
  };
  for (const Case& c : cases) EXPECT_EQ(wb::fixed_value_text(c.v), c.text) << bits_of(c.v);
}

// 5^k in decimal digits, for exact halfway texts between subnormals.
std::string power_of_five(int k) {
  std::vector<int> digits{1};  // least significant first
  // Each pass multiplies the little-endian digits by 5 with carry, adding a top digit when needed,
  // so 5^k is exact for any k.
  for (int i = 0; i < k; ++i) {
    int carry = 0;
    for (int& d : digits) {
      const int t = d * 5 + carry;
      d = t % 10;
      carry = t / 10;
    }
    if (carry) digits.push_back(carry);
  }
  std::string s;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) s += static_cast<char>('0' + *it);
  return s;
}

// Reads the longest prefix that forms a number: whitespace, one sign, digits with a comma or dot,
// and an exponent only if it has digits. No digits reads 0, and inf, nan and hexadecimal are not
// read. Results round to nearest with ties to even, even across 10000 digits. One non-zero digit
// 300 places after the halfway text turns 0 into the smallest subnormal.
TEST(ReadNumber, LongestNumberPrefix) {
  struct Case {
    std::string text;
    double value;
  };
  // 2^-1075 equals 5^1075 times 10^-1075, so half_min followed by e-1075 is exactly halfway
  // between 0 and the smallest subnormal.
  const std::string half_min = power_of_five(1075);  // 2^-1075 = half_min * 10^-1075
  std::string just_below_half = half_min;
  // 5^k ends in 5, so lowering the last digit to 4 gives a text just below halfway, which must
  // still read 0.
  just_below_half.back() = '4';
  const Case cases[] = {
      {"2,5", 2.5},
      {" -3,5e+2abc", -350.0},
      {"e5", 0.0},
      {",5", 0.5},
      {"5,", 5.0},
      {"1.5", 1.5},
      {"1,2,3", 1.2},
      {"+7", 7.0},
      {"\t\n\v\f\r 7", 7.0},
      {"- 5", 0.0},
      {"+-5", 0.0},
      {"1e", 1.0},
      {"1e+", 1.0},
      {"1,5e-3x", 0.0015},
      {",e5", 0.0},
      {"12345,678", 12345.678},
      {"0,1", 0.1},
      {"", 0.0},
      {"abc", 0.0},
      {",", 0.0},
      {"-", 0.0},
      {"inf", 0.0},
      {"nan", 0.0},
      {"0x1A", 0.0},
      {std::string("4\0" "2", 3), 4.0},
      {"1e999", kInf},
      {"-1e999", -kInf},
      {"1e99999999999999999999", kInf},
      {"1e-999", 0.0},
      {"1,7976931348623157e308", DBL_MAX},
      {"1,7976931348623159e308", kInf},
      {"4,9406564584124654e-324", kMinSubnormal},
      {"1,00000000000000011102230246251565404236316680908203125", 1.0},  // tie to even
      {"1,000000000000000111022302462515654042363166809082031250000001", std::nextafter(1.0, 2.0)},
      {half_min + "e-1075", 0.0},  // exactly halfway to the smallest subnormal: even
      {half_min + std::string(300, '0') + "1e-1376", kMinSubnormal},
      {just_below_half + "e-1075", 0.0},
      {std::string(10000, '9'), kInf},
      {"0," + std::string(10000, '0') + "1", 0.0},
      {"1" + std::string(9999, '0') + "e-9999", 1.0},
      {"0," + std::string(9999, '0') + "1e10000", 1.0},
  };
  for (const Case& c : cases) {
    const double got = wb::read_number(c.text);
    EXPECT_EQ(bits_of(got), bits_of(c.value)) << '"' << c.text.substr(0, 60) << '"';
  }
}

// A minus sign with no non-zero digit reads as +0, even when an exponent follows.
TEST(ReadNumber, NoNonZeroDigitReadsPlusZero) {
  for (const char* text : {"-0", "-0,0", "-,000", "-0e999", "0e-99999999999", ""}) {
    const double v = wb::read_number(text);
    EXPECT_EQ(v, 0.0) << text;
    EXPECT_FALSE(std::signbit(v)) << text;
  }
}

// Reads whitespace, one sign and digits up to the first other character. Values past the int range
// clamp to INT_MAX or INT_MIN.
TEST(ReadInt, DigitsUpToTheFirstOtherCharacterSaturated) {
  struct Case {
    const char* text;
    int value;
  };
  const Case cases[] = {
      {"42", 42},
      {"  -17x", -17},
      {"\t+5", 5},
      {"3,7", 3},
      {"", 0},
      {"abc", 0},
      {"- 3", 0},
      {"0x10", 0},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},
      {"-2147483648", INT_MIN},
      {"-2147483649", INT_MIN},
      {"99999999999999999999999999", INT_MAX},
      {"-99999999999999999999999999", INT_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(wb::read_int(c.text), c.value) << '"' << c.text << '"';
}

// Truncates toward zero and clamps to INT_MIN..INT_MAX, the infinities included; nan gives 0.
TEST(ToInt32, NearestEndOfTheRange) {
  struct Case {
    double x;
    int value;
  };
  const Case cases[] = {
      {1.9, 1},           {-1.9, -1},          {2147483646.9, 2147483646}, {2147483647.5, INT_MAX},
      {3e9, INT_MAX},     {kInf, INT_MAX},     {-2147483648.9, INT_MIN},   {-3e9, INT_MIN},
      {-kInf, INT_MIN},   {kNaN, 0},           {-0.0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(wb::to_int32(c.x), c.value) << bits_of(c.x);
}

}  // namespace
