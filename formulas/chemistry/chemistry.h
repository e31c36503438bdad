#pragma once
// Chemistry: stoichiometry, kinetics and electrochemistry (Chemie).

#include <span>

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/workbench.h"

namespace formulas::chemistry {

extern const wb::Family formel_stoechiometrie_atommasse, formel_c_2, formel_c_3, formel_c_4, formel_c_5, formel_c_6;
extern const wb::Family formel_c_7, formel_c_8, formel_c_9, formel_c_10, formel_c_11;

// Quantities that several formulas of the subsystem share.
namespace quantities {
inline constexpr wb::Row amount = wb::in(txt("n - Stoffmenge"), txt(" ( mol )"));
inline constexpr wb::Row mass = wb::in(txt("m - Masse"), txt(" ( kg )"));
inline constexpr wb::Row molar_mass = wb::in(txt("M - molare Masse"), txt(" ( kg/ mol )"));
}  // namespace quantities

std::span<const wb::Family* const> families();

}  // namespace formulas::chemistry
