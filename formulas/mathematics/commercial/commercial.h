#pragma once
// Commercial arithmetic and interest (Mathematik).

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::commercial {

// Quantities that several formulas of the subsystem share.
namespace quantities {
inline constexpr wb::Row capital = wb::in(txt("K - Kapital"), txt(" ( EUR )"));
inline constexpr wb::Row rate = wb::in(txt("p - Zinssatz"), txt(" ( % )"));
inline constexpr wb::Row years = wb::in(txt("n - Jahre"));
}  // namespace quantities

}  // namespace formulas::commercial
