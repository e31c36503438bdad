// Free fall from rest: s = g/2 · t² and v = g · t, with g shown read-only in row 2.
#include <cmath>

#include "formulas/physics/translation/translation.h"

namespace formulas::translation {

using namespace wb;
using namespace quantities;

// s = t² · g · 0.5, where the g row is shown and the formula takes phys::g. For example, 2 s gives
// 2 · g metres.
const Variant variante_p_23_1{
    .id = "p_23_1",
    .result = distance,
    .rows = {time, g_row},
    .formula = [](const Values& v) { return (v[time] * v[time]) * (phys::g * 0.5); },
};
// t = √(2s / g). A negative s gives NaN, and only the nonnegative root comes back.
const Variant variante_p_23_2{
    .id = "p_23_2",
    .result = time,
    .rows = {distance, g_row},
    .formula = [](const Values& v) { return std::sqrt((v[distance] * 2) / phys::g); },
};
// Two options only, because g is a fixed row and is never sought.
QUINTOR_FAMILY(formel_p_23){
    .name = "p_23",
    .group = physik,
    .titles = {txt("Mechanik - Translation - freier Fall (Weg)")},
    .options = {{{"s", {}, &variante_p_23_1}, {"t", {}, &variante_p_23_2}}},
};

// v = g · t, where v grows linearly with time from rest.
const Variant variante_p_24_1{
    .id = "p_24_1",
    .result = speed,
    .rows = {time, g_row},
    .formula = [](const Values& v) { return phys::g * v[time]; },
};
// t = v / phys::g, the inverse of p_24_1.
const Variant variante_p_24_2{
    .id = "p_24_2",
    .result = time,
    .rows = {speed, g_row},
    .formula = [](const Values& v) { return v[speed] / phys::g; },
};
// The buttons are v and t, with g shown read-only in both variants.
QUINTOR_FAMILY(formel_p_24){
    .name = "p_24",
    .group = physik,
    .titles = {txt("Mechanik - Translation - freier Fall (Geschw.)")},
    .options = {{{"v", {}, &variante_p_24_1}, {"t", {}, &variante_p_24_2}}},
};

}  // namespace formulas::translation
