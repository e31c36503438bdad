// Simple interest over a term in years or in months.
#include "formulas/mathematics/commercial/commercial.h"

namespace formulas::commercial {

using namespace wb;
using namespace quantities;

namespace {
// This row is an input to m_6_1 through m_6_3, and m_6_4 reports a result with the same label.
constexpr Row months = in(txt("m - Monate"));
constexpr Row interest_years = in(txt("Zn - Jahreszinsen"), txt(" ( EUR )"));
constexpr Row interest_months = in(txt("Zm - Monatszinsen"), txt(" ( EUR )"));
}  // namespace

// Zn = K · p · n / 100: K 1000, p 5 and n 2 give 100.
const Variant variante_m_5_1{
    .id = "m_5_1",
    .result = result(txt("Zn - Jahreszinsen"), txt(" ( EUR )")),
    .rows = {capital, rate, years},
    .formula = [](const Values& v) { return v[capital] * v[rate] * v[years] / 100; },
};
// p = Zn · 100 / (K · n): 100 · 100 / (1000 · 2) = 5. A K or n of 0 divides by zero.
const Variant variante_m_5_2{
    .id = "m_5_2",
    .result = result(txt("p - Zinssatz"), txt(" ( % )")),
    .rows = {capital, interest_years, years},
    .formula = [](const Values& v) { return (v[interest_years] * 100) / (v[capital] * v[years]); },
};
// K = Zn · 100 / (p · n): 100 · 100 / (5 · 2) = 1000.
const Variant variante_m_5_3{
    .id = "m_5_3",
    .result = result(txt("K - Kapital"), txt(" ( EUR )")),
    .rows = {rate, interest_years, years},
    .formula = [](const Values& v) { return (v[interest_years] * 100) / (v[rate] * v[years]); },
};
// n = Zn · 100 / (K · p): 100 · 100 / (1000 · 5) = 2.
const Variant variante_m_5_4{
    .id = "m_5_4",
    .result = result(txt("n - Jahre")),
    .rows = {rate, interest_years, capital},
    .formula = [](const Values& v) { return (v[interest_years] * 100) / (v[capital] * v[rate]); },
};
// The four options each solve for one of Zn, p, K and n from the other three.
QUINTOR_FAMILY(formel_m_5){
    .name = "m_5",
    .group = mathematik,
    .titles = {txt("Zinsrechnung - Jahreszins")},
    .options = {{{"Zn", {}, &variante_m_5_1},
                 {"p", {}, &variante_m_5_2},
                 {"K", {}, &variante_m_5_3},
                 {"n", {}, &variante_m_5_4}}},
};

// The 12 months enter as the one divisor 1200 for the interest, as the factors 100 and 12
// otherwise.
const Variant variante_m_6_1{
    .id = "m_6_1",
    .result = result(txt("Zm - Monatszinsen"), txt(" ( EUR )")),
    .rows = {capital, rate, months},
    .formula = [](const Values& v) { return v[capital] * v[rate] * v[months] / 1200; },
};
// With K 1000, p 5 and m 6, m_6_1 gives 1000 · 5 · 6 / 1200 = 25, and this variant turns that 25
// back into 25 · 1200 / (1000 · 6) = 5.
const Variant variante_m_6_2{
    .id = "m_6_2",
    .result = result(txt("p - Zinssatz"), txt(" ( % )")),
    .rows = {capital, interest_months, months},
    .formula = [](const Values& v) { return (v[interest_months] * 100 * 12) / (v[capital] * v[months]); },
};
// K = Zm · 1200 / (p · m): 25 · 1200 / (5 · 6) = 1000.
const Variant variante_m_6_3{
    .id = "m_6_3",
    .result = result(txt("K - Kapital"), txt(" ( EUR )")),
    .rows = {rate, interest_months, months},
    .formula = [](const Values& v) { return (v[interest_months] * 100 * 12) / (v[rate] * v[months]); },
};
// m = Zm · 1200 / (K · p): 25 · 1200 / (1000 · 5) = 6. A K or p of 0 divides by zero.
const Variant variante_m_6_4{
    .id = "m_6_4",
    .result = result(txt("m - Monate")),
    .rows = {rate, interest_months, capital},
    .formula = [](const Values& v) { return (v[interest_months] * 100 * 12) / (v[capital] * v[rate]); },
};
// This family has the same four-way layout as m_5, with months in place of years.
QUINTOR_FAMILY(formel_m_6){
    .name = "m_6",
    .group = mathematik,
    .titles = {txt("Zinsrechnung - Monatszins")},
    .options = {{{"Zm", {}, &variante_m_6_1},
                 {"p", {}, &variante_m_6_2},
                 {"K", {}, &variante_m_6_3},
                 {"m", {}, &variante_m_6_4}}},
};

}  // namespace formulas::commercial
