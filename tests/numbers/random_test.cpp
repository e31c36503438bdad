// Many random doubles and texts through the number texts. Expected digits come from glibc,
// which prints the exact decimal expansion; under round-toward-zero its first 17 digits are
// the truncated expansion. Expected readings come from glibc's strtod in the "C" locale.

#include "encoding/utf8.h"
#include "workbench/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

// A fixed seed gives the same sequence on every run, so any failure can be repeated.
constexpr std::uint64_t kSeed = 20240611;

std::string bits_of(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%a", x);
  return buf;
}

// |x| as 0.d * 10^dp, d the 16 digits rounded half up from the exact expansion.
struct Digits {
  std::string d;
  // Position of the decimal point: |x| = 0.d × 10^dp, so 1.5 gives d = 1500000000000000 and dp =
  // 1.
  int dp;
};

// %.16e under round-toward-zero gives 17 truncated significant digits. Only then is the 17th digit
// rounded half up into 16, so no value is rounded twice. A carry through all nines turns
// 9999999999999999 into 1000000000000000 and raises dp by one. The rounding mode goes back to
// nearest before any other formatting.
Digits reference_digits(double ax) {
  char buf[64];
  std::fesetround(FE_TOWARDZERO);
  std::snprintf(buf, sizeof buf, "%.16e", ax);
  std::fesetround(FE_TONEAREST);
  std::string d = std::string(1, buf[0]) + std::string(buf + 2, 16);
  int dp = std::atoi(std::strchr(buf, 'e') + 1) + 1;
  const bool up = d[16] >= '5';
  d.resize(16);
  if (up) {
    int i = 15;
    while (i >= 0 && d[i] == '9') d[i--] = '0';
    if (i < 0) {
      d = "1" + d.substr(0, 15);
      ++dp;
    } else {
      ++d[i];
    }
  }
  return {d, dp};
}

// Adds one to a decimal integer text.
std::string increment(std::string s) {
  // Trailing nines become zeros; a text of all nines gains a digit, so 999 becomes 1000.
  int i = static_cast<int>(s.size()) - 1;
  while (i >= 0 && s[i] == '9') s[i--] = '0';
  if (i < 0) return "1" + s;
  ++s[i];
  return s;
}

// "%.Nf" from the reference digits: the 16-digit integer scaled by 10^(dp - 16 + places).
std::string reference_fixed(double x, const Digits& r, int places) {
  std::string m = "0";
  if (x != 0) {
    // scale shifts the 16-digit integer to units of the last place. For 0.5 with 2 places, dp is 0
    // and scale is -14, so the digits 50 are kept and the third digit decides the rounding.
    const int scale = r.dp - 16 + places;
    if (scale >= 0) {
      m = r.d + std::string(scale, '0');
    } else if (-scale < 16) {
      m = r.d.substr(0, 16 + scale);
      if (r.d[16 + scale] >= '5') m = increment(m);
    } else if (-scale == 16 && r.d[0] >= '5') {
      m = "1";
    }
  }
  const std::size_t nonzero = m.find_first_not_of('0');
  m = nonzero == std::string::npos ? "0" : m.substr(nonzero);
  // zero is taken after rounding, so -0.001 with 2 places prints 0.00 with no minus sign.
  const bool zero = m == "0";
  // Pads so that at least one digit stands before the decimals: 1 with 2 places becomes 001 and
  // then 0.01.
  if (m.size() < static_cast<std::size_t>(places) + 1) m.insert(0, places + 1 - m.size(), '0');
  if (places > 0) m.insert(m.size() - places, ".");
  return (!zero && std::signbit(x) ? "-" : "") + m;
}

// Rounds the 16 digits half up to seven. A carry to eight digits, as from 9999999 with a rounding
// 5, is cut back to seven and raises the exponent. Zero is printed without a sign.
std::string reference_e(double x, const Digits& r) {
  if (x == 0) return "0.000000e+000";
  std::string d = r.d.substr(0, 7);
  int dp = r.dp;
  if (r.d[7] >= '5') {
    d = increment(d);
    if (d.size() > 7) {
      d.resize(7);
      ++dp;
    }
  }
  char ex[16];
  // The exponent is dp - 1 because e form puts one digit before the point; %03d pads it to at
  // least three digits.
  std::snprintf(ex, sizeof ex, "e%c%03d", dp - 1 < 0 ? '-' : '+', std::abs(dp - 1));
  return (std::signbit(x) ? "-" : "") + d.substr(0, 1) + "." + d.substr(1) + ex;
}

