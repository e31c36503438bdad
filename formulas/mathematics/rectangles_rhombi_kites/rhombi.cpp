// Rhombus with the side a and the diagonals e and f: the diagonals, the area from the
// diagonals and from the side and an angle, and the perimeter (the square's u = 4a).
#include <cmath>

#include "formulas/mathematics/rectangles_rhombi_kites/rectangles_rhombi_kites.h"

namespace formulas::rectangles_rhombi_kites {

using namespace wb;
using namespace quantities;

namespace {
// "a" is alpha in the Symbol font; the angle is typed in degrees.
constexpr Row alpha = in_symbol("a", txt(" - Winkel"), txt(" ( ° Grad )"));

// A diagonal from the side and the other diagonal: (e/2)² + (f/2)² = a².
double diagonal_of(double a, double other) { return std::sqrt((a * a) * 4.0 - other * other); }
double sine_of_alpha(const Values& v) { return std::sin((v[alpha] * phys::pi) / 180.0); }
}  // namespace

const Variant variante_m_71_1{
    .id = "m_71_1",
    .result = diagonal_e,
    .rows = {diagonal_f, side_a},
    .formula = [](const Values& v) { return diagonal_of(v[side_a], v[diagonal_f]); },
};
const Variant variante_m_71_2{
    .id = "m_71_2",
    .result = side_a,
    .rows = {diagonal_f, diagonal_e},
    .formula = [](const Values& v) {
      return std::sqrt(v[diagonal_e] * v[diagonal_e] + v[diagonal_f] * v[diagonal_f]) * 0.5;
    },
};
const Variant variante_m_71_3{
    .id = "m_71_3",
    .result = diagonal_f,
    .rows = {diagonal_e, side_a},
    .formula = [](const Values& v) { return diagonal_of(v[side_a], v[diagonal_e]); },
};
QUINTOR_FAMILY(formel_m_71){
    .name = "m_71",
    .group = mathematik,
    .titles = {txt("Vierecke Rhombus(Raute) - Diagonalen")},
    .options = {{{"e", {}, &variante_m_71_1}, {"a", {}, &variante_m_71_2}, {"f", {}, &variante_m_71_3}, rhombus_picture}},
};

// A = e f / 2, the diagonal f in row 1.
const Variant variante_m_72_1{
    .id = "m_72_1",
    .result = area,
    .rows = {diagonal_f, diagonal_e},
    .formula = area_of_diagonals,
};
const Variant variante_m_72_2{
    .id = "m_72_2",
    .result = diagonal_e,
    .rows = {diagonal_f, area},
    .formula = diagonal_e_of_area,
};
const Variant variante_m_72_3{
    .id = "m_72_3",
    .result = diagonal_f,
    .rows = {diagonal_e, area},
    .formula = diagonal_f_of_area,
};
QUINTOR_FAMILY(formel_m_72){
    .name = "m_72",
    .group = mathematik,
    .titles = {txt("Vierecke Rhombus(Raute) - Fläche(gegeben:Diagonalen)")},
    .options = {{{"A", {}, &variante_m_72_1}, {"e", {}, &variante_m_72_2}, {"f", {}, &variante_m_72_3}, rhombus_picture}},
};

// A = a² sin(alpha); the square of the side is formed before the sine joins it.
const Variant variante_m_73_1{
    .id = "m_73_1",
    .result = area,
    .rows = {side_a, alpha},
    .formula = [](const Values& v) { return (v[side_a] * v[side_a]) * sine_of_alpha(v); },
};
const Variant variante_m_73_2{
    .id = "m_73_2",
    .result = side_a,
    .rows = {area, alpha},
    .formula = [](const Values& v) { return std::sqrt(v[area] / sine_of_alpha(v)); },
};
QUINTOR_FAMILY(formel_m_73){
    .name = "m_73",
    .group = mathematik,
    .titles = {txt("Vierecke Rhombus(Raute) - Fläche(geg.:Seitenl.,Winkel)")},
    .options = {{{"A", {}, &variante_m_73_1}, {"a", {}, &variante_m_73_2}, rhombus_picture}},
};

// u = 4a holds for every rhombus: the square's variants, under the rhombus's picture.
QUINTOR_FAMILY(formel_rhombus_umfang){
    .name = "rhombus_umfang",
    .group = mathematik,
    .titles = {txt("Vierecke Rhombus(Raute) - Umfang")},
    .options = {{{"u", {}, &variante_m_68_1}, {"a", {}, &variante_m_68_2}, rhombus_picture}},
};

}  // namespace formulas::rectangles_rhombi_kites
