// The incircle radius from the three sides and one angle, and a side by the projection
// theorem from the two other sides and the angles at the ends of the sought one. Both take
// their inputs as typed; a note row points to the law that supplies a missing value.
#include <cmath>

#include "formulas/mathematics/triangle_trigonometry/triangle_trigonometry.h"

namespace formulas::triangle_trigonometry {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row rho = result_symbol("r", txt(" - Inkreisradius"), txt(" ( cm )"));
constexpr Row to_law_of_cosines = note(txt("1 Seite oder Winkel fehlt? ->  Kosinussatz"));

// (s - x) * tan(angle / 2), s the half perimeter and x the side opposite the angle.
double incircle_radius(const Values& v, const Row& opposite, const Row& angle) {
  const double t = radians(v[angle]);
  const double s = ((v[side_a] + v[side_b]) + v[side_c]) * 0.5;
  const double d = s - v[opposite];
  return d * std::tan(t * 0.5);
}
}  // namespace

const Variant variante_m_181_1{
    .id = "m_181_1",
    .result = rho,
    .rows = {side_a, side_b, side_c, alpha, no_row, to_law_of_cosines},
    .formula = [](const Values& v) { return incircle_radius(v, side_a, alpha); },
};
const Variant variante_m_181_2{
    .id = "m_181_2",
    .result = rho,
    .rows = {side_a, side_b, side_c, beta, no_row, to_law_of_cosines},
    .formula = [](const Values& v) { return incircle_radius(v, side_b, beta); },
};
const Variant variante_m_181_3{
    .id = "m_181_3",
    .result = rho,
    .rows = {side_a, side_b, side_c, gamma, no_row, to_law_of_cosines},
    .formula = [](const Values& v) { return incircle_radius(v, side_c, gamma); },
};
QUINTOR_FAMILY(formel_m_181){
    .name = "m_181",
    .group = mathematik,
    .titles = {txt("Dreieck allgem. - Inkreisradius (geg:3 Seiten, 1 Winkel)")},
    .options = {{{"r1", greek_caption, &variante_m_181_1},
                 {"r2", greek_caption, &variante_m_181_2},
                 {"r3", greek_caption, &variante_m_181_3},
                 general_triangle_picture}},
};

namespace {
constexpr Row to_law_of_sines = note(txt("1 Winkel fehlt? ->  Sinussatz"));

// The side of row 1 times the cosine of the angle of row 4, plus the side of row 2 times the
// cosine of the angle of row 3.
double projection(double x1, double x2, double x3, double x4) {
  const double c4 = std::cos(radians(x4));
  const double p = c4 * x1;
  const double c3 = std::cos(radians(x3));
  const double q = c3 * x2;
  return p + q;
}
}  // namespace

const Variant variante_m_182_1{
    .id = "m_182_1",
    .result = side_a,
    .rows = {side_b, side_c, beta, gamma, no_row, to_law_of_sines},
    .formula = [](const Values& v) { return projection(v[side_b], v[side_c], v[beta], v[gamma]); },
};
const Variant variante_m_182_2{
    .id = "m_182_2",
    .result = side_b,
    .rows = {side_a, side_c, alpha, gamma, no_row, to_law_of_sines},
    .formula = [](const Values& v) { return projection(v[side_a], v[side_c], v[alpha], v[gamma]); },
};
const Variant variante_m_182_3{
    .id = "m_182_3",
    .result = side_c,
    .rows = {side_a, side_b, alpha, beta, no_row, to_law_of_sines},
    .formula = [](const Values& v) { return projection(v[side_a], v[side_b], v[alpha], v[beta]); },
};
QUINTOR_FAMILY(formel_m_182){
    .name = "m_182",
    .group = mathematik,
    .titles = {txt("Dreieck allgem. - Projektionssatz (geg:2 Seiten,2 Winkel)")},
    .options = {{{"a", {}, &variante_m_182_1},
                 {"b", {}, &variante_m_182_2},
                 {"c", {}, &variante_m_182_3},
                 general_triangle_picture}},
};

}  // namespace formulas::triangle_trigonometry
