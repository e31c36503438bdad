#pragma once
// Alternating current and electromagnetic oscillations (Physik): the quantities that several
// of its formulas share.

#include "catalogue/catalogue.h"
#include "workbench/constants.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::ac_circuits {

namespace quantities {
inline constexpr wb::Row effective_voltage = wb::in(txt("U - Spannung Effektivwert"), txt(" ( V )"));
inline constexpr wb::Row effective_current = wb::in(txt("I - Stromstärke Effektivwert"), txt(" ( A )"));

// The catalogue holds only the reciprocal henry (" ( 1/ H )"), a wrong unit for an inductance
// that every formula takes as it is typed; so the row names henry with a text of its own.
inline constexpr std::string_view henry = " ( H )";
inline constexpr wb::Row inductance = wb::in(txt("L - Induktivität"), henry);
inline constexpr wb::Row capacitance = wb::in(txt("C - Kapazität"), txt(" ( F )"));
inline constexpr wb::Row resistance = wb::in(txt("R - ohmscher Widerstand"), txt(" ( Ohm )"));
inline constexpr wb::Row natural_frequency = wb::in(txt("f - Eigenfrequenz"), txt(" ( Hz )"));

// π is shown read-only as its catalogue text; the formulas take wb::phys::pi.
inline constexpr const wb::PhysicalConstant& pi_constant = wb::physical_constants[15];
static_assert(pi_constant.symbol == "pi");
inline constexpr wb::Row pi_row = wb::fixed(pi_constant);
}  // namespace quantities

}  // namespace formulas::ac_circuits
