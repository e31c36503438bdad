// The capacitance of a capacitor from its charge and voltage, and of a plate capacitor from
// its geometry and dielectric.
#include "formulas/physics/capacitors_magnetism/capacitor_rows.h"

namespace formulas::capacitors_magnetism {

using namespace wb;
using namespace electricity::quantities;
using namespace quantities;
using electricity::Quotient;

namespace {
using CapacitanceLaw = Quotient<capacitance, charge, voltage>;

// eps0 * epsr, the first factor of every plate-capacitor formula.
double permittivity(const Values& v) { return phys::epsilon_0 * v[relative_permittivity]; }
}  // namespace

// C = Q / U
constexpr Variant variante_p_157_1 = CapacitanceLaw::solved_for_x("p_157_1");
constexpr Variant variante_p_157_2 = CapacitanceLaw::solved_for_a("p_157_2");
constexpr Variant variante_p_157_3 = CapacitanceLaw::solved_for_b("p_157_3");
QUINTOR_FAMILY(formel_p_157){
    .name = "p_157",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - Kondensator - Kapazität(Kondensator)")},
    .options = {{{"C", {}, &variante_p_157_1}, {"Q", {}, &variante_p_157_2}, {"U", {}, &variante_p_157_3}}},
};

// C = eps0 * epsr * A / d
constexpr Variant variante_p_159_1{
    .id = "p_159_1",
    .result = capacitance,
    .rows = {epsilon_0_row, relative_permittivity, area, plate_distance},
    .formula = [](const Values& v) { return permittivity(v) * (v[area] / v[plate_distance]); },
};
constexpr Variant variante_p_159_2{
    .id = "p_159_2",
    .result = area,
    .rows = {capacitance, plate_distance, epsilon_0_row, relative_permittivity},
    .formula = [](const Values& v) { return (v[capacitance] * v[plate_distance]) / permittivity(v); },
};
constexpr Variant variante_p_159_3{
    .id = "p_159_3",
    .result = plate_distance,
    .rows = {epsilon_0_row, relative_permittivity, area, capacitance},
    .formula = [](const Values& v) { return permittivity(v) * (v[area] / v[capacitance]); },
};
QUINTOR_FAMILY(formel_p_159){
    .name = "p_159",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - Kondensator - Kapazität(Plattenkond.)")},
    .options = {{{"C", {}, &variante_p_159_1}, {"A", {}, &variante_p_159_2}, {"d", {}, &variante_p_159_3}}},
};

}  // namespace formulas::capacitors_magnetism
