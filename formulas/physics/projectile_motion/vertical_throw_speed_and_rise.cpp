// Vertical throw: the speed of a throw downwards (v = vo + g · t), and the rise time
// (th = vo / g) and rise height (sh = vo² / (2 · g)) of a throw upwards.
#include <cmath>

#include "formulas/physics/projectile_motion/throw_rows.h"

namespace formulas::projectile_motion {

using namespace wb;
using namespace quantities;

// The speed counts positive downwards, so gravity adds g · t to the starting speed vo.
const Variant variante_p_26_1{
    .id = "p_26_1",
    .result = speed,
    .rows = {initial_speed, g_row, time},
    .formula = [](const Values& v) { return (phys::g * v[time]) + v[initial_speed]; },
};
// A v below g · t yields a negative vo, that is, a start upwards; this is returned without any
// check.
const Variant variante_p_26_2{
    .id = "p_26_2",
    .result = initial_speed,
    .rows = {speed, g_row, time},
    .formula = [](const Values& v) { return v[speed] - (phys::g * v[time]); },
};
// This solves for t: t = (v - vo) / g. A v below vo gives a negative time.
const Variant variante_p_26_3{
    .id = "p_26_3",
    .result = time,
    .rows = {initial_speed, speed, g_row},
    .formula = [](const Values& v) { return (v[speed] - v[initial_speed]) / phys::g; },
};
QUINTOR_FAMILY(formel_p_26){
    .name = "p_26",
    .group = physik,
    .titles = {txt("Mechanik - Wurf - senkrechter Wurf - Geschw. n.unten")},
    .options = {{{"v", {}, &variante_p_26_1}, {"vo", {}, &variante_p_26_2}, {"t", {}, &variante_p_26_3}}},
};

// This is the time at which the upward speed vo - g · t of p_33 falls to zero.
const Variant variante_p_27_1{
    .id = "p_27_1",
    .result = rise_time,
    .rows = {initial_speed, g_row},
    .formula = [](const Values& v) { return v[initial_speed] / phys::g; },
};
// The inverse of p_27_1: the speed that gravity removes within the rise time th.
const Variant variante_p_27_2{
    .id = "p_27_2",
    .result = initial_speed,
    .rows = {g_row, rise_time},
    .formula = [](const Values& v) { return phys::g * v[rise_time]; },
};
QUINTOR_FAMILY(formel_p_27){
    .name = "p_27",
    .group = physik,
    .titles = {txt("Mechanik - Wurf - senkrechter Wurf - Steigzeit")},
    .options = {{{"th", {}, &variante_p_27_1}, {"vo", {}, &variante_p_27_2}}},
};

// The height grows with vo², so doubling vo quadruples sh.
const Variant variante_p_28_1{
    .id = "p_28_1",
    .result = rise_height,
    .rows = {initial_speed, g_row},
    .formula = [](const Values& v) { return (v[initial_speed] * v[initial_speed]) / (phys::g * 2); },
};
// The square root returns only a non-negative vo; a negative sh gives not-a-number.
const Variant variante_p_28_2{
    .id = "p_28_2",
    .result = initial_speed,
    .rows = {rise_height, g_row},
    .formula = [](const Values& v) { return std::sqrt((v[rise_height] * 2) * phys::g); },
};
QUINTOR_FAMILY(formel_p_28){
    .name = "p_28",
    .group = physik,
    .titles = {txt("Mechanik - Wurf - senkrechter Wurf - Steighöhe")},
    .options = {{{"sh", {}, &variante_p_28_1}, {"vo", {}, &variante_p_28_2}}},
};

}  // namespace formulas::projectile_motion
