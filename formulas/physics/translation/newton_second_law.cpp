// Newton's second law: F = m · a.
#include "formulas/physics/translation/translation.h"

namespace formulas::translation {

using namespace wb;
using namespace quantities;

namespace {
// Declared in the anonymous namespace, so this force row is private to this file; acceleration
// comes from the shared quantities.
constexpr Row force = in(txt("F - Kraft"), txt(" ( N )"));
constexpr Row mass = in(txt("m - Masse"), txt(" ( kg )"));
}  // namespace

// Solves for F from the other two rows: m = 2 kg and a = 3 m/s² give 6 N.
const Variant variante_p_46_1{
    .id = "p_46_1",
    .result = force,
    .rows = {mass, acceleration},
    .formula = [](const Values& v) { return v[mass] * v[acceleration]; },
};
// Inverts the product: 6 N over 3 m/s² gives 2 kg, and an acceleration of zero leaves no finite
// mass.
const Variant variante_p_46_2{
    .id = "p_46_2",
    .result = mass,
    .rows = {force, acceleration},
    .formula = [](const Values& v) { return v[force] / v[acceleration]; },
};
const Variant variante_p_46_3{
    .id = "p_46_3",
    .result = acceleration,
    .rows = {force, mass},
    .formula = [](const Values& v) { return v[force] / v[mass]; },
};
QUINTOR_FAMILY(formel_p_46){
    .name = "p_46",
    .group = physik,
    .titles = {txt("Mechanik - newtonsches Grundgesetz")},
    .options = {{{"F", {}, &variante_p_46_1}, {"m", {}, &variante_p_46_2}, {"a", {}, &variante_p_46_3}}},
};

}  // namespace formulas::translation
