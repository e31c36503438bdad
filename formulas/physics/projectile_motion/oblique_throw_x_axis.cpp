// Oblique throw along the x axis: x = vo · t · cos α.
#include <cmath>

#include "formulas/physics/projectile_motion/throw_rows.h"
#include "workbench/numeric.h"

namespace formulas::projectile_motion {

using namespace wb;
using namespace quantities;

// Only the horizontal part vo · cos α of the speed moves the body along x. For example, vo = 10, t
// = 2 and α = 60° give 20 · 0.5 = 10 m.
const Variant variante_p_32_1{
    .id = "p_32_1",
    .result = x_axis,
    .rows = {initial_speed, time, launch_angle, angle_to_radians},
    .formula = [](const Values& v) { return (v[initial_speed] * v[time]) * std::cos(radians(v[launch_angle])); },
};
// At α = 90° the converted angle is only near π/2, so cos α is tiny rather than zero and vo comes
// out huge.
const Variant variante_p_32_2{
    .id = "p_32_2",
    .result = initial_speed,
    .rows = {x_axis, time, launch_angle, angle_to_radians},
    .formula = [](const Values& v) { return v[x_axis] / (std::cos(radians(v[launch_angle])) * v[time]); },
};
// This is the same division as p_32_2 with t and vo swapped, and it shares the same steep-angle
// behaviour.
const Variant variante_p_32_3{
    .id = "p_32_3",
    .result = time,
    .rows = {x_axis, initial_speed, launch_angle, angle_to_radians},
    .formula = [](const Values& v) { return v[x_axis] / (std::cos(radians(v[launch_angle])) * v[initial_speed]); },
};
// A quotient outside [-1, 1] is a distance no such throw covers: no angle (not-a-number).
const Variant variante_p_32_4{
    .id = "p_32_4",
    .result = launch_angle,
    .rows = {x_axis, initial_speed, time, angle_to_degrees},
    .formula = [](const Values& v) { return degrees(arc_cosine(v[x_axis] / (v[initial_speed] * v[time]))); },
};
QUINTOR_FAMILY(formel_p_32){
    .name = "p_32",
    .group = physik,
    .titles = {txt("Mechanik - Wurf - schräger Wurf - x Achse")},
    .options = {{{"x", {}, &variante_p_32_1},
                 {"vo", {}, &variante_p_32_2},
                 {"t", {}, &variante_p_32_3},
                 {"a", symbol_font, &variante_p_32_4}}},
};

}  // namespace formulas::projectile_motion
