// Oblique throw: the height sh = vo² · sin² α / (2 · g).
#include <cmath>

#include "formulas/physics/projectile_motion/throw_rows.h"
#include "workbench/numeric.h"

namespace formulas::projectile_motion {

using namespace wb;
using namespace quantities;

namespace {
// Converts the typed degrees with radians() before squaring the sine. For example, 30° gives sin α
// = 0.5 and returns 0.25.
double sine_squared(double degrees) {
  const double s = std::sin(radians(degrees));
  return s * s;
}
}  // namespace

const Variant variante_p_37_1{
    .id = "p_37_1",
    .result = throw_height,
    .rows = {initial_speed, launch_angle, g_row, angle_to_radians},
    .formula = [](const Values& v) {
      // At α = 90° sin² α is 1, and this becomes vo² / (2 · g), the rise height of p_28_1.
      return (sine_squared(v[launch_angle]) * (v[initial_speed] * v[initial_speed])) / (phys::g * 2);
    },
};
const Variant variante_p_37_2{
    .id = "p_37_2",
    .result = initial_speed,
    .rows = {throw_height, g_row, launch_angle, angle_to_radians},
    .formula = [](const Values& v) {
      // At α = 0 sin² α is zero, so a positive sh divides by zero.
      return std::sqrt(((v[throw_height] * phys::g) * 2) / sine_squared(v[launch_angle]));
    },
};
// A height beyond vo² / (2 · g) has no angle.
const Variant variante_p_37_3{
    .id = "p_37_3",
    .result = launch_angle,
    .rows = {throw_height, g_row, initial_speed, angle_to_degrees},
    .formula = [](const Values& v) {
      // The radicand 2 · g · sh / vo² is the sin² α of p_37_1 solved back. Its non-negative square
      // root goes to arc_sine, and the radians are converted back to degrees.
      return degrees(arc_sine(std::sqrt(((v[throw_height] * phys::g) * 2) / (v[initial_speed] * v[initial_speed]))));
    },
};
QUINTOR_FAMILY(formel_p_37){
    .name = "p_37",
    .group = physik,
    .titles = {txt("Mechanik - Wurf - schräger Wurf - Wurfhöhe")},
    .options = {{{"sh", {}, &variante_p_37_1}, {"vo", {}, &variante_p_37_2}, {"a", symbol_font, &variante_p_37_3}}},
};

}  // namespace formulas::projectile_motion
