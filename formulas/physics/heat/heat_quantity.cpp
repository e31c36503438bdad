// Heat taken up or given off at a temperature change, and the heat capacity of a body.
#include "formulas/physics/heat/heat_rows.h"

namespace formulas::heat {

using namespace wb;
using namespace quantities;

namespace {
// The font text handed to the "J" options of both families below, so that caption is drawn in the
// same font as the temperature_change row's symbol; the string is passed on as it stands.
constexpr auto symbol_font = "8.Symbol.CharSet=2";
}  // namespace

// Q = c · m · ϑ
const Variant variante_p_116_1{
    .id = "p_116_1",
    .result = heat_quantity,
    .rows = {specific_heat, mass, temperature_change},
    .formula = [](const Values& v) { return (v[specific_heat] * v[mass]) * v[temperature_change]; },
};
// Solves Q = c·m·ϑ for m by forming c·ϑ first, so Q = 8400 J, c = 4200 J/(kg·K) and ϑ = 2 K give a
// divisor of 8400 and m = 1 kg; c·ϑ must not be zero.
const Variant variante_p_116_2{
    .id = "p_116_2",
    .result = mass,
    .rows = {heat_quantity, specific_heat, temperature_change},
    .formula = [](const Values& v) { return v[heat_quantity] / (v[specific_heat] * v[temperature_change]); },
};
// Same law solved for ϑ, dividing Q by the product c·m.
const Variant variante_p_116_3{
    .id = "p_116_3",
    .result = temperature_change,
    .rows = {heat_quantity, specific_heat, mass},
    .formula = [](const Values& v) { return v[heat_quantity] / (v[specific_heat] * v[mass]); },
};
QUINTOR_FAMILY(formel_p_116){
    .name = "p_116",
    .group = physik,
    .titles = {txt("Wärmelehre - Wärmemänge")},
    .options = {{{"Q", {}, &variante_p_116_1}, {"m", {}, &variante_p_116_2}, {"J", symbol_font, &variante_p_116_3}}},
};

// Cth = Q / ϑ
const Variant variante_p_117_1{
    .id = "p_117_1",
    .result = heat_capacity,
    .rows = {heat_quantity, temperature_change},
    .formula = [](const Values& v) { return v[heat_quantity] / v[temperature_change]; },
};
const Variant variante_p_117_2{
    .id = "p_117_2",
    .result = heat_quantity,
    .rows = {heat_capacity, temperature_change},
    .formula = [](const Values& v) { return v[heat_capacity] * v[temperature_change]; },
};
const Variant variante_p_117_3{
    .id = "p_117_3",
    .result = temperature_change,
    .rows = {heat_quantity, heat_capacity},
    .formula = [](const Values& v) { return v[heat_quantity] / v[heat_capacity]; },
};
// Each option pairs a caption with a font field and the variant that solves for it; only the "J"
// captions get symbol_font, and the plain letters pass {}.
QUINTOR_FAMILY(formel_p_117){
    .name = "p_117",
    .group = physik,
    .titles = {txt("Wärmelehre - Wärmekapazität (Temperatur)")},
    .options = {{{"Cth", {}, &variante_p_117_1}, {"Q", {}, &variante_p_117_2}, {"J", symbol_font, &variante_p_117_3}}},
};

}  // namespace formulas::heat
