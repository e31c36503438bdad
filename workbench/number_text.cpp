#include "workbench/number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "encoding/utf8.h"

namespace wb {
namespace {

constexpr int kSignificant = 16;  // the run-time prints no more digits than this
constexpr int kMaxPlaces = 400;

// A non-negative integer in base 1e9, big enough for the exact decimal value of any double
// scaled to an integer: m * 5^1074 with m < 2^53 has 767 digits, m * 2^971 has 309.
class BigDecimal {
 public:
  explicit BigDecimal(std::uint64_t v) {
    while (v != 0) {
      limb_[size_++] = static_cast<std::uint32_t>(v % kBase);
      v /= kBase;
    }
  }

  // f below 2^30, so a limb times f plus the carry stays within 64 bits.
  void multiply(std::uint32_t f) {
    std::uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
      const std::uint64_t t = std::uint64_t{limb_[i]} * f + carry;
      limb_[i] = static_cast<std::uint32_t>(t % kBase);
      carry = t / kBase;
    }
    while (carry != 0) {
      limb_[size_++] = static_cast<std::uint32_t>(carry % kBase);
      carry /= kBase;
    }
  }

  // The leading 17 digits (zero padded) into d; returns the number of all digits.
  int leading_digits(std::uint8_t (&d)[17]) const {
    std::uint32_t top = limb_[size_ - 1];
    std::uint8_t head[9];
    int top_len = 0;
    while (top != 0) {
      head[top_len++] = static_cast<std::uint8_t>(top % 10);
      top /= 10;
    }
    int k = 0;
    for (int i = top_len - 1; i >= 0 && k < 17; --i) d[k++] = head[i];
    for (int li = size_ - 2; li >= 0 && k < 17; --li) {
      std::uint32_t v = limb_[li];
      std::uint8_t w[9];
      for (int j = 8; j >= 0; --j) {
        w[j] = static_cast<std::uint8_t>(v % 10);
        v /= 10;
      }
      for (int j = 0; j < 9 && k < 17; ++j) d[k++] = w[j];
    }
    while (k < 17) d[k++] = 0;
    return 9 * (size_ - 1) + top_len;
  }

 private:
  static constexpr std::uint32_t kBase = 1000000000;
  std::uint32_t limb_[96];
  int size_ = 0;
};

// The leading 17 digits (truncated) of x = m * 2^-k for k >= 64, and dp with
// 10^(dp-1) <= x < 10^dp. Instead of the whole expansion m * 5^k (up to 86 limbs) only
// floor(x * 10^s) = floor(m * 5^s / 2^(k-s)) is formed, with s chosen to give 17 or 18 digits.
// False if the estimate missed, which the bounds rule out but costs nothing to guard.
bool leading_digits_of_small(std::uint64_t m, int k, std::uint8_t (&d)[17], int& dp) {
  const int top_bit = 63 - std::countl_zero(m);
  const int e2 = top_bit - k;            // 2^e2 <= x < 2^(e2+1)
  const int low = (e2 * 78913) >> 18;    // floor(e2 * log10 2): floor(log10 x) is low or low + 1
  const int s = 16 - low;                // so 10^16 <= x * 10^s < 10^18
  const int shift = k - s;
  if (s < 0 || shift < 0) return false;

  std::uint32_t limb[32];  // binary, least significant first; m * 5^340 has 847 bits
  int size = 0;
  limb[size++] = static_cast<std::uint32_t>(m);
  if ((m >> 32) != 0) limb[size++] = static_cast<std::uint32_t>(m >> 32);
  auto multiply = [&](std::uint32_t f) {
    std::uint64_t carry = 0;
    for (int i = 0; i < size; ++i) {
      const std::uint64_t t = std::uint64_t{limb[i]} * f + carry;
      limb[i] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    if (carry != 0) limb[size++] = static_cast<std::uint32_t>(carry);
  };
  int rest = s;
  for (; rest >= 13; rest -= 13) multiply(1220703125);  // 5^13
  if (rest > 0) {
    std::uint32_t f = 1;
    for (int i = 0; i < rest; ++i) f *= 5;
    multiply(f);
  }

  const int q = shift / 32;
  const int o = shift % 32;
  for (int i = q + 3; i < size; ++i)
    if (limb[i] != 0) return false;
  unsigned __int128 window = 0;
  for (int i = q + 2; i >= q; --i) window = (window << 32) | (i < size ? limb[i] : 0u);
  std::uint64_t n = static_cast<std::uint64_t>(window >> o);
  if (n < 10000000000000000ULL || n >= 1000000000000000000ULL) return false;

  dp = low + 1;
  if (n >= 100000000000000000ULL) {
    n /= 10;
    ++dp;
  }
  for (int i = 16; i >= 0; --i) {
    d[i] = static_cast<std::uint8_t>(n % 10);
    n /= 10;
  }
  return true;
}

// Adds one unit in the last of the first `count` digits. On a carry out of the first digit
// the digits become 1 followed by zeros and the result is true (one more integer digit).
bool round_up(std::uint8_t* d, int count) {
  for (int i = count - 1; i >= 0; --i) {
    if (d[i] < 9) {
      ++d[i];
      return false;
    }
    d[i] = 0;
  }
  d[0] = 1;
  return true;
}

// The value of a positive finite double as 0.d0 d1 ... d15 * 10^dp (return value dp),
// rounded to 16 significant digits half away from zero on its exact decimal expansion.
int sixteen_digits(double ax, std::uint8_t (&d)[kSignificant]) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(ax);
  const int biased = static_cast<int>(bits >> 52) & 0x7ff;
  std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
  int e = -1074;
  if (biased != 0) {
    m |= std::uint64_t{1} << 52;
    e = biased - 1075;
  }
  const int tz = std::countr_zero(m);
  m >>= tz;
  e += tz;

  std::uint8_t raw[17];
  int dp = 0;
  if (e <= -64 && leading_digits_of_small(m, -e, raw, dp)) {
    // the short way sufficed
  } else if (e >= 0) {
    if (e <= 11) {  // m < 2^53
      dp = BigDecimal(m << e).leading_digits(raw);
    } else {
      BigDecimal n(m);
      for (; e >= 29; e -= 29) n.multiply(std::uint32_t{1} << 29);
      if (e > 0) n.multiply(std::uint32_t{1} << e);
      dp = n.leading_digits(raw);
    }
  } else {
    // m * 2^-k = m * 5^k / 10^k
    const int k = -e;
    int rest = k;
    std::uint64_t small = m;
    while (rest > 0 && small <= std::numeric_limits<std::uint64_t>::max() / 5) {
      small *= 5;
      --rest;
    }
    BigDecimal n(small);
    constexpr std::uint32_t kPow5_13 = 1220703125;
    for (; rest >= 13; rest -= 13) n.multiply(kPow5_13);
    if (rest > 0) {
      std::uint32_t f = 1;
      for (int i = 0; i < rest; ++i) f *= 5;
      n.multiply(f);
    }
    dp = n.leading_digits(raw) - k;
  }

  std::copy(raw, raw + kSignificant, d);
  if (raw[kSignificant] >= 5 && round_up(d, kSignificant)) ++dp;
  return dp;
}

const char* special_text(double x) {
  if (std::isnan(x)) return std::signbit(x) ? "-nan" : "nan";
  return x < 0 ? "-inf" : "inf";
}

void points_to_commas(std::string& s) { std::replace(s.begin(), s.end(), '.', ','); }

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The bounds of the plain output ranges.
constexpr double kSmallest = 1e-08;
constexpr double kLargest = 9999999999.0;
constexpr double kMostNegative = -14294967295.0;

}  // namespace

