// Angle bisectors of a triangle from its three sides, and a side back from its bisector.
#include <cmath>

#include "formulas/mathematics/triangle_segments/triangle_segments.h"

namespace formulas::triangles {

using namespace wb;
using namespace quantities;

namespace {
// "a", "b", "g" are alpha, beta and gamma in the Symbol font.
constexpr Row w_alpha = in_symbol("a", txt(" - Winkelhalbierende"), cm);
constexpr Row w_beta = in_symbol("b", txt(" - Winkelhalbierende"), cm);
constexpr Row w_gamma = in_symbol("g", txt(" - Winkelhalbierende"), cm);
constexpr std::string_view greek_caption = "10.Symbol.CharSet=2";

// The side facing the bisected angle, from the bisector w and the enclosing sides x and y.
double side_of_bisector(double w, double x, double y) {
  const double product = x * y;
  return std::sqrt(((product - w * w) * ((x + y) * (x + y))) / product);
}

// The bisector of the angle between the sides x and y, facing the side z:
// 2 / (x + y) * sqrt(x * y * s * (s - z)). Each variant's own order of the factors differs
// only by swapped operands of one multiplication, which gives the same double.
double bisector(double x, double y, double z, double s) {
  return (2.0 / (x + y)) * std::sqrt(((x * y) * s) * (s - z));
}
}  // namespace

const Variant variante_m_46_1{
    .id = "m_46_1",
    .result = w_alpha,
    .rows = {a, b, c},
    .formula = [](const Values& v) { return bisector(v[b], v[c], v[a], half_perimeter(v)); },
};
const Variant variante_m_46_2{
    .id = "m_46_2",
    .result = w_beta,
    .rows = {a, b, c},
    .formula = [](const Values& v) { return bisector(v[a], v[c], v[b], half_perimeter(v)); },
};
const Variant variante_m_46_3{
    .id = "m_46_3",
    .result = w_gamma,
    .rows = {a, b, c},
    .formula = [](const Values& v) { return bisector(v[a], v[b], v[c], half_perimeter(v)); },
};
QUINTOR_FAMILY(formel_m_46){
    .name = "m_46",
    .group = mathematik,
    .titles = {txt("Dreiecke - Winkelhalbierende (gegeben: 3 Seiten)")},
    .options = {{{"a", greek_caption, &variante_m_46_1},
                 {"b", greek_caption, &variante_m_46_2},
                 {"g", greek_caption, &variante_m_46_3},
                 bisector_picture}},
};

const Variant variante_m_47_1{
    .id = "m_47_1",
    .result = a,
    .rows = {w_alpha, b, c},
    .formula = [](const Values& v) { return side_of_bisector(v[w_alpha], v[b], v[c]); },
};
const Variant variante_m_47_2{
    .id = "m_47_2",
    .result = b,
    .rows = {a, w_beta, c},
    .formula = [](const Values& v) { return side_of_bisector(v[w_beta], v[a], v[c]); },
};
const Variant variante_m_47_3{
    .id = "m_47_3",
    .result = c,
    .rows = {a, b, w_gamma},
    .formula = [](const Values& v) { return side_of_bisector(v[w_gamma], v[a], v[b]); },
};
QUINTOR_FAMILY(formel_m_47){
    .name = "m_47",
    .group = mathematik,
    .titles = {txt("Dreiecke - Winkelhalbierende (Seitenlänge gesucht)")},
    .options = {{{"a", {}, &variante_m_47_1}, {"b", {}, &variante_m_47_2}, {"c", {}, &variante_m_47_3}, bisector_picture}},
};

}  // namespace formulas::triangles
