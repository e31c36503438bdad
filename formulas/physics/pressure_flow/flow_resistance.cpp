// The flow resistance of a body, and the mean flow velocity in a pipe.
#include <cmath>

#include "formulas/physics/pressure_flow/pressure_flow.h"

namespace formulas::pressure_flow {

using namespace wb;
using namespace quantities;

namespace {
// Drag force, the result of p_78_1 and the numerator in its inverses.
constexpr Row drag = in(txt("Fwl - Strömungswiderstandskraft"), txt(" ( N )"));
// The coefficient has no unit.
constexpr Row coefficient = in(txt("cw - Luftwiderstandszahl"));

// Mean speed in the pipe, a separate row from the flow_speed used by the drag law.
constexpr Row mean_speed = in(txt("v - Geschwindigkeit"), txt(" ( m/ s )"));
// Pipe radius. It enters squared, so solving for it takes a square root.
constexpr Row inner_radius = in(txt("r - Innenradius des Rohres"), txt(" ( m )"));
// Pressure difference along the pipe.
constexpr Row pressure_difference = in(txt("p - Druckdifferenz"), txt(" ( Pa )"));
// Pipe length, a divisor in p_108_1.
constexpr Row pipe_length = in(txt("l - Rohrlänge"), txt(" ( m )"));
// "h" is eta in the Symbol font; typed in Pas, as the label says.
constexpr Row viscosity = in_symbol("h", txt(" - dynamische Viskosität"), txt(" ( Pas )"));
}  // namespace

// Fwl = cw * 1/2 * A * rho * v²
const Variant variante_p_78_1{
    .id = "p_78_1",
    .result = drag,
    .rows = {coefficient, area, density, flow_speed},
    .formula = [](const Values& v) {
      // Multiplied left to right: cw · ½ · A · ρ · v². For example, cw = 0,3, A = 2 m², ρ = 1,2
      // kg/m³ and v = 10 m/s give 0,3 · 0,5 · 2 · 1,2 · 100 = 36 N.
      return (((v[coefficient] * 0.5) * v[area]) * v[density]) * (v[flow_speed] * v[flow_speed]);
    },
};
// Solved for the coefficient.
const Variant variante_p_78_2{
    .id = "p_78_2",
    .result = coefficient,
    .rows = {drag, area, density, flow_speed},
    .formula = [](const Values& v) {
      // cw = 2 · Fwl / (A · ρ · v²), where the ½ becomes the factor 2 in the numerator. A zero
      // area, density or speed divides by zero.
      return (v[drag] * 2.0) / ((v[area] * v[density]) * (v[flow_speed] * v[flow_speed]));
    },
};
// Solved for the frontal area.
const Variant variante_p_78_3{
    .id = "p_78_3",
    .result = area,
    .rows = {drag, coefficient, density, flow_speed},
    .formula = [](const Values& v) {
      // A = 2 · Fwl / (cw · ρ · v²).
      return (v[drag] * 2.0) / ((v[coefficient] * v[density]) * (v[flow_speed] * v[flow_speed]));
    },
};
// Solved for the density.
const Variant variante_p_78_4{
    .id = "p_78_4",
    .result = density,
    .rows = {drag, coefficient, area, flow_speed},
    .formula = [](const Values& v) {
      // ρ = 2 · Fwl / (cw · A · v²).
      return (v[drag] * 2.0) / ((v[coefficient] * v[area]) * (v[flow_speed] * v[flow_speed]));
    },
};
// Solved for the speed, which needs a root because v enters squared.
const Variant variante_p_78_5{
    .id = "p_78_5",
    .result = flow_speed,
    .rows = {drag, coefficient, area, density},
    .formula = [](const Values& v) {
      // v = √(2 · Fwl / (cw · A · ρ)). With the example above this gives √(72 / 0,72) = 10 m/s. A
      // negative quotient makes std::sqrt return NaN.
      return std::sqrt((v[drag] * 2.0) / ((v[coefficient] * v[area]) * v[density]));
    },
};
// The ρ option passes symbol_font so its "r" shows as rho.
QUINTOR_FAMILY(formel_p_78){
    .name = "p_78",
    .group = physik,
    .titles = {txt("Mechanik - Strömung - Strömungswiderstand (Körper)")},
    .options = {{{"Fwl", {}, &variante_p_78_1},
                 {"cw", {}, &variante_p_78_2},
                 {"A", {}, &variante_p_78_3},
                 {"r", symbol_font, &variante_p_78_4},
                 {"v", {}, &variante_p_78_5}}},
};

// v = r² * p / (8 * eta * l); eta is always row 2.
const Variant variante_p_108_1{
    .id = "p_108_1",
    .result = mean_speed,
    .rows = {inner_radius, viscosity, pressure_difference, pipe_length},
    .formula = [](const Values& v) {
      // The two quotients r² / (8η) and p / l are formed separately, then multiplied. For example,
      // r = 0,01 m, η = 0,001 Pas, p = 800 Pa and l = 1 m give 0,0001 / 0,008 · 800 = 10 m/s.
      return (v[inner_radius] * v[inner_radius]) / (v[viscosity] * 8.0) * (v[pressure_difference] / v[pipe_length]);
    },
};
const Variant variante_p_108_2{
    .id = "p_108_2",
    .result = inner_radius,
    .rows = {mean_speed, viscosity, pipe_length, pressure_difference},
    .formula = [](const Values& v) {
      // r = √(8 · v · η · l / p). With the example above this gives √(8 · 10 · 0,001 · 1 / 800) =
      // 0,01 m.
      return std::sqrt((((v[mean_speed] * 8.0) * v[viscosity]) * v[pipe_length]) / v[pressure_difference]);
    },
};
const Variant variante_p_108_3{
    .id = "p_108_3",
    .result = pressure_difference,
    .rows = {mean_speed, viscosity, pipe_length, inner_radius},
    .formula = [](const Values& v) {
      // p = 8 · v · η · l / r². A zero radius divides by zero.
      return (((v[mean_speed] * 8.0) * v[viscosity]) * v[pipe_length]) / (v[inner_radius] * v[inner_radius]);
    },
};
const Variant variante_p_108_4{
    .id = "p_108_4",
    .result = pipe_length,
    .rows = {inner_radius, viscosity, pressure_difference, mean_speed},
    .formula = [](const Values& v) {
      // l = r² / (8η) · (p / v), the same shape as p_108_1 with v in place of l.
      return (v[inner_radius] * v[inner_radius]) / (v[viscosity] * 8.0) * (v[pressure_difference] / v[mean_speed]);
    },
};
// Four options. η is only ever an input.
QUINTOR_FAMILY(formel_p_108){
    .name = "p_108",
    .group = physik,
    .titles = {txt("Mechanik - Strömung - mittlere Strömungsgeschw.")},
    .options = {{{"v", {}, &variante_p_108_1},
                 {"r", {}, &variante_p_108_2},
                 {"p", {}, &variante_p_108_3},
                 {"l", {}, &variante_p_108_4}}},
};

}  // namespace formulas::pressure_flow
