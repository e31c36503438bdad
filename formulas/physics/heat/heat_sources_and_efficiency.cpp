// The power of a heat source and the thermal efficiency.
#include "formulas/physics/heat/heat_rows.h"

namespace formulas::heat {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row heat_source_power = in(txt("Pht - Leistung von Wärmequellen"), txt(" ( W )"));
constexpr Row time = in(txt("t - Zeit"), txt(" ( s )"));
constexpr Row supplied_heat = in(txt("Qzu - zugeführte (aufgewandte) Wärme"), txt(" ( J )"));
// "h" is eta in the Symbol font; a plain ratio, 35 % is 0,35.
constexpr Row efficiency = in_symbol("h", txt(" - Thermischer Wirkungsgrad"));
}  // namespace

// Pht = Qab / t
const Variant variante_p_121_1{
    .id = "p_121_1",
    .result = heat_source_power,
    .rows = {usable_heat, time},
    .formula = [](const Values& v) { return v[usable_heat] / v[time]; },
};
// Inverse of Pht = Qab / t: 500 W for 60 s gives Qab = 30000 J.
const Variant variante_p_121_2{
    .id = "p_121_2",
    .result = usable_heat,
    .rows = {heat_source_power, time},
    .formula = [](const Values& v) { return v[heat_source_power] * v[time]; },
};
// t = Qab / Pht, so Pht must be nonzero; 30000 J at 500 W gives 60 s.
const Variant variante_p_121_3{
    .id = "p_121_3",
    .result = time,
    .rows = {usable_heat, heat_source_power},
    .formula = [](const Values& v) { return v[usable_heat] / v[heat_source_power]; },
};
QUINTOR_FAMILY(formel_p_121){
    .name = "p_121",
    .group = physik,
    .titles = {txt("Wärmelehre - Leistung von Wärmequellen")},
    .options = {{{"Pht", {}, &variante_p_121_1}, {"Qab", {}, &variante_p_121_2}, {"t", {}, &variante_p_121_3}}},
};

// η = Qab / Qzu
const Variant variante_p_122_1{
    .id = "p_122_1",
    .result = efficiency,
    .rows = {usable_heat, supplied_heat},
    .formula = [](const Values& v) { return v[usable_heat] / v[supplied_heat]; },
};
// η is entered as a ratio, not in per cent, so η = 0,35 and Qzu = 1000 J give Qab = 350 J;
// entering 35 instead would give 35000 J.
const Variant variante_p_122_2{
    .id = "p_122_2",
    .result = usable_heat,
    .rows = {efficiency, supplied_heat},
    .formula = [](const Values& v) { return v[efficiency] * v[supplied_heat]; },
};
// Qzu = Qab / η, e.g. 350 J / 0,35 = 1000 J; an η of zero leaves the divisor zero.
const Variant variante_p_122_3{
    .id = "p_122_3",
    .result = supplied_heat,
    .rows = {usable_heat, efficiency},
    .formula = [](const Values& v) { return v[usable_heat] / v[efficiency]; },
};
// The η option passes its font text inline rather than through a named constant; it is the same
// string that symbol_font holds in the other files.
QUINTOR_FAMILY(formel_p_122){
    .name = "p_122",
    .group = physik,
    .titles = {txt("Wärmelehre - thermischer Wirkungsgrad")},
    .options = {{{"h", "8.Symbol.CharSet=2", &variante_p_122_1},
                 {"Qab", {}, &variante_p_122_2},
                 {"Qzu", {}, &variante_p_122_3}}},
};

}  // namespace formulas::heat
