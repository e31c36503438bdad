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
}  // namespace

// F = G * m1 * m2 / r²
const Variant variante_p_7_1{
    .id = "p_7_1",
    .result = force,
    .rows = {G_row, mass_1, mass_2, distance},
    .formula = [](const Values& v) { return (v[mass_1] * v[mass_2]) / (v[distance] * v[distance]) * v[G_row]; },
};
const Variant variante_p_7_2{
    .id = "p_7_2",
    .result = mass_1,
    .rows = {force, distance, G_row, mass_2},
    .formula = [](const Values& v) { return (v[distance] * v[distance] * v[force]) / (v[G_row] * v[mass_2]); },
};
const Variant variante_p_7_3{
    .id = "p_7_3",
    .result = mass_2,
    .rows = {force, distance, G_row, mass_1},
    .formula = [](const Values& v) { return (v[distance] * v[distance] * v[force]) / (v[G_row] * v[mass_1]); },
};
const Variant variante_p_7_4{
    .id = "p_7_4",
    .result = distance,
    .rows = {G_row, mass_1, mass_2, force},
    .formula = [](const Values& v) { return std::sqrt(v[G_row] * v[mass_1] * v[mass_2] / v[force]); },
};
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
