// Hydraulic and pneumatic systems, and the continuity equation. Each opens on its equation.
#include "formulas/physics/pressure_flow/pressure_flow.h"

namespace formulas::pressure_flow {

using namespace wb;

namespace {
// Force on piston 1. Together with piston_area_1 it sets the pressure shared with piston 2.
constexpr Row piston_force_1 = in(txt("F1 - Kraft am Kolben 1"), txt(" ( N )"));
constexpr Row piston_force_2 = in(txt("F2 - Kraft am Kolben 2"), txt(" ( N )"));
// Piston areas, labelled apart from the continuity areas further down.
constexpr Row piston_area_1 = in(txt("A1 - Fläche des Kolben 1"), txt(" ( m² )"));
constexpr Row piston_area_2 = in(txt("A2 - Fläche des Kolben 2"), txt(" ( m² )"));

// Cross-sections for the continuity equation.
constexpr Row area_1 = in(txt("A1 - Fläche 1"), txt(" ( m² )"));
constexpr Row area_2 = in(txt("A2 - Fläche 2"), txt(" ( m² )"));
// Flow speeds at the two cross-sections.
constexpr Row speed_1 = in(txt("v1 - Geschwindigkeit der Strömung 1"), txt(" ( m/ s )"));
constexpr Row speed_2 = in(txt("v2 - Geschwindigkeit der Strömung 2"), txt(" ( m/ s )"));

}  // namespace

// F1 / A1 = F2 / A2
const Variant variante_p_75_1{.id = "p_75_1"};
// F1 = F2 · A1 / A2. For example, F2 = 1000 N, A1 = 0,01 m² and A2 = 0,5 m² give 20 N.
const Variant variante_p_75_2{
    .id = "p_75_2",
    .result = piston_force_1,
    .rows = {piston_force_2, piston_area_1, piston_area_2},
    .formula = [](const Values& v) { return (v[piston_force_2] * v[piston_area_1]) / v[piston_area_2]; },
};
// A1 = F1 · A2 / F2. A zero F2 divides by zero.
const Variant variante_p_75_3{
    .id = "p_75_3",
    .result = piston_area_1,
    .rows = {piston_force_1, piston_area_2, piston_force_2},
    .formula = [](const Values& v) { return (v[piston_force_1] * v[piston_area_2]) / v[piston_force_2]; },
};
// The option with the empty caption leads to the id-only variant p_75_1, so only F1 and A1 carry
// formulas.
QUINTOR_FAMILY(formel_p_75){
    .name = "p_75",
    .group = physik,
    .titles = {txt("Mechanik - Druck - hydrau. und pneum. Anlagen")},
    .options = {{{"", {}, &variante_p_75_1}, {"F1", {}, &variante_p_75_2}, {"A1", {}, &variante_p_75_3}}},
};

// A1 * v1 = A2 * v2
const Variant variante_p_76_1{.id = "p_76_1"};
// A1 = A2 · v2 / v1. For example, A2 = 0,02 m², v2 = 3 m/s and v1 = 1,5 m/s give 0,04 m².
const Variant variante_p_76_2{
    .id = "p_76_2",
    .result = area_1,
    .rows = {area_2, speed_2, speed_1},
    .formula = [](const Values& v) { return (v[area_2] * v[speed_2]) / v[speed_1]; },
};
// v1 = A2 · v2 / A1. A zero A1 divides by zero.
const Variant variante_p_76_3{
    .id = "p_76_3",
    .result = speed_1,
    .rows = {area_2, speed_2, area_1},
    .formula = [](const Values& v) { return (v[area_2] * v[speed_2]) / v[area_1]; },
};
// As in p_75, the empty caption leads to the id-only variant, and only A1 and v1 are solved for.
QUINTOR_FAMILY(formel_p_76){
    .name = "p_76",
    .group = physik,
    .titles = {txt("Mechanik - Strömung - Kontinuitätsgleichung")},
    .options = {{{"", {}, &variante_p_76_1}, {"A1", {}, &variante_p_76_2}, {"v1", {}, &variante_p_76_3}}},
};

}  // namespace formulas::pressure_flow
