#pragma once
// Rows of the magnetic-circuit formulas (coil, flux, magnetic voltage and resistance, force,
// field energy, inductance), shared by several of their families.

#include "catalogue/catalogue.h"
#include "workbench/constants.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::magnetism {

namespace quantities {
inline constexpr wb::Row field_strength = wb::in(txt("H - magnetische Feldstärke"), txt(" ( A/ m )"));
inline constexpr wb::Row turns = wb::in(txt("N - Windungszahl der Spule"));
inline constexpr wb::Row current = wb::in(txt("I - elektrische Stromstärke"), txt(" ( A )"));
inline constexpr wb::Row flux_density = wb::in(txt("B - magnetische Flußdichte"), txt(" ( T )"));
inline constexpr wb::Row area = wb::in(txt("A - Fläche"), txt(" ( m² )"));
inline constexpr wb::Row length = wb::in(txt("l - Länge"), txt(" ( m )"));
inline constexpr wb::Row magnetic_voltage = wb::in(txt("V - magnetische Spannung"), txt(" ( A )"));
inline constexpr wb::Row reluctance = wb::in(txt("Rm - magnetischer Widerstand"), txt(" ( 1/ H )"));
// Henry, not the reciprocal that the catalogue's suffix says (that one is the reluctance's).
inline constexpr wb::Row inductance = wb::in(txt("L - Induktivität der Spule"), " ( H )");

// "F" is capital phi in the Symbol font.
inline constexpr wb::Row flux = wb::in_symbol("F", txt(" - magnetische Fluß"), txt(" ( Wb )"));

// mu0 is shown read-only as its catalogue text; the formulas take the constant itself. Both
// mu rows show "m" (mu) in front of their index letter.
inline constexpr const wb::PhysicalConstant& constant_mu_0 = wb::physical_constants[11];
static_assert(constant_mu_0.symbol == "mu_0");
inline constexpr wb::Row mu_0_row = wb::fixed(constant_mu_0, txt(" ( Vs/ Am )"));
inline constexpr wb::Row permeability = wb::in_symbol("m", txt("r - Permeabilitätszahl"));
}  // namespace quantities

inline constexpr auto symbol_font = "8.Symbol.CharSet=2";

}  // namespace formulas::magnetism
