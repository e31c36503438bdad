// Power at a constant force and velocity, and at a constant torque and angular velocity.
#include "formulas/physics/work_energy/work_energy.h"

namespace formulas::power_efficiency_density {

using namespace wb;
using namespace work_energy;
using namespace work_energy::quantities;

namespace {
// Torque row local to this namespace, a separate object from the one of the same label in the
// oscillations force law.
constexpr Row torque = in(txt("M - Drehmoment"), txt(" ( Nm )"));
}  // namespace

// P = F * v
const Variant variante_p_67_1{
    .id = "p_67_1",
    .result = power,
    .rows = {force, velocity},
    .formula = product<force, velocity>,
};
// Solved for the force from P and v, as F = P / v. A zero velocity divides by zero.
const Variant variante_p_67_2{
    .id = "p_67_2",
    .result = force,
    .rows = {power, velocity},
    .formula = quotient<power, velocity>,
};
// Solved for the velocity as v = P / F.
const Variant variante_p_67_3{
    .id = "p_67_3",
    .result = velocity,
    .rows = {power, force},
    .formula = quotient<power, force>,
};
// One option for each quantity of P = F · v.
QUINTOR_FAMILY(formel_p_67){
    .name = "p_67",
    .group = physik,
    .titles = {txt("Mechanik - Leistung (Kraft,Geschwindigkeit konstant)")},
    .options = {{{"P", {}, &variante_p_67_1}, {"F", {}, &variante_p_67_2}, {"v", {}, &variante_p_67_3}}},
};

// P = M * ω
const Variant variante_p_68_1{
    .id = "p_68_1",
    .result = power,
    .rows = {torque, angular_velocity},
    .formula = product<torque, angular_velocity>,
};
// Solved for the torque as M = P / ω. For example, 1000 W at 100 1/s gives 10 Nm.
const Variant variante_p_68_2{
    .id = "p_68_2",
    .result = torque,
    .rows = {power, angular_velocity},
    .formula = quotient<power, angular_velocity>,
};
// Solved for the angular velocity as ω = P / M.
const Variant variante_p_68_3{
    .id = "p_68_3",
    .result = angular_velocity,
    .rows = {power, torque},
    .formula = quotient<power, torque>,
};
// The "w" caption gets the Symbol font string written out, the same text as symbol_caption_font in
// the oscillations header, so it shows as omega.
QUINTOR_FAMILY(formel_p_68){
    .name = "p_68",
    .group = physik,
    .titles = {txt("Mechanik - Leistung (Drehm.,Winkelgeschw. konstant)")},
    .options = {{{"P", {}, &variante_p_68_1},
                 {"M", {}, &variante_p_68_2},
                 {"w", "8.Symbol.CharSet=2", &variante_p_68_3}}},
};

}  // namespace formulas::power_efficiency_density
