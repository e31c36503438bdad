// Circumference of a circle from its diameter, and the diameter back.
#include "formulas/mathematics/circles/circles.h"

namespace formulas::circles {

using namespace wb;
using namespace quantities;

// u = π · d
const Variant variante_m_87_1{
    .id = "m_87_1",
    .result = circumference,
    .rows = {diameter, pi_row},
    .formula = [](const Values& v) { return phys::pi * v[diameter]; },
};
// d = u / π. For example, u ≈ 31.416 gives d ≈ 10. The π row is display only; the divisor is
// phys::pi.
const Variant variante_m_87_2{
    .id = "m_87_2",
    .result = diameter,
    .rows = {circumference, pi_row},
    .formula = [](const Values& v) { return v[circumference] / phys::pi; },
};
// Options "u" and "d" point at the variants whose result is that quantity. The picture option has
// no variant and shows "m_87_bild", as the area and radius-diameter families do.
QUINTOR_FAMILY(formel_m_87){
    .name = "m_87",
    .group = mathematik,
    .titles = {txt("Kreis - Umfang (Kreisumfang, geg.: Kreisdurchmesser)")},
    .options = {{{"u", {}, &variante_m_87_1},
                 {"d", {}, &variante_m_87_2},
                 {txt("Bild"), {}, nullptr, "m_87_bild"}}},
};

}  // namespace formulas::circles
