// Rectangle with the sides a and b: its diagonal, perimeter and area.
#include <cmath>

#include "formulas/mathematics/rectangles_rhombi_kites/rectangles_rhombi_kites.h"

namespace formulas::rectangles_rhombi_kites {

using namespace wb;
using namespace quantities;

namespace {
// A side from the diagonal and the other side.
double side(double e, double other) { return std::sqrt(e * e - other * other); }
// A side from the perimeter and the other side: twice the known side is taken off first.
double side_of_perimeter(double u, double other) { return (u - other * 2.0) * 0.5; }
}  // namespace

// e² = a² + b²
const Variant variante_m_64_1{
    .id = "m_64_1",
    .result = diagonal,
    .rows = {side_a, side_b},
    .formula = [](const Values& v) { return std::sqrt(v[side_a] * v[side_a] + v[side_b] * v[side_b]); },
};
const Variant variante_m_64_2{
    .id = "m_64_2",
    .result = side_a,
    .rows = {diagonal, side_b},
    .formula = [](const Values& v) { return side(v[diagonal], v[side_b]); },
};
const Variant variante_m_64_3{
    .id = "m_64_3",
    .result = side_b,
    .rows = {diagonal, side_a},
    .formula = [](const Values& v) { return side(v[diagonal], v[side_a]); },
};
QUINTOR_FAMILY(formel_m_64){
    .name = "m_64",
    .group = mathematik,
    .titles = {txt("Vierecke Rechteck - Diagonalen")},
    .options = {{{"e/f", {}, &variante_m_64_1}, {"a", {}, &variante_m_64_2}, {"b", {}, &variante_m_64_3}, rectangle_picture}},
};

// u = 2a + 2b. The pictures are the parallelogram's perimeter pictures; the variants are the
// rectangle's own, with their own rows and order of operations.
const Variant variante_rechteck_umfang_1{
    .id = "m_79_1",
    .result = perimeter,
    .rows = {side_a, side_b},
    .formula = [](const Values& v) { return v[side_a] * 2.0 + v[side_b] * 2.0; },
};
const Variant variante_rechteck_umfang_2{
    .id = "m_79_2",
    .result = side_a,
    .rows = {perimeter, side_b},
    .formula = [](const Values& v) { return side_of_perimeter(v[perimeter], v[side_b]); },
};
const Variant variante_rechteck_umfang_3{
    .id = "m_79_3",
    .result = side_b,
    .rows = {perimeter, side_a},
    .formula = [](const Values& v) { return side_of_perimeter(v[perimeter], v[side_a]); },
};
QUINTOR_FAMILY(formel_rechteck_umfang){
    .name = "rechteck_umfang",
    .group = mathematik,
    .titles = {txt("Vierecke Rechteck - Umfang")},
    .options = {{{"u", {}, &variante_rechteck_umfang_1},
                 {"a", {}, &variante_rechteck_umfang_2},
                 {"b", {}, &variante_rechteck_umfang_3},
                 rectangle_picture}},
};

// A = a * b
const Variant variante_m_66_1{
    .id = "m_66_1",
    .result = area,
    .rows = {side_a, side_b},
    .formula = [](const Values& v) { return v[side_a] * v[side_b]; },
};
const Variant variante_m_66_2{
    .id = "m_66_2",
    .result = side_a,
    .rows = {area, side_b},
    .formula = [](const Values& v) { return v[area] / v[side_b]; },
};
const Variant variante_m_66_3{
    .id = "m_66_3",
    .result = side_b,
    .rows = {area, side_a},
    .formula = [](const Values& v) { return v[area] / v[side_a]; },
};
QUINTOR_FAMILY(formel_m_66){
    .name = "m_66",
    .group = mathematik,
    .titles = {txt("Vierecke Rechteck - Fläche")},
    .options = {{{"A", {}, &variante_m_66_1}, {"a", {}, &variante_m_66_2}, {"b", {}, &variante_m_66_3}, rectangle_picture}},
};

}  // namespace formulas::rectangles_rhombi_kites
