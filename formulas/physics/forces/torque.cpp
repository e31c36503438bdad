// Torque.
#include "formulas/physics/forces/forces.h"

namespace formulas::forces {

using namespace wb;

namespace {
// Result of option 1, in Nm.
constexpr Row torque = in(txt("M - Drehmoment"), txt(" ( Nm )"));
// Lever arm length in metres.
constexpr Row lever_arm = in(txt("l - Hebelarm"), txt(" ( m )"));
// Local force row for this formula only.
constexpr Row force = in(txt("F - Kraft"), txt(" ( N )"));
}  // namespace

// M = l * F
const Variant variante_p_8_1{
    .id = "p_8_1",
    .result = torque,
    .rows = {lever_arm, force},
    .formula = [](const Values& v) { return v[lever_arm] * v[force]; },
};
// l = M / F. Example: M = 20, F = 40 gives 0.5; F = 0 divides by zero.
const Variant variante_p_8_2{
    .id = "p_8_2",
    .result = lever_arm,
    .rows = {torque, force},
    .formula = [](const Values& v) { return v[torque] / v[force]; },
};
// F = M / l.
const Variant variante_p_8_3{
    .id = "p_8_3",
    .result = force,
    .rows = {torque, lever_arm},
    .formula = [](const Values& v) { return v[torque] / v[lever_arm]; },
};
// One option per quantity of M = l·F.
QUINTOR_FAMILY(formel_p_8){
    .name = "p_8",
    .group = physik,
    .titles = {txt("Mechanik - Drehmoment")},
    .options = {{{"M", {}, &variante_p_8_1}, {"l", {}, &variante_p_8_2}, {"F", {}, &variante_p_8_3}}},
};

}  // namespace formulas::forces
