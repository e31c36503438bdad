/*
 * Lists the formula subsystems as functions that each return that subsystem's families.
 */
#pragma once
// The formula subsystems, each a list of its families.

#include <span>

#include "formulas/biology/biology.h"
#include "formulas/chemistry/chemistry.h"
#include "formulas/computer_science/computer_science.h"
#include "formulas/mathematics/commercial/commercial.h"
#include "formulas/mathematics/equations/equations.h"
#include "formulas/physics/forces/forces.h"
#include "workbench/family.h"

namespace formulas {

using FamilyList = std::span<const wb::Family* const> (*)();

// Each entry is a function returning a span of family pointers. The array holds no families
// itself, so it can be constexpr.
inline constexpr FamilyList subsystems[] = {
    &commercial::families,
    &equations::families,
    &forces::families,
    &chemistry::families,
    &number_bases::families,
    &biology::families,
};

}  // namespace formulas
