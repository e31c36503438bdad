// Straight lines: through the origin, the linear function, the slope through two points.
#include "formulas/mathematics/functions_combinatorics/functions_combinatorics.h"

namespace formulas::functions_combinatorics {

using namespace wb;

namespace {
// Each of y, m, x and t is typed in by some variants and computed by others, so each is declared
// as an input row and also used as a result.
constexpr Row y = in(txt("y - Funktionswert"));
constexpr Row m = in(txt("m - Steigung"));
constexpr Row x = in(txt("x - Variable"));
constexpr Row t = in(txt("t - Abschnitt der y - Achse"));
// The two points of the slope family; only the differences y2 - y1 and x2 - x1 enter the formula.
constexpr Row x1 = in(txt("x1 - x Koordinate Punkt1"));
constexpr Row x2 = in(txt("x2 - x Koordinate Punkt2"));
constexpr Row y1 = in(txt("y1 - y Koordinate Punkt1"));
constexpr Row y2 = in(txt("y2 - y Koordinate Punkt2"));
}  // namespace

// y = m * x
const Variant variante_m_28_1{
    .id = "m_28_1",
    .result = y,
    .rows = {m, x},
    .formula = [](const Values& v) { return v[m] * v[x]; },
};
// x = y / m: m = 2, y = 6 gives 3.
const Variant variante_m_28_2{
    .id = "m_28_2",
    .result = x,
    .rows = {m, y},
    .formula = [](const Values& v) { return v[y] / v[m]; },
};
// m = y / x: y = 6, x = 3 gives 2.
const Variant variante_m_28_3{
    .id = "m_28_3",
    .result = m,
    .rows = {y, x},
    .formula = [](const Values& v) { return v[y] / v[x]; },
};
// Three options, one for each unknown of y = m * x; each option's variant takes the other two as
// its rows.
QUINTOR_FAMILY(formel_m_28){
    .name = "m_28",
    .group = mathematik,
    .titles = {txt("Funktionen - Gerade durch den Ursprung")},
    .options = {{{"y", {}, &variante_m_28_1}, {"x", {}, &variante_m_28_2}, {"m", {}, &variante_m_28_3}}},
};

// y = m * x + t; the product and the sum are rounded one after the other.
const Variant variante_m_29_1{
    .id = "m_29_1",
    .result = y,
    .rows = {m, x, t},
    .formula = [](const Values& v) { return (v[m] * v[x]) + v[t]; },
};
// m = (y - t) / x, from y = m * x + t: y = 7, t = 1, x = 3 gives 2.
const Variant variante_m_29_2{
    .id = "m_29_2",
    .result = m,
    .rows = {y, x, t},
    .formula = [](const Values& v) { return (v[y] - v[t]) / v[x]; },
};
// x = (y - t) / m: y = 7, t = 1, m = 2 gives 3.
const Variant variante_m_29_3{
    .id = "m_29_3",
    .result = x,
    .rows = {y, m, t},
    .formula = [](const Values& v) { return (v[y] - v[t]) / v[m]; },
};
// t = y - m * x: y = 7, m = 2, x = 3 gives 1.
const Variant variante_m_29_4{
    .id = "m_29_4",
    .result = t,
    .rows = {y, m, x},
    .formula = [](const Values& v) { return v[y] - (v[m] * v[x]); },
};
// Four options, one for each unknown; each option's variant takes the other three quantities as
// its rows.
QUINTOR_FAMILY(formel_m_29){
    .name = "m_29",
    .group = mathematik,
    .titles = {txt("Funktionen - Geradengleichung (lineare Funktion)")},
    .options = {{{"y", {}, &variante_m_29_1},
                 {"m", {}, &variante_m_29_2},
                 {"x", {}, &variante_m_29_3},
                 {"t", {}, &variante_m_29_4}}},
};

// m = (y2 - y1) / (x2 - x1); equal x give an infinite slope or -nan, unreported.
const Variant variante_m_30_1{
    .id = "m_30_1",
    .result = m,
    .rows = {x1, x2, y1, y2},
    .formula = [](const Values& v) { return (v[y2] - v[y1]) / (v[x2] - v[x1]); },
};
// Only the slope is offered; the rows list both x coordinates before both y coordinates.
QUINTOR_FAMILY(formel_m_30){
    .name = "m_30",
    .group = mathematik,
    .titles = {txt("Funktionen - Steigung durch 2 Punkte")},
    .options = {{{"m", {}, &variante_m_30_1}}},
};

}  // namespace formulas::functions_combinatorics
