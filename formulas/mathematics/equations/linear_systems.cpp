// Two linear equations in x and y by Cramer's rule, and the 2 x 2 determinant. A zero
// determinant of the system is not tested: x and y show inf, -inf or -nan.
#include "formulas/mathematics/equations/equations.h"

namespace formulas::equations {

using namespace wb;

namespace {
constexpr Row a1 = in(txt("a1 - Zahl"));
constexpr Row b1 = in(txt("b1 - Zahl"));
constexpr Row c1 = in(txt("c1 - Zahl"));
constexpr Row a2 = in(txt("a2 - Zahl"));
constexpr Row b2 = in(txt("b2 - Zahl"));
constexpr Row c2 = in(txt("c2 - Zahl"));
constexpr Rows system_rows = {a1, b1, c1, a2, b2, c2};

using namespace quantities;
constexpr Row d = in(txt("d - Zahl"));
}  // namespace

const Variant variante_m_26_1{.id = "m_26_1"};
const Variant variante_m_26_2{
    .id = "m_26_2",
    .result = result(txt("x - gesuchte Variable")),
    .rows = system_rows,
    .formula =
        [](const Values& v) {
          return ((v[c1] * v[b2]) - (v[c2] * v[b1])) / ((v[b2] * v[a1]) - (v[b1] * v[a2]));
        },
};
const Variant variante_m_26_3{
    .id = "m_26_3",
    .result = result(txt("y - gesuchte Variable")),
    .rows = system_rows,
    .formula =
        [](const Values& v) {
          return ((v[a1] * v[c2]) - (v[a2] * v[c1])) / ((v[a1] * v[b2]) - (v[a2] * v[b1]));
        },
};
QUINTOR_FAMILY(formel_m_26){
    .name = "m_26",
    .group = mathematik,
    .titles = {txt("lineare Gleichungssysteme - Umformung nach x und y")},
    .options = {{{"c1,c2", {}, &variante_m_26_1},
                 {"x", {}, &variante_m_26_2},
                 {"y", {}, &variante_m_26_3}}},
};

// The note stands in row 6, so row 5 stays empty between the inputs and the note. It is
// the family's own text, not one of the catalogue.
const Variant variante_m_27_1{
    .id = "m_27_1",
    .result = result(txt("D - Determinante")),
    .rows = {a, b, c, d, no_row, note("Berechnung: D = (a * d) - (b * c)")},
    .formula = [](const Values& v) { return (v[a] * v[d]) - (v[b] * v[c]); },
};
QUINTOR_FAMILY(formel_m_27){
    .name = "m_27",
    .group = mathematik,
    .titles = {txt("lineare Gleichungssysteme - Determinante")},
    .options = {{{"D", {}, &variante_m_27_1}}},
};

}  // namespace formulas::equations
