#pragma once
// Chemistry: stoichiometry, kinetics and electrochemistry (Chemie).

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::chemistry {

// Quantities that several formulas of the subsystem share.
namespace quantities {
inline constexpr wb::Row amount = wb::in(txt("n - Stoffmenge"), txt(" ( mol )"));
inline constexpr wb::Row mass = wb::in(txt("m - Masse"), txt(" ( kg )"));
inline constexpr wb::Row molar_mass = wb::in(txt("M - molare Masse"), txt(" ( kg/ mol )"));
}  // namespace quantities

}  // namespace formulas::chemistry
