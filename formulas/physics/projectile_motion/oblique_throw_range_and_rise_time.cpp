// Oblique throw: the range sw = vo² · sin(2 · α) / g and the rise time th = vo · sin α / g.
#include <cmath>

#include "formulas/physics/projectile_motion/throw_rows.h"
#include "workbench/numeric.h"

namespace formulas::projectile_motion {

using namespace wb;
using namespace quantities;

const Variant variante_p_35_1{
    .id = "p_35_1",
    .result = throw_range,
    .rows = {initial_speed, launch_angle, g_row, angle_to_radians},
    .formula = [](const Values& v) {
      return ((v[initial_speed] * v[initial_speed]) * std::sin(radians(v[launch_angle]) * 2)) / phys::g;
    },
};
const Variant variante_p_35_2{
    .id = "p_35_2",
    .result = initial_speed,
    .rows = {throw_range, g_row, launch_angle, angle_to_radians},
    .formula = [](const Values& v) {
      return std::sqrt((v[throw_range] * phys::g) / std::sin(radians(v[launch_angle]) * 2));
    },
};
// Of the two angles that reach the range, the flatter one; a range beyond vo² / g has none.
const Variant variante_p_35_3{
    .id = "p_35_3",
    .result = launch_angle,
    .rows = {throw_range, g_row, initial_speed, angle_to_degrees},
    .formula = [](const Values& v) {
      return degrees(arc_sine((v[throw_range] * phys::g) / (v[initial_speed] * v[initial_speed])) * 0.5);
    },
};
QUINTOR_FAMILY(formel_p_35){
    .name = "p_35",
    .group = physik,
    .titles = {txt("Mechanik - Wurf - schräger Wurf - Wurfweite")},
    .options = {{{"sw", {}, &variante_p_35_1}, {"vo", {}, &variante_p_35_2}, {"a", symbol_font, &variante_p_35_3}}},
};

const Variant variante_p_36_1{
    .id = "p_36_1",
    .result = rise_time,
    .rows = {initial_speed, launch_angle, g_row, angle_to_radians},
    .formula = [](const Values& v) { return (std::sin(radians(v[launch_angle])) * v[initial_speed]) / phys::g; },
};
const Variant variante_p_36_2{
    .id = "p_36_2",
    .result = initial_speed,
    .rows = {rise_time, g_row, launch_angle, angle_to_radians},
    .formula = [](const Values& v) { return (v[rise_time] * phys::g) / std::sin(radians(v[launch_angle])); },
};
// A rise time beyond vo / g has no angle.
const Variant variante_p_36_3{
    .id = "p_36_3",
    .result = launch_angle,
    .rows = {rise_time, g_row, initial_speed, angle_to_degrees},
    .formula = [](const Values& v) { return degrees(arc_sine((v[rise_time] * phys::g) / v[initial_speed])); },
};
QUINTOR_FAMILY(formel_p_36){
    .name = "p_36",
    .group = physik,
    .titles = {txt("Mechanik - Wurf - schräger Wurf - Steigzeit")},
    .options = {{{"th", {}, &variante_p_36_1}, {"vo", {}, &variante_p_36_2}, {"a", symbol_font, &variante_p_36_3}}},
};

}  // namespace formulas::projectile_motion
