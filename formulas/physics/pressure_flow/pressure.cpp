// Pressure, and the gravitational pressure of a weight, of a mass and of a liquid column.
#include "formulas/physics/pressure_flow/pressure_flow.h"

namespace formulas::pressure_flow {

using namespace wb;
using namespace quantities;

namespace {
// Force row local to this namespace, separate from the oscillations row of the same label.
constexpr Row force = in(txt("F - Kraft"), txt(" ( N )"));
// Plain pressure, the result of p_71. The gravitational families use gravitational_pressure
// instead.
constexpr Row pressure = in(txt("p - Druck"), txt(" ( Pa )"));
// Weight force, typed directly in p_72.
constexpr Row weight = in(txt("Fg - Gewichtskraft"), txt(" ( N )"));
// Height of the liquid column in p_74.
constexpr Row height = in(txt("h - Höhe"), txt(" ( m )"));
}  // namespace

// p = F / A
const Variant variante_p_71_1{
    .id = "p_71_1",
    .result = pressure,
    .rows = {force, area},
    .formula = [](const Values& v) { return v[force] / v[area]; },
};
// F = p · A.
const Variant variante_p_71_2{
    .id = "p_71_2",
    .result = force,
    .rows = {pressure, area},
    .formula = [](const Values& v) { return v[pressure] * v[area]; },
};
// A = F / p. A zero pressure divides by zero.
const Variant variante_p_71_3{
    .id = "p_71_3",
    .result = area,
    .rows = {force, pressure},
    .formula = [](const Values& v) { return v[force] / v[pressure]; },
};
// One option for each of p, F and A.
QUINTOR_FAMILY(formel_p_71){
    .name = "p_71",
    .group = physik,
    .titles = {txt("Mechanik - Druck")},
    .options = {{{"p", {}, &variante_p_71_1}, {"F", {}, &variante_p_71_2}, {"A", {}, &variante_p_71_3}}},
};

// p = Fg / A: the weight force is typed, not computed from a mass.
const Variant variante_p_72_1{
    .id = "p_72_1",
    .result = gravitational_pressure,
    .rows = {weight, area},
    .formula = [](const Values& v) { return v[weight] / v[area]; },
};
// Fg = p · A.
const Variant variante_p_72_2{
    .id = "p_72_2",
    .result = weight,
    .rows = {gravitational_pressure, area},
    .formula = [](const Values& v) { return v[gravitational_pressure] * v[area]; },
};
// A = Fg / p.
const Variant variante_p_72_3{
    .id = "p_72_3",
    .result = area,
    .rows = {weight, gravitational_pressure},
    .formula = [](const Values& v) { return v[weight] / v[gravitational_pressure]; },
};
// One option for each of p, Fg and A.
QUINTOR_FAMILY(formel_p_72){
    .name = "p_72",
    .group = physik,
    .titles = {txt("Mechanik - Druck - Schweredruck (Kraft)")},
    .options = {{{"p", {}, &variante_p_72_1}, {"Fg", {}, &variante_p_72_2}, {"A", {}, &variante_p_72_3}}},
};

// p = m * g / A with the standard g, shown read-only.
const Variant variante_p_73_1{
    .id = "p_73_1",
    .result = gravitational_pressure,
    .rows = {mass, g_row, area},
    .formula = [](const Values& v) { return (v[mass] * v[g_row]) / v[area]; },
};
// m = p · A / g, reading g through v[g_row], unlike the oscillation files, which read phys::g.
const Variant variante_p_73_2{
    .id = "p_73_2",
    .result = mass,
    .rows = {gravitational_pressure, area, g_row},
    .formula = [](const Values& v) { return (v[gravitational_pressure] * v[area]) / v[g_row]; },
};
// A = m · g / p. Taking g as 9,81, 10 kg at 981 Pa gives 0,1 m².
const Variant variante_p_73_3{
    .id = "p_73_3",
    .result = area,
    .rows = {mass, g_row, gravitational_pressure},
    .formula = [](const Values& v) { return (v[mass] * v[g_row]) / v[gravitational_pressure]; },
};
// g has no option because its row is read-only.
QUINTOR_FAMILY(formel_p_73){
    .name = "p_73",
    .group = physik,
    .titles = {txt("Mechanik - Druck - Schweredruck (Masse)")},
    .options = {{{"p", {}, &variante_p_73_1}, {"m", {}, &variante_p_73_2}, {"A", {}, &variante_p_73_3}}},
};

// p = rho * h * g; the g row stays row 3.
const Variant variante_p_74_1{
    .id = "p_74_1",
    .result = gravitational_pressure,
    .rows = {density, height, g_row},
    .formula = [](const Values& v) { return (v[density] * v[height]) * v[g_row]; },
};
// ρ = p / (h · g).
const Variant variante_p_74_2{
    .id = "p_74_2",
    .result = density,
    .rows = {gravitational_pressure, height, g_row},
    .formula = [](const Values& v) { return v[gravitational_pressure] / (v[height] * v[g_row]); },
};
// h = p / (ρ · g). Taking g as 9,81, 98100 Pa in a liquid of 1000 kg/m³ gives 10 m.
const Variant variante_p_74_3{
    .id = "p_74_3",
    .result = height,
    .rows = {gravitational_pressure, density, g_row},
    .formula = [](const Values& v) { return v[gravitational_pressure] / (v[density] * v[g_row]); },
};
// The ρ option passes symbol_font so its "r" shows as rho.
QUINTOR_FAMILY(formel_p_74){
    .name = "p_74",
    .group = physik,
    .titles = {txt("Mechanik - Druck - Schweredruck (Dichte)")},
    .options = {{{"p", {}, &variante_p_74_1}, {"r", symbol_font, &variante_p_74_2}, {"h", {}, &variante_p_74_3}}},
};

}  // namespace formulas::pressure_flow
