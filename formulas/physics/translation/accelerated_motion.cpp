// Uniformly accelerated motion from rest: s = a/2 · t² and v = a · t.
#include <cmath>

#include "formulas/physics/translation/translation.h"

namespace formulas::translation {

using namespace wb;
using namespace quantities;

// s = t² · a · 0.5. For example, a = 2 m/s² for 3 s gives 9 m.
const Variant variante_p_21_1{
    .id = "p_21_1",
    .result = distance,
    .rows = {acceleration, time},
    .formula = [](const Values& v) { return (v[time] * v[time]) * (v[acceleration] * 0.5); },
};
// a = 2s / t². For example, 9 m in 3 s gives 2 m/s². A time of 0 divides by zero.
const Variant variante_p_21_2{
    .id = "p_21_2",
    .result = acceleration,
    .rows = {distance, time},
    .formula = [](const Values& v) { return (v[distance] * 2) / (v[time] * v[time]); },
};
// t = √(2s / a). Only the nonnegative root comes back, and s and a of opposite signs give NaN.
const Variant variante_p_21_3{
    .id = "p_21_3",
    .result = time,
    .rows = {distance, acceleration},
    .formula = [](const Values& v) { return std::sqrt((v[distance] * 2) / v[acceleration]); },
};
// The buttons follow the letters a, s, t; the ids were numbered s, a, t.
QUINTOR_FAMILY(formel_p_21){
    .name = "p_21",
    .group = physik,
    .titles = {txt("Mechanik - Translation - Beschleunigung (Weg)")},
    .options = {{{"a", {}, &variante_p_21_2}, {"s", {}, &variante_p_21_1}, {"t", {}, &variante_p_21_3}}},
};

// a = v / t. For example, 6 m/s in 3 s gives 2 m/s².
const Variant variante_p_22_1{
    .id = "p_22_1",
    .result = acceleration,
    .rows = {speed, time},
    .formula = [](const Values& v) { return v[speed] / v[time]; },
};
// v = a · t, reaching the speed from rest.
const Variant variante_p_22_2{
    .id = "p_22_2",
    .result = speed,
    .rows = {acceleration, time},
    .formula = [](const Values& v) { return v[acceleration] * v[time]; },
};
// t = v / a. An a of 0 makes the quotient infinite or NaN.
const Variant variante_p_22_3{
    .id = "p_22_3",
    .result = time,
    .rows = {speed, acceleration},
    .formula = [](const Values& v) { return v[speed] / v[acceleration]; },
};
// Here the button order a, v, t matches the id order 1, 2, 3.
QUINTOR_FAMILY(formel_p_22){
    .name = "p_22",
    .group = physik,
    .titles = {txt("Mechanik - Translation - Beschleunigung (Geschw.)")},
    .options = {{{"a", {}, &variante_p_22_1}, {"v", {}, &variante_p_22_2}, {"t", {}, &variante_p_22_3}}},
};

}  // namespace formulas::translation
