// The quadratic function f(x) = a * x² + b * x + c: its value and its two zeros.
#include <cmath>

#include "formulas/mathematics/functions_combinatorics/functions_combinatorics.h"

namespace formulas::functions_combinatorics {

using namespace wb;

namespace {
constexpr Row x = in(txt("x - Variable"));
constexpr Row a = in(txt("a - Koeffizient"));
constexpr Row b = in(txt("b - Koeffizient"));
constexpr Row c = in(txt("c - Koeffizient"));

// The root of the discriminant; a negative one gives -nan, which no check stops.
double root_of_discriminant(const Values& v) { return std::sqrt((v[b] * v[b]) - ((v[a] * 4.0) * v[c])); }
}  // namespace

const Variant variante_m_31_1{
    .id = "m_31_1",
    .result = result(txt("f(x) - Funktionswert")),
    .rows = {x, a, b, c},
    .formula = [](const Values& v) { return ((v[x] * v[b]) + ((v[x] * v[x]) * v[a])) + v[c]; },
};
// The zeros need no x: row 4 of the mask is hidden. For a = 0 the x1 zero divides by zero
// without a word (inf or -nan); only x2 tells the user.
const Variant variante_m_31_2{
    .id = "m_31_2",
    .result = result(txt("x1 - gesuchte Variable")),
    .rows = {a, b, c, hidden_row},
    .formula = [](const Values& v) { return (root_of_discriminant(v) - v[b]) / (v[a] * 2.0); },
};
const Variant variante_m_31_3{
    .id = "m_31_3",
    .result = result(txt("x2 - gesuchte Variable")),
    .rows = {a, b, c, hidden_row},
    .formula = [](const Values& v) { return ((-v[b]) - root_of_discriminant(v)) / (v[a] * 2.0); },
    .check = [](const Values& v) { return v[a] != 0.0; },
    .check_caption = txt("Eingabefehler"),
    .check_message = txt("Es gilt:  a != 0"),
};
QUINTOR_FAMILY(formel_m_31){
    .name = "m_31",
    .group = mathematik,
    .titles = {txt("Funktionen - Parabel (quadratische Funktion)")},
    .options = {{{"f(x)", {}, &variante_m_31_1}, {"x1", {}, &variante_m_31_2}, {"x2", {}, &variante_m_31_3}}},
};

}  // namespace formulas::functions_combinatorics
