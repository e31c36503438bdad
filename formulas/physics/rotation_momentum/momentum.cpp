// Momentum from mass and velocity (p = m · v) and from a force acting for a time (p = F · t).
#include "formulas/physics/rotation_momentum/rotation_momentum.h"

namespace formulas::rotation_momentum {

using namespace wb;
using namespace quantities;

namespace {
// p is the result of p_50 and p_51 alike, so both families show the same row.
constexpr Row momentum = in(txt("p - Impuls"), txt(" ( Ns )"));
// F is local to this file and is only used by p_51.
constexpr Row force = in(txt("F - Kraft"), txt(" ( N )"));
}  // namespace

// p = m · v with the shared mass and speed rows. For example, 2 kg at 3 m/s gives 6 Ns.
const Variant variante_p_50_1{
    .id = "p_50_1",
    .result = momentum,
    .rows = {mass, speed},
    .formula = [](const Values& v) { return v[mass] * v[speed]; },
};
// m = p / v. A speed of 0 makes the quotient infinite or NaN.
const Variant variante_p_50_2{
    .id = "p_50_2",
    .result = mass,
    .rows = {momentum, speed},
    .formula = [](const Values& v) { return v[momentum] / v[speed]; },
};
// v = p / m. For example, 6 Ns over 2 kg gives 3 m/s.
const Variant variante_p_50_3{
    .id = "p_50_3",
    .result = speed,
    .rows = {momentum, mass},
    .formula = [](const Values& v) { return v[momentum] / v[mass]; },
};
// The captions are the Latin letters p, m and v.
QUINTOR_FAMILY(formel_p_50){
    .name = "p_50",
    .group = physik,
    .titles = {txt("Mechanik - Impuls (Geschwindigkeit)")},
    .options = {{{"p", {}, &variante_p_50_1}, {"m", {}, &variante_p_50_2}, {"v", {}, &variante_p_50_3}}},
};

// p = F · t. For example, 3 N for 2 s gives 6 Ns.
const Variant variante_p_51_1{
    .id = "p_51_1",
    .result = momentum,
    .rows = {force, time},
    .formula = [](const Values& v) { return v[force] * v[time]; },
};
// F = p / t. A time of 0 divides by zero.
const Variant variante_p_51_2{
    .id = "p_51_2",
    .result = force,
    .rows = {momentum, time},
    .formula = [](const Values& v) { return v[momentum] / v[time]; },
};
// t = p / F. For example, 6 Ns from 3 N gives 2 s.
const Variant variante_p_51_3{
    .id = "p_51_3",
    .result = time,
    .rows = {momentum, force},
    .formula = [](const Values& v) { return v[momentum] / v[force]; },
};
// The buttons are p, F and t, in the order of the variants.
QUINTOR_FAMILY(formel_p_51){
    .name = "p_51",
    .group = physik,
    .titles = {txt("Mechanik - Impuls (Kraft)")},
    .options = {{{"p", {}, &variante_p_51_1}, {"F", {}, &variante_p_51_2}, {"t", {}, &variante_p_51_3}}},
};

}  // namespace formulas::rotation_momentum
