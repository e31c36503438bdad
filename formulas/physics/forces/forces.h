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
}  // namespace quantities

}  // namespace formulas::forces
