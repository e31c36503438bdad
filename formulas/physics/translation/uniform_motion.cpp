// Uniform linear motion: v = s / t.
#include "formulas/physics/translation/translation.h"

namespace formulas::translation {

using namespace wb;
using namespace quantities;

// s = 100 m over t = 20 s gives v = 5 m/s; each variant lists as rows the two quantities it does
// not solve for.
const Variant variante_p_19_1{
    .id = "p_19_1",
    .result = speed,
    .rows = {distance, time},
    .formula = [](const Values& v) { return v[distance] / v[time]; },
};
const Variant variante_p_19_2{
    .id = "p_19_2",
    .result = distance,
    .rows = {speed, time},
    .formula = [](const Values& v) { return v[speed] * v[time]; },
};
// Divides by the speed, so a speed of zero gives no finite time: 100 m at 5 m/s takes 20 s.
const Variant variante_p_19_3{
    .id = "p_19_3",
    .result = time,
    .rows = {distance, speed},
    .formula = [](const Values& v) { return v[distance] / v[speed]; },
};
QUINTOR_FAMILY(formel_p_19){
    .name = "p_19",
    .group = physik,
    .titles = {txt("Mechanik - Translation - geradlinige Bewegung")},
    .options = {{{"v", {}, &variante_p_19_1}, {"s", {}, &variante_p_19_2}, {"t", {}, &variante_p_19_3}}},
};

}  // namespace formulas::translation