bool is_special(const std::string& s) { return s == "inf" || s == "-inf" || s == "nan" || s == "-nan"; }

bool all_digits(const std::string& s, std::size_t from, std::size_t to) {
  if (from > to || to > s.size()) return false;
  for (std::size_t i = from; i < to; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

// [-]digits[sep digits*places]: no needless leading zero, no minus on zero, no more than
// 16 significant digits.
bool fixed_shape(const std::string& s, int places, char sep) {
  const std::size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
  const std::size_t int_end = places > 0 ? s.size() - places - 1 : s.size();
  if (places > 0 && (s.size() < static_cast<std::size_t>(places) + 2 || s[int_end] != sep)) return false;
  if (!all_digits(s, start, int_end) || int_end == start) return false;
  if (places > 0 && !all_digits(s, int_end + 1, s.size())) return false;
  if (s[start] == '0' && int_end - start > 1) return false;
  int significant = 0;
  bool nonzero = false;
  for (std::size_t i = start; i < s.size(); ++i) {
    if (s[i] == sep) continue;
    if (s[i] != '0') nonzero = true;
    // Digits are counted from the first non-zero one. A 17th or later digit may only be 0, so 1e21
    // written out in full still passes.
    if (nonzero && ++significant > 16 && s[i] != '0') return false;
  }
  return nonzero || start == 0;
}

// [-]d sep dddddd e (+|-) ddd
bool e_shape(const std::string& s, char sep) {
  const std::size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
  // Requires exactly 13 characters after any sign. Three exponent digits cover every double, whose
  // e-form exponents run from -324 to 308.
  if (s.size() != start + 13) return false;
  if (!all_digits(s, start, start + 1) || s[start + 1] != sep || !all_digits(s, start + 2, start + 8))
    return false;
  if (s[start + 8] != 'e' || (s[start + 9] != '+' && s[start + 9] != '-')) return false;
  if (!all_digits(s, start + 10, s.size())) return false;
  // A leading 0 is allowed only for exact zero, written without a sign.
  if (s[start] == '0') return s.substr(start) == std::string("0") + sep + "000000e+000" && start == 0;
  return true;
}

std::string commas(std::string s) {
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

double parse(const std::string& s) {
  double v = 0;
  // Reads the dot form independent of locale; on failure v stays 0.
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

// Four in ten draws are raw bit patterns, which include inf and nan. One in ten is a subnormal or
// zero of either sign, and two are short decimals. One is an odd number over a power of two, whose
// last decimal is 5, so rounding hits ties. One is a value 0 to 2 steps from a plain-range bound,
// and one is a fixed special value.
double random_double(std::mt19937_64& rng) {
  std::uniform_int_distribution<int> kind(0, 9);
  switch (kind(rng)) {
    case 0:
    case 1:
    case 2:
    case 3:
      return std::bit_cast<double>(rng());
    case 4:  // subnormal
      return std::bit_cast<double>(rng() & 0x800fffffffffffffULL);
    case 5:
    case 6: {  // a short decimal, often close to a tie
      const double k = static_cast<double>(rng() % 2000000000000ULL) - 1e12;
      return k / std::pow(10.0, static_cast<double>(rng() % 16));
    }
    case 7: {  // an exact binary tie
      const double k = static_cast<double>(rng() % 100000000) * 2 + 1;
      return k / std::ldexp(1.0, static_cast<int>(rng() % 12));
    }
    case 8: {  // near the bounds of the plain ranges
      const double bounds[] = {1e-08, -1e-08, 9999999999.0, -14294967295.0, 0.0, 9999999999.5};
      double x = bounds[rng() % std::size(bounds)];
      for (int steps = static_cast<int>(rng() % 3); steps > 0; --steps)
        x = std::nextafter(x, rng() % 2 ? 1e300 : -1e300);
      return x;
    }
    default: {
      const double specials[] = {0.0, -0.0, HUGE_VAL, -HUGE_VAL, NAN, -NAN, DBL_MAX, -DBL_MIN};
      return specials[rng() % std::size(specials)];
    }
  }
}

// For each value, format_e and format_f at 0..10 places must equal the texts built from glibc's
// digits and have the right shapes. result_text must choose plain or exponent form by the plain
// ranges, and fixed_value_text must have one of the two shapes.
TEST(RandomDoubles, FormatsMatchTheExactExpansionAndTheirShapes) {
  std::mt19937_64 rng(kSeed);
  for (int round = 0; round < 20000; ++round) {
    const double x = random_double(rng);
    SCOPED_TRACE(bits_of(x));
    const std::string e = wb::format_e(x);
    if (!std::isfinite(x)) {
      EXPECT_TRUE(is_special(e)) << e;
      EXPECT_EQ(wb::format_f(x, 3), e);
      EXPECT_EQ(wb::result_text(x, 2), e);
      EXPECT_EQ(wb::fixed_value_text(x), e);
      continue;
    }
    const Digits r = reference_digits(std::fabs(x));
    EXPECT_EQ(e, reference_e(x, r));
    EXPECT_TRUE(e_shape(e, '.')) << e;
    // Reading the e text back must land within half a unit of its 7th digit. That is 5e-7
    // relative, plus a little for the 16-digit step, plus DBL_TRUE_MIN for subnormals, where
    // relative bounds fail.
    EXPECT_LE(std::fabs(parse(e) - x), std::fabs(x) * 5.0000051e-7 + DBL_TRUE_MIN) << e;

    for (int places = 0; places <= 10; ++places) {
      const std::string f = wb::format_f(x, places);
      ASSERT_EQ(f, reference_fixed(x, r, places)) << "places " << places;
      EXPECT_TRUE(fixed_shape(f, places, '.')) << f;
    }
    const std::string f10 = wb::format_f(x, 10);
    if (std::fabs(x) < 1e308) {  // 16 digits of the largest doubles lie beyond the double range
      // Ten places hold the value to within half of 1e-10, plus the 16-digit rounding of about
      // 6e-16 relative.
      EXPECT_LE(std::fabs(parse(f10) - x), 0.50000001e-10 + std::fabs(x) * 6e-16) << f10;
    }

    const bool plain = x == 0 || (x >= 1e-08 && x <= 9999999999.0) || (x >= -14294967295.0 && x <= -1e-08);
    for (int n = -1; n <= 12; ++n) {
      const std::string t = wb::result_text(x, n);
      if (!plain) {
        EXPECT_EQ(t, commas(e)) << n;
      } else if (x == 0) {
        // Zero shows 0 for n = 0, otherwise n zeros capped at six, and six zeros for negative n.
        EXPECT_EQ(t, n == 0 ? "0" : "0," + std::string(n < 0 || n > 6 ? 6 : n, '0')) << n;
      } else if (n < 0 || n > 10) {
        EXPECT_EQ(t, "") << n;
      } else {
        EXPECT_EQ(t, commas(wb::format_f(x, n))) << n;
      }
    }
    const std::string v = wb::fixed_value_text(x);
    EXPECT_TRUE(fixed_shape(v, 6, ',') || e_shape(v, ',')) << v;
  }
}

// strtod's reading, with +0 for a number without a non-zero digit.
void expect_reads_like_strtod(const std::string& text) {
  // strtod reads a dot, so commas become dots; prefix is the part strtod consumed.
  std::string dotted = text;
  for (char& c : dotted)
    if (c == ',') c = '.';
  char* end = nullptr;
  const double want = std::strtod(dotted.c_str(), &end);
  const double got = wb::read_number(text);
  const std::string prefix(dotted.c_str(), static_cast<std::size_t>(end - dotted.c_str()));
  if (want == 0) {
    // When the reading underflows to zero, strtod's sign is kept only if a non-zero digit came
    // before any exponent. So -1e-999 reads -0, while -0 and -0e5 read +0. With no e,
    // find_first_of gives npos, which any digit position is below.
    const bool nonzero_digit = prefix.find_first_of("123456789") < prefix.find_first_of("eE");
    EXPECT_EQ(got, 0.0) << '"' << text.substr(0, 80) << '"';
    EXPECT_EQ(std::signbit(got), std::signbit(want) && nonzero_digit) << '"' << text.substr(0, 80) << '"';
  } else {
    EXPECT_EQ(bits_of(got), bits_of(want)) << '"' << text.substr(0, 80) << '"';
  }
}

// Cut properties: at most one piece removed, right after the kept decimals; cutting twice
// changes nothing more; a cut text of whole characters is whole characters.
void expect_sound_cut(const std::string& text, int n) {
  std::string cut = text;
  const std::string returned = wb::truncate_decimals(cut, n);
  ASSERT_EQ(returned, cut);
  const std::size_t comma = text.find(',');
  if (n < 0 || comma == std::string::npos) {
    EXPECT_EQ(cut, text);
    return;
  }
  // The kept decimals are n characters; a byte that is no character counts as one.
  const std::size_t from =
      n == 0 ? comma : comma + 1 + encoding::first_characters(std::string_view(text).substr(comma + 1), n).size();
  ASSERT_LE(cut.size(), text.size());
  const std::size_t removed = text.size() - cut.size();
  // The removed bytes must form one piece starting at from.
  EXPECT_EQ(cut, text.substr(0, from) + text.substr(from + removed)) << '"' << text << "\" " << n;
  const std::string tail = text.substr(from + removed);
  // Text left after the removed piece means an exponent was kept. Everything from the comma up to
  // that point must be digits, and the tail must start with e or E and hold no further comma.
  if (removed > 0 && !tail.empty()) {
    EXPECT_TRUE(tail[0] == 'e' || tail[0] == 'E') << '"' << text << "\" " << n;
    EXPECT_TRUE(all_digits(text, comma + 1, from + removed)) << '"' << text << "\" " << n;
    EXPECT_EQ(tail.find(','), std::string::npos) << '"' << text << "\" " << n;
  }
  std::string again = cut;
  wb::truncate_decimals(again, n);
  EXPECT_EQ(again, cut);
  if (encoding::is_valid_utf8(text)) {
    EXPECT_TRUE(encoding::is_valid_utf8(cut)) << '"' << text << "\" " << n;
  }
}

std::string random_text(std::mt19937_64& rng) {
  static const char* const tokens[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ",", ".",
                                       "e", "E", "+", "-", " ", "\t", "\n", "000000", "999999",
                                       "\u00B0", "\u20AC"};
  std::string s;
  switch (rng() % 4) {
    case 0:  // bytes; letters strtod would read as inf, nan or hexadecimal left out
      for (int len = static_cast<int>(rng() % 40); len > 0; --len) {
        const char c = static_cast<char>(rng() % 256);
        // '\0' is tested on its own because strchr finds the terminator for it and would drop it;
        // this keeps zero bytes in the text.
        if (!std::strchr("iInNxX", c) || c == '\0') s += c;
      }
      break;
    case 1:
    case 2:
      for (int len = static_cast<int>(rng() % 30); len > 0; --len) s += tokens[rng() % std::size(tokens)];
      break;
    default: {  // a double written out with many digits
      double x = std::bit_cast<double>(rng());
      // Non-finite patterns become 1.5, so %e prints digits and not inf or nan.
      if (!std::isfinite(x)) x = 1.5;
      char buf[128];
      std::snprintf(buf, sizeof buf, "%.*e", static_cast<int>(rng() % 40), x);
      s = commas(buf);
      if (rng() % 2) s += tokens[rng() % std::size(tokens)];
    }
  }
  return s;
}

TEST(RandomTexts, ReadAndCutSafely) {
  std::mt19937_64 rng(kSeed);
  for (int round = 0; round < 20000; ++round) {
    const std::string text = random_text(rng);
    expect_reads_like_strtod(text);
    // n runs from -2 to 12, so negative values, which must leave the text unchanged, are included.
    expect_sound_cut(text, static_cast<int>(rng() % 15) - 2);
  }
}

// Builds texts of 10000 digits with one comma. Some rounds add an exponent down to e-19999, put a
// minus sign over the first character, or replace the first 9000 characters with zeros.
TEST(RandomTexts, LongTexts) {
  std::mt19937_64 rng(kSeed + 1);
  for (int round = 0; round < 40; ++round) {
    std::string text;
    for (int i = 0; i < 10000; ++i) text += static_cast<char>('0' + rng() % 10);
    text[rng() % 10000] = ',';
    if (round % 2) text += "e-" + std::to_string(rng() % 20000);
    if (round % 4 == 1) text[0] = '-';
    if (round % 8 == 3) text.replace(0, 9000, 9000, '0');
    expect_reads_like_strtod(text);
    expect_sound_cut(text, static_cast<int>(rng() % 12));
  }
}

}  // namespace
