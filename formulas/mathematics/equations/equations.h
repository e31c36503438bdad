#pragma once
// Equations: rearranging for x, quadratic equations and linear systems (Mathematik).

#include <span>

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/workbench.h"

namespace formulas::equations {

extern const wb::Family formel_m_14, formel_m_15, formel_m_16, formel_m_17, formel_m_18,
    formel_m_19, formel_m_20, formel_m_21, formel_m_22, formel_m_23, formel_m_24, formel_m_25,
    formel_m_26, formel_m_27;

std::span<const wb::Family* const> families();

}  // namespace formulas::equations
