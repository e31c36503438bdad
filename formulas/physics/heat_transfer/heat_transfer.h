#pragma once
// Heat transfer and thermal behaviour (Physik).

#include "catalogue/catalogue.h"
#include "formulas/physics/forces/forces.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::heat_transfer {

inline constexpr auto symbol_font = "8.Symbol.CharSet=2";

// Quantities that several formulas of the subsystem share.
namespace quantities {
using forces::quantities::mass;
inline constexpr wb::Row heat = wb::in(txt("Q - Wärme"), txt(" ( J )"));
inline constexpr wb::Row area = wb::in(txt("A - Querschnittsfläche"), txt(" ( m² )"));
inline constexpr wb::Row time = wb::in(txt("t - Zeit"), txt(" ( s )"));
inline constexpr wb::Row temperature = wb::in(txt("T - Temperatur"), txt(" ( K )"));
inline constexpr wb::Row conductor_length = wb::in(txt("l - Länge des Wärmeleiters"), txt(" ( m )"));
// "l" is lambda in the Symbol font.
inline constexpr wb::Row conductivity = wb::in_symbol("l", txt(" - Wärmeleitfähigkeit"), txt(" ( W/ m*K )"));
// "J" is vartheta in the Symbol font: a temperature change.
inline constexpr wb::Row temperature_change = wb::in_symbol("J", txt(" - Temperatur"), txt(" ( K )"));
}  // namespace quantities

}  // namespace formulas::heat_transfer
