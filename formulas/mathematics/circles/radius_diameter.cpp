// Radius and diameter of a circle. The two variants also serve the cylinder, cone and
// sphere families (circles.h).
#include "formulas/mathematics/circles/circles.h"

namespace formulas::circles {

using namespace wb;
using namespace quantities;

// d = r · 2
const Variant variante_m_89_1{
    .id = "m_89_1",
    .result = diameter,
    .rows = {radius},
    .formula = [](const Values& v) { return v[radius] * 2.0; },
};
// A multiplication by one half, not a division by 2 (the same double either way).
const Variant variante_m_89_2{
    .id = "m_89_2",
    .result = radius,
    .rows = {diameter},
    .formula = [](const Values& v) { return v[diameter] * 0.5; },
};
QUINTOR_FAMILY(formel_m_89){
    .name = "m_89",
    .group = mathematik,
    .titles = {txt("Kreis - Radius <-> Durchmesser")},
    .options = {{{"d", {}, &variante_m_89_1},
                 {"r", {}, &variante_m_89_2},
                 {txt("Bild"), {}, nullptr, "m_87_bild"}}},
};

}  // namespace formulas::circles
