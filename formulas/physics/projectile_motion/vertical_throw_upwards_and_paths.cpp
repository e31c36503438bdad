// Vertical throw: the speed of a throw upwards (v = vo - g · t), and the path of a throw
// downwards (s = vo · t + g · t² / 2) and upwards (s = vo · t - g · t² / 2).
#include "formulas/physics/projectile_motion/throw_rows.h"

namespace formulas::projectile_motion {

using namespace wb;
using namespace quantities;

namespace {
// g · t² / 2, the path that gravity alone adds in the time t.
double fall_path(const Values& v) { return (v[time] * v[time]) * (phys::g * 0.5); }
}  // namespace

const Variant variante_p_33_1{
    .id = "p_33_1",
    .result = speed,
    .rows = {initial_speed, g_row, time},
    .formula = [](const Values& v) { return v[initial_speed] - (phys::g * v[time]); },
};
const Variant variante_p_33_2{
    .id = "p_33_2",
    .result = initial_speed,
    .rows = {speed, g_row, time},
    .formula = [](const Values& v) { return (phys::g * v[time]) + v[speed]; },
};
const Variant variante_p_33_3{
    .id = "p_33_3",
    .result = time,
    .rows = {initial_speed, speed, g_row},
    .formula = [](const Values& v) { return (v[initial_speed] - v[speed]) / phys::g; },
};
QUINTOR_FAMILY(formel_p_33){
    .name = "p_33",
    .group = physik,
    .titles = {txt("Mechanik - Wurf - senkrechter Wurf - Geschw. n.oben")},
    .options = {{{"v", {}, &variante_p_33_1}, {"vo", {}, &variante_p_33_2}, {"t", {}, &variante_p_33_3}}},
};

const Variant variante_p_34_1{
    .id = "p_34_1",
    .result = distance,
    .rows = {initial_speed, time, g_row},
    .formula = [](const Values& v) { return fall_path(v) + (v[initial_speed] * v[time]); },
};
QUINTOR_FAMILY(formel_p_34){
    .name = "p_34",
    .group = physik,
    .titles = {txt("Mechanik - Wurf - senkrechter Wurf - Weg nach unten")},
    .options = {{{"s", {}, &variante_p_34_1}}},
};

// Once gravity has turned the throw, a negative path lies below the launch point.
const Variant variante_p_129_1{
    .id = "p_129_1",
    .result = distance,
    .rows = {initial_speed, time, g_row},
    .formula = [](const Values& v) { return (v[initial_speed] * v[time]) - fall_path(v); },
};
QUINTOR_FAMILY(formel_p_129){
    .name = "p_129",
    .group = physik,
    .titles = {txt("Mechanik - Wurf - senkrechter Wurf - Weg nach oben")},
    .options = {{{"s", {}, &variante_p_129_1}}},
};

}  // namespace formulas::projectile_motion
