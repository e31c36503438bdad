// Uniformly accelerated rotation from rest: the angle σ = α · t² / 2 and the angular
// acceleration α = ω / t.
#include <cmath>

#include "formulas/physics/rotation_momentum/rotation_momentum.h"

namespace formulas::rotation_momentum {

using namespace wb;
using namespace quantities;

// σ = t² · α · 0.5. For example, α = 2 1/s² for 3 s gives 9 rad.
const Variant variante_p_41_1{
    .id = "p_41_1",
    .result = angle,
    .rows = {angular_acceleration, time},
    .formula = [](const Values& v) { return (v[time] * v[time]) * (v[angular_acceleration] * 0.5); },
};
// α = 2σ / t², the inverse of p_41_1. For example, 9 rad in 3 s gives 2 1/s². A time of 0 divides
// by zero.
const Variant variante_p_41_2{
    .id = "p_41_2",
    .result = angular_acceleration,
    .rows = {angle, time},
    .formula = [](const Values& v) { return (v[angle] * 2) / (v[time] * v[time]); },
};
// σ and α of opposite signs have no time.
const Variant variante_p_41_3{
    .id = "p_41_3",
    .result = time,
    .rows = {angle, angular_acceleration},
    .formula = [](const Values& v) { return std::sqrt((v[angle] * 2) / v[angular_acceleration]); },
};
// The captions "s" and "a" with symbol_font show as σ and α. The plain "t" keeps the default font.
QUINTOR_FAMILY(formel_p_41){
    .name = "p_41",
    .group = physik,
    .titles = {txt("Mechanik - Rotation - Beschleunigung (Winkel)")},
    .options = {{{"s", symbol_font, &variante_p_41_1}, {"a", symbol_font, &variante_p_41_2}, {"t", {}, &variante_p_41_3}}},
};

// α = ω / t. For example, 6 1/s reached in 3 s gives 2 1/s².
const Variant variante_p_42_1{
    .id = "p_42_1",
    .result = angular_acceleration,
    .rows = {angular_velocity, time},
    .formula = [](const Values& v) { return v[angular_velocity] / v[time]; },
};
// ω = α · t, reaching the speed from rest.
const Variant variante_p_42_2{
    .id = "p_42_2",
    .result = angular_velocity,
    .rows = {angular_acceleration, time},
    .formula = [](const Values& v) { return v[angular_acceleration] * v[time]; },
};
// t = ω / α. An α of 0 makes the quotient infinite or NaN.
const Variant variante_p_42_3{
    .id = "p_42_3",
    .result = time,
    .rows = {angular_velocity, angular_acceleration},
    .formula = [](const Values& v) { return v[angular_velocity] / v[angular_acceleration]; },
};
// Only ω and α get the Symbol font. t stays Latin.
QUINTOR_FAMILY(formel_p_42){
    .name = "p_42",
    .group = physik,
    .titles = {txt("Mechanik - Rotation - Beschleunigung (Winkelgeschw.)")},
    .options = {{{"a", symbol_font, &variante_p_42_1}, {"w", symbol_font, &variante_p_42_2}, {"t", {}, &variante_p_42_3}}},
};

}  // namespace formulas::rotation_momentum
