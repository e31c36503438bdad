#pragma once
// Work, energy, power, efficiency and density (Physik): the quantities several of these
// laws share, and the few shapes their formulas take.

#include <cmath>

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::work_energy {

namespace quantities {
inline constexpr wb::Row force = wb::in(txt("F - Kraft"), txt(" ( N )"));
inline constexpr wb::Row weight_force = wb::in(txt("Fg - Gewichtskraft"), txt(" ( N )"));
inline constexpr wb::Row end_force = wb::in(txt("Fe - Endkraft"), txt(" ( N )"));
inline constexpr wb::Row path = wb::in(txt("s - Weg"), txt(" ( m )"));
inline constexpr wb::Row extension = wb::in(txt("s - Dehnung der Feder"), txt(" ( m )"));
inline constexpr wb::Row mass = wb::in(txt("m - Masse"), txt(" ( kg )"));
inline constexpr wb::Row velocity = wb::in(txt("v - Geschwindigkeit"), txt(" ( m/ s )"));
// "w" is omega in the Symbol font.
inline constexpr wb::Row angular_velocity = wb::in_symbol("w", txt(" - Winkelgeschwindigkeit"), txt(" ( 1/ s )"));
inline constexpr wb::Row power = wb::in(txt("P - Leistung"), txt(" ( W )"));
inline constexpr wb::Row duration = wb::in(txt("t - Zeit"), txt(" ( s )"));
}  // namespace quantities

// Every formula here is one of these shapes over the quantities a variant reads, each
// operation in the order the law is written, so that every result rounds the same way.

// a * b
template <const wb::Row& a, const wb::Row& b>
double product(const wb::Values& v) {
  return v[a] * v[b];
}
// a / b
template <const wb::Row& a, const wb::Row& b>
double quotient(const wb::Values& v) {
  return v[a] / v[b];
}
// (a * b) / c
template <const wb::Row& a, const wb::Row& b, const wb::Row& c>
double product_over(const wb::Values& v) {
  return (v[a] * v[b]) / v[c];
}
// (a * 0.5) * b: half a product
template <const wb::Row& a, const wb::Row& b>
double half_product(const wb::Values& v) {
  return (v[a] * 0.5) * v[b];
}
// (w * 2.0) / b: a factor of a halved product
template <const wb::Row& w, const wb::Row& b>
double twice_over(const wb::Values& v) {
  return (v[w] * 2.0) / v[b];
}
// (b * b) * (a * 0.5): half a times b squared
template <const wb::Row& a, const wb::Row& b>
double half_times_square(const wb::Values& v) {
  return (v[b] * v[b]) * (v[a] * 0.5);
}
// (w * 2.0) / (b * b): the factor a of half a times b squared
template <const wb::Row& w, const wb::Row& b>
double twice_over_square(const wb::Values& v) {
  return (v[w] * 2.0) / (v[b] * v[b]);
}
// sqrt((w * 2.0) / a): the factor b of half a times b squared, the non-negative root; a
// negative quotient gives not-a-number
template <const wb::Row& w, const wb::Row& a>
double root_of_twice_over(const wb::Values& v) {
  return std::sqrt((v[w] * 2.0) / v[a]);
}

}  // namespace formulas::work_energy
