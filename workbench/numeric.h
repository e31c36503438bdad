#pragma once
// Numeric helpers the formulas share.

namespace wb {

// The n-th root of A; the name is kept because the formulas call it so. The root is taken
// directly (sqrt, cbrt or pow, then the nearest double whose n-th power comes closest to A,
// so a perfect power gives its exact root) instead of by an open-ended Newton iteration:
// the root of 0 is 0 for n > 0, an odd whole n gives the negative root of a negative A, and n
// may be a fraction (years of compound interest as typed). A negative A with any other n has
// no real root: not-a-number. For n = 0 the result is what the iteration gave: +inf for
// A > 1, -inf for A < 1, not-a-number for A = 1. eps is no longer needed.
double newton_root(double A, double n, double eps = 1e-08);

// n! as a double: the product 1 * 2 * ... up to the whole part of n; 1 for n < 1 and for
// not-a-number; +inf at once from n = 171 on.
double factorial(double n);

// Radians. A value beyond +-1 by rounding only (at most 1e-12) counts as +-1; any other value
// outside [-1, 1] gives the not-a-number of an invalid operation (sign bit set, shown -nan).
double arc_sine(double x);
double arc_cosine(double x);

}  // namespace wb
