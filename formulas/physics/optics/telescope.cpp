// Magnification of a telescope from the focal lengths of objective and eyepiece.
#include "catalogue/catalogue.h"
#include "workbench/family.h"

namespace formulas::telescope {

using namespace wb;

namespace {
// The magnification is a ratio, without unit.
constexpr Row magnification = in(txt("V - Vergrößerung"));
// Both focal lengths appear only in the ratio f1 / f2, so the metre unit cancels and V stays
// unitless.
constexpr Row objective_focal_length = in(txt("f1 - Brennweite des Objektivs"), txt(" ( m )"));
constexpr Row eyepiece_focal_length = in(txt("f2 - Brennweite des Okulars"), txt(" ( m )"));
}  // namespace

// V = f1 / f2
const Variant variante_p_187_1{
    .id = "p_187_1",
    .result = magnification,
    .rows = {objective_focal_length, eyepiece_focal_length},
    .formula = [](const Values& v) { return v[objective_focal_length] / v[eyepiece_focal_length]; },
};
// f1 = V · f2: 10 · 0.05 m = 0.5 m.
const Variant variante_p_187_2{
    .id = "p_187_2",
    .result = objective_focal_length,
    .rows = {magnification, eyepiece_focal_length},
    .formula = [](const Values& v) { return v[magnification] * v[eyepiece_focal_length]; },
};
// f2 = f1 / V: 0.5 / 10 = 0.05 m. V = 0 is the divisor here.
const Variant variante_p_187_3{
    .id = "p_187_3",
    .result = eyepiece_focal_length,
    .rows = {objective_focal_length, magnification},
    .formula = [](const Values& v) { return v[objective_focal_length] / v[magnification]; },
};
// These rows live in formulas::telescope, so this V is a separate Row from the magnification row
// in formulas::lenses.
QUINTOR_FAMILY(formel_p_187){
    .name = "p_187",
    .group = physik,
    .titles = {txt("Optik - Vergrößerung (Fernrohr)")},
    .options = {{{"V", {}, &variante_p_187_1}, {"f1", {}, &variante_p_187_2}, {"f2", {}, &variante_p_187_3}}},
};

}  // namespace formulas::telescope
