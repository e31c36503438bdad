// The field between the plates of a capacitor: its strength, and the energy it stores.
#include <cmath>

#include "formulas/physics/capacitors_magnetism/capacitor_rows.h"

namespace formulas::capacitors_magnetism {

using namespace wb;
using namespace electricity::quantities;
using namespace quantities;
using electricity::Quotient;

namespace {
// The energy is in watt-seconds, as result and as input.
constexpr Row energy = in(txt("E - Energie des elektrischen Feldes"), txt(" ( Ws )"));

using CapacitorFieldLaw = Quotient<field_strength, voltage, plate_distance>;
}  // namespace

// E = U / d
constexpr Variant variante_p_158_1 = CapacitorFieldLaw::solved_for_x("p_158_1");
constexpr Variant variante_p_158_2 = CapacitorFieldLaw::solved_for_a("p_158_2");
constexpr Variant variante_p_158_3 = CapacitorFieldLaw::solved_for_b("p_158_3");
QUINTOR_FAMILY(formel_p_158){
    .name = "p_158",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - Kondensator - elektrische Feldstärke")},
    .options = {{{"E", {}, &variante_p_158_1}, {"U", {}, &variante_p_158_2}, {"d", {}, &variante_p_158_3}}},
};

// E = 1/2 * C * U²
constexpr Variant variante_p_160_1{
    .id = "p_160_1",
    .result = energy,
    .rows = {capacitance, voltage},
    .formula = [](const Values& v) { return (v[voltage] * v[voltage]) * (v[capacitance] * 0.5); },
};
constexpr Variant variante_p_160_2{
    .id = "p_160_2",
    .result = capacitance,
    .rows = {energy, voltage},
    .formula = [](const Values& v) { return (v[energy] * 2) / (v[voltage] * v[voltage]); },
};
// The non-negative root; energy and capacitance of opposite signs give not-a-number.
constexpr Variant variante_p_160_3{
    .id = "p_160_3",
    .result = voltage,
    .rows = {energy, capacitance},
    .formula = [](const Values& v) { return std::sqrt((v[energy] * 2) / v[capacitance]); },
};
QUINTOR_FAMILY(formel_p_160){
    .name = "p_160",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - Kondensator - Energie d.elekt.Feldes")},
    .options = {{{"E", {}, &variante_p_160_1}, {"C", {}, &variante_p_160_2}, {"U", {}, &variante_p_160_3}}},
};

}  // namespace formulas::capacitors_magnetism
