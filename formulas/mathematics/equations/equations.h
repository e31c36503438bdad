#pragma once
// Equations: rearranging for x, quadratic equations and linear systems (Mathematik).

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::equations {

// The numbers a, b and c that most equations take.
namespace quantities {
inline constexpr wb::Row a = wb::in(txt("a - Zahl"));
inline constexpr wb::Row b = wb::in(txt("b - Zahl"));
inline constexpr wb::Row c = wb::in(txt("c - Zahl"));
}  // namespace quantities

}  // namespace formulas::equations