std::string format_f(double x, int places) {
  if (!std::isfinite(x)) return special_text(x);
  places = std::clamp(places, 0, kMaxPlaces);

  std::uint8_t d[kSignificant];
  int dp = 0;
  int kept = 0;  // significant digits left after rounding to the places; 0 means zero
  if (x != 0) {
    dp = sixteen_digits(std::fabs(x), d);
    const int keep = dp + places;
    if (keep >= kSignificant) {
      kept = kSignificant;
    } else if (keep >= 0) {
      kept = keep;
      if (d[keep] >= 5 && round_up(d, keep)) {
        ++dp;
        kept = 1;
      }
    }
  }

  char buf[1 + 310 + 1 + kMaxPlaces];
  int len = 0;
  if (kept > 0 && std::signbit(x)) buf[len++] = '-';
  auto digit_at = [&](int p) { return static_cast<char>('0' + (p >= 0 && p < kept ? d[p] : 0)); };
  if (dp <= 0) {
    buf[len++] = '0';
  } else {
    for (int p = 0; p < dp; ++p) buf[len++] = digit_at(p);
  }
  if (places > 0) {
    buf[len++] = '.';
    for (int p = dp; p < dp + places; ++p) buf[len++] = digit_at(p);
  }
  return std::string(buf, static_cast<std::size_t>(len));
}

std::string format_e(double x) {
  if (!std::isfinite(x)) return special_text(x);
  if (x == 0) return "0.000000e+000";

  std::uint8_t d[kSignificant];
  int dp = sixteen_digits(std::fabs(x), d);
  if (d[7] >= 5 && round_up(d, 7)) ++dp;
  int exponent = dp - 1;

  char buf[24];
  int len = 0;
  if (std::signbit(x)) buf[len++] = '-';
  buf[len++] = static_cast<char>('0' + d[0]);
  buf[len++] = '.';
  for (int i = 1; i < 7; ++i) buf[len++] = static_cast<char>('0' + d[i]);
  buf[len++] = 'e';
  buf[len++] = exponent < 0 ? '-' : '+';
  if (exponent < 0) exponent = -exponent;
  char ex[8];
  int ex_len = 0;
  do {
    ex[ex_len++] = static_cast<char>('0' + exponent % 10);
    exponent /= 10;
  } while (exponent != 0 || ex_len < 3);
  while (ex_len > 0) buf[len++] = ex[--ex_len];
  return std::string(buf, static_cast<std::size_t>(len));
}

