#pragma once
// Commercial arithmetic and interest (Mathematik).

#include <span>

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/workbench.h"

namespace formulas::commercial {

extern const wb::Family formel_m_1, formel_m_2, formel_m_3, formel_m_4, formel_m_5, formel_m_6,
    formel_m_7, formel_m_8, formel_m_9, formel_m_10, formel_m_11, formel_m_12, formel_m_13;

// Quantities that several formulas of the subsystem share.
namespace quantities {
inline constexpr wb::Row capital = wb::in(txt("K - Kapital"), txt(" ( EUR )"));
inline constexpr wb::Row rate = wb::in(txt("p - Zinssatz"), txt(" ( % )"));
inline constexpr wb::Row years = wb::in(txt("n - Jahre"));
}  // namespace quantities

std::span<const wb::Family* const> families();

}  // namespace formulas::commercial
