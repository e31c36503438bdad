// Moment of inertia of a mass point (J = m · r²), the fundamental law of rotation
// (M = J · α) and the rotational energy (E = J · ω² / 2).
#include <cmath>

#include "formulas/physics/rotation_momentum/rotation_momentum.h"

namespace formulas::rotation_momentum {

using namespace wb;
using namespace quantities;

namespace {
// This r is the distance to the axis of a mass point. It is its own Row with its own caption,
// separate from the shared radius row.
constexpr Row axis_distance = in(txt("r - Abstand zw. Massepunkt und Drehachse"), txt(" ( m )"));
// This local E is the rotational energy used by p_45.
constexpr Row energy = in(txt("E - Rotationsenergie"), txt(" ( J )"));
}  // namespace

// J = r² · m. For example, r = 0.5 m and m = 4 kg give 1 kg m².
const Variant variante_p_43_1{
    .id = "p_43_1",
    .result = moment_of_inertia,
    .rows = {axis_distance, mass},
    .formula = [](const Values& v) { return (v[axis_distance] * v[axis_distance]) * v[mass]; },
};
// r = √(J / m). For example, 1 kg m² over 4 kg gives 0.5 m. std::sqrt returns only the nonnegative
// root, and a negative ratio gives NaN.
const Variant variante_p_43_2{
    .id = "p_43_2",
    .result = axis_distance,
    .rows = {moment_of_inertia, mass},
    .formula = [](const Values& v) { return std::sqrt(v[moment_of_inertia] / v[mass]); },
};
// m = J / r². An r of 0 divides by zero.
const Variant variante_p_43_3{
    .id = "p_43_3",
    .result = mass,
    .rows = {moment_of_inertia, axis_distance},
    .formula = [](const Values& v) { return v[moment_of_inertia] / (v[axis_distance] * v[axis_distance]); },
};
// The buttons are J, r and m, in the order of the variants.
QUINTOR_FAMILY(formel_p_43){
    .name = "p_43",
    .group = physik,
    .titles = {txt("Mechanik - Rotation - Trägheitsmoment")},
    .options = {{{"J", {}, &variante_p_43_1}, {"r", {}, &variante_p_43_2}, {"m", {}, &variante_p_43_3}}},
};

// M = J · α. For example, 2 kg m² at 3 1/s² gives 6 Nm.
const Variant variante_p_44_1{
    .id = "p_44_1",
    .result = torque,
    .rows = {moment_of_inertia, angular_acceleration},
    .formula = [](const Values& v) { return v[moment_of_inertia] * v[angular_acceleration]; },
};
// J = M / α. An α of 0 makes the quotient infinite or NaN.
const Variant variante_p_44_2{
    .id = "p_44_2",
    .result = moment_of_inertia,
    .rows = {torque, angular_acceleration},
    .formula = [](const Values& v) { return v[torque] / v[angular_acceleration]; },
};
// α = M / J. For example, 6 Nm on 2 kg m² gives 3 1/s².
const Variant variante_p_44_3{
    .id = "p_44_3",
    .result = angular_acceleration,
    .rows = {torque, moment_of_inertia},
    .formula = [](const Values& v) { return v[torque] / v[moment_of_inertia]; },
};
// Only the α caption uses the Symbol font.
QUINTOR_FAMILY(formel_p_44){
    .name = "p_44",
    .group = physik,
    .titles = {txt("Mechanik - Rotation - Grundgesetz")},
    .options = {{{"M", {}, &variante_p_44_1}, {"J", {}, &variante_p_44_2}, {"a", symbol_font, &variante_p_44_3}}},
};

const Variant variante_p_45_1{
    .id = "p_45_1",
    .result = energy,
    .rows = {moment_of_inertia, angular_velocity},
    .formula = [](const Values& v) {
      // E = ω² · J · 0.5. For example, J = 2 kg m² at 3 1/s gives 9 J.
      return (v[angular_velocity] * v[angular_velocity]) * (v[moment_of_inertia] * 0.5);
    },
};
// J = 2E / ω². For example, 9 J at 3 1/s gives 2 kg m². An ω of 0 divides by zero.
const Variant variante_p_45_2{
    .id = "p_45_2",
    .result = moment_of_inertia,
    .rows = {energy, angular_velocity},
    .formula = [](const Values& v) { return (v[energy] * 2.0) / (v[angular_velocity] * v[angular_velocity]); },
};
// ω = √(2E / J). For example, 9 J with 2 kg m² gives 3 1/s. Only the nonnegative root comes back,
// and a negative ratio gives NaN.
const Variant variante_p_45_3{
    .id = "p_45_3",
    .result = angular_velocity,
    .rows = {energy, moment_of_inertia},
    .formula = [](const Values& v) { return std::sqrt((v[energy] * 2.0) / v[moment_of_inertia]); },
};
// The ω caption is the Symbol "w". E and J stay Latin.
QUINTOR_FAMILY(formel_p_45){
    .name = "p_45",
    .group = physik,
    .titles = {txt("Mechanik - Rotation - Rotationsenergie")},
    .options = {{{"E", {}, &variante_p_45_1}, {"J", {}, &variante_p_45_2}, {"w", symbol_font, &variante_p_45_3}}},
};

}  // namespace formulas::rotation_momentum
