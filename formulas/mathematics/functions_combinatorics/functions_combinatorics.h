#pragma once
// Functions, combinatorics and angle measures (Mathematik).

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/numeric.h"
#include "workbench/runner.h"

namespace formulas::functions_combinatorics {

// What the counting families share: n elements, k of them chosen, the count x.
namespace quantities {
inline constexpr wb::Row elements = wb::in(txt("n - Anzahl der Elemente"));
inline constexpr wb::Row chosen = wb::in(txt("k - Teilmengen"));
inline constexpr wb::Row count = wb::result(txt("x - Ergebnis"));
}  // namespace quantities

// n over k = n! / (k! * (n - k)!); a fractional argument counts with its whole part.
inline double binomial(double n, double k) { return wb::factorial(n) / (wb::factorial(k) * wb::factorial(n - k)); }

}  // namespace formulas::functions_combinatorics
