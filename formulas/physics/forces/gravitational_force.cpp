// Newton's law of gravitation, behind two list titles.
#include <cmath>

#include "formulas/physics/forces/forces.h"

namespace formulas::forces {

using namespace wb;

namespace {
// The G row is row 1 or row 3, depending on the option.
constexpr Row G_row = fixed(constant_G, txt(" ( Nm²/ kg² )"));
constexpr Row force = in(txt("F - Gravitationskraft"), txt(" ( N )"));
constexpr Row mass_1 = in(txt("m1 - Masse"), txt(" ( kg )"));
constexpr Row mass_2 = in(txt("m2 - Masse"), txt(" ( kg )"));
constexpr Row distance = in(txt("r - Abstand der Massenmittelpunkte"), txt(" ( m )"));

// The other mass from F, r and G: (r² * F) / (G * row 4).
double other_mass(const Values& v) { return (v[2] * v[2] * v[1]) / (v[3] * v[4]); }
}  // namespace

// F = G * m1 * m2 / r²
const Variant variante_p_7_1{
    .id = "p_7_1",
    .result = force,
    .rows = {G_row, mass_1, mass_2, distance},
    .formula = [](const Values& v) { return (v[2] * v[3]) / (v[4] * v[4]) * v[1]; },
};
const Variant variante_p_7_2{
    .id = "p_7_2",
    .result = mass_1,
    .rows = {force, distance, G_row, mass_2},
    .formula = other_mass,
};
const Variant variante_p_7_3{
    .id = "p_7_3",
    .result = mass_2,
    .rows = {force, distance, G_row, mass_1},
    .formula = other_mass,
};
const Variant variante_p_7_4{
    .id = "p_7_4",
    .result = distance,
    .rows = {G_row, mass_1, mass_2, force},
    .formula = [](const Values& v) { return std::sqrt(v[1] * v[2] * v[3] / v[4]); },
};
const Family formel_p_7{
    .name = "p_7",
    .group = physik,
    .titles = {txt("Mechanik - Gravitation - Gravitationsgesetz"), txt("Mechanik - Kraft - Gravitationskraft")},
    .rows = 4,
    .option_count = 4,
    .options = {{{"F", {}, &variante_p_7_1},
                 {"m1", {}, &variante_p_7_2},
                 {"m2", {}, &variante_p_7_3},
                 {"r", {}, &variante_p_7_4}}},
};

}  // namespace formulas::forces
