// Sine, cosine and tangent of the angle alpha in a right triangle: sin = a / c, cos = b / c,
// tan = a / b, each solved for the angle (in degrees), its numerator and its denominator.
#include <cmath>

#include "formulas/mathematics/right_triangles/right_triangle_rows.h"
#include "workbench/constants.h"
#include "workbench/numeric.h"

namespace formulas::right_triangles {

using namespace wb;
using quantities::hypotenuse;

namespace {
constexpr Row opposite = in(txt("a - Gegenkathete"), txt(" ( cm )"));
constexpr Row adjacent = in(txt("b - Ankathete"), txt(" ( cm )"));
// "a" is alpha in the Symbol font.
constexpr Row alpha = in_symbol("a", txt(" - Winkel"), txt(" ( ° Grad )"));

constexpr std::string_view symbol_font = "8.Symbol.CharSet=2";
// The general picture of the right triangle with the angle alpha at A.
constexpr Option ratio_picture{txt("Bild"), {}, nullptr, "m_171_bild"};

// The angle in degrees whose ratio is num / den, through the arc function of the ratio. The
// arc sine and arc cosine of a ratio beyond +-1 (no triangle) are not-a-number.
double angle(double (*arc)(double), double num, double den) { return (arc(num / den) * 180.0) / phys::pi; }
double arc_tangent(double q) { return std::atan(q); }
// The angle typed in degrees, in radians.
double radians(const Values& v) { return (v[alpha] * phys::pi) / 180.0; }
}  // namespace

// sin(alpha) = a / c
const Variant variante_m_171_1{
    .id = "m_171_1",
    .result = alpha,
    .rows = {opposite, hypotenuse},
    .formula = [](const Values& v) { return angle(arc_sine, v[opposite], v[hypotenuse]); },
};
const Variant variante_m_171_2{
    .id = "m_171_2",
    .result = opposite,
    .rows = {alpha, hypotenuse},
    .formula = [](const Values& v) { return std::sin(radians(v)) * v[hypotenuse]; },
};
const Variant variante_m_171_3{
    .id = "m_171_3",
    .result = hypotenuse,
    .rows = {alpha, opposite},
    .formula = [](const Values& v) { return v[opposite] / std::sin(radians(v)); },
};
QUINTOR_FAMILY(formel_m_171){
    .name = "m_171",
    .group = mathematik,
    .titles = {txt("Dreieck rechtwinklig - Definition - Sinus (sin)")},
    .options = {{{"a", symbol_font, &variante_m_171_1},
                 {"a", {}, &variante_m_171_2},
                 {"c", {}, &variante_m_171_3},
                 ratio_picture}},
};

// cos(alpha) = b / c
const Variant variante_m_172_1{
    .id = "m_172_1",
    .result = alpha,
    .rows = {adjacent, hypotenuse},
    .formula = [](const Values& v) { return angle(arc_cosine, v[adjacent], v[hypotenuse]); },
};
const Variant variante_m_172_2{
    .id = "m_172_2",
    .result = adjacent,
    .rows = {alpha, hypotenuse},
    .formula = [](const Values& v) { return std::cos(radians(v)) * v[hypotenuse]; },
};
const Variant variante_m_172_3{
    .id = "m_172_3",
    .result = hypotenuse,
    .rows = {alpha, adjacent},
    .formula = [](const Values& v) { return v[adjacent] / std::cos(radians(v)); },
};
QUINTOR_FAMILY(formel_m_172){
    .name = "m_172",
    .group = mathematik,
    .titles = {txt("Dreieck rechtwinklig - Definition - Kosinus (cos)")},
    .options = {{{"a", symbol_font, &variante_m_172_1},
                 {"b", {}, &variante_m_172_2},
                 {"c", {}, &variante_m_172_3},
                 ratio_picture}},
};

// tan(alpha) = a / b; only the quotient counts, the signs of the legs choose no quadrant.
const Variant variante_m_173_1{
    .id = "m_173_1",
    .result = alpha,
    .rows = {opposite, adjacent},
    .formula = [](const Values& v) { return angle(arc_tangent, v[opposite], v[adjacent]); },
};
const Variant variante_m_173_2{
    .id = "m_173_2",
    .result = opposite,
    .rows = {alpha, adjacent},
    .formula = [](const Values& v) { return std::tan(radians(v)) * v[adjacent]; },
};
const Variant variante_m_173_3{
    .id = "m_173_3",
    .result = adjacent,
    .rows = {alpha, opposite},
    .formula = [](const Values& v) { return v[opposite] / std::tan(radians(v)); },
};
QUINTOR_FAMILY(formel_m_173){
    .name = "m_173",
    .group = mathematik,
    .titles = {txt("Dreieck rechtwinklig - Definition - Tangens (tan)")},
    .options = {{{"a", symbol_font, &variante_m_173_1},
                 {"a", {}, &variante_m_173_2},
                 {"b", {}, &variante_m_173_3},
                 ratio_picture}},
};

}  // namespace formulas::right_triangles
