// The law of sines a / sin(alpha) = b / sin(beta), solved for either side or either angle.
// An angle comes from the arc sine: only the acute one of an ambiguous pair, and not-a-number
// where the values form no triangle.
#include <cmath>

#include "formulas/mathematics/triangle_trigonometry/triangle_trigonometry.h"
#include "workbench/numeric.h"

namespace formulas::triangle_trigonometry {

using namespace wb;
using namespace quantities;

namespace {
// The angle whose sine is sin(known angle) * known side / its own side.
double angle_by_sines(double known_angle, double known_side, double own_side) {
  return degrees(arc_sine((std::sin(radians(known_angle)) * known_side) / own_side));
}
}  // namespace

// Only the equation, with a note that the pair c, gamma may stand for either pair; row 2
// stays empty as a gap.
const Variant variante_m_174_1{
    .id = "m_174_1",
    .rows = {no_row, no_row, note(txt("a und ´alpa´ oder b und ´beta´")),
             note(txt("können ersetzt werden durch: c und ´gamma´"))},
};
const Variant variante_m_174_2{
    .id = "m_174_2",
    .result = side_a,
    .rows = {alpha, beta, side_b},
    .formula = [](const Values& v) { return (std::sin(radians(v[alpha])) * v[side_b]) / std::sin(radians(v[beta])); },
};
const Variant variante_m_174_3{
    .id = "m_174_3",
    .result = side_b,
    .rows = {alpha, beta, side_a},
    .formula = [](const Values& v) { return (std::sin(radians(v[beta])) * v[side_a]) / std::sin(radians(v[alpha])); },
};
const Variant variante_m_174_4{
    .id = "m_174_4",
    .result = alpha,
    .rows = {side_a, beta, side_b},
    .formula = [](const Values& v) { return angle_by_sines(v[beta], v[side_a], v[side_b]); },
};
const Variant variante_m_174_5{
    .id = "m_174_5",
    .result = beta,
    .rows = {side_a, alpha, side_b},
    .formula = [](const Values& v) { return angle_by_sines(v[alpha], v[side_b], v[side_a]); },
};
QUINTOR_FAMILY(formel_m_174){
    .name = "m_174",
    .group = mathematik,
    .titles = {txt("Dreieck allgemein - Sinussatz")},
    .options = {{{" ", {}, &variante_m_174_1},
                 {"a", {}, &variante_m_174_2},
                 {"b", {}, &variante_m_174_3},
                 {"a", greek_caption, &variante_m_174_4},
                 {"b", greek_caption, &variante_m_174_5},
                 general_triangle_picture}},
};

}  // namespace formulas::triangle_trigonometry
