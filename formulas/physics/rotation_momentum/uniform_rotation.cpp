// Uniform rotation (σ = ω · t) and the angular velocity from the period (ω = 2 · π / T) and
// from the rotational speed (ω = 2 · π · n).
#include "formulas/physics/rotation_momentum/rotation_momentum.h"

namespace formulas::rotation_momentum {

using namespace wb;
using namespace quantities;

namespace {
// T and n are local to this file and feed p_39 and p_40.
constexpr Row period = in(txt("T - Umlaufzeit"), txt(" ( s )"));
constexpr Row rotational_speed = in(txt("n - Drehzahl"), txt(" ( 1/ s )"));
}  // namespace

// σ = ω · t. For example, 2 1/s for 5 s gives 10 rad.
const Variant variante_p_38_1{
    .id = "p_38_1",
    .result = angle,
    .rows = {angular_velocity, time},
    .formula = [](const Values& v) { return v[angular_velocity] * v[time]; },
};
// ω = σ / t. A time of 0 makes the quotient infinite or NaN.
const Variant variante_p_38_2{
    .id = "p_38_2",
    .result = angular_velocity,
    .rows = {angle, time},
    .formula = [](const Values& v) { return v[angle] / v[time]; },
};
// t = σ / ω. For example, 10 rad at 2 1/s gives 5 s.
const Variant variante_p_38_3{
    .id = "p_38_3",
    .result = time,
    .rows = {angle, angular_velocity},
    .formula = [](const Values& v) { return v[angle] / v[angular_velocity]; },
};
// σ and ω get the Symbol font, and t stays Latin.
QUINTOR_FAMILY(formel_p_38){
    .name = "p_38",
    .group = physik,
    .titles = {txt("Mechanik - Rotation - gleichförmige Rotation")},
    .options = {{{"s", symbol_font, &variante_p_38_1}, {"w", symbol_font, &variante_p_38_2}, {"t", {}, &variante_p_38_3}}},
};

// The π row shows the constant; the formulas take phys::pi.
const Variant variante_p_39_1{
    .id = "p_39_1",
    .result = angular_velocity,
    .rows = {pi_row, period},
    .formula = [](const Values& v) { return (phys::pi * 2.0) / v[period]; },
};
// T = 2π / ω. For example, ω = π 1/s gives T = 2 s. An ω of 0 divides by zero.
const Variant variante_p_39_2{
    .id = "p_39_2",
    .result = period,
    .rows = {pi_row, angular_velocity},
    .formula = [](const Values& v) { return (phys::pi * 2.0) / v[angular_velocity]; },
};
// There are only two options because the π row is a fixed constant and is never sought.
QUINTOR_FAMILY(formel_p_39){
    .name = "p_39",
    .group = physik,
    .titles = {txt("Mechanik - Rotation - Winkelgeschwindigkeit (Umlaufz.)")},
    .options = {{{"w", symbol_font, &variante_p_39_1}, {"T", {}, &variante_p_39_2}}},
};

// The π row moves from row 1 to row 2 when n is sought.
const Variant variante_p_40_1{
    .id = "p_40_1",
    .result = angular_velocity,
    .rows = {pi_row, rotational_speed},
    .formula = [](const Values& v) { return (phys::pi * 2.0) * v[rotational_speed]; },
};
// n = ω / (2π). For example, ω = 4π 1/s gives n = 2 1/s.
const Variant variante_p_40_2{
    .id = "p_40_2",
    .result = rotational_speed,
    .rows = {angular_velocity, pi_row},
    .formula = [](const Values& v) { return v[angular_velocity] / (phys::pi * 2.0); },
};
// The family offers ω and n. π stays a display row in both variants.
QUINTOR_FAMILY(formel_p_40){
    .name = "p_40",
    .group = physik,
    .titles = {txt("Mechanik - Rotation - Winkelgeschwindigkeit (Drehzahl)")},
    .options = {{{"w", symbol_font, &variante_p_40_1}, {"n", {}, &variante_p_40_2}}},
};

}  // namespace formulas::rotation_momentum
