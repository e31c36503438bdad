// Horizontal throw: x = vo · t, the parabola y = -g / (2 · vo²) · x², and the speed
// v = √(vo² + g² · t²).
#include <cmath>

#include "formulas/physics/projectile_motion/throw_rows.h"

namespace formulas::projectile_motion {

using namespace wb;
using namespace quantities;

// x = vo · t: the horizontal speed stays vo for the whole throw. For example, vo = 10 m/s and t =
// 2 s give x = 20 m.
const Variant variante_p_29_1{
    .id = "p_29_1",
    .result = x_axis,
    .rows = {initial_speed, time},
    .formula = [](const Values& v) { return v[initial_speed] * v[time]; },
};
// This solves x = vo · t for vo. Nothing checks t, so t = 0 divides by zero and gives an infinite
// or not-a-number result instead of an error.
const Variant variante_p_29_2{
    .id = "p_29_2",
    .result = initial_speed,
    .rows = {x_axis, time},
    .formula = [](const Values& v) { return v[x_axis] / v[time]; },
};
// This solves x = vo · t for t. As with p_29_2, vo = 0 is passed straight into the division
// unchecked.
const Variant variante_p_29_3{
    .id = "p_29_3",
    .result = time,
    .rows = {x_axis, initial_speed},
    .formula = [](const Values& v) { return v[x_axis] / v[initial_speed]; },
};
// Each option pairs a caption with the variant whose result row is that quantity, so choosing "vo"
// runs p_29_2.
QUINTOR_FAMILY(formel_p_29){
    .name = "p_29",
    .group = physik,
    .titles = {txt("Mechanik - Wurf - waagerechter Wurf - x Achse")},
    .options = {{{"x", {}, &variante_p_29_1}, {"vo", {}, &variante_p_29_2}, {"t", {}, &variante_p_29_3}}},
};

const Variant variante_p_30_1{
    .id = "p_30_1",
    .result = y_axis,
    .rows = {g_row, initial_speed, x_axis},
    .formula = [](const Values& v) {
      // The denominator is built as (vo · 2) · vo, that is 2 · vo². The leading minus puts y below
      // the launch point: vo = 10 and x = 20 give y = -g · 400 / 200 = -2 · g.
      return -(phys::g / ((v[initial_speed] * 2) * v[initial_speed])) * (v[x_axis] * v[x_axis]);
    },
};
const Variant variante_p_30_2{
    .id = "p_30_2",
    .result = x_axis,
    .rows = {y_axis, initial_speed, g_row},
    .formula = [](const Values& v) {
      // This returns x = √(-2 · y · vo² / g). The minus turns a negative y into a positive
      // radicand, so a positive y gives not-a-number. Only the non-negative root is returned.
      return std::sqrt(-((((v[y_axis] * 2) * v[initial_speed]) * v[initial_speed]) / phys::g));
    },
};
// This solves the parabola for vo: √(-g · x² / (2 · y)). A y of 0 divides by zero, and a positive
// y makes the radicand negative.
const Variant variante_p_30_3{
    .id = "p_30_3",
    .result = initial_speed,
    .rows = {g_row, x_axis, y_axis},
    .formula = [](const Values& v) { return std::sqrt(-(phys::g / (v[y_axis] * 2)) * (v[x_axis] * v[x_axis])); },
};
QUINTOR_FAMILY(formel_p_30){
    .name = "p_30",
    .group = physik,
    .titles = {txt("Mechanik - Wurf - waagerechter Wurf - y Achse")},
    .options = {{{"y", {}, &variante_p_30_1}, {"x", {}, &variante_p_30_2}, {"vo", {}, &variante_p_30_3}}},
};

const Variant variante_p_31_1{
    .id = "p_31_1",
    .result = speed,
    .rows = {initial_speed, g_row, time},
    .formula = [](const Values& v) {
      // The horizontal speed vo and the vertical speed g · t combine by Pythagoras. For example,
      // vo = 3 and g · t = 4 give v = 5.
      return std::sqrt((phys::g * phys::g) * (v[time] * v[time]) + v[initial_speed] * v[initial_speed]);
    },
};
const Variant variante_p_31_2{
    .id = "p_31_2",
    .result = initial_speed,
    .rows = {speed, g_row, time},
    .formula = [](const Values& v) {
      // A typed v smaller than g · t makes the radicand negative, and the result is not-a-number.
      return std::sqrt(v[speed] * v[speed] - (phys::g * phys::g) * (v[time] * v[time]));
    },
};
const Variant variante_p_31_3{
    .id = "p_31_3",
    .result = time,
    .rows = {initial_speed, speed, g_row},
    .formula = [](const Values& v) {
      // This returns t = √((v² - vo²) / g²), only the non-negative time; a v below vo gives
      // not-a-number.
      return std::sqrt((v[speed] * v[speed] - v[initial_speed] * v[initial_speed]) / (phys::g * phys::g));
    },
};
QUINTOR_FAMILY(formel_p_31){
    .name = "p_31",
    .group = physik,
    .titles = {txt("Mechanik - Wurf - waagerechter Wurf - Geschw.")},
    .options = {{{"v", {}, &variante_p_31_1}, {"vo", {}, &variante_p_31_2}, {"t", {}, &variante_p_31_3}}},
};

}  // namespace formulas::projectile_motion
