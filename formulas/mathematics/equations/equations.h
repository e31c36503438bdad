#pragma once
// Equations: rearranging for x, quadratic equations and linear systems (Mathematik).

#include <span>

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/workbench.h"

namespace formulas::equations {

std::span<const wb::Family* const> families();

}  // namespace formulas::equations
