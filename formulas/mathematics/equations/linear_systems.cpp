// Two linear equations in x and y by Cramer's rule, and the 2 x 2 determinant. A zero
// determinant of the system is not tested: x and y show inf, -inf or -nan.
#include "formulas/mathematics/equations/equations.h"

namespace formulas::equations {

using namespace wb;

namespace {
constexpr std::array<Row, 7> system_rows = {in(txt("a1 - Zahl")), in(txt("b1 - Zahl")),
                                            in(txt("c1 - Zahl")), in(txt("a2 - Zahl")),
                                            in(txt("b2 - Zahl")), in(txt("c2 - Zahl"))};
}  // namespace

const Variant variante_m_26_1{.id = "m_26_1"};
const Variant variante_m_26_2{
    .id = "m_26_2",
    .result = result(txt("x - gesuchte Variable")),
    .rows = system_rows,
    .formula =
        [](const Values& v) {
          return ((v[3] * v[5]) - (v[6] * v[2])) / ((v[5] * v[1]) - (v[2] * v[4]));
        },
};
const Variant variante_m_26_3{
    .id = "m_26_3",
    .result = result(txt("y - gesuchte Variable")),
    .rows = system_rows,
    .formula =
        [](const Values& v) {
          return ((v[1] * v[6]) - (v[4] * v[3])) / ((v[1] * v[5]) - (v[4] * v[2]));
        },
};
const Family formel_m_26{
    .name = "m_26",
    .group = mathematik,
    .titles = {txt("lineare Gleichungssysteme - Umformung nach x und y")},
    .rows = 6,
    .option_count = 3,
    .options = {{{"c1,c2", {}, &variante_m_26_1},
                 {"x", {}, &variante_m_26_2},
                 {"y", {}, &variante_m_26_3}}},
};

// The note stands in row 6, so row 5 stays empty between the inputs and the note. It is
// the family's own text, not one of the catalogue.
const Variant variante_m_27_1{
    .id = "m_27_1",
    .result = result(txt("D - Determinante")),
    .rows = {in(txt("a - Zahl")), in(txt("b - Zahl")), in(txt("c - Zahl")), in(txt("d - Zahl")),
             no_row, note("Berechnung: D = (a * d) - (b * c)")},
    .formula = [](const Values& v) { return (v[1] * v[4]) - (v[2] * v[3]); },
};
const Family formel_m_27{
    .name = "m_27",
    .group = mathematik,
    .titles = {txt("lineare Gleichungssysteme - Determinante")},
    .rows = 4,
    .option_count = 1,
    .options = {{{"D", {}, &variante_m_27_1}}},
};

}  // namespace formulas::equations
