#pragma once
// Chemistry: stoichiometry, kinetics and electrochemistry (Chemie).

#include <span>

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/workbench.h"

namespace formulas::chemistry {

std::span<const wb::Family* const> families();

}  // namespace formulas::chemistry
