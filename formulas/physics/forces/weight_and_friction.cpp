// Weight force and friction force.
#include "formulas/physics/forces/forces.h"

namespace formulas::forces {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row weight = in(txt("Fg - Gewichtskraft"), txt(" ( N )"));
// The coefficient has no unit.
constexpr Row coefficient = in(txt("µ - Reibungszahl"));
constexpr Row normal_force = in(txt("Fn - Normalkraft"), txt(" ( N )"));
constexpr Row friction = in(txt("Fr - Reibungskraft"), txt(" ( N )"));
}  // namespace

// Weight force: Fg = m * g with the standard g, never typed.
const Variant variante_p_1_1{
    .id = "p_1_1",
    .result = weight,
    .rows = {mass, g_row},
    .formula = [](const Values& v) { return v[g_row] * v[mass]; },
};
const Variant variante_p_1_2{
    .id = "p_1_2",
    .result = mass,
    .rows = {weight, g_row},
    .formula = [](const Values& v) { return v[weight] / v[g_row]; },
};
QUINTOR_FAMILY(formel_p_1){
    .name = "p_1",
    .group = physik,
    .titles = {txt("Mechanik - Kraft - Gewichtskraft")},
    .options = {{{"Fg", {}, &variante_p_1_1}, {"m", {}, &variante_p_1_2}}},
};

// Friction force: Fr = µ * Fn.
const Variant variante_p_2_1{
    .id = "p_2_1",
    .result = friction,
    .rows = {coefficient, normal_force},
    .formula = [](const Values& v) { return v[coefficient] * v[normal_force]; },
};
const Variant variante_p_2_2{
    .id = "p_2_2",
    .result = normal_force,
    .rows = {friction, coefficient},
    .formula = [](const Values& v) { return v[friction] / v[coefficient]; },
};
const Variant variante_p_2_3{
    .id = "p_2_3",
    .result = coefficient,
    .rows = {friction, normal_force},
    .formula = [](const Values& v) { return v[friction] / v[normal_force]; },
};
QUINTOR_FAMILY(formel_p_2){
    .name = "p_2",
    .group = physik,
    .titles = {txt("Mechanik - Kraft - Reibungskraft")},
    // "µ" is a letter of the buttons' own font.
    .options = {{{"Fr", {}, &variante_p_2_1}, {"Fn", {}, &variante_p_2_2}, {"µ", {}, &variante_p_2_3}}},
};

}  // namespace formulas::forces
