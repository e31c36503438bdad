// A point on the radius r: path, speed and acceleration of its translation and the angle,
// angular velocity and angular acceleration of its rotation (s = σ · r, v = ω · r, a = α · r).
#include "formulas/physics/rotation_momentum/rotation_momentum.h"

namespace formulas::rotation_momentum {

using namespace wb;
using namespace quantities;

// s = σ · r. The distance row is the one from translation, so it matches the path in p_21. For
// example, 2 rad at r = 3 m gives 6 m.
const Variant variante_p_47_1{
    .id = "p_47_1",
    .result = distance,
    .rows = {angle, radius},
    .formula = [](const Values& v) { return v[angle] * v[radius]; },
};
// σ = s / r. For example, 6 m at r = 3 m gives 2 rad. An r of 0 divides by zero.
const Variant variante_p_47_2{
    .id = "p_47_2",
    .result = angle,
    .rows = {distance, radius},
    .formula = [](const Values& v) { return v[distance] / v[radius]; },
};
// r = s / σ. An angle of 0 makes the quotient infinite or NaN.
const Variant variante_p_47_3{
    .id = "p_47_3",
    .result = radius,
    .rows = {distance, angle},
    .formula = [](const Values& v) { return v[distance] / v[angle]; },
};
// The first two captions are the same letter: s for the path, σ for the angle.
QUINTOR_FAMILY(formel_p_47){
    .name = "p_47",
    .group = physik,
    .titles = {txt("Mechanik - Zusammenhang Transl./Rotation (Weg)")},
    .options = {{{"s", {}, &variante_p_47_1}, {"s", symbol_font, &variante_p_47_2}, {"r", {}, &variante_p_47_3}}},
};

// v = ω · r, with the speed row taken from translation. For example, 4 1/s at 0.5 m gives 2 m/s.
const Variant variante_p_48_1{
    .id = "p_48_1",
    .result = speed,
    .rows = {angular_velocity, radius},
    .formula = [](const Values& v) { return v[angular_velocity] * v[radius]; },
};
// ω = v / r, the inverse of p_48_1.
const Variant variante_p_48_2{
    .id = "p_48_2",
    .result = angular_velocity,
    .rows = {speed, radius},
    .formula = [](const Values& v) { return v[speed] / v[radius]; },
};
// r = v / ω. For example, 2 m/s at 4 1/s gives 0.5 m.
const Variant variante_p_48_3{
    .id = "p_48_3",
    .result = radius,
    .rows = {speed, angular_velocity},
    .formula = [](const Values& v) { return v[speed] / v[angular_velocity]; },
};
// Only the ω caption uses the Symbol font.
QUINTOR_FAMILY(formel_p_48){
    .name = "p_48",
    .group = physik,
    .titles = {txt("Mechanik - Zusammenhang Transl./Rotation (Geschw.)")},
    .options = {{{"v", {}, &variante_p_48_1}, {"w", symbol_font, &variante_p_48_2}, {"r", {}, &variante_p_48_3}}},
};

// a = α · r, with the acceleration row taken from translation. For example, 2 1/s² at 1.5 m gives
// 3 m/s².
const Variant variante_p_49_1{
    .id = "p_49_1",
    .result = acceleration,
    .rows = {angular_acceleration, radius},
    .formula = [](const Values& v) { return v[angular_acceleration] * v[radius]; },
};
// α = a / r. An r of 0 divides by zero.
const Variant variante_p_49_2{
    .id = "p_49_2",
    .result = angular_acceleration,
    .rows = {acceleration, radius},
    .formula = [](const Values& v) { return v[acceleration] / v[radius]; },
};
// r = a / α. For example, 3 m/s² at 2 1/s² gives 1.5 m.
const Variant variante_p_49_3{
    .id = "p_49_3",
    .result = radius,
    .rows = {acceleration, angular_acceleration},
    .formula = [](const Values& v) { return v[acceleration] / v[angular_acceleration]; },
};
// The first two captions are both "a". The Symbol font turns the second into α, the angular
// acceleration.
QUINTOR_FAMILY(formel_p_49){
    .name = "p_49",
    .group = physik,
    .titles = {txt("Mechanik - Zusammenhang Transl./Rotation (Beschl.)")},
    .options = {{{"a", {}, &variante_p_49_1}, {"a", symbol_font, &variante_p_49_2}, {"r", {}, &variante_p_49_3}}},
};

}  // namespace formulas::rotation_momentum
