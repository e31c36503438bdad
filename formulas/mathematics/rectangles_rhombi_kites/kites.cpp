// Kite with the sides a and c and the diagonals e and f: its perimeter u = 2 (a + c) and its
// area A = e f / 2.
#include "formulas/mathematics/rectangles_rhombi_kites/rectangles_rhombi_kites.h"

namespace formulas::rectangles_rhombi_kites {

using namespace wb;
using namespace quantities;

namespace {
// A side from the perimeter and the other side: the halving comes before the subtraction.
double side_of_perimeter(double u, double other) { return u * 0.5 - other; }
}  // namespace

const Variant variante_m_82_1{
    .id = "m_82_1",
    .result = perimeter,
    .rows = {side_a, side_c},
    .formula = [](const Values& v) { return (v[side_a] + v[side_c]) * 2.0; },
};
const Variant variante_m_82_2{
    .id = "m_82_2",
    .result = side_a,
    .rows = {perimeter, side_c},
    .formula = [](const Values& v) { return side_of_perimeter(v[perimeter], v[side_c]); },
};
const Variant variante_m_82_3{
    .id = "m_82_3",
    .result = side_c,
    .rows = {perimeter, side_a},
    .formula = [](const Values& v) { return side_of_perimeter(v[perimeter], v[side_a]); },
};
QUINTOR_FAMILY(formel_m_82){
    .name = "m_82",
    .group = mathematik,
    .titles = {txt("Vierecke Drachenviereck - Umfang (geg:Seiten a, c)")},
    .options = {{{"u", {}, &variante_m_82_1}, {"a", {}, &variante_m_82_2}, {"c", {}, &variante_m_82_3}, kite_picture}},
};

// The kite's area has no pictures of its own: it shows the rhombus's area pictures, with the
// rows in the opposite order (e before f, the area before the given diagonal).
const Variant variante_drachenviereck_flaeche_1{
    .id = "m_72_1",
    .result = area,
    .rows = {diagonal_e, diagonal_f},
    .formula = area_of_diagonals,
};
const Variant variante_drachenviereck_flaeche_2{
    .id = "m_72_2",
    .result = diagonal_e,
    .rows = {area, diagonal_f},
    .formula = diagonal_e_of_area,
};
const Variant variante_drachenviereck_flaeche_3{
    .id = "m_72_3",
    .result = diagonal_f,
    .rows = {area, diagonal_e},
    .formula = diagonal_f_of_area,
};
QUINTOR_FAMILY(formel_drachenviereck_flaeche){
    .name = "drachenviereck_flaeche",
    .group = mathematik,
    .titles = {txt("Vierecke Drachenviereck - Fläche (geg:Diagonalen e, f)")},
    .options = {{{"A", {}, &variante_drachenviereck_flaeche_1},
                 {"e", {}, &variante_drachenviereck_flaeche_2},
                 {"f", {}, &variante_drachenviereck_flaeche_3},
                 kite_picture}},
};

}  // namespace formulas::rectangles_rhombi_kites
