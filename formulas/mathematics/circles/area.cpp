// Area of a circle from its radius, and the radius back. The list title names the diameter,
// but both formulas work with the radius.
#include <cmath>

#include "formulas/mathematics/circles/circles.h"

namespace formulas::circles {

using namespace wb;
using namespace quantities;

// A = r² · π
const Variant variante_m_88_1{
    .id = "m_88_1",
    .result = area,
    .rows = {radius, pi_row},
    .formula = [](const Values& v) { return (v[radius] * v[radius]) * phys::pi; },
};
const Variant variante_m_88_2{
    .id = "m_88_2",
    .result = radius,
    .rows = {area, pi_row},
    .formula = [](const Values& v) { return std::sqrt(v[area] / phys::pi); },
};
QUINTOR_FAMILY(formel_m_88){
    .name = "m_88",
    .group = mathematik,
    .titles = {txt("Kreis - Fläche (Kreisfläche, geg.: Kreisdurchmesser)")},
    .options = {{{"A", {}, &variante_m_88_1},
                 {"r", {}, &variante_m_88_2},
                 {txt("Bild"), {}, nullptr, "m_87_bild"}}},
};

}  // namespace formulas::circles
