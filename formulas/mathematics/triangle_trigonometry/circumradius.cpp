// The circumradius from one side and the angle opposite it: r = side / (2 sin(angle)).
#include <cmath>

#include "formulas/mathematics/triangle_trigonometry/triangle_trigonometry.h"

namespace formulas::triangle_trigonometry {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row circumradius = result(txt("r - Umkreisradius"), txt(" ( cm )"));

// The first option doubles the sine by adding it to itself, the others by multiplying by 2:
// the same value either way.
double by_doubled_sine(double side, double angle) {
  const double s = std::sin(radians(angle));
  return side / (s + s);
}
double by_sine_times_two(double side, double angle) { return side / (std::sin(radians(angle)) * 2.0); }
}  // namespace

const Variant variante_m_183_1{
    .id = "m_183_1",
    .result = circumradius,
    .rows = {side_a, alpha},
    .formula = [](const Values& v) { return by_doubled_sine(v[side_a], v[alpha]); },
};
const Variant variante_m_183_2{
    .id = "m_183_2",
    .result = circumradius,
    .rows = {side_b, beta},
    .formula = [](const Values& v) { return by_sine_times_two(v[side_b], v[beta]); },
};
const Variant variante_m_183_3{
    .id = "m_183_3",
    .result = circumradius,
    .rows = {side_c, gamma},
    .formula = [](const Values& v) { return by_sine_times_two(v[side_c], v[gamma]); },
};
QUINTOR_FAMILY(formel_m_183){
    .name = "m_183",
    .group = mathematik,
    .titles = {txt("Dreieck allgem. - Umkreisradius (geg:1 Seite, 1 Winkel)")},
    .options = {{{"r1", {}, &variante_m_183_1},
                 {"r2", {}, &variante_m_183_2},
                 {"r3", {}, &variante_m_183_3},
                 general_triangle_picture}},
};

}  // namespace formulas::triangle_trigonometry
