// Linear equations rearranged for x. Option 1 shows the equation only, option 2 computes x;
// no divisor is tested, so a zero one shows inf, -inf or -nan.
#include "formulas/mathematics/equations/equations.h"

namespace formulas::equations {

using namespace wb;

namespace {
using namespace quantities;
// Shared row lists for the two- and three-input variants; the order of a list is the order of its
// rows on the mask.
constexpr Rows ab = {a, b};
constexpr Rows abc = {a, b, c};
// The one result row that every computing variant in this file writes x into.
constexpr Row x = result(txt("x - gesuchte Variable"));
}  // namespace

// Only the id is set, so this variant has no result, rows or formula and the other fields keep
// their defaults.
const Variant variante_m_14_1{.id = "m_14_1"};
// x = b / a, from a * x = b: a = 4, b = 10 gives 2.5.
const Variant variante_m_14_2{
    .id = "m_14_2",
    .result = x,
    .rows = ab,
    .formula = [](const Values& v) { return v[b] / v[a]; },
};
// Each family has two options: the first is labelled with the equation's right-hand quantity and
// leads to the id-only variant; the second, labelled x, leads to the computing one.
QUINTOR_FAMILY(formel_m_14){
    .name = "m_14",
    .group = mathematik,
    .titles = {txt("Umformungen nach x - Variante:  a * x = b")},
    .options = {{{"b", {}, &variante_m_14_1}, {"x", {}, &variante_m_14_2}}},
};

const Variant variante_m_15_1{.id = "m_15_1"};
// x = b - a, from a + x = b: a = 3, b = 10 gives 7.
const Variant variante_m_15_2{
    .id = "m_15_2",
    .result = x,
    .rows = ab,
    .formula = [](const Values& v) { return v[b] - v[a]; },
};
QUINTOR_FAMILY(formel_m_15){
    .name = "m_15",
    .group = mathematik,
    .titles = {txt("Umformungen nach x - Variante:  a + x = b")},
    .options = {{{"b", {}, &variante_m_15_1}, {"x", {}, &variante_m_15_2}}},
};

const Variant variante_m_16_1{.id = "m_16_1"};
// x = a - b, from a - x = b: a = 3, b = 10 gives -7.
const Variant variante_m_16_2{
    .id = "m_16_2",
    .result = x,
    .rows = ab,
    .formula = [](const Values& v) { return v[a] - v[b]; },
};
QUINTOR_FAMILY(formel_m_16){
    .name = "m_16",
    .group = mathematik,
    .titles = {txt("Umformungen nach x - Variante:  a - x = b")},
    .options = {{{"b", {}, &variante_m_16_1}, {"x", {}, &variante_m_16_2}}},
};

const Variant variante_m_17_1{.id = "m_17_1"};
// x = a * b, from x / a = b: a = 2, b = 5 gives 10; a = 0 gives 0 for any b.
const Variant variante_m_17_2{
    .id = "m_17_2",
    .result = x,
    .rows = ab,
    .formula = [](const Values& v) { return v[a] * v[b]; },
};
QUINTOR_FAMILY(formel_m_17){
    .name = "m_17",
    .group = mathematik,
    .titles = {txt("Umformungen nach x - Variante:  x / a = b")},
    .options = {{{"b", {}, &variante_m_17_1}, {"x", {}, &variante_m_17_2}}},
};

// From here on the equations take c as well, so the three-input rows are used.
const Variant variante_m_18_1{.id = "m_18_1"};
// x = (c - b) / a, from a * x + b = c: a = 2, b = 3, c = 11 gives 4.
const Variant variante_m_18_2{
    .id = "m_18_2",
    .result = x,
    .rows = abc,
    .formula = [](const Values& v) { return (v[c] - v[b]) / v[a]; },
};
QUINTOR_FAMILY(formel_m_18){
    .name = "m_18",
    .group = mathematik,
    .titles = {txt("Umformungen nach x - Variante:  a * x + b = c")},
    .options = {{{"c", {}, &variante_m_18_1}, {"x", {}, &variante_m_18_2}}},
};

const Variant variante_m_19_1{.id = "m_19_1"};
// x = (c + b) / a, from a * x - b = c: a = 2, b = 3, c = 11 gives 7.
const Variant variante_m_19_2{
    .id = "m_19_2",
    .result = x,
    .rows = abc,
    .formula = [](const Values& v) { return (v[c] + v[b]) / v[a]; },
};
QUINTOR_FAMILY(formel_m_19){
    .name = "m_19",
    .group = mathematik,
    .titles = {txt("Umformungen nach x - Variante:  a * x - b = c")},
    .options = {{{"c", {}, &variante_m_19_1}, {"x", {}, &variante_m_19_2}}},
};

const Variant variante_m_20_1{.id = "m_20_1"};
// x = (b - c) / a, from b - a * x = c: a = 2, b = 11, c = 3 gives 4.
const Variant variante_m_20_2{
    .id = "m_20_2",
    .result = x,
    .rows = abc,
    .formula = [](const Values& v) { return (v[b] - v[c]) / v[a]; },
};
QUINTOR_FAMILY(formel_m_20){
    .name = "m_20",
    .group = mathematik,
    .titles = {txt("Umformungen nach x - Variante:  b - a * x = c")},
    .options = {{{"c", {}, &variante_m_20_1}, {"x", {}, &variante_m_20_2}}},
};

// a = 0 with b != 0 gives x = 0 although a / x = b has no solution then; kept as it stands.
const Variant variante_m_21_1{.id = "m_21_1"};
// x = a / b: a = 10, b = 4 gives 2.5.
const Variant variante_m_21_2{
    .id = "m_21_2",
    .result = x,
    .rows = ab,
    .formula = [](const Values& v) { return v[a] / v[b]; },
};
QUINTOR_FAMILY(formel_m_21){
    .name = "m_21",
    .group = mathematik,
    .titles = {txt("Umformungen nach x - Variante:  a / x = b")},
    .options = {{{"b", {}, &variante_m_21_1}, {"x", {}, &variante_m_21_2}}},
};

const Variant variante_m_22_1{.id = "m_22_1"};
// x = a / (c - b), from a / x + b = c: a = 10, b = 3, c = 8 gives 2.
const Variant variante_m_22_2{
    .id = "m_22_2",
    .result = x,
    .rows = abc,
    .formula = [](const Values& v) { return v[a] / (v[c] - v[b]); },
};
// The first option is labelled c, the right-hand quantity, like the other three-input families.
QUINTOR_FAMILY(formel_m_22){
    .name = "m_22",
    .group = mathematik,
    .titles = {txt("Umformungen nach x - Variante:  a / x + b = c")},
    .options = {{{"c", {}, &variante_m_22_1}, {"x", {}, &variante_m_22_2}}},
};

}  // namespace formulas::equations
