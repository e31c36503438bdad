// Medians and angle bisectors from the angle at a vertex and the two sides that enclose it.
#include <cmath>

#include "formulas/mathematics/triangle_trigonometry/triangle_trigonometry.h"

namespace formulas::triangle_trigonometry {

using namespace wb;
using namespace quantities;

namespace {
// Half the root of 2p² + 2q² - x², with x² from the law of cosines: the opposite side itself
// is never asked for.
double median(double angle, double p, double q) {
  const double t = radians(angle);
  const double u = p * p + q * q;
  const double v = (p * 2.0) * q;
  const double w = v * std::cos(t) + u;
  return std::sqrt(w) * 0.5;
}
}  // namespace

const Variant variante_m_179_1{
    .id = "m_179_1",
    .result = result(txt("sa - Seitenhalbierende"), txt(" ( cm )")),
    .rows = {alpha, side_b, side_c},
    .formula = [](const Values& v) { return median(v[alpha], v[side_b], v[side_c]); },
};
const Variant variante_m_179_2{
    .id = "m_179_2",
    .result = result(txt("sb - Seitenhalbierende"), txt(" ( cm )")),
    .rows = {beta, side_a, side_c},
    .formula = [](const Values& v) { return median(v[beta], v[side_a], v[side_c]); },
};
const Variant variante_m_179_3{
    .id = "m_179_3",
    .result = result(txt("sc - Seitenhalbierende"), txt(" ( cm )")),
    .rows = {gamma, side_a, side_b},
    .formula = [](const Values& v) { return median(v[gamma], v[side_a], v[side_b]); },
};
QUINTOR_FAMILY(formel_m_179){
    .name = "m_179",
    .group = mathematik,
    .titles = {txt("Dreieck allgem. - Seitenhalb. (geg.: 2 Seiten, 1 Winkel)")},
    .options = {{{"sa", {}, &variante_m_179_1},
                 {"sb", {}, &variante_m_179_2},
                 {"sc", {}, &variante_m_179_3},
                 general_triangle_picture}},
};

namespace {
// The sum p + q is not guarded: sides of opposite sign and equal length give an infinity.
double bisector(double angle, double p, double q) {
  const double t = radians(angle);
  const double n = (p * 2.0) * q;
  const double h = t * 0.5;
  return (n * std::cos(h)) / (p + q);
}
}  // namespace

// The angle stands in the row of its option; the result row carries its letter.
const Variant variante_m_180_1{
    .id = "m_180_1",
    .result = result_symbol("a", txt(" - Winkelhalbierende"), txt(" ( cm )")),
    .rows = {alpha, side_b, side_c},
    .formula = [](const Values& v) { return bisector(v[alpha], v[side_b], v[side_c]); },
};
const Variant variante_m_180_2{
    .id = "m_180_2",
    .result = result_symbol("b", txt(" - Winkelhalbierende"), txt(" ( cm )")),
    .rows = {side_a, beta, side_c},
    .formula = [](const Values& v) { return bisector(v[beta], v[side_a], v[side_c]); },
};
const Variant variante_m_180_3{
    .id = "m_180_3",
    .result = result_symbol("g", txt(" - Winkelhalbierende"), txt(" ( cm )")),
    .rows = {side_a, side_b, gamma},
    .formula = [](const Values& v) { return bisector(v[gamma], v[side_a], v[side_b]); },
};
QUINTOR_FAMILY(formel_m_180){
    .name = "m_180",
    .group = mathematik,
    .titles = {txt("Dreieck allgem. - Winkelhalbierende(geg:2Seiten,1Winkel)")},
    .options = {{{"a", greek_caption, &variante_m_180_1},
                 {"b", greek_caption, &variante_m_180_2},
                 {"g", greek_caption, &variante_m_180_3},
                 general_triangle_picture}},
};

}  // namespace formulas::triangle_trigonometry
