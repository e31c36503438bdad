// The linear force law of an oscillator, by displacement and by angle of twist.
#include "formulas/physics/oscillations/oscillations.h"

namespace formulas::oscillations {

using namespace wb;
using namespace quantities;

namespace {
// Result row for the law solved for the force. Newtons follow from a spring constant in N/m times
// a displacement in m.
constexpr Row force = in(txt("F - Kraft"), txt(" ( N )"));
// Result row of the angular law. Newton-metres follow from a torsion constant in Nm/rad times an
// angle in radians.
constexpr Row torque = in(txt("M - Drehmoment"), txt(" ( Nm )"));
// "s" is sigma in the Symbol font; the angle is typed in radians and not converted.
constexpr Row twist = in_symbol("s", txt(" - Winkel"), txt(" ( rad Bogenmaß )"));
}  // namespace

// F = -D · y
const Variant variante_p_79_1{
    .id = "p_79_1",
    .result = force,
    .rows = {spring_constant, displacement},
    .formula = [](const Values& v) { return (-v[spring_constant]) * v[displacement]; },
};
// Solved for D as D = -F / y, keeping the minus sign, so a force against the displacement gives a
// positive constant. For example, F = -6 N at y = 0,2 m gives D = 30 N/m. A zero displacement
// divides by zero.
const Variant variante_p_79_2{
    .id = "p_79_2",
    .result = spring_constant,
    .rows = {force, displacement},
    .formula = [](const Values& v) { return (-v[force]) / v[displacement]; },
};
// Solved for y as y = -F / D. A zero spring constant divides by zero.
const Variant variante_p_79_3{
    .id = "p_79_3",
    .result = displacement,
    .rows = {force, spring_constant},
    .formula = [](const Values& v) { return (-v[force]) / v[spring_constant]; },
};
// The captions F, D and y each pick the variant that solves for that letter.
QUINTOR_FAMILY(formel_p_79){
    .name = "p_79",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Kraftgesetz (Auslenkung)")},
    .options = {{{"F", {}, &variante_p_79_1}, {"D", {}, &variante_p_79_2}, {"y", {}, &variante_p_79_3}}},
};

// M = -D · σ
const Variant variante_p_80_1{
    .id = "p_80_1",
    .result = torque,
    .rows = {torsion_constant, twist},
    .formula = [](const Values& v) { return (-v[torsion_constant]) * v[twist]; },
};
// Solved for the torsion constant as D = -M / σ, with σ in radians as typed. For example, M = -0,5
// Nm at σ = 0,25 rad gives D = 2 Nm/rad.
const Variant variante_p_80_2{
    .id = "p_80_2",
    .result = torsion_constant,
    .rows = {torque, twist},
    .formula = [](const Values& v) { return (-v[torque]) / v[twist]; },
};
// Solved for the angle as σ = -M / D. The result is in radians.
const Variant variante_p_80_3{
    .id = "p_80_3",
    .result = twist,
    .rows = {torque, torsion_constant},
    .formula = [](const Values& v) { return (-v[torque]) / v[torsion_constant]; },
};
// The σ option passes symbol_caption_font so its caption "s" shows as sigma, like the row's own
// label.
QUINTOR_FAMILY(formel_p_80){
    .name = "p_80",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Kraftgesetz (Winkel)")},
    .options = {{{"M", {}, &variante_p_80_1},
                 {"D", {}, &variante_p_80_2},
                 {"s", symbol_caption_font, &variante_p_80_3}}},
};

}  // namespace formulas::oscillations
