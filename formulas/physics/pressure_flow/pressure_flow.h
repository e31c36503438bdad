#pragma once
// Pressure and flow (Physik).

#include "catalogue/catalogue.h"
#include "formulas/physics/forces/forces.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::pressure_flow {

inline constexpr auto symbol_font = "8.Symbol.CharSet=2";

// Quantities that several formulas of the subsystem share.
namespace quantities {
using forces::quantities::density;
using forces::quantities::g_row;
using forces::quantities::mass;
inline constexpr wb::Row area = wb::in(txt("A - Fläche"), txt(" ( m² )"));
inline constexpr wb::Row gravitational_pressure = wb::in(txt("p - Schweredruck"), txt(" ( Pa )"));
inline constexpr wb::Row flow_speed = wb::in(txt("v - Geschwindigkeit (Strömung od. Körper)"), txt(" ( m/ s )"));
}  // namespace quantities

}  // namespace formulas::pressure_flow
