// The gravitational field strength: force per mass, and the field of a central mass.
#include <cmath>

#include "formulas/physics/forces/forces.h"

namespace formulas::gravitation {

using namespace wb;
using namespace forces::quantities;

namespace {
// The field strength has no unit suffix, as input and as result.
constexpr Row field_strength = in(txt("G* - Gravitationsfeldstärke"));
}  // namespace

// G* = F / m1
const Variant variante_p_109_1{
    .id = "p_109_1",
    .result = field_strength,
    .rows = {gravitational_force, mass_1},
    .formula = [](const Values& v) { return v[gravitational_force] / v[mass_1]; },
};
const Variant variante_p_109_2{
    .id = "p_109_2",
    .result = gravitational_force,
    .rows = {field_strength, mass_1},
    .formula = [](const Values& v) { return v[field_strength] * v[mass_1]; },
};
const Variant variante_p_109_3{
    .id = "p_109_3",
    .result = mass_1,
    .rows = {gravitational_force, field_strength},
    .formula = [](const Values& v) { return v[gravitational_force] / v[field_strength]; },
};
QUINTOR_FAMILY(formel_p_109){
    .name = "p_109",
    .group = physik,
    .titles = {txt("Mechanik - Gravitation - Feldstärke (Masse 1)")},
    .options = {{{"G*", {}, &variante_p_109_1}, {"F", {}, &variante_p_109_2}, {"m1", {}, &variante_p_109_3}}},
};

// G* = G * m2 / r²; the G row is row 1, or row 3 when m2 is sought.
const Variant variante_p_110_1{
    .id = "p_110_1",
    .result = field_strength,
    .rows = {G_row, mass_2, distance},
    .formula = [](const Values& v) { return v[mass_2] / (v[distance] * v[distance]) * v[G_row]; },
};
const Variant variante_p_110_2{
    .id = "p_110_2",
    .result = mass_2,
    .rows = {field_strength, distance, G_row},
    .formula = [](const Values& v) { return v[distance] * v[distance] * v[field_strength] / v[G_row]; },
};
const Variant variante_p_110_3{
    .id = "p_110_3",
    .result = distance,
    .rows = {G_row, mass_2, field_strength},
    .formula = [](const Values& v) { return std::sqrt(v[mass_2] / v[field_strength] * v[G_row]); },
};
QUINTOR_FAMILY(formel_p_110){
    .name = "p_110",
    .group = physik,
    .titles = {txt("Mechanik - Gravitation - Feldstärke (Masse 2)")},
    .options = {{{"G*", {}, &variante_p_110_1}, {"m2", {}, &variante_p_110_2}, {"r", {}, &variante_p_110_3}}},
};

}  // namespace formulas::gravitation
