// Oblique throw: the height y after the time t, the height y of the throw parabola over the
// distance x, and the speed v after the time t.
#include <cmath>

#include "formulas/physics/projectile_motion/throw_rows.h"

namespace formulas::projectile_motion {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row height = in(txt("y - Achse"), txt(" ( m )"));
// α in degrees; these three throws write the Symbol text without the blank of the others.
constexpr Row angle = in_symbol("a", txt(" - Abwurfwinkel"), txt(" ( ° Grad )"));
}  // namespace

const Variant variante_p_130_1{
    .id = "p_130_1",
    .result = height,
    .rows = {g_row, time, initial_speed, angle, angle_to_radians},
    .formula = [](const Values& v) {
      return ((v[time] * v[initial_speed]) * std::sin(radians(v[angle]))) -
             ((phys::g * 0.5) * (v[time] * v[time]));
    },
};
QUINTOR_FAMILY(formel_p_130){
    .name = "p_130",
    .group = physik,
    .titles = {txt("Mechanik - Wurf - schräger Wurf - y Achse")},
    .options = {{{"y", {}, &variante_p_130_1}}},
};

// vo = 0 or a vertical throw leaves no parabola over x: the result is infinite or huge.
const Variant variante_p_131_1{
    .id = "p_131_1",
    .result = y_axis,
    .rows = {angle, x_axis, g_row, initial_speed, angle_to_radians},
    .formula = [](const Values& v) {
      const double a = radians(v[angle]);
      const double vo = v[initial_speed];
      return (v[x_axis] * std::tan(a)) -
             ((phys::g / (((vo * vo) * 2) * (std::cos(a) * std::cos(a)))) * (v[x_axis] * v[x_axis]));
    },
};
QUINTOR_FAMILY(formel_p_131){
    .name = "p_131",
    .group = physik,
    .titles = {txt("Mechanik - Wurf - schräger Wurf - y Achse (mit x)")},
    .options = {{{"y", {}, &variante_p_131_1}}},
};

const Variant variante_p_132_1{
    .id = "p_132_1",
    .result = speed,
    .rows = {initial_speed, g_row, time, angle, angle_to_radians},
    .formula = [](const Values& v) {
      const double t = v[time];
      const double vo = v[initial_speed];
      return std::sqrt((((phys::g * phys::g) * (t * t)) + (vo * vo)) -
                       ((t * ((vo * 2) * phys::g)) * std::sin(radians(v[angle]))));
    },
};
QUINTOR_FAMILY(formel_p_132){
    .name = "p_132",
    .group = physik,
    .titles = {txt("Mechanik - Wurf - schräger Wurf - Geschwindigkeit")},
    .options = {{{"v", {}, &variante_p_132_1}}},
};

}  // namespace formulas::projectile_motion
