// The law of cosines, solved for a side from the two others and the angle they enclose, and
// for an angle from the three sides. Three sides that form no triangle give no angle
// (not-a-number), not a made-up one.
#include <cmath>

#include "formulas/mathematics/triangle_trigonometry/triangle_trigonometry.h"
#include "workbench/numeric.h"

namespace formulas::triangle_trigonometry {

using namespace wb;
using namespace quantities;

namespace {
// The side opposite the angle between the sides p and q.
double side_by_cosines(double angle, double p, double q) {
  const double r = radians(angle);
  const double s = p * p + q * q;
  const double t = (p * 2.0) * q;
  return std::sqrt(s - t * std::cos(r));
}

// The angle whose cosine is n / d.
double angle_by_cosines(double n, double d) { return degrees(arc_cosine(n / d)); }

constexpr Rows three_sides = {side_a, side_b, side_c};
}  // namespace

const Variant variante_m_175_1{
    .id = "m_175_1",
    .result = side_a,
    .rows = {alpha, side_b, side_c},
    .formula = [](const Values& v) { return side_by_cosines(v[alpha], v[side_b], v[side_c]); },
};
const Variant variante_m_175_2{
    .id = "m_175_2",
    .result = side_b,
    .rows = {beta, side_a, side_c},
    .formula = [](const Values& v) { return side_by_cosines(v[beta], v[side_a], v[side_c]); },
};
const Variant variante_m_175_3{
    .id = "m_175_3",
    .result = side_c,
    .rows = {gamma, side_a, side_b},
    .formula = [](const Values& v) { return side_by_cosines(v[gamma], v[side_a], v[side_b]); },
};
QUINTOR_FAMILY(formel_m_175){
    .name = "m_175",
    .group = mathematik,
    .titles = {txt("Dreieck allgemein - Kosinussatz (gesucht: a,b,c)")},
    .options = {{{"a", {}, &variante_m_175_1},
                 {"b", {}, &variante_m_175_2},
                 {"c", {}, &variante_m_175_3},
                 general_triangle_picture}},
};

const Variant variante_m_176_1{
    .id = "m_176_1",
    .result = alpha,
    .rows = three_sides,
    .formula =
        [](const Values& v) {
          const double a = v[side_a], b = v[side_b], c = v[side_c];
          return angle_by_cosines((b * b + c * c) - a * a, (b * 2.0) * c);
        },
};
const Variant variante_m_176_2{
    .id = "m_176_2",
    .result = beta,
    .rows = three_sides,
    .formula =
        [](const Values& v) {
          const double a = v[side_a], b = v[side_b], c = v[side_c];
          return angle_by_cosines((a * a + c * c) - b * b, (a * 2.0) * c);
        },
};
const Variant variante_m_176_3{
    .id = "m_176_3",
    .result = gamma,
    .rows = three_sides,
    .formula =
        [](const Values& v) {
          const double a = v[side_a], b = v[side_b], c = v[side_c];
          return angle_by_cosines((a * a + b * b) - c * c, b * (a * 2.0));
        },
};
QUINTOR_FAMILY(formel_m_176){
    .name = "m_176",
    .group = mathematik,
    .titles = {txt("Dreieck allgem. - Kosinussatz (ges.: alpha,beta,gamma)")},
    .options = {{{"a", greek_caption, &variante_m_176_1},
                 {"b", greek_caption, &variante_m_176_2},
                 {"g", greek_caption, &variante_m_176_3},
                 general_triangle_picture}},
};

}  // namespace formulas::triangle_trigonometry
