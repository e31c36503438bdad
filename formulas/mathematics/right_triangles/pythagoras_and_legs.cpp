// The Pythagorean theorem c² = a² + b² and the leg theorem a² = c * p. A hypotenuse shorter
// than the given leg has no root: not-a-number.
#include <cmath>

#include "formulas/mathematics/right_triangles/right_triangle_rows.h"

namespace formulas::right_triangles {

using namespace wb;
using namespace quantities;

namespace {
// The leg from the hypotenuse and the other leg.
double other_leg(double c, double leg) { return std::sqrt(c * c - leg * leg); }
}  // namespace

// The squares are added before the root is taken. For example, a = 6 and b = 8 give root of 100 =
// 10.
const Variant variante_m_58_1{
    .id = "m_58_1",
    .result = hypotenuse,
    .rows = {leg_a, leg_b},
    .formula = [](const Values& v) { return std::sqrt(v[leg_a] * v[leg_a] + v[leg_b] * v[leg_b]); },
};
// other_leg takes the square of the leg b off the square of c. For example, c = 10 and b = 8 give
// root of 36 = 6.
const Variant variante_m_58_2{
    .id = "m_58_2",
    .result = leg_a,
    .rows = {hypotenuse, leg_b},
    .formula = [](const Values& v) { return other_leg(v[hypotenuse], v[leg_b]); },
};
// The same steps as m_58_2 with the legs swapped. For example, c = 10 and a = 6 give 8.
const Variant variante_m_58_3{
    .id = "m_58_3",
    .result = leg_b,
    .rows = {hypotenuse, leg_a},
    .formula = [](const Values& v) { return other_leg(v[hypotenuse], v[leg_a]); },
};
// The options are listed in the order c, a, b, with the picture last.
QUINTOR_FAMILY(formel_m_58){
    .name = "m_58",
    .group = mathematik,
    .titles = {txt("Dreieck rechtwinklig - Satz des Pythagoras")},
    .options = {{{"c", {}, &variante_m_58_1},
                 {"a", {}, &variante_m_58_2},
                 {"b", {}, &variante_m_58_3},
                 right_triangle_picture}},
};

// c = a² / p. For example, a = 6 and p = 3.6 give 36 / 3.6 = 10.
const Variant variante_m_59_1{
    .id = "m_59_1",
    .result = hypotenuse,
    .rows = {leg_a, segment_p},
    .formula = [](const Values& v) { return (v[leg_a] * v[leg_a]) / v[segment_p]; },
};
// a = root of (c * p). For example, c = 10 and p = 3.6 give root of 36 = 6. A negative product
// gives not-a-number.
const Variant variante_m_59_2{
    .id = "m_59_2",
    .result = leg_a,
    .rows = {hypotenuse, segment_p},
    .formula = [](const Values& v) { return std::sqrt(v[hypotenuse] * v[segment_p]); },
};
// p = a² / c. For example, a = 6 and c = 10 give 3.6.
const Variant variante_m_59_3{
    .id = "m_59_3",
    .result = segment_p,
    .rows = {leg_a, hypotenuse},
    .formula = [](const Values& v) { return (v[leg_a] * v[leg_a]) / v[hypotenuse]; },
};
// Here p is the segment that belongs to leg a. This family is the counterpart of m_60 for leg b
// and q.
QUINTOR_FAMILY(formel_m_59){
    .name = "m_59",
    .group = mathematik,
    .titles = {txt("Dreieck rechtwinklig - Kathetensatz (gesucht: a)")},
    .options = {{{"c", {}, &variante_m_59_1},
                 {"a", {}, &variante_m_59_2},
                 {"p", {}, &variante_m_59_3},
                 right_triangle_picture}},
};

}  // namespace formulas::right_triangles
