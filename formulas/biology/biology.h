#pragma once
// Biology: biochemistry and human biology (Biologie).

#include <span>

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/workbench.h"

namespace formulas::biology {

std::span<const wb::Family* const> families();

}  // namespace formulas::biology
