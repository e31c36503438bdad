// Area of an annulus: A = π · (r2² - r1²).
#include <cmath>

#include "formulas/mathematics/circles/circles.h"

namespace formulas::circles {

using namespace wb;
using namespace quantities;

const Variant variante_m_97_1{
    .id = "m_97_1",
    .result = area,
    .rows = {inner_radius, outer_radius, pi_row, inner_below_outer},
    .formula = [](const Values& v) {
      return ((v[outer_radius] * v[outer_radius]) - (v[inner_radius] * v[inner_radius])) * phys::pi;
    },
    .check = inner_not_beyond_outer,
};
// Solving for a radius tests nothing: an area beyond the outer circle, or a negative one,
// leaves a negative radicand (-nan).
const Variant variante_m_97_2{
    .id = "m_97_2",
    .result = inner_radius,
    .rows = {area, outer_radius, pi_row},
    .formula = [](const Values& v) { return std::sqrt((v[outer_radius] * v[outer_radius]) - (v[area] / phys::pi)); },
};
const Variant variante_m_97_3{
    .id = "m_97_3",
    .result = outer_radius,
    .rows = {inner_radius, area, pi_row},
    .formula = [](const Values& v) { return std::sqrt((v[area] / phys::pi) + (v[inner_radius] * v[inner_radius])); },
};
QUINTOR_FAMILY(formel_m_97){
    .name = "m_97",
    .group = mathematik,
    .titles = {txt("Kreisring - Fläche")},
    .options = {{{"A", {}, &variante_m_97_1},
                 {"r1", {}, &variante_m_97_2},
                 {"r2", {}, &variante_m_97_3},
                 {txt("Bild"), {}, nullptr, "m_95_bild"}}},
};

}  // namespace formulas::circles
