// Uniform circular motion: v = 2 · π · r / T from the period, v = 2 · π · r · n from the
// rotational speed.
#include "formulas/physics/translation/translation.h"

namespace formulas::translation {

using namespace wb;
using namespace quantities;

namespace {
// These r, T and n rows are local to this file and are used by p_20 and p_25.
constexpr Row radius = in(txt("r - Radius"), txt(" ( m )"));
constexpr Row period = in(txt("T - Umlaufzeit"), txt(" ( s )"));
constexpr Row rotational_speed = in(txt("n - Drehzahl"), txt(" ( 1/ s )"));
}  // namespace

// v = 2π · r / T. The π row sits third for display only, and the formula uses phys::pi. For
// example, r = 2 m with T = π s gives 4 m/s.
const Variant variante_p_20_1{
    .id = "p_20_1",
    .result = speed,
    .rows = {radius, period, pi_row},
    .formula = [](const Values& v) { return ((phys::pi * 2) * v[radius]) / v[period]; },
};
// r = v · T / (2π). For example, 4 m/s with T = π s gives 2 m.
const Variant variante_p_20_2{
    .id = "p_20_2",
    .result = radius,
    .rows = {speed, period, pi_row},
    .formula = [](const Values& v) { return (v[speed] * v[period]) / (phys::pi * 2); },
};
// T = 2π · r / v. A speed of 0 makes the quotient infinite or NaN.
const Variant variante_p_20_3{
    .id = "p_20_3",
    .result = period,
    .rows = {radius, speed, pi_row},
    .formula = [](const Values& v) { return ((phys::pi * 2) * v[radius]) / v[speed]; },
};
// Only v, r and T are offered, because π is never sought.
QUINTOR_FAMILY(formel_p_20){
    .name = "p_20",
    .group = physik,
    .titles = {txt("Mechanik - Translation - Kreisbewegung (Umlaufzeit)")},
    .options = {{{"v", {}, &variante_p_20_1}, {"r", {}, &variante_p_20_2}, {"T", {}, &variante_p_20_3}}},
};

// The π row leads in the first variant and moves to row 2 in the others.
const Variant variante_p_25_1{
    .id = "p_25_1",
    .result = speed,
    .rows = {pi_row, radius, rotational_speed},
    .formula = [](const Values& v) { return ((phys::pi * 2) * v[radius]) * v[rotational_speed]; },
};
// r = v / (2π · n). An n of 0 divides by zero.
const Variant variante_p_25_2{
    .id = "p_25_2",
    .result = radius,
    .rows = {speed, pi_row, rotational_speed},
    .formula = [](const Values& v) { return v[speed] / ((phys::pi * 2) * v[rotational_speed]); },
};
// n = v / (2π · r). For example, v = 4π m/s at r = 2 m gives n = 1 1/s.
const Variant variante_p_25_3{
    .id = "p_25_3",
    .result = rotational_speed,
    .rows = {speed, pi_row, radius},
    .formula = [](const Values& v) { return v[speed] / ((phys::pi * 2) * v[radius]); },
};
// The captions v, r and n are all Latin letters.
QUINTOR_FAMILY(formel_p_25){
    .name = "p_25",
    .group = physik,
    .titles = {txt("Mechanik - Translation - Kreisbewegung (Drehzahl)")},
    .options = {{{"v", {}, &variante_p_25_1}, {"r", {}, &variante_p_25_2}, {"n", {}, &variante_p_25_3}}},
};

}  // namespace formulas::translation
