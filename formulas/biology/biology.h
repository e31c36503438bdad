#pragma once
// Biology: biochemistry and human biology (Biologie).

#include <span>

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/workbench.h"

namespace formulas::biology {

extern const wb::Family formel_b_1, formel_b_2, formel_b_3, formel_b_4, formel_b_5, formel_b_6;

std::span<const wb::Family* const> families();

}  // namespace formulas::biology
