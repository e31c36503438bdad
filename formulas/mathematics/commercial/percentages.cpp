// Percentages and the base value increased or decreased by a percentage.
#include "formulas/mathematics/commercial/commercial.h"

namespace formulas::commercial {

using namespace wb;

namespace {
// These three rows are local to this file and are shared by all five variants below, which read
// each value by its row.
constexpr Row base = in(txt("G - Grundwert"));
constexpr Row rate = in(txt("p - Prozentsatz"), txt(" ( % )"));
constexpr Row amount = in(txt("P - Prozentwert"));
}  // namespace

// P = G · p / 100: G 200 and p 15 give 30.
const Variant variante_m_3_1{
    .id = "m_3_1",
    .result = result(txt("P - Prozentwert")),
    .rows = {base, rate},
    .formula = [](const Values& v) { return (v[base] * v[rate]) / 100; },
};
// p = P · 100 / G: P 30 and G 200 give 15. A G of 0 divides by zero in double arithmetic.
const Variant variante_m_3_2{
    .id = "m_3_2",
    .result = result(txt("p - Prozentsatz"), txt(" ( % )")),
    .rows = {base, amount},
    .formula = [](const Values& v) { return (v[amount] * 100) / v[base]; },
};
// G = P · 100 / p: 30 · 100 / 15 = 200. A p of 0 divides by zero.
const Variant variante_m_3_3{
    .id = "m_3_3",
    .result = result(txt("G - Grundwert")),
    .rows = {rate, amount},
    .formula = [](const Values& v) { return (v[amount] * 100) / v[rate]; },
};
// Each option solves for one of the three quantities from the other two.
QUINTOR_FAMILY(formel_m_3){
    .name = "m_3",
    .group = mathematik,
    .titles = {txt("Kaufmännisches Rechnen - Prozentrechnung")},
    .options = {{{"P", {}, &variante_m_3_1}, {"p", {}, &variante_m_3_2}, {"G", {}, &variante_m_3_3}}},
};

// The base raised by p percent: p 15 and G 200 give 1.15 · 200 = 230.
const Variant variante_m_4_1{
    .id = "m_4_1",
    .result = result(txt("G - Grundwert (vermehrt)")),
    .rows = {rate, base},
    .formula = [](const Values& v) { return ((v[rate] + 100) / 100) * v[base]; },
};
// The base lowered by p percent: p 15 and G 200 give 0.85 · 200 = 170. A p above 100 gives a
// negative result.
const Variant variante_m_4_2{
    .id = "m_4_2",
    .result = result(txt("G - Grundwert (vermindert)")),
    .rows = {rate, base},
    .formula = [](const Values& v) { return ((100 - v[rate]) / 100) * v[base]; },
};
QUINTOR_FAMILY(formel_m_4){
    .name = "m_4",
    .group = mathematik,
    .titles = {txt("Kaufmännisches Rechnen - Grundwert (Zu-/Abschlag)")},
    .options = {{{"G(+)", {}, &variante_m_4_1}, {"G(-)", {}, &variante_m_4_2}}},
};

}  // namespace formulas::commercial
