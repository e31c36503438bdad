#pragma once
// Rows of the magnetic-field formulas; the electric rows (current, voltage, pi) come from the
// electricity formulas.

#include "formulas/physics/electricity/electric_quantities.h"

namespace formulas::capacitors_magnetism {

namespace quantities {
inline constexpr wb::Row magnetic_field_strength = wb::in(txt("H - magnetische Feldstärke"), txt(" ( A/ m )"));
}  // namespace quantities

}  // namespace formulas::capacitors_magnetism