std::string format_fixed(double x, int n) {
  std::string s;
  if (x == 0) {
    s = format_f(x, 6);
  } else if (n >= 0 && n <= 10) {
    s = format_f(x, n);
  } else {
    return s;
  }
  points_to_commas(s);
  return s;
}

std::string truncate_decimals(std::string& text, int n) {
  if (n < 0) return text;
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return text;

  // The decimals run to the end, unless the digits after the comma end in an exponent mark
  // and no further comma follows (so a second cut finds nothing more to do).
  std::size_t end = comma + 1;
  while (end < text.size() && is_digit(text[end])) ++end;
  const bool exponent = end < text.size() && (text[end] == 'e' || text[end] == 'E') &&
                        text.find(',', end) == std::string::npos;
  if (!exponent) end = text.size();

  // The decimals kept are characters: a cut never falls inside one.
  const std::size_t first_cut =
      n == 0 ? comma : comma + 1 + encoding::first_characters(std::string_view(text).substr(comma + 1), n).size();
  if (first_cut < end) text.erase(first_cut, end - first_cut);
  return text;
}

std::string result_text(double x, int result_decimals) {
  const bool plain = x == 0 || (x >= kSmallest && x <= kLargest) ||
                     (x >= kMostNegative && x <= -kSmallest);
  if (plain) {
    std::string s = format_fixed(x, result_decimals);
    truncate_decimals(s, result_decimals);
    return s;
  }
  std::string s = format_e(x);
  points_to_commas(s);
  return s;
}

std::string fixed_value_text(double v) {
  const bool outside = (v > kLargest || v < kSmallest) && (v < kMostNegative || v > -kSmallest);
  std::string s = outside ? format_e(v) : format_f(v, 6);
  points_to_commas(s);
  return s;
}

double read_number(std::string_view text) {
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size && is_space(text[i])) ++i;
  bool negative = false;
  if (i < size && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  const std::size_t int_begin = i;
  while (i < size && is_digit(text[i])) ++i;
  const std::size_t int_end = i;
  std::size_t frac_begin = i;
  std::size_t frac_end = i;
  if (i < size && (text[i] == '.' || text[i] == ',')) {
    frac_begin = frac_end = i + 1;
    while (frac_end < size && is_digit(text[frac_end])) ++frac_end;
    i = frac_end;
  }
  if (int_begin == int_end && frac_begin == frac_end) return 0.0;

  // Saturated: beyond a billion the value is infinite or zero anyway.
  std::int64_t exponent = 0;
  if (i < size && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool exponent_negative = false;
    if (j < size && (text[j] == '+' || text[j] == '-')) {
      exponent_negative = text[j] == '-';
      ++j;
    }
    for (; j < size && is_digit(text[j]); ++j)
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[j] - '0');
    if (exponent_negative) exponent = -exponent;
  }

  // Significant digits as an integer mantissa for from_chars. A double's rounding boundary
  // has at most 767 significant digits, so 780 digits and one sticky digit for the rest
  // round exactly as the whole text would.
  constexpr int kMaxDigits = 780;
  char buf[kMaxDigits + 1 + 24];
  int count = 0;
  bool sticky = false;
  std::int64_t leading_zeros = 0;
  auto take = [&](char c) {
    if (count == 0 && c == '0') {
      ++leading_zeros;
    } else if (count < kMaxDigits) {
      buf[count++] = c;
    } else if (c != '0') {
      sticky = true;
    }
  };
  for (std::size_t k = int_begin; k < int_end; ++k) take(text[k]);
  for (std::size_t k = frac_begin; k < frac_end; ++k) take(text[k]);
  if (count == 0) return 0.0;

  // value = 0.d1 d2 ... * 10^point
  const std::int64_t point = static_cast<std::int64_t>(int_end - int_begin) - leading_zeros + exponent;
  const double zero = negative ? -0.0 : 0.0;
  const double infinity = negative ? -std::numeric_limits<double>::infinity()
                                   : std::numeric_limits<double>::infinity();
  if (point > 310) return infinity;
  if (point < -324) return zero;

  if (sticky) buf[count++] = '1';
  int len = count;
  buf[len++] = 'e';
  const auto [end, ec] = std::to_chars(buf + len, buf + sizeof buf, point - count);
  (void)ec;  // the exponent is at most a few digits
  double value = 0.0;
  const auto parsed = std::from_chars(buf, end, value, std::chars_format::scientific);
  if (parsed.ec == std::errc::result_out_of_range) return point > 0 ? infinity : zero;
  if (parsed.ec != std::errc{}) return 0.0;
  return negative ? -value : value;
}

int read_int(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && is_space(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  constexpr std::int64_t kCap = std::int64_t{INT_MAX} + 1;
  std::int64_t v = 0;
  for (; i < text.size() && is_digit(text[i]); ++i) v = std::min(v * 10 + (text[i] - '0'), kCap);
  if (negative) return static_cast<int>(-v);
  return static_cast<int>(std::min(v, std::int64_t{INT_MAX}));
}

int to_int32(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0) return INT_MAX;
  if (x <= -2147483648.0) return INT_MIN;
  return static_cast<int>(x);
}

}  // namespace wb
