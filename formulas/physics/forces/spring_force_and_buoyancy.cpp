// Spring force and buoyancy.
#include "formulas/physics/forces/forces.h"

namespace formulas::forces {

using namespace wb;
using namespace quantities;

namespace {
// Result of p_5_1.
constexpr Row spring_force = in(txt("Fs - Federspannkraft"), txt(" ( N )"));
// Spring constant in N/m.
constexpr Row spring_constant = in(txt("D - Federkonstante"), txt(" ( N/ m )"));
// Extension of the spring in metres.
constexpr Row extension = in(txt("s - Dehnung der Feder"), txt(" ( m )"));

// Buoyant force, result of p_6_1.
constexpr Row buoyant_force = in(txt("Fa - Auftriebskraft"), txt(" ( N )"));
// Displaced volume in cubic metres.
constexpr Row volume = in(txt("V - Volumen"), txt(" ( m³ )"));
}  // namespace

// Fs = D * s
const Variant variante_p_5_1{
    .id = "p_5_1",
    .result = spring_force,
    .rows = {spring_constant, extension},
    .formula = [](const Values& v) { return v[spring_constant] * v[extension]; },
};
// D = Fs / s. Example: Fs = 6, s = 0.02 gives 300; s = 0 divides by zero.
const Variant variante_p_5_2{
    .id = "p_5_2",
    .result = spring_constant,
    .rows = {spring_force, extension},
    .formula = [](const Values& v) { return v[spring_force] / v[extension]; },
};
// s = Fs / D.
const Variant variante_p_5_3{
    .id = "p_5_3",
    .result = extension,
    .rows = {spring_force, spring_constant},
    .formula = [](const Values& v) { return v[spring_force] / v[spring_constant]; },
};
// Three buttons, one per quantity of Fs = D·s.
QUINTOR_FAMILY(formel_p_5){
    .name = "p_5",
    .group = physik,
    .titles = {txt("Mechanik - Kraft - Federspannkraft")},
    .options = {{{"Fs", {}, &variante_p_5_1}, {"D", {}, &variante_p_5_2}, {"s", {}, &variante_p_5_3}}},
};

// Fa = ρ * V * g with the standard g in row 3.
const Variant variante_p_6_1{
    .id = "p_6_1",
    .result = buoyant_force,
    .rows = {density, volume, g_row},
    .formula = [](const Values& v) { return (v[density] * v[volume]) * v[g_row]; },
};
// Divides Fa by V times the fixed g, so the density comes back in kg/m³.
const Variant variante_p_6_2{
    .id = "p_6_2",
    .result = density,
    .rows = {buoyant_force, volume, g_row},
    .formula = [](const Values& v) { return v[buoyant_force] / (v[volume] * v[g_row]); },
};
// Same as option 2 with density and volume swapped.
const Variant variante_p_6_3{
    .id = "p_6_3",
    .result = volume,
    .rows = {buoyant_force, density, g_row},
    .formula = [](const Values& v) { return v[buoyant_force] / (v[density] * v[g_row]); },
};
// The r button carries a font setting like the rho row, where the other buttons leave it empty.
QUINTOR_FAMILY(formel_p_6){
    .name = "p_6",
    .group = physik,
    .titles = {txt("Mechanik - Kraft - Auftriebskraft")},
    .options = {{{"Fa", {}, &variante_p_6_1},
                 {"r", "10.Symbol.CharSet=2", &variante_p_6_2},
                 {"V", {}, &variante_p_6_3}}},
};

}  // namespace formulas::forces
