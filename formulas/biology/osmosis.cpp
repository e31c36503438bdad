// Osmosis: the suction force of a cell and the osmotic pressure of a solution.
#include "formulas/biology/biology.h"

namespace formulas::biology {

using namespace wb;

namespace {
// R is taken by position from the shared constant table; the static_assert stops the build if that
// entry's symbol is not R.
constexpr const PhysicalConstant& gas_constant = physical_constants[0];
static_assert(gas_constant.symbol == "R");

// The pascal suffix is shared by the three pressure rows.
constexpr auto pa = txt(" ( Pa )");
// The suction force's rows carry the pascal; its result rows show the name alone.
constexpr Row suction_force = in(txt("S - Saugkraft der Zelle"), pa);
constexpr Row osmotic_pressure = in(txt("O - osmotischer Druck"), pa);
constexpr Row wall_pressure = in(txt("W - Turgordruck od. Wanddruck"), pa);
constexpr Row concentration = in(txt("c - Konzentration"));
constexpr Row temperature = in(txt("T - absolute Temperatur"), txt(" ( K )"));
// The b_8 formulas use phys::R directly and never read v[gas_constant_row].
constexpr Row gas_constant_row = fixed(gas_constant, txt(" ( J/ K mol )"));

// Builds a result row with the same label and no unit, used when S, O or W is the result.
constexpr Row without_unit(const Row& r) { return result(r.label); }
}  // namespace

// S = O - W
const Variant variante_b_7_1{
    .id = "b_7_1",
    .result = without_unit(suction_force),
    .rows = {osmotic_pressure, wall_pressure},
    .formula = [](const Values& v) { return v[osmotic_pressure] - v[wall_pressure]; },
};
// O = S + W; S 300 and W 200 give 500, and b_7_1 gives back 500 - 200 = 300.
const Variant variante_b_7_2{
    .id = "b_7_2",
    .result = without_unit(osmotic_pressure),
    .rows = {suction_force, wall_pressure},
    .formula = [](const Values& v) { return v[suction_force] + v[wall_pressure]; },
};
// W = O - S = 500 - 300 = 200 with the same numbers.
const Variant variante_b_7_3{
    .id = "b_7_3",
    .result = without_unit(wall_pressure),
    .rows = {osmotic_pressure, suction_force},
    .formula = [](const Values& v) { return v[osmotic_pressure] - v[suction_force]; },
};
QUINTOR_FAMILY(formel_b_7){
    .name = "b_7",
    .group = biologie,
    .titles = {txt("Biochemie - Osmose - Saugkraft einer Zelle")},
    .options = {{{"S", {}, &variante_b_7_1}, {"O", {}, &variante_b_7_2}, {"W", {}, &variante_b_7_3}}},
};

// O = c * R * T; R is the table's double, not the text of its box.
const Variant variante_b_8_1{
    .id = "b_8_1",
    .result = osmotic_pressure,
    .rows = {concentration, gas_constant_row, temperature},
    .formula = [](const Values& v) { return (v[concentration] * phys::R) * v[temperature]; },
};
// c = O / (R·T), with the product of R and T taken first.
const Variant variante_b_8_2{
    .id = "b_8_2",
    .result = concentration,
    .rows = {osmotic_pressure, gas_constant_row, temperature},
    .formula = [](const Values& v) { return v[osmotic_pressure] / (phys::R * v[temperature]); },
};
// T = O / (R·c), the variant above with c and T swapped.
const Variant variante_b_8_3{
    .id = "b_8_3",
    .result = temperature,
    .rows = {osmotic_pressure, gas_constant_row, concentration},
    .formula = [](const Values& v) { return v[osmotic_pressure] / (phys::R * v[concentration]); },
};
// Each option solves O = c·R·T for one typed quantity; R itself is never a result.
QUINTOR_FAMILY(formel_b_8){
    .name = "b_8",
    .group = biologie,
    .titles = {txt("Biochemie - Osmose - osmotischer Druck")},
    .options = {{{"O", {}, &variante_b_8_1}, {"c", {}, &variante_b_8_2}, {"T", {}, &variante_b_8_3}}},
};

}  // namespace formulas::biology
