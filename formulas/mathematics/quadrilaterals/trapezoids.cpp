// Trapezoid: midline, perimeter, and the area from the parallel sides or from the midline.
#include "formulas/mathematics/quadrilaterals/quadrilaterals.h"

namespace formulas::quadrilaterals {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row midline = in(txt("m - Mittelparallele"), txt(" ( cm )"));
constexpr Row height = in(txt("h - Höhe"), txt(" ( cm )"));
}  // namespace

// m = (a + c) / 2
const Variant variante_m_74_1{
    .id = "m_74_1",
    .result = midline,
    .rows = {side_a, side_c},
    .formula = [](const Values& v) { return (v[side_a] + v[side_c]) * 0.5; },
};
// Solves m = (a + c) / 2 for a as 2m - c. For example, m = 5 and c = 4 give a = 10 - 4 = 6, and
// m_74_1 on a = 6 and c = 4 gives 5 back. Nothing stops c above 2m, which yields a negative a.
const Variant variante_m_74_2{
    .id = "m_74_2",
    .result = side_a,
    .rows = {midline, side_c},
    .formula = [](const Values& v) { return v[midline] * 2.0 - v[side_c]; },
};
// The mirror of m_74_2 with a and c swapped. For example, m = 5 and a = 6 give c = 4.
const Variant variante_m_74_3{
    .id = "m_74_3",
    .result = side_c,
    .rows = {midline, side_a},
    .formula = [](const Values& v) { return v[midline] * 2.0 - v[side_a]; },
};
// Each labelled option picks the variant that solves for that quantity. The last option has no
// variant (nullptr) and only shows trapezoid_picture.
QUINTOR_FAMILY(formel_m_74){
    .name = "m_74",
    .group = mathematik,
    .titles = {txt("Vierecke Trapez - Mittelparallele")},
    .options = {{{"m", {}, &variante_m_74_1},
                 {"a", {}, &variante_m_74_2},
                 {"c", {}, &variante_m_74_3},
                 {txt("Bild"), {}, nullptr, trapezoid_picture}}},
};

// u = a + b + c + d; the perimeter takes the row of the side sought, and each side is u less
// the other three in row order.
const Variant variante_m_75_1{
    .id = "m_75_1",
    .result = perimeter,
    .rows = {side_a, side_b, side_c, side_d},
    .formula = [](const Values& v) { return ((v[side_a] + v[side_b]) + v[side_c]) + v[side_d]; },
};
// The other three sides are taken off u from left to right. For example, u = 20, b = 5, c = 6 and
// d = 4 give a = 20 - 5 - 6 - 4 = 5.
const Variant variante_m_75_2{
    .id = "m_75_2",
    .result = side_a,
    .rows = {perimeter, side_b, side_c, side_d},
    .formula = [](const Values& v) { return ((v[perimeter] - v[side_b]) - v[side_c]) - v[side_d]; },
};
// The perimeter takes b's place in row 2, so a stays in row 1.
const Variant variante_m_75_3{
    .id = "m_75_3",
    .result = side_b,
    .rows = {side_a, perimeter, side_c, side_d},
    .formula = [](const Values& v) { return ((v[perimeter] - v[side_a]) - v[side_c]) - v[side_d]; },
};
// The perimeter sits in row 3, where c would stand.
const Variant variante_m_75_4{
    .id = "m_75_4",
    .result = side_c,
    .rows = {side_a, side_b, perimeter, side_d},
    .formula = [](const Values& v) { return ((v[perimeter] - v[side_a]) - v[side_b]) - v[side_d]; },
};
// The perimeter moves to the last row, which d holds in m_75_1.
const Variant variante_m_75_5{
    .id = "m_75_5",
    .result = side_d,
    .rows = {side_a, side_b, side_c, perimeter},
    .formula = [](const Values& v) { return ((v[perimeter] - v[side_a]) - v[side_b]) - v[side_c]; },
};
// Five solving options, one per quantity of u = a + b + c + d, followed by the picture option
// without a variant.
QUINTOR_FAMILY(formel_m_75){
    .name = "m_75",
    .group = mathematik,
    .titles = {txt("Vierecke Trapez - Umfang")},
    .options = {{{"u", {}, &variante_m_75_1},
                 {"a", {}, &variante_m_75_2},
                 {"b", {}, &variante_m_75_3},
                 {"c", {}, &variante_m_75_4},
                 {"d", {}, &variante_m_75_5},
                 {txt("Bild"), {}, nullptr, trapezoid_picture}}},
};

