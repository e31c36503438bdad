// Area of a circular sector from radius and central angle in radians: A = r² · α / 2.
#include <cmath>

#include "formulas/mathematics/circles/circles.h"

namespace formulas::circles {

using namespace wb;
using namespace quantities;

// A = r² · α / 2. For example, r = 10 and α ≈ 1.5708 give ≈ 78.54, the same sector as 90° in the
// degree family.
const Variant variante_m_93_1{
    .id = "m_93_1",
    .result = area,
    .rows = {radius, angle_radians},
    .formula = [](const Values& v) { return ((v[radius] * v[radius]) * v[angle_radians]) * 0.5; },
};
// r = √(2A / α). An angle of 0 divides by zero, and a negative quotient leaves -nan.
const Variant variante_m_93_2{
    .id = "m_93_2",
    .result = radius,
    .rows = {area, angle_radians},
    .formula = [](const Values& v) { return std::sqrt((v[area] * 2.0) / v[angle_radians]); },
};
// α = 2A / r², in radians and not reduced to one turn. For example, A ≈ 78.54 with r = 10 gives ≈
// 1.5708.
const Variant variante_m_93_3{
    .id = "m_93_3",
    .result = angle_radians,
    .rows = {radius, area},
    .formula = [](const Values& v) { return (v[area] * 2.0) / (v[radius] * v[radius]); },
};
QUINTOR_FAMILY(formel_m_93){
    .name = "m_93",
    .group = mathematik,
    .titles = {txt("Kreis - Fläche Kreissektor (Bogenmaß)")},
    .options = {{{"A", {}, &variante_m_93_1},
                 {"r", {}, &variante_m_93_2},
                 {"a", symbol_font, &variante_m_93_3},
                 {txt("Bild"), {}, nullptr, "m_91_bild"}}},
};

}  // namespace formulas::circles
