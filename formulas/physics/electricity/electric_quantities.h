#pragma once
// Direct current and the electric field (Physik); the capacitor and magnetic-field formulas
// build on these rows.

#include <string_view>

#include "catalogue/catalogue.h"
#include "workbench/constants.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::electricity {

inline constexpr auto symbol_font = "8.Symbol.CharSet=2";

// Quantities that several electric formulas share.
namespace quantities {
inline constexpr wb::Row voltage = wb::in(txt("U - elektrische Spannung"), txt(" ( V )"));
inline constexpr wb::Row current = wb::in(txt("I - elektrische Stromstärke"), txt(" ( A )"));
inline constexpr wb::Row charge = wb::in(txt("Q - elektrische Ladung"), txt(" ( C )"));
inline constexpr wb::Row resistance = wb::in(txt("R - elektrische Widerstand"), txt(" ( Ohm )"));
inline constexpr wb::Row time = wb::in(txt("t - Zeit"), txt(" ( s )"));
inline constexpr wb::Row force = wb::in(txt("F - Kraft"), txt(" ( N )"));
inline constexpr wb::Row field_strength = wb::in(txt("E - elektrische Feldstärke"), txt(" ( V/ m )"));
inline constexpr wb::Row area = wb::in(txt("A - Fläche"), txt(" ( m² )"));
inline constexpr wb::Row flux_density = wb::in(txt("D - elektrische Flußdichte"), txt(" ( C/ m² )"));

// "e" is epsilon in the Symbol font: the rows read εo and εr. ε0 and π are shown read-only;
// the formulas take wb::phys::epsilon_0 and wb::phys::pi.
inline constexpr const wb::PhysicalConstant& epsilon_0_constant = wb::physical_constants[10];
inline constexpr const wb::PhysicalConstant& pi_constant = wb::physical_constants[15];
static_assert(epsilon_0_constant.symbol == "epsilon_0" && pi_constant.symbol == "pi");
inline constexpr wb::Row epsilon_0_row = wb::fixed(epsilon_0_constant, txt(" ( As/ Vm )"));
inline constexpr wb::Row pi_row = wb::fixed(pi_constant);
inline constexpr wb::Row relative_permittivity = wb::in_symbol("e", txt("r - Dielektrizitätszahl"));
}  // namespace quantities

// Most of these laws relate three quantities as x = a / b or x = a * b; each is solved for
// every one of them. The variant for x reads a and b; the one for a reads x and b; the one for
// b reads a and x (quotient) or x and a (product).
template <const wb::Row& x, const wb::Row& a, const wb::Row& b>
struct Quotient {
  static constexpr wb::Variant solved_for_x(std::string_view id) {
    return {.id = id, .result = x, .rows = {a, b}, .formula = [](const wb::Values& v) { return v[a] / v[b]; }};
  }
  static constexpr wb::Variant solved_for_a(std::string_view id) {
    return {.id = id, .result = a, .rows = {x, b}, .formula = [](const wb::Values& v) { return v[x] * v[b]; }};
  }
  static constexpr wb::Variant solved_for_b(std::string_view id) {
    return {.id = id, .result = b, .rows = {a, x}, .formula = [](const wb::Values& v) { return v[a] / v[x]; }};
  }
};

template <const wb::Row& x, const wb::Row& a, const wb::Row& b>
struct Product {
  static constexpr wb::Variant solved_for_x(std::string_view id) {
    return {.id = id, .result = x, .rows = {a, b}, .formula = [](const wb::Values& v) { return v[a] * v[b]; }};
  }
  static constexpr wb::Variant solved_for_a(std::string_view id) {
    return {.id = id, .result = a, .rows = {x, b}, .formula = [](const wb::Values& v) { return v[x] / v[b]; }};
  }
  static constexpr wb::Variant solved_for_b(std::string_view id) {
    return {.id = id, .result = b, .rows = {x, a}, .formula = [](const wb::Values& v) { return v[x] / v[a]; }};
  }
};

}  // namespace formulas::electricity
