// Circular arc from radius and central angle in degrees: b = r · 2 · π · α / 360.
#include "formulas/mathematics/circles/circles.h"

namespace formulas::circles {

using namespace wb;
using namespace quantities;

// b = 2 · r · π · α / 360, with the product built left to right before the single division. For
// example, r = 10 and α = 90 give 20π · 90 / 360 ≈ 15.708. The π row only shows the constant; the
// product uses phys::pi.
const Variant variante_m_92_1{
    .id = "m_92_1",
    .result = arc,
    .rows = {radius, angle_degrees, pi_row},
    .formula = [](const Values& v) { return (((v[radius] * 2.0) * phys::pi) * v[angle_degrees]) / 360.0; },
};
// r = 360 · b / (2π · α). An angle of 0 leaves a zero divisor.
const Variant variante_m_92_2{
    .id = "m_92_2",
    .result = radius,
    .rows = {arc, angle_degrees, pi_row},
    .formula = [](const Values& v) { return (v[arc] * 360.0) / ((v[angle_degrees] * phys::pi) * 2.0); },
};
// α = 360 · b / (2π · r), in degrees. For example, b ≈ 15.708 with r = 10 gives back about 90.
const Variant variante_m_92_3{
    .id = "m_92_3",
    .result = angle_degrees,
    .rows = {radius, arc, pi_row},
    .formula = [](const Values& v) { return (v[arc] * 360.0) / ((v[radius] * phys::pi) * 2.0); },
};
// This family shares the picture "m_91_bild" with the radian arc and sector families.
QUINTOR_FAMILY(formel_m_92){
    .name = "m_92",
    .group = mathematik,
    .titles = {txt("Kreis - Kreisbogen (Grad) (gegeben: Winkel, Radius)")},
    .options = {{{"b", {}, &variante_m_92_1},
                 {"r", {}, &variante_m_92_2},
                 {"a", symbol_font, &variante_m_92_3},
                 {txt("Bild"), {}, nullptr, "m_91_bild"}}},
};

}  // namespace formulas::circles
