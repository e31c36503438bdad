#include "workbench/numeric.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace wb {
namespace {

// What the processor yields for 0/0 or the square root of a negative number.
double invalid_result() { return -std::numeric_limits<double>::quiet_NaN(); }

bool is_odd_whole(double n) { return std::fmod(n, 2.0) == 1.0 || std::fmod(n, 2.0) == -1.0; }

// The root of a > 0. cbrt and pow may miss the nearest double by a few units (cbrt(27) is
// not 3; pow suffers from 1/n being rounded): one Newton step in the wider long double, then
// of the rounded result and its two neighbours the one whose n-th power lies closest to a.
double root_of_magnitude(double a, double n) {
  if (n == 2) return std::sqrt(a);
  const double first = n == 3 ? std::cbrt(a) : std::pow(a, 1.0 / n);
  if (!std::isfinite(first) || first == 0) return first;

  const long double wide_n = n;
  const long double target = a;
  auto miss = [&](double c) { return std::fabs(std::pow(static_cast<long double>(c), wide_n) - target); };
  long double x = first;
  const long double power = std::pow(x, wide_n);
  if (std::isfinite(power) && power != 0) x -= x * (power - target) / (wide_n * power);
  double best = static_cast<double>(x);
  if (!std::isfinite(best) || best == 0) best = first;
  long double best_miss = miss(best);
  for (const double c : {std::nextafter(best, 0.0), std::nextafter(best, HUGE_VAL)}) {
    const long double m = miss(c);
    if (m < best_miss) {
      best = c;
      best_miss = m;
    }
  }
  return best;
}

constexpr double kAsinSlack = 1e-12;

// |x| within the slack beyond 1 becomes +-1; further out not-a-number.
bool clamp_unit(double& x) {
  if (std::isnan(x)) return true;
  if (std::fabs(x) <= 1.0) return true;
  if (std::fabs(x) <= 1.0 + kAsinSlack) {
    x = std::copysign(1.0, x);
    return true;
  }
  return false;
}

}  // namespace

double newton_root(double A, double n, [[maybe_unused]] double eps) {
  if (std::isnan(A) || std::isnan(n)) return std::numeric_limits<double>::quiet_NaN();
  if (n == 0) {
    if (A > 1) return std::numeric_limits<double>::infinity();
    if (A < 1) return -std::numeric_limits<double>::infinity();
    return invalid_result();
  }
  if (A == 0) return n > 0 ? 0.0 : std::numeric_limits<double>::infinity();
  if (n == 1) return A;
  if (A < 0) {
    if (!is_odd_whole(n)) return invalid_result();
    return -root_of_magnitude(-A, n);
  }
  return root_of_magnitude(A, n);
}

double factorial(double n) {
  // 171! is beyond the double range: no need to multiply up to a typed 1e15.
  if (n >= 171) return std::numeric_limits<double>::infinity();
  double p = 1.0;
  for (double i = 1; i <= n; i += 1) p = p * i;
  return p;
}

double arc_sine(double x) {
  if (!clamp_unit(x)) return invalid_result();
  return std::asin(x);
}

double arc_cosine(double x) {
  if (!clamp_unit(x)) return invalid_result();
  return std::acos(x);
}

}  // namespace wb
