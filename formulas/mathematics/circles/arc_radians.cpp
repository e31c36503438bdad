// Circular arc from radius and central angle in radians; the angle is taken as typed.
#include "formulas/mathematics/circles/circles.h"

namespace formulas::circles {

using namespace wb;
using namespace quantities;

// b = r · α
const Variant variante_m_91_1{
    .id = "m_91_1",
    .result = arc,
    .rows = {radius, angle_radians},
    .formula = [](const Values& v) { return v[radius] * v[angle_radians]; },
};
// r = b / α. An angle of 0 divides by zero, which gives inf, or -nan when b is 0 as well.
const Variant variante_m_91_2{
    .id = "m_91_2",
    .result = radius,
    .rows = {arc, angle_radians},
    .formula = [](const Values& v) { return v[arc] / v[angle_radians]; },
};
// α = b / r, in radians. The result is not reduced to one turn: r = 2 and b = 20 give 10.
const Variant variante_m_91_3{
    .id = "m_91_3",
    .result = angle_radians,
    .rows = {radius, arc},
    .formula = [](const Values& v) { return v[arc] / v[radius]; },
};
// Option "a" sets its caption in the Symbol font so that it shows as alpha. The picture option
// carries no variant.
QUINTOR_FAMILY(formel_m_91){
    .name = "m_91",
    .group = mathematik,
    .titles = {txt("Kreis - Kreisbogen (Bogenmaß)(gegeben:Winkel,Radius)")},
    .options = {{{"b", {}, &variante_m_91_1},
                 {"r", {}, &variante_m_91_2},
                 {"a", symbol_font, &variante_m_91_3},
                 {txt("Bild"), {}, nullptr, "m_91_bild"}}},
};

}  // namespace formulas::circles
