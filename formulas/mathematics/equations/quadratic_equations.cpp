// The pure quadratic equation, the general one by the solution formula, and its
// discriminant. A negative radicand is not tested: its root is -nan.
#include <cmath>

#include "formulas/mathematics/equations/equations.h"

namespace formulas::equations {

using namespace wb;

namespace {
using namespace quantities;
constexpr Rows abc = {a, b, c};

double discriminant(const Values& v) { return (v[b] * v[b]) - ((v[a] * 4.0) * v[c]); }
}  // namespace

const Variant variante_m_23_1{.id = "m_23_1"};
const Variant variante_m_23_2{
    .id = "m_23_2",
    .result = result(txt("x1 - gesuchte Variable")),
    .rows = {a},
    .formula = [](const Values& v) { return std::sqrt(v[a]); },
};
// Only the sign bit is inverted: a = 0 gives -0 (shown 0,00), the -nan of a negative a
// becomes nan.
const Variant variante_m_23_3{
    .id = "m_23_3",
    .result = result(txt("x2 - gesuchte Variable")),
    .rows = {a},
    .formula = [](const Values& v) { return -std::sqrt(v[a]); },
};
QUINTOR_FAMILY(formel_m_23){
    .name = "m_23",
    .group = mathematik,
    .titles = {txt("Umformungen nach x - Variante:  x² = a")},
    .options = {{{"a", {}, &variante_m_23_1},
                 {"x1", {}, &variante_m_23_2},
                 {"x2", {}, &variante_m_23_3}}},
};

// a = 0 is not solved as a linear equation: the divisor 2a is zero.
const Variant variante_m_24_1{.id = "m_24_1"};
const Variant variante_m_24_2{
    .id = "m_24_2",
    .result = result(txt("x1 - gesuchte Variable")),
    .rows = abc,
    .formula = [](const Values& v) { return (std::sqrt(discriminant(v)) - v[b]) / (v[a] * 2.0); },
};
const Variant variante_m_24_3{
    .id = "m_24_3",
    .result = result(txt("x2 - gesuchte Variable")),
    .rows = abc,
    .formula =
        [](const Values& v) { return ((-v[b]) - std::sqrt(discriminant(v))) / (v[a] * 2.0); },
};
QUINTOR_FAMILY(formel_m_24){
    .name = "m_24",
    .group = mathematik,
    .titles = {txt("quadratische Gleichungen nach x: a * x² + b * x + c = 0")},
    .options = {{{"0", {}, &variante_m_24_1},
                 {"x1", {}, &variante_m_24_2},
                 {"x2", {}, &variante_m_24_3}}},
};

const Variant variante_m_25_1{
    .id = "m_25_1",
    .result = result(txt("D - Diskriminante")),
    .rows = abc,
    .formula = discriminant,
};
QUINTOR_FAMILY(formel_m_25){
    .name = "m_25",
    .group = mathematik,
    .titles = {txt("quadratische Gleichungen - Diskriminante")},
    .options = {{{"D", {}, &variante_m_25_1}}},
};

}  // namespace formulas::equations
