// The area from the legs and from the hypotenuse with its height, and the altitude theorem
// h² = p * q, each solved for every one of its quantities.
#include <cmath>

#include "formulas/mathematics/right_triangles/right_triangle_rows.h"

namespace formulas::right_triangles {

using namespace wb;
using namespace quantities;

// The legs are multiplied before the product is halved. For example, a = 6 and b = 8 give A = 24.
const Variant variante_m_55_1{
    .id = "m_55_1",
    .result = area,
    .rows = {leg_a, leg_b},
    .formula = [](const Values& v) { return (v[leg_a] * v[leg_b]) * 0.5; },
};
// a = 2A / b. For example, A = 24 and b = 8 give 6. A zero leg b divides by zero.
const Variant variante_m_55_2{
    .id = "m_55_2",
    .result = leg_a,
    .rows = {area, leg_b},
    .formula = [](const Values& v) { return (v[area] * 2.0) / v[leg_b]; },
};
// The rows list leg a before the area, unlike m_55_2, where the area comes first. For example, a =
// 6 and A = 24 give b = 8.
const Variant variante_m_55_3{
    .id = "m_55_3",
    .result = leg_b,
    .rows = {leg_a, area},
    .formula = [](const Values& v) { return (v[area] * 2.0) / v[leg_a]; },
};
// The picture option comes last, after the options for A, a and b.
QUINTOR_FAMILY(formel_m_55){
    .name = "m_55",
    .group = mathematik,
    .titles = {txt("Dreieck rechtwinklig - Fläche (gegeben: 2 Seiten)")},
    .options = {{{"A", {}, &variante_m_55_1},
                 {"a", {}, &variante_m_55_2},
                 {"b", {}, &variante_m_55_3},
                 right_triangle_picture}},
};

// Here h is the height on the hypotenuse. For example, c = 10 and h = 4.8 give 24, the same area
// that m_55_1 gives for the legs 6 and 8.
const Variant variante_m_56_1{
    .id = "m_56_1",
    .result = area,
    .rows = {hypotenuse, height},
    .formula = [](const Values& v) { return (v[hypotenuse] * v[height]) * 0.5; },
};
// c = 2A / h. For example, A = 24 and h = 4.8 give 10.
const Variant variante_m_56_2{
    .id = "m_56_2",
    .result = hypotenuse,
    .rows = {area, height},
    .formula = [](const Values& v) { return (v[area] * 2.0) / v[height]; },
};
// h = 2A / c. For example, A = 24 and c = 10 give 48 / 10 = 4.8. A zero hypotenuse divides by
// zero.
const Variant variante_m_56_3{
    .id = "m_56_3",
    .result = height,
    .rows = {area, hypotenuse},
    .formula = [](const Values& v) { return (v[area] * 2.0) / v[hypotenuse]; },
};
// The option labelled c solves for the hypotenuse row.
QUINTOR_FAMILY(formel_m_56){
    .name = "m_56",
    .group = mathematik,
    .titles = {txt("Dreieck rechtwinklig - Fläche (geg.: Hypothenuse, Höhe)")},
    .options = {{{"A", {}, &variante_m_56_1},
                 {"c", {}, &variante_m_56_2},
                 {"h", {}, &variante_m_56_3},
                 right_triangle_picture}},
};

// A negative product p * q has no root: not-a-number.
const Variant variante_m_57_1{
    .id = "m_57_1",
    .result = height,
    .rows = {segment_p, segment_q},
    .formula = [](const Values& v) { return std::sqrt(v[segment_p] * v[segment_q]); },
};
// q = h² / p. For example, h = 4.8 and p = 3.6 give 23.04 / 3.6 = 6.4, and p + q = 10 matches the
// hypotenuse c.
const Variant variante_m_57_2{
    .id = "m_57_2",
    .result = segment_q,
    .rows = {segment_p, height},
    .formula = [](const Values& v) { return (v[height] * v[height]) / v[segment_p]; },
};
// p = h² / q. For example, h = 4.8 and q = 6.4 give 3.6. A zero q divides by zero.
const Variant variante_m_57_3{
    .id = "m_57_3",
    .result = segment_p,
    .rows = {segment_q, height},
    .formula = [](const Values& v) { return (v[height] * v[height]) / v[segment_q]; },
};
// The options are listed in the order h, q, p.
QUINTOR_FAMILY(formel_m_57){
    .name = "m_57",
    .group = mathematik,
    .titles = {txt("Dreieck rechtwinklig - Höhensatz")},
    .options = {{{"h", {}, &variante_m_57_1},
                 {"q", {}, &variante_m_57_2},
                 {"p", {}, &variante_m_57_3},
                 right_triangle_picture}},
};

}  // namespace formulas::right_triangles
