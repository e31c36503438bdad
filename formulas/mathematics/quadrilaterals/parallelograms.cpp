// Parallelogram: diagonals, perimeter, and the area from a side and its height or from two
// sides and the angle between them.
#include <cmath>

#include "formulas/mathematics/quadrilaterals/quadrilaterals.h"

namespace formulas::quadrilaterals {

using namespace wb;
using namespace quantities;

namespace {
// Local to this file; only the side-and-height area formulas read it.
constexpr Row height_a = in(txt("ha - Höhe"), txt(" ( cm )"));
// "a" is alpha in the Symbol font; the angle is typed in degrees.
constexpr Row angle = in_symbol("a", txt(" - Winkel"), txt(" ( ° Grad )"));

// A diagonal from both sides and the other diagonal: e² + f² = 2 (a² + b²).
double diagonal(const Values& v, const Row& other) {
  // For a = 3, b = 4 and f = 5 (a rectangle): 2 · 25 − 25 = 25, so e = 5. If the other diagonal
  // reaches beyond √(2(a² + b²)), the radicand is negative and the result is not-a-number.
  return std::sqrt((v[side_a] * v[side_a] + v[side_b] * v[side_b]) * 2.0 - v[other] * v[other]);
}
// A side from both diagonals and the other side.
double side(const Values& v, const Row& other) {
  // Halves e² + f² to get a² + b², then removes the known side. For e = f = 5 and b = 4: 25 − 16 =
  // 9, so a = 3.
  return std::sqrt((v[diagonal_e] * v[diagonal_e] + v[diagonal_f] * v[diagonal_f]) * 0.5 - v[other] * v[other]);
}
// Converts degrees to radians before taking the sine, so 30 gives 0.5. Angles of 0 or 180 give a
// sine of 0, which makes the side variants of m_81 divide by zero.
double sine_of_angle(const Values& v) { return std::sin(v[angle] * phys::pi / 180.0); }
}  // namespace

// Passes the known diagonal as the one to subtract; the same helper serves both diagonals.
const Variant variante_m_78_1{
    .id = "m_78_1",
    .result = diagonal_e,
    .rows = {side_a, side_b, diagonal_f},
    .formula = [](const Values& v) { return diagonal(v, diagonal_f); },
};
const Variant variante_m_78_2{
    .id = "m_78_2",
    .result = diagonal_f,
    .rows = {side_a, side_b, diagonal_e},
    .formula = [](const Values& v) { return diagonal(v, diagonal_e); },
};
// Subtracts the known side b. The row order here, e, b, f, differs from the diagonal variants.
const Variant variante_m_78_3{
    .id = "m_78_3",
    .result = side_a,
    .rows = {diagonal_e, side_b, diagonal_f},
    .formula = [](const Values& v) { return side(v, side_b); },
};
// Mirrors the variant above with the roles of a and b swapped.
const Variant variante_m_78_4{
    .id = "m_78_4",
    .result = side_b,
    .rows = {diagonal_e, side_a, diagonal_f},
    .formula = [](const Values& v) { return side(v, side_a); },
};
// Four solving options over the diagonal relation, then the shared parallelogram picture.
QUINTOR_FAMILY(formel_m_78){
    .name = "m_78",
    .group = mathematik,
    .titles = {txt("Vierecke Parallelogramm - Diagonalen")},
    .options = {{{"e", {}, &variante_m_78_1},
                 {"f", {}, &variante_m_78_2},
                 {"a", {}, &variante_m_78_3},
                 {"b", {}, &variante_m_78_4},
                 {txt("Bild"), {}, nullptr, parallelogram_picture}}},
};

// u = 2a + 2b
const Variant variante_m_79_1{
    .id = "m_79_1",
    .result = perimeter,
    .rows = {side_a, side_b},
    .formula = [](const Values& v) { return (v[side_a] * 2.0) + (v[side_b] * 2.0); },
};
// u = 14 and b = 4 give a = 3. A b above u / 2 yields a negative side without any check.
const Variant variante_m_79_2{
    .id = "m_79_2",
    .result = side_a,
    .rows = {perimeter, side_b},
    .formula = [](const Values& v) { return (v[perimeter] * 0.5) - v[side_b]; },
};
// Mirrors the variant above, subtracting a from the half perimeter.
const Variant variante_m_79_3{
    .id = "m_79_3",
    .result = side_b,
    .rows = {side_a, perimeter},
    .formula = [](const Values& v) { return (v[perimeter] * 0.5) - v[side_a]; },
};
// Same layout as the diagonal family: solving options, then the picture.
QUINTOR_FAMILY(formel_m_79){
    .name = "m_79",
    .group = mathematik,
    .titles = {txt("Vierecke Parallelogramm - Umfang")},
    .options = {{{"u", {}, &variante_m_79_1},
                 {"a", {}, &variante_m_79_2},
                 {"b", {}, &variante_m_79_3},
                 {txt("Bild"), {}, nullptr, parallelogram_picture}}},
};

// A = a * ha
const Variant variante_m_80_1{
    .id = "m_80_1",
    .result = area,
    .rows = {side_a, height_a},
    .formula = [](const Values& v) { return v[side_a] * v[height_a]; },
};
// A = 12 and ha = 4 give a = 3. A height of 0 divides by zero.
const Variant variante_m_80_2{
    .id = "m_80_2",
    .result = side_a,
    .rows = {area, height_a},
    .formula = [](const Values& v) { return v[area] / v[height_a]; },
};
// Divides by the side instead; a side of 0 divides by zero.
const Variant variante_m_80_3{
    .id = "m_80_3",
    .result = height_a,
    .rows = {area, side_a},
    .formula = [](const Values& v) { return v[area] / v[side_a]; },
};
// The height row exists only in this family.
QUINTOR_FAMILY(formel_m_80){
    .name = "m_80",
    .group = mathematik,
    .titles = {txt("Vierecke Parallelogramm - Fläche (geg.:Seite a, Höhe h)")},
    .options = {{{"A", {}, &variante_m_80_1},
                 {"a", {}, &variante_m_80_2},
                 {"ha", {}, &variante_m_80_3},
                 {txt("Bild"), {}, nullptr, parallelogram_picture}}},
};

// A = a * b * sin(alpha)
const Variant variante_m_81_1{
    .id = "m_81_1",
    .result = area,
    .rows = {side_a, side_b, angle},
    .formula = [](const Values& v) { return (v[side_a] * v[side_b]) * sine_of_angle(v); },
};
// A = 6, b = 4 and α = 30 give 6 / (0.5 · 4) = 3.
const Variant variante_m_81_2{
    .id = "m_81_2",
    .result = side_a,
    .rows = {area, side_b, angle},
    .formula = [](const Values& v) { return v[area] / (sine_of_angle(v) * v[side_b]); },
};
// Swaps the roles of a and b in the variant above.
const Variant variante_m_81_3{
    .id = "m_81_3",
    .result = side_b,
    .rows = {area, side_a, angle},
    .formula = [](const Values& v) { return v[area] / (sine_of_angle(v) * v[side_a]); },
};
// Unlike the area-from-height family, no option here solves for the angle.
QUINTOR_FAMILY(formel_m_81){
    .name = "m_81",
    .group = mathematik,
    .titles = {txt("Vierecke Parallelogramm - Fläche (geg.:2Seiten,1Winkel)")},
    .options = {{{"A", {}, &variante_m_81_1},
                 {"a", {}, &variante_m_81_2},
                 {"b", {}, &variante_m_81_3},
                 {txt("Bild"), {}, nullptr, parallelogram_picture}}},
};

}  // namespace formulas::quadrilaterals
