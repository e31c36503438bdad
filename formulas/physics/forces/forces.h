#pragma once
// Forces, torque and simple machines (Physik).

#include <span>

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/workbench.h"

namespace formulas::forces {

extern const wb::Family formel_p_1, formel_p_2, formel_p_3, formel_p_4, formel_p_5, formel_p_6, formel_p_7,
    formel_p_8, formel_p_9, formel_p_10;

std::span<const wb::Family* const> families();

}  // namespace formulas::forces
