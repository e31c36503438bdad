// Simple interest over a term in days (a year of 360 days) and the interest factor.
#include "formulas/mathematics/commercial/commercial.h"

namespace formulas::commercial {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row days = in(txt("t - Tage"));
constexpr Row interest_days = in(txt("Zt - Tageszinsen"), txt(" ( EUR )"));
// Read as q = 1 + p / 100, not as a percent.
constexpr Row factor = in(txt("q - Zinsfaktor"));
}  // namespace

// The 360 days enter as the one divisor 36000 for the interest, as the factors 100 and 360
// otherwise. The day count keeps its fraction.
const Variant variante_m_7_1{
    .id = "m_7_1",
    .result = result(txt("Zt - Tageszinsen"), txt(" ( EUR )")),
    .rows = {capital, rate, days},
    .formula = [](const Values& v) { return v[capital] * v[rate] * v[days] / 36000; },
};
// p = Zt · 100 · 360 / (K · t). For example, K = 1000, Zt = 25 and t = 180 give 5. This is the
// inverse of m_7_1, where 1000 · 5 · 180 / 36000 = 25.
const Variant variante_m_7_2{
    .id = "m_7_2",
    .result = result(txt("p - Zinssatz"), txt(" ( % )")),
    .rows = {capital, interest_days, days},
    .formula = [](const Values& v) { return (v[interest_days] * 100 * 360) / (v[capital] * v[days]); },
};
// K = Zt · 36000 / (p · t). The same numbers give 1000. A rate or a day count of 0 divides by
// zero.
const Variant variante_m_7_3{
    .id = "m_7_3",
    .result = result(txt("K - Kapital"), txt(" ( EUR )")),
    .rows = {rate, interest_days, days},
    .formula = [](const Values& v) { return (v[interest_days] * 100 * 360) / (v[rate] * v[days]); },
};
// t = Zt · 36000 / (K · p). The same numbers give 180. The result is not rounded to whole days.
const Variant variante_m_7_4{
    .id = "m_7_4",
    .result = result(txt("t - Tage")),
    .rows = {rate, interest_days, capital},
    .formula = [](const Values& v) { return (v[interest_days] * 100 * 360) / (v[capital] * v[rate]); },
};
// Each option solves for the quantity it names.
QUINTOR_FAMILY(formel_m_7){
    .name = "m_7",
    .group = mathematik,
    .titles = {txt("Zinsrechnung - Tageszins")},
    .options = {{{"Zt", {}, &variante_m_7_1},
                 {"p", {}, &variante_m_7_2},
                 {"K", {}, &variante_m_7_3},
                 {"t", {}, &variante_m_7_4}}},
};

// For example, p = 5 gives 1.05.
const Variant variante_m_8_1{
    .id = "m_8_1",
    .result = result(txt("q - Zinsfaktor")),
    .rows = {rate},
    .formula = [](const Values& v) { return v[rate] / 100 + 1; },
};
// p = (q − 1) · 100. For example, q = 1.05 gives 5, up to double rounding.
const Variant variante_m_8_2{
    .id = "m_8_2",
    .result = result(txt("p - Zinssatz"), txt(" ( % )")),
    .rows = {factor},
    .formula = [](const Values& v) { return (v[factor] - 1) * 100; },
};
QUINTOR_FAMILY(formel_m_8){
    .name = "m_8",
    .group = mathematik,
    .titles = {txt("Zinsrechnung - Zinsfaktor")},
    .options = {{{"q", {}, &variante_m_8_1}, {"p", {}, &variante_m_8_2}}},
};

}  // namespace formulas::commercial
