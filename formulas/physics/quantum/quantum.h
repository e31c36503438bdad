#pragma once
// Quantum and atomic physics (Physik).

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::quantum {

// Relative atomic mass Ar = mA / u; the chemistry list runs these two as well.
extern const wb::Variant variante_p_197_1, variante_p_197_2;

}  // namespace formulas::quantum
