// Heat conduction through a solid conductor, its conduction resistance, and the heat flow.
#include "formulas/physics/heat_transfer/heat_transfer.h"

namespace formulas::heat_transfer {

using namespace wb;
using namespace quantities;

namespace {
// Resistance and heat flow are used only in this file; the other rows come from the shared
// quantities in heat_transfer.h.
constexpr Row resistance = in(txt("R - Leitwiderstand"), txt(" ( K/ W )"));
// "F" is Phi in the Symbol font.
constexpr Row heat_flow = in_symbol("F", txt(" - Wärmestrom"), txt(" ( W )"));

// λ · A · t · T, the numerator of the heat, and Q · l, that of the quantities it is solved for.
double conducted(const Values& v) { return ((v[conductivity] * v[area]) * v[time]) * v[temperature]; }
// Both helpers read a fixed set of rows, so any variant that calls them must list those rows:
// conducted needs λ, A, t and T, and heat_over_length needs Q and l.
double heat_over_length(const Values& v) { return v[heat] * v[conductor_length]; }
}  // namespace

// Q = λ · A · t · T / l
const Variant variante_p_133_1{
    .id = "p_133_1",
    .result = heat,
    .rows = {conductivity, area, time, temperature, conductor_length},
    .formula = [](const Values& v) { return conducted(v) / v[conductor_length]; },
};
// Solves Q = λ·A·t·T / l for A as Q·l divided by λ·t·T; Q = 1000 J, l = 0,1 m, λ = 50 W/(m·K), t =
// 10 s and T = 2 K give A = 100 / 1000 = 0,1 m².
const Variant variante_p_133_2{
    .id = "p_133_2",
    .result = area,
    .rows = {heat, conductor_length, conductivity, time, temperature},
    .formula = [](const Values& v) { return heat_over_length(v) / ((v[conductivity] * v[time]) * v[temperature]); },
};
// Same pattern, with t left out of the divisor.
const Variant variante_p_133_3{
    .id = "p_133_3",
    .result = time,
    .rows = {heat, conductor_length, conductivity, area, temperature},
    .formula = [](const Values& v) { return heat_over_length(v) / ((v[conductivity] * v[area]) * v[temperature]); },
};
// Same pattern with T sought: the numbers above give T = 100 / (50·0,1·10) = 2 K.
const Variant variante_p_133_4{
    .id = "p_133_4",
    .result = temperature,
    .rows = {heat, conductor_length, conductivity, area, time},
    .formula = [](const Values& v) { return heat_over_length(v) / ((v[conductivity] * v[area]) * v[time]); },
};
// l is the only unknown in the denominator, so conducted is reused and divided by Q; the example's
// λ·A·t·T = 100 gives l = 100 / 1000 = 0,1 m.
const Variant variante_p_133_5{
    .id = "p_133_5",
    .result = conductor_length,
    .rows = {conductivity, area, time, temperature, heat},
    .formula = [](const Values& v) { return conducted(v) / v[heat]; },
};
// Five options, one for each quantity of the law except λ, which has no option here.
QUINTOR_FAMILY(formel_p_133){
    .name = "p_133",
    .group = physik,
    .titles = {txt("Wärmelehre - Wärmeübertragung - Wärmeleitung")},
    .options = {{{"Q", {}, &variante_p_133_1},
                 {"A", {}, &variante_p_133_2},
                 {"t", {}, &variante_p_133_3},
                 {"T", {}, &variante_p_133_4},
                 {"l", {}, &variante_p_133_5}}},
};

// R = l / (λ · A)
const Variant variante_p_134_1{
    .id = "p_134_1",
    .result = resistance,
    .rows = {conductor_length, conductivity, area},
    .formula = [](const Values& v) { return v[conductor_length] / (v[conductivity] * v[area]); },
};
// l = R·λ·A; R = 0,02 K/W, λ = 50 W/(m·K) and A = 0,1 m² give l = 0,1 m.
const Variant variante_p_134_2{
    .id = "p_134_2",
    .result = conductor_length,
    .rows = {resistance, conductivity, area},
    .formula = [](const Values& v) { return (v[resistance] * v[conductivity]) * v[area]; },
};
// A = l / (λ·R), so λ·R must be nonzero.
const Variant variante_p_134_3{
    .id = "p_134_3",
    .result = area,
    .rows = {conductor_length, conductivity, resistance},
    .formula = [](const Values& v) { return v[conductor_length] / (v[conductivity] * v[resistance]); },
};
QUINTOR_FAMILY(formel_p_134){
    .name = "p_134",
    .group = physik,
    .titles = {txt("Wärmelehre - Wärmeübertragung - Leitwiderstand")},
    // "l" is the length here, in plain letters.
    .options = {{{"R", {}, &variante_p_134_1}, {"l", {}, &variante_p_134_2}, {"A", {}, &variante_p_134_3}}},
};

// Φ = Q / t
const Variant variante_p_135_1{
    .id = "p_135_1",
    .result = heat_flow,
    .rows = {heat, time},
    .formula = [](const Values& v) { return v[heat] / v[time]; },
};
// Φ·t gives Q back; 100 W over 10 s is 1000 J.
const Variant variante_p_135_2{
    .id = "p_135_2",
    .result = heat,
    .rows = {heat_flow, time},
    .formula = [](const Values& v) { return v[heat_flow] * v[time]; },
};
const Variant variante_p_135_3{
    .id = "p_135_3",
    .result = time,
    .rows = {heat, heat_flow},
    .formula = [](const Values& v) { return v[heat] / v[heat_flow]; },
};
// Only the Φ caption passes symbol_font from heat_transfer.h; Q and t use plain letters.
QUINTOR_FAMILY(formel_p_135){
    .name = "p_135",
    .group = physik,
    .titles = {txt("Wärmelehre - Wärmeübertragung - Wärmestrom")},
    .options = {{{"F", symbol_font, &variante_p_135_1}, {"Q", {}, &variante_p_135_2}, {"t", {}, &variante_p_135_3}}},
};

}  // namespace formulas::heat_transfer
