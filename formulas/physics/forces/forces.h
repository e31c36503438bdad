#pragma once
// Forces, torque and simple machines (Physik).

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::forces {

// Quantities that several formulas of the subsystem share.
namespace quantities {
inline constexpr wb::Row mass = wb::in(txt("m - Masse"), txt(" ( kg )"));
inline constexpr wb::Row g_row = wb::fixed(wb::constant_g, txt(" ( m/ s²)"));
// "r" is rho in the Symbol font.
inline constexpr wb::Row density = wb::in_symbol("r", txt(" - Dichte"), txt(" ( kg/ m³ )"));

// The law of gravitation; the field strength and the cosmic velocities name the same
// quantities.
inline constexpr wb::Row G_row = wb::fixed(wb::constant_G, txt(" ( Nm²/ kg² )"));
inline constexpr wb::Row gravitational_force = wb::in(txt("F - Gravitationskraft"), txt(" ( N )"));
inline constexpr wb::Row mass_1 = wb::in(txt("m1 - Masse"), txt(" ( kg )"));
inline constexpr wb::Row mass_2 = wb::in(txt("m2 - Masse"), txt(" ( kg )"));
inline constexpr wb::Row distance = wb::in(txt("r - Abstand der Massenmittelpunkte"), txt(" ( m )"));
}  // namespace quantities

}  // namespace formulas::forces
