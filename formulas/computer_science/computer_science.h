#pragma once
// Conversions between number bases (Informatik).

#include <span>

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/workbench.h"

namespace formulas::number_bases {

std::span<const wb::Family* const> families();

}  // namespace formulas::number_bases
