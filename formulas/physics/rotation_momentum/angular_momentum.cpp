// Angular momentum from moment of inertia and angular velocity (L = J · ω) and from a torque
// acting for a time (L = M · t).
#include "formulas/physics/rotation_momentum/rotation_momentum.h"

namespace formulas::rotation_momentum {

using namespace wb;
using namespace quantities;

namespace {
// L is the result of p_52 and p_53 alike. Both families show and compute the same row.
constexpr Row angular_momentum = in(txt("L - Drehimpuls"), txt(" ( Nms )"));
}  // namespace

// L = J · ω. For example, J = 2 kg m² at 5 1/s gives 10 Nms.
const Variant variante_p_52_1{
    .id = "p_52_1",
    .result = angular_momentum,
    .rows = {moment_of_inertia, angular_velocity},
    .formula = [](const Values& v) { return v[moment_of_inertia] * v[angular_velocity]; },
};
// J = L / ω. For example, 10 Nms at 5 1/s gives 2 kg m². An ω of 0 divides by zero.
const Variant variante_p_52_2{
    .id = "p_52_2",
    .result = moment_of_inertia,
    .rows = {angular_momentum, angular_velocity},
    .formula = [](const Values& v) { return v[angular_momentum] / v[angular_velocity]; },
};
// ω = L / J, the second rearrangement of p_52_1.
const Variant variante_p_52_3{
    .id = "p_52_3",
    .result = angular_velocity,
    .rows = {angular_momentum, moment_of_inertia},
    .formula = [](const Values& v) { return v[angular_momentum] / v[moment_of_inertia]; },
};
// The "w" caption renders as ω in the Symbol font.
QUINTOR_FAMILY(formel_p_52){
    .name = "p_52",
    .group = physik,
    .titles = {txt("Mechanik - Impuls - Drehimpuls (Trägheitsmoment)")},
    .options = {{{"L", {}, &variante_p_52_1}, {"J", {}, &variante_p_52_2}, {"w", symbol_font, &variante_p_52_3}}},
};

// L = M · t, a torque acting for a time. For example, 4 Nm for 2.5 s gives 10 Nms.
const Variant variante_p_53_1{
    .id = "p_53_1",
    .result = angular_momentum,
    .rows = {torque, time},
    .formula = [](const Values& v) { return v[torque] * v[time]; },
};
// M = L / t. A time of 0 makes the quotient infinite or NaN.
const Variant variante_p_53_2{
    .id = "p_53_2",
    .result = torque,
    .rows = {angular_momentum, time},
    .formula = [](const Values& v) { return v[angular_momentum] / v[time]; },
};
// t = L / M. For example, 10 Nms from 4 Nm gives 2.5 s.
const Variant variante_p_53_3{
    .id = "p_53_3",
    .result = time,
    .rows = {angular_momentum, torque},
    .formula = [](const Values& v) { return v[angular_momentum] / v[torque]; },
};
// All three captions are Latin, so no option needs the Symbol font.
QUINTOR_FAMILY(formel_p_53){
    .name = "p_53",
    .group = physik,
    .titles = {txt("Mechanik - Impuls - Drehimpuls (Drehmoment)")},
    .options = {{{"L", {}, &variante_p_53_1}, {"M", {}, &variante_p_53_2}, {"t", {}, &variante_p_53_3}}},
};

}  // namespace formulas::rotation_momentum
