#pragma once
// Translation (Physik): uniform and accelerated motion, free fall, circular motion and
// Newton's second law. The projectile-motion families build on these rows.

#include "catalogue/catalogue.h"
#include "workbench/constants.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::translation {

// Quantities that several motion formulas share.
namespace quantities {
inline constexpr wb::Row distance = wb::in(txt("s - Weg"), txt(" ( m )"));
inline constexpr wb::Row time = wb::in(txt("t - Zeit"), txt(" ( s )"));
inline constexpr wb::Row speed = wb::in(txt("v - Geschwindigkeit"), txt(" ( m/ s )"));
inline constexpr wb::Row acceleration = wb::in(txt("a - Beschleunigung"), txt(" ( m/ s²)"));

// g and π are shown read-only; the formulas take wb::phys::g and wb::phys::pi.
inline constexpr wb::Row g_row = wb::fixed(wb::constant_g, txt(" ( m/ s²)"));
inline constexpr const wb::PhysicalConstant& pi_constant = wb::physical_constants[15];
static_assert(pi_constant.symbol == "pi");
inline constexpr wb::Row pi_row = wb::fixed(pi_constant);
}  // namespace quantities

}  // namespace formulas::translation
