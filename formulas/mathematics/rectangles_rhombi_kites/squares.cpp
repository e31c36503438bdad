// Square with the side a: its diagonal and perimeter, and its area from the side and from the
// diagonal.
#include <cmath>

#include "formulas/mathematics/rectangles_rhombi_kites/rectangles_rhombi_kites.h"

namespace formulas::rectangles_rhombi_kites {

using namespace wb;
using namespace quantities;

// e = a * root 2; the root is taken at run time and the side from the diagonal divides by it.
const Variant variante_m_67_1{
    .id = "m_67_1",
    .result = diagonal,
    .rows = {side_a},
    .formula = [](const Values& v) { return std::sqrt(2.0) * v[side_a]; },
};
// The inverse of m_67_1. For example, e = 10 gives a ≈ 7.071, and m_67_1 returns 10 from that, up
// to rounding.
const Variant variante_m_67_2{
    .id = "m_67_2",
    .result = side_a,
    .rows = {diagonal},
    .formula = [](const Values& v) { return v[diagonal] / std::sqrt(2.0); },
};
// The label e/f covers both diagonals, because the one diagonal row from the header stands for
// both equal diagonals.
QUINTOR_FAMILY(formel_m_67){
    .name = "m_67",
    .group = mathematik,
    .titles = {txt("Vierecke Quadrat - Diagonalen")},
    .options = {{{"e/f", {}, &variante_m_67_1}, {"a", {}, &variante_m_67_2}, square_picture}},
};

// u = 4a
const Variant variante_m_68_1{
    .id = "m_68_1",
    .result = perimeter,
    .rows = {side_a},
    .formula = [](const Values& v) { return v[side_a] * 4.0; },
};
// Multiplying by 0.25 divides by four. The header declares this variant and m_68_1 extern, and
// rhombus_umfang reuses both, so any change here also changes the rhombus's perimeter.
const Variant variante_m_68_2{
    .id = "m_68_2",
    .result = side_a,
    .rows = {perimeter},
    .formula = [](const Values& v) { return v[perimeter] * 0.25; },
};
// The square's own perimeter family shows square_picture. The rhombus shows the same two variants
// under its own picture.
QUINTOR_FAMILY(formel_m_68){
    .name = "m_68",
    .group = mathematik,
    .titles = {txt("Vierecke Quadrat - Umfang")},
    .options = {{{"u", {}, &variante_m_68_1}, {"a", {}, &variante_m_68_2}, square_picture}},
};

// A = a²
const Variant variante_m_69_1{
    .id = "m_69_1",
    .result = area,
    .rows = {side_a},
    .formula = [](const Values& v) { return v[side_a] * v[side_a]; },
};
// a = root of A. For example, A = 49 gives 7. A negative area has no root and gives not-a-number.
const Variant variante_m_69_2{
    .id = "m_69_2",
    .result = side_a,
    .rows = {area},
    .formula = [](const Values& v) { return std::sqrt(v[area]); },
};
// This family finds the area from the side only. m_70 finds the same area from the diagonal.
QUINTOR_FAMILY(formel_m_69){
    .name = "m_69",
    .group = mathematik,
    .titles = {txt("Vierecke Quadrat - Fläche (gegeben:Seite a)")},
    .options = {{{"A", {}, &variante_m_69_1}, {"a", {}, &variante_m_69_2}, square_picture}},
};

// A = e² / 2
const Variant variante_m_70_1{
    .id = "m_70_1",
    .result = area,
    .rows = {diagonal},
    .formula = [](const Values& v) { return (v[diagonal] * v[diagonal]) * 0.5; },
};
// e = root of 2A. For example, A = 50 gives root of 100 = 10, and m_70_1 returns 10 * 10 * 0.5 =
// 50.
const Variant variante_m_70_2{
    .id = "m_70_2",
    .result = diagonal,
    .rows = {area},
    .formula = [](const Values& v) { return std::sqrt(v[area] * 2.0); },
};
// Both options use the shared diagonal row, which is labelled e/f as in m_67.
QUINTOR_FAMILY(formel_m_70){
    .name = "m_70",
    .group = mathematik,
    .titles = {txt("Vierecke Quadrat - Fläche (gegeben:Diagonale e/f)")},
    .options = {{{"A", {}, &variante_m_70_1}, {"e/f", {}, &variante_m_70_2}, square_picture}},
};

}  // namespace formulas::rectangles_rhombi_kites
