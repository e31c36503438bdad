// Centripetal force from the orbital speed and from the angular velocity.
#include <cmath>

#include "formulas/physics/forces/forces.h"

namespace formulas::forces {

using namespace wb;
using namespace quantities;

namespace {
// Local row for the radial force; the result of p_3_1 and p_4_1.
constexpr Row force = in(txt("Fr - Radialkraft"), txt(" ( N )"));
// Used only by the p_3 family.
constexpr Row speed = in(txt("v - Bahngeschwindigkeit"), txt(" ( m/ s )"));
// Shared by both families, as the circle radius in metres.
constexpr Row radius = in(txt("r - Kreisbahnradius"), txt(" ( m )"));
// "w" is omega in the Symbol font.
constexpr Row angular_velocity = in_symbol("w", txt(" - Winkelgeschwindigkeit"), txt(" ( 1/ s )"));
}  // namespace

// Fr = m * v² / r
const Variant variante_p_3_1{
    .id = "p_3_1",
    .result = force,
    .rows = {mass, speed, radius},
    .formula = [](const Values& v) { return ((v[speed] * v[speed]) / v[radius]) * v[mass]; },
};
// Inverts Fr = m·v²/r for m. Example: m = 2, v = 3, r = 1.5 gives Fr = 9 / 1.5 · 2 = 12 in p_3_1,
// and here 12 · 1.5 / 9 = 2 again; v = 0 divides by zero.
const Variant variante_p_3_2{
    .id = "p_3_2",
    .result = mass,
    .rows = {force, radius, speed},
    .formula = [](const Values& v) { return (v[force] * v[radius]) / (v[speed] * v[speed]); },
};
// Takes the root of Fr·r/m, so only the positive speed comes back; a negative quotient gives NaN
// from std::sqrt.
const Variant variante_p_3_3{
    .id = "p_3_3",
    .result = speed,
    .rows = {force, radius, mass},
    .formula = [](const Values& v) { return std::sqrt((v[force] * v[radius]) / v[mass]); },
};
// Multiplies v² by m before dividing by Fr; Fr = 0 gives a division by zero.
const Variant variante_p_3_4{
    .id = "p_3_4",
    .result = radius,
    .rows = {mass, speed, force},
    .formula = [](const Values& v) { return ((v[speed] * v[speed]) * v[mass]) / v[force]; },
};
// Each button label names the quantity its variant computes, and the rows of that variant are the
// inputs.
QUINTOR_FAMILY(formel_p_3){
    .name = "p_3",
    .group = physik,
    .titles = {txt("Mechanik - Kraft - Radialkraft (Bahngeschwindigkeit)")},
    .options = {{{"Fr", {}, &variante_p_3_1},
                 {"m", {}, &variante_p_3_2},
                 {"v", {}, &variante_p_3_3},
                 {"r", {}, &variante_p_3_4}}},
};

// Fr = m * ω² * r
const Variant variante_p_4_1{
    .id = "p_4_1",
    .result = force,
    .rows = {mass, angular_velocity, radius},
    .formula = [](const Values& v) { return ((v[angular_velocity] * v[angular_velocity]) * v[mass]) * v[radius]; },
};
// Divides Fr by ω²·r, squaring ω inline.
const Variant variante_p_4_2{
    .id = "p_4_2",
    .result = mass,
    .rows = {force, angular_velocity, radius},
    .formula = [](const Values& v) { return v[force] / ((v[angular_velocity] * v[angular_velocity]) * v[radius]); },
};
// Returns the positive root of Fr / (m·r).
const Variant variante_p_4_3{
    .id = "p_4_3",
    .result = angular_velocity,
    .rows = {force, mass, radius},
    .formula = [](const Values& v) { return std::sqrt(v[force] / (v[mass] * v[radius])); },
};
// Same divisor shape as option 2, with m in place of r.
const Variant variante_p_4_4{
    .id = "p_4_4",
    .result = radius,
    .rows = {force, angular_velocity, mass},
    .formula = [](const Values& v) { return v[force] / ((v[angular_velocity] * v[angular_velocity]) * v[mass]); },
};
// The w button carries a font setting in its second field, where the other buttons leave it empty.
QUINTOR_FAMILY(formel_p_4){
    .name = "p_4",
    .group = physik,
    .titles = {txt("Mechanik - Kraft - Radialkraft (Winkelgeschwindigkeit)")},
    .options = {{{"Fr", {}, &variante_p_4_1},
                 {"m", {}, &variante_p_4_2},
                 {"w", "10.Symbol.CharSet=2", &variante_p_4_3},
                 {"r", {}, &variante_p_4_4}}},
};

}  // namespace formulas::forces
