// Area of a circular sector from radius and central angle in degrees: A = r² · π · α / 360.
#include <cmath>

#include "formulas/mathematics/circles/circles.h"

namespace formulas::circles {

using namespace wb;
using namespace quantities;

// A = r² · π · α / 360. For example, r = 10 and α = 90 give 100π · 90 / 360 ≈ 78.54.
const Variant variante_m_94_1{
    .id = "m_94_1",
    .result = area,
    .rows = {radius, angle_degrees, pi_row},
    .formula = [](const Values& v) { return (((v[radius] * v[radius]) * phys::pi) * v[angle_degrees]) / 360.0; },
};
// r = √(360 · A / (α · π)). An angle of 0 divides by zero, and a negative quotient gives -nan from
// the root.
const Variant variante_m_94_2{
    .id = "m_94_2",
    .result = radius,
    .rows = {area, angle_degrees, pi_row},
    .formula = [](const Values& v) { return std::sqrt((v[area] * 360.0) / (v[angle_degrees] * phys::pi)); },
};
// α = 360 · A / (r² · π), in degrees. For example, A ≈ 78.54 with r = 10 gives about 90. A radius
// of 0 divides by zero.
const Variant variante_m_94_3{
    .id = "m_94_3",
    .result = angle_degrees,
    .rows = {radius, area, pi_row},
    .formula = [](const Values& v) { return (v[area] * 360.0) / ((v[radius] * v[radius]) * phys::pi); },
};
// This family uses the same picture as the arc families.
QUINTOR_FAMILY(formel_m_94){
    .name = "m_94",
    .group = mathematik,
    .titles = {txt("Kreis - Fläche Kreissektor (Grad)")},
    .options = {{{"A", {}, &variante_m_94_1},
                 {"r", {}, &variante_m_94_2},
                 {"a", symbol_font, &variante_m_94_3},
                 {txt("Bild"), {}, nullptr, "m_91_bild"}}},
};

}  // namespace formulas::circles
