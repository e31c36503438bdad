// The leg theorem for the leg b of a right triangle: b² = c * q, with q the segment of the
// hypotenuse c that belongs to b.
#include <cmath>

#include "formulas/mathematics/right_triangles/right_triangle_rows.h"

namespace formulas::right_triangles {

using namespace wb;
using namespace quantities;

namespace {
// The square of b: the program writes its exponent behind the unit.
constexpr Row leg_b_squared = result(txt("b - Kathete"), " ( cm )²");
}  // namespace

const Variant variante_m_60_1{
    .id = "m_60_1",
    .result = hypotenuse,
    .rows = {leg_b, segment_q},
    .formula = [](const Values& v) { return (v[leg_b] * v[leg_b]) / v[segment_q]; },
};
const Variant variante_m_60_2{
    .id = "m_60_2",
    .result = leg_b,
    .rows = {hypotenuse, segment_q},
    .formula = [](const Values& v) { return std::sqrt(v[hypotenuse] * v[segment_q]); },
};
const Variant variante_m_60_3{
    .id = "m_60_3",
    .result = segment_q,
    .rows = {leg_b, hypotenuse},
    .formula = [](const Values& v) { return (v[leg_b] * v[leg_b]) / v[hypotenuse]; },
};
const Variant variante_m_60_4{
    .id = "m_60_4",
    .result = leg_b_squared,
    .rows = {hypotenuse, segment_q},
    .formula = [](const Values& v) { return v[hypotenuse] * v[segment_q]; },
};
QUINTOR_FAMILY(formel_m_60){
    .name = "m_60",
    .group = mathematik,
    .titles = {txt("Dreieck rechtwinklig - Kathetensatz (gesucht: b)")},
    .options = {{{"c", {}, &variante_m_60_1},
                 {"b", {}, &variante_m_60_2},
                 {"q", {}, &variante_m_60_3},
                 {"b²", {}, &variante_m_60_4},
                 right_triangle_picture}},
};

}  // namespace formulas::right_triangles
