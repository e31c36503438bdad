#pragma once
// Every formula family of the program, for the formula table.

#include <span>

#include "workbench/family.h"

namespace formulas {

std::span<const wb::Family* const> all_families();

}  // namespace formulas
