// Circumference of an annulus, inner and outer circle together: u = 2π · (r1 + r2).
#include "formulas/mathematics/circles/circles.h"

namespace formulas::circles {

using namespace wb;
using namespace quantities;

const Variant variante_m_96_1{
    .id = "m_96_1",
    .result = circumference,
    .rows = {inner_radius, outer_radius, pi_row, inner_below_outer},
    .formula = [](const Values& v) { return (v[inner_radius] + v[outer_radius]) * (phys::pi * 2.0); },
    .check = inner_not_beyond_outer,
};
namespace {
// r1 + r2, from the circumference of both circles.
double radius_sum(const Values& v) { return v[circumference] / (phys::pi * 2.0); }
}  // namespace

// Solving for a radius tests nothing: a circumference too short gives a negative radius.
const Variant variante_m_96_2{
    .id = "m_96_2",
    .result = inner_radius,
    .rows = {circumference, outer_radius, pi_row},
    .formula = [](const Values& v) { return radius_sum(v) - v[outer_radius]; },
};
const Variant variante_m_96_3{
    .id = "m_96_3",
    .result = outer_radius,
    .rows = {inner_radius, circumference, pi_row},
    .formula = [](const Values& v) { return radius_sum(v) - v[inner_radius]; },
};
QUINTOR_FAMILY(formel_m_96){
    .name = "m_96",
    .group = mathematik,
    .titles = {txt("Kreisring - Umfang")},
    .options = {{{"u", {}, &variante_m_96_1},
                 {"r1", {}, &variante_m_96_2},
                 {"r2", {}, &variante_m_96_3},
                 {txt("Bild"), {}, nullptr, "m_95_bild"}}},
};

}  // namespace formulas::circles
