#pragma once
// The formula subsystems, each a list of its families.

#include <span>

#include "workbench/family.h"

namespace formulas {

using FamilyList = std::span<const wb::Family* const> (*)();

inline constexpr FamilyList subsystems[] = {
    nullptr,
};

}  // namespace formulas
