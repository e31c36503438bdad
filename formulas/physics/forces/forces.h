#pragma once
// Forces, torque and simple machines (Physik).

#include <span>

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/workbench.h"

namespace formulas::forces {

extern const wb::Family formel_p_1, formel_p_2, formel_p_3, formel_p_4, formel_p_5, formel_p_6, formel_p_7,
    formel_p_8, formel_p_9, formel_p_10;

// Quantities that several formulas of the subsystem share.
namespace quantities {
inline constexpr wb::Row mass = wb::in(txt("m - Masse"), txt(" ( kg )"));
inline constexpr wb::Row g_row = wb::fixed(wb::constant_g, txt(" ( m/ s²)"));
}  // namespace quantities

std::span<const wb::Family* const> families();

}  // namespace formulas::forces
