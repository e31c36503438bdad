// Newton's law of gravitation, behind two list titles. The G row is row 1 or row 3,
// depending on the option.
#include <cmath>

#include "formulas/physics/forces/forces.h"

namespace formulas::forces {

using namespace wb;
using namespace quantities;

// F = G * m1 * m2 / r²
const Variant variante_p_7_1{
    .id = "p_7_1",
    .result = gravitational_force,
    .rows = {G_row, mass_1, mass_2, distance},
    .formula = [](const Values& v) { return (v[mass_1] * v[mass_2]) / (v[distance] * v[distance]) * v[G_row]; },
};
// Solves F = G·m1·m2/r² for m1 as r²·F / (G·m2), taking G from its fixed row, which is third here.
const Variant variante_p_7_2{
    .id = "p_7_2",
    .result = mass_1,
    .rows = {gravitational_force, distance, G_row, mass_2},
    .formula = [](const Values& v) { return (v[distance] * v[distance] * v[gravitational_force]) / (v[G_row] * v[mass_2]); },
};
// Mirrors option 2 with m1 and m2 swapped, so both masses can be sought.
const Variant variante_p_7_3{
    .id = "p_7_3",
    .result = mass_2,
    .rows = {gravitational_force, distance, G_row, mass_1},
    .formula = [](const Values& v) { return (v[distance] * v[distance] * v[gravitational_force]) / (v[G_row] * v[mass_1]); },
};
// Returns the positive root of G·m1·m2 / F; F = 0 gives a division by zero inside the root.
const Variant variante_p_7_4{
    .id = "p_7_4",
    .result = distance,
    .rows = {G_row, mass_1, mass_2, gravitational_force},
    .formula = [](const Values& v) { return std::sqrt(v[G_row] * v[mass_1] * v[mass_2] / v[gravitational_force]); },
};
// The same family is listed under both titles, and either title reaches the same four options.
QUINTOR_FAMILY(formel_p_7){
    .name = "p_7",
    .group = physik,
    .titles = {txt("Mechanik - Gravitation - Gravitationsgesetz"), txt("Mechanik - Kraft - Gravitationskraft")},
    .options = {{{"F", {}, &variante_p_7_1},
                 {"m1", {}, &variante_p_7_2},
                 {"m2", {}, &variante_p_7_3},
                 {"r", {}, &variante_p_7_4}}},
};

}  // namespace formulas::forces
