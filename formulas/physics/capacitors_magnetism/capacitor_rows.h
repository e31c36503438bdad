#pragma once
// Rows of the capacitor formulas; the electric rows (charge, voltage, field strength, eps0,
// epsr) come from the electricity formulas.

#include "formulas/physics/electricity/electric_quantities.h"

namespace formulas::capacitors_magnetism {

namespace quantities {
inline constexpr wb::Row capacitance = wb::in(txt("C - Kapazität"), txt(" ( F )"));
inline constexpr wb::Row plate_distance = wb::in(txt("d - Abstand der Platten"), txt(" ( m )"));
}  // namespace quantities

}  // namespace formulas::capacitors_magnetism
