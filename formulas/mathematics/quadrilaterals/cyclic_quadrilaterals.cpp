// Cyclic quadrilateral: perimeter, diagonals (Ptolemy) and area (Brahmagupta).
#include <cmath>

#include "formulas/mathematics/quadrilaterals/quadrilaterals.h"

namespace formulas::quadrilaterals {

using namespace wb;
using namespace quantities;

// The perimeter is any quadrilateral's; the trapezoid's variants, pictures included, serve.
QUINTOR_FAMILY(formel_sehnenviereck_umfang){
    .name = "sehnenviereck_umfang",
    .group = mathematik,
    .titles = {txt("Vierecke Sehnenviereck - Umfang")},
    .options = {{{"u", {}, &variante_m_75_1},
                 {"a", {}, &variante_m_75_2},
                 {"b", {}, &variante_m_75_3},
                 {"c", {}, &variante_m_75_4},
                 {"d", {}, &variante_m_75_5},
                 {txt("Bild"), {}, nullptr, cyclic_quadrilateral_picture}}},
};

namespace {
// a * c + b * d, the sum of the products of opposite sides.
double opposite_sides(const Values& v) { return v[side_a] * v[side_c] + v[side_b] * v[side_d]; }
}  // namespace

// a * c + b * d = e * f; the rows list the five known quantities each in an order of its own.
const Variant variante_m_85_1{
    .id = "m_85_1",
    .result = diagonal_e,
    .rows = {side_a, side_b, side_c, side_d, diagonal_f},
    .formula = [](const Values& v) { return opposite_sides(v) / v[diagonal_f]; },
};
const Variant variante_m_85_2{
    .id = "m_85_2",
    .result = diagonal_f,
    .rows = {side_a, side_b, side_c, side_d, diagonal_e},
    .formula = [](const Values& v) { return opposite_sides(v) / v[diagonal_e]; },
};
const Variant variante_m_85_3{
    .id = "m_85_3",
    .result = side_a,
    .rows = {diagonal_f, side_b, side_c, side_d, diagonal_e},
    .formula = [](const Values& v) { return (v[diagonal_f] * v[diagonal_e] - v[side_b] * v[side_d]) / v[side_c]; },
};
const Variant variante_m_85_4{
    .id = "m_85_4",
    .result = side_c,
    .rows = {side_a, side_b, diagonal_f, side_d, diagonal_e},
    .formula = [](const Values& v) { return (v[diagonal_e] * v[diagonal_f] - v[side_b] * v[side_d]) / v[side_a]; },
};
const Variant variante_m_85_5{
    .id = "m_85_5",
    .result = side_b,
    .rows = {side_a, side_c, diagonal_f, side_d, diagonal_e},
    .formula = [](const Values& v) { return (v[diagonal_e] * v[diagonal_f] - v[side_a] * v[side_c]) / v[side_d]; },
};
const Variant variante_m_85_6{
    .id = "m_85_6",
    .result = side_d,
    .rows = {side_a, side_b, diagonal_f, side_c, diagonal_e},
    .formula = [](const Values& v) { return (v[diagonal_e] * v[diagonal_f] - v[side_a] * v[side_c]) / v[side_b]; },
};
// Six computing options and no picture option: each shows its own formula.
QUINTOR_FAMILY(formel_m_85){
    .name = "m_85",
    .group = mathematik,
    .titles = {txt("Vierecke Sehnenviereck - Diagonalen ")},
    .options = {{{"e", {}, &variante_m_85_1},
                 {"f", {}, &variante_m_85_2},
                 {"a", {}, &variante_m_85_3},
                 {"c", {}, &variante_m_85_4},
                 {"b", {}, &variante_m_85_5},
                 {"d", {}, &variante_m_85_6}}},
};

// A = sqrt((s - a)(s - b)(s - c)(s - d)) with s = (a + b + c + d) / 2. The product is not
// made positive: a side longer than the other three together gives not-a-number.
const Variant variante_m_86_1{
    .id = "m_86_1",
    .result = area,
    .rows = {side_a, side_b, side_c, side_d},
    .formula = [](const Values& v) {
      const double s = (((v[side_a] + v[side_b]) + v[side_c]) + v[side_d]) * 0.5;
      return std::sqrt((((s - v[side_a]) * (s - v[side_b])) * (s - v[side_c])) * (s - v[side_d]));
    },
};
QUINTOR_FAMILY(formel_m_86){
    .name = "m_86",
    .group = mathematik,
    .titles = {txt("Vierecke Sehnenviereck - Fläche ")},
    .options = {{{"A", {}, &variante_m_86_1}, {txt("Bild"), {}, nullptr, cyclic_quadrilateral_picture}}},
};

}  // namespace formulas::quadrilaterals
