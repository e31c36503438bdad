// Pulley and lever.
#include "formulas/physics/forces/forces.h"

namespace formulas::forces {

using namespace wb;

namespace {
// Pull force on the rope, result of option 1.
constexpr Row pull = in(txt("F - Zugkraft"), txt(" ( N )"));
// Weight of the load, result of option 2.
constexpr Row weight = in(txt("G - Gewichtskraft"), txt(" ( N )"));
// A plain count, no unit.
constexpr Row ropes = in(txt("n - Anzahl der tragenden Seile"));

// Force and arm rows for the lever, one pair per side.
constexpr Row force_1 = in(txt("F1 - Kraft 1"), txt(" ( N )"));
constexpr Row force_2 = in(txt("F2 - Kraft 2"), txt(" ( N )"));
constexpr Row arm_1 = in(txt("l1 - Hebelarm 1"), txt(" ( m )"));
constexpr Row arm_2 = in(txt("l2 - Hebelarm 2"), txt(" ( m )"));
}  // namespace

// Pulley: F = G / n, through the reciprocal of n (n = 0 in option 2 gives 0, not inf).
const Variant variante_p_9_1{
    .id = "p_9_1",
    .result = pull,
    .rows = {weight, ropes},
    .formula = [](const Values& v) { return 1 / v[ropes] * v[weight]; },
};
// Divides by the reciprocal of n. Example: F = 50, n = 4 gives 1 / 4 = 0.25 and 50 / 0.25 = 200.
const Variant variante_p_9_2{
    .id = "p_9_2",
    .result = weight,
    .rows = {pull, ropes},
    .formula = [](const Values& v) { return v[pull] / (1 / v[ropes]); },
};
// Gives n as a plain quotient, which is not rounded to whole ropes.
const Variant variante_p_9_3{
    .id = "p_9_3",
    .result = ropes,
    .rows = {pull, weight},
    .formula = [](const Values& v) { return v[weight] / v[pull]; },
};
// One option per quantity of F = G / n.
QUINTOR_FAMILY(formel_p_9){
    .name = "p_9",
    .group = physik,
    .titles = {txt("Mechanik - Kraftumformung - Flaschenzug")},
    .options = {{{"F", {}, &variante_p_9_1}, {"G", {}, &variante_p_9_2}, {"n", {}, &variante_p_9_3}}},
};

// Lever: F1 * l1 = F2 * l2. Option 1 only shows the equation.
const Variant variante_p_10_1{.id = "p_10_1"};
// F1 = F2·l2 / l1. Example: F2 = 10, l2 = 0.3, l1 = 0.6 gives 3 / 0.6 = 5.
const Variant variante_p_10_2{
    .id = "p_10_2",
    .result = force_1,
    .rows = {force_2, arm_2, arm_1},
    .formula = [](const Values& v) { return v[force_2] * v[arm_2] / v[arm_1]; },
};
// Same numerator as option 2, divided by F1 instead of l1.
const Variant variante_p_10_3{
    .id = "p_10_3",
    .result = arm_1,
    .rows = {force_2, arm_2, force_1},
    .formula = [](const Values& v) { return v[force_2] * v[arm_2] / v[force_1]; },
};
// The empty label goes with the id-only variant; F2 and l2 have no option of their own.
QUINTOR_FAMILY(formel_p_10){
    .name = "p_10",
    .group = physik,
    .titles = {txt("Mechanik - Kraftumformung - Hebel")},
    .options = {{{"", {}, &variante_p_10_1}, {"F1", {}, &variante_p_10_2}, {"l1", {}, &variante_p_10_3}}},
};

}  // namespace formulas::forces
