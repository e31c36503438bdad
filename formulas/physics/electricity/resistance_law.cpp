// The resistance of a conductor from its resistivity, length and cross-section.
#include "formulas/physics/electricity/electric_quantities.h"

namespace formulas::electricity {

using namespace wb;
using namespace quantities;

namespace {
// "r" is rho in the Symbol font. The resistivity is in Ohm*mm²/m, so the cross-section is
// typed in square millimetres and nothing is converted.
constexpr Row resistivity = in_symbol("r", txt(" - spezifischer elekt. Widerstand"), txt(" ( Ohm*mm²/ m )"));
constexpr Row length = in(txt("l - Länge"), txt(" ( m )"));
constexpr Row cross_section = in(txt("A - Fläche"), txt(" ( mm² )"));
}  // namespace

// R = rho * l / A
constexpr Variant variante_p_149_1{
    .id = "p_149_1",
    .result = resistance,
    .rows = {resistivity, length, cross_section},
    .formula = [](const Values& v) { return (v[resistivity] * v[length]) / v[cross_section]; },
};
constexpr Variant variante_p_149_2{
    .id = "p_149_2",
    .result = length,
    .rows = {resistance, cross_section, resistivity},
    .formula = [](const Values& v) { return (v[resistance] * v[cross_section]) / v[resistivity]; },
};
constexpr Variant variante_p_149_3{
    .id = "p_149_3",
    .result = cross_section,
    .rows = {resistivity, length, resistance},
    .formula = [](const Values& v) { return (v[resistivity] * v[length]) / v[resistance]; },
};
QUINTOR_FAMILY(formel_p_149){
    .name = "p_149",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - Gleichstrom - Widerstandsgesetz")},
    .options = {{{"R", {}, &variante_p_149_1}, {"l", {}, &variante_p_149_2}, {"A", {}, &variante_p_149_3}}},
};

}  // namespace formulas::electricity
