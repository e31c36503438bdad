// The heat capacity of a body from its mass, and the heat of combustion of a fuel by mass and
// of a gas by volume.
#include "formulas/physics/heat/heat_rows.h"

namespace formulas::heat {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row heating_value_mass = in(txt("H - Heizwert"), txt(" ( J/ kg )"));
constexpr Row heating_value_volume = in(txt("H - Heizwert"), txt(" ( J/ m³ )"));
constexpr Row normal_volume = in(txt("Vn - Volumen im Normalzustand"), txt(" ( m³ )"));
}  // namespace

// Cth = c · m
const Variant variante_p_118_1{
    .id = "p_118_1",
    .result = heat_capacity,
    .rows = {specific_heat, mass},
    .formula = [](const Values& v) { return v[specific_heat] * v[mass]; },
};
const Variant variante_p_118_2{
    .id = "p_118_2",
    .result = mass,
    .rows = {heat_capacity, specific_heat},
    .formula = [](const Values& v) { return v[heat_capacity] / v[specific_heat]; },
};
// "Cht" is the list's own caption for Cth.
QUINTOR_FAMILY(formel_p_118){
    .name = "p_118",
    .group = physik,
    .titles = {txt("Wärmelehre - Wärmekapazität (Masse)")},
    .options = {{{"Cht", {}, &variante_p_118_1}, {"m", {}, &variante_p_118_2}}},
};

// Q = H · m
const Variant variante_p_119_1{
    .id = "p_119_1",
    .result = heat_quantity,
    .rows = {heating_value_mass, mass},
    .formula = [](const Values& v) { return v[heating_value_mass] * v[mass]; },
};
const Variant variante_p_119_2{
    .id = "p_119_2",
    .result = mass,
    .rows = {heat_quantity, heating_value_mass},
    .formula = [](const Values& v) { return v[heat_quantity] / v[heating_value_mass]; },
};
QUINTOR_FAMILY(formel_p_119){
    .name = "p_119",
    .group = physik,
    .titles = {txt("Wärmelehre - Verbrennungswärme (Masse)")},
    .options = {{{"Q", {}, &variante_p_119_1}, {"m", {}, &variante_p_119_2}}},
};

// Q = H · Vn
const Variant variante_p_120_1{
    .id = "p_120_1",
    .result = heat_quantity,
    .rows = {heating_value_volume, normal_volume},
    .formula = [](const Values& v) { return v[heating_value_volume] * v[normal_volume]; },
};
const Variant variante_p_120_2{
    .id = "p_120_2",
    .result = normal_volume,
    .rows = {heat_quantity, heating_value_volume},
    .formula = [](const Values& v) { return v[heat_quantity] / v[heating_value_volume]; },
};
QUINTOR_FAMILY(formel_p_120){
    .name = "p_120",
    .group = physik,
    .titles = {txt("Wärmelehre - Verbrennungswärme (Volumen)")},
    .options = {{{"Q", {}, &variante_p_120_1}, {"Vn", {}, &variante_p_120_2}}},
};

}  // namespace formulas::heat