// A = (a + c) / 2 * h; the height stands in row 2 except where it is sought.
const Variant variante_m_76_1{
    .id = "m_76_1",
    .result = area,
    .rows = {side_a, height, side_c},
    .formula = [](const Values& v) { return ((v[side_a] + v[side_c]) * 0.5) * v[height]; },
};
// Doubling the area and dividing by h gives a + c, and c is then subtracted. For example, A = 30,
// h = 5 and c = 4 give 60 / 5 - 4 = 8, and m_76_1 returns (8 + 4) * 0.5 * 5 = 30. A zero height
// divides by zero.
const Variant variante_m_76_2{
    .id = "m_76_2",
    .result = side_a,
    .rows = {area, height, side_c},
    .formula = [](const Values& v) { return ((v[area] * 2.0) / v[height]) - v[side_c]; },
};
// The same steps as m_76_2 with a and c swapped. For example, A = 30, h = 5 and a = 8 give c = 4.
const Variant variante_m_76_3{
    .id = "m_76_3",
    .result = side_c,
    .rows = {area, height, side_a},
    .formula = [](const Values& v) { return ((v[area] * 2.0) / v[height]) - v[side_a]; },
};
// The parentheses add the two parallel sides before the division. For example, A = 30, a = 8 and c
// = 4 give h = 60 / 12 = 5. If a + c is zero, the code divides by zero.
const Variant variante_m_76_4{
    .id = "m_76_4",
    .result = height,
    .rows = {area, side_a, side_c},
    .formula = [](const Values& v) { return (v[area] * 2.0) / (v[side_a] + v[side_c]); },
};
// The title names the given quantities so that this family can be told apart from m_77, which
// finds the same area from the midline.
QUINTOR_FAMILY(formel_m_76){
    .name = "m_76",
    .group = mathematik,
    .titles = {txt("Vierecke Trapez - Fläche (geg.:Seiten a, c und Höhe h)")},
    .options = {{{"A", {}, &variante_m_76_1},
                 {"a", {}, &variante_m_76_2},
                 {"c", {}, &variante_m_76_3},
                 {"h", {}, &variante_m_76_4},
                 {txt("Bild"), {}, nullptr, trapezoid_picture}}},
};

// A = m * h
const Variant variante_m_77_1{
    .id = "m_77_1",
    .result = area,
    .rows = {midline, height},
    .formula = [](const Values& v) { return v[midline] * v[height]; },
};
// m = A / h. For example, A = 30 and h = 5 give 6, the same midline that m_74_1 gives for a = 8
// and c = 4.
const Variant variante_m_77_2{
    .id = "m_77_2",
    .result = midline,
    .rows = {area, height},
    .formula = [](const Values& v) { return v[area] / v[height]; },
};
// h = A / m. A zero midline divides by zero.
const Variant variante_m_77_3{
    .id = "m_77_3",
    .result = height,
    .rows = {area, midline},
    .formula = [](const Values& v) { return v[area] / v[midline]; },
};
// Three solving options plus the picture. The midline and height rows are the file-local ones that
// m_74 and m_76 use too.
QUINTOR_FAMILY(formel_m_77){
    .name = "m_77",
    .group = mathematik,
    .titles = {txt("Vierecke Trapez - Fläche (geg.:Mittelparallele, Höhe)")},
    .options = {{{"A", {}, &variante_m_77_1},
                 {"m", {}, &variante_m_77_2},
                 {"h", {}, &variante_m_77_3},
                 {txt("Bild"), {}, nullptr, trapezoid_picture}}},
};

}  // namespace formulas::quadrilaterals
