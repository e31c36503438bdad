// Width of an annulus from its inner and outer radius: a = r2 - r1.
#include "formulas/mathematics/circles/circles.h"

namespace formulas::circles {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row width = in(txt("a - Ringbreite"), txt(" ( cm )"));
}  // namespace

const Variant variante_m_95_1{
    .id = "m_95_1",
    .result = width,
    .rows = {inner_radius, outer_radius, no_row, inner_below_outer},
    .formula = [](const Values& v) { return v[outer_radius] - v[inner_radius]; },
    .check = inner_not_beyond_outer,
};
// Solving for a radius tests nothing: a width beyond r2 gives a negative r1.
const Variant variante_m_95_2{
    .id = "m_95_2",
    .result = outer_radius,
    .rows = {inner_radius, width},
    .formula = [](const Values& v) { return v[width] + v[inner_radius]; },
};
const Variant variante_m_95_3{
    .id = "m_95_3",
    .result = inner_radius,
    .rows = {width, outer_radius},
    .formula = [](const Values& v) { return v[outer_radius] - v[width]; },
};
QUINTOR_FAMILY(formel_m_95){
    .name = "m_95",
    .group = mathematik,
    .titles = {txt("Kreisring - Ringbreite")},
    .options = {{{"a", {}, &variante_m_95_1},
                 {"r2", {}, &variante_m_95_2},
                 {"r1", {}, &variante_m_95_3},
                 {txt("Bild"), {}, nullptr, "m_95_bild"}}},
};

}  // namespace formulas::circles
