// Direct current: voltage as work per charge, current, Ohm's law, power and work.
#include "formulas/physics/electricity/electric_quantities.h"

namespace formulas::electricity {

using namespace wb;
using namespace quantities;

namespace {
// The voltage's work is given in joules, the electric work in watt-seconds.
constexpr Row mechanical_work = in(txt("W - mechanische Arbeit"), txt(" ( J )"));
// The result of p_148_1 and the dividend of its three rearrangements.
constexpr Row electric_work = in(txt("W - elektrische Arbeit"), txt(" ( Ws )"));
// Used only through PowerLaw, as the x of P = U · I.
constexpr Row power = in(txt("P - elektrische Leistung"), txt(" ( W )"));

using VoltageLaw = Quotient<voltage, mechanical_work, charge>;
using CurrentLaw = Quotient<current, charge, time>;
using OhmsLaw = Quotient<resistance, voltage, current>;
using PowerLaw = Product<power, voltage, current>;
}  // namespace

// U = W / Q
constexpr Variant variante_p_144_1 = VoltageLaw::solved_for_x("p_144_1");
// Quotient's solved_for_a reads voltage and charge: W = U · Q, so U = 6 V and Q = 2 C give 12 J.
constexpr Variant variante_p_144_2 = VoltageLaw::solved_for_a("p_144_2");
// solved_for_b reads W then U: Q = W / U, so 12 J over 6 V gives 2 C.
constexpr Variant variante_p_144_3 = VoltageLaw::solved_for_b("p_144_3");
QUINTOR_FAMILY(formel_p_144){
    .name = "p_144",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - Gleichstrom - elektrische Spannung")},
    .options = {{{"U", {}, &variante_p_144_1}, {"W", {}, &variante_p_144_2}, {"Q", {}, &variante_p_144_3}}},
};

// I = Q / t
constexpr Variant variante_p_145_1 = CurrentLaw::solved_for_x("p_145_1");
// Q = I · t: 2 A for 5 s gives 10 C.
constexpr Variant variante_p_145_2 = CurrentLaw::solved_for_a("p_145_2");
// t = Q / I: 10 C at 2 A gives 5 s.
constexpr Variant variante_p_145_3 = CurrentLaw::solved_for_b("p_145_3");
QUINTOR_FAMILY(formel_p_145){
    .name = "p_145",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - Gleichstrom - elektrische Stromstärke")},
    .options = {{{"I", {}, &variante_p_145_1}, {"Q", {}, &variante_p_145_2}, {"t", {}, &variante_p_145_3}}},
};

// R = U / I
constexpr Variant variante_p_146_1 = OhmsLaw::solved_for_x("p_146_1");
// U = R · I: 6 Ohm and 2 A give 12 V.
constexpr Variant variante_p_146_2 = OhmsLaw::solved_for_a("p_146_2");
// I = U / R, rows read as U then R: 12 V over 6 Ohm gives 2 A.
constexpr Variant variante_p_146_3 = OhmsLaw::solved_for_b("p_146_3");
QUINTOR_FAMILY(formel_p_146){
    .name = "p_146",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - Gleichstrom - elektrischer Widerstand")},
    .options = {{{"R", {}, &variante_p_146_1}, {"U", {}, &variante_p_146_2}, {"I", {}, &variante_p_146_3}}},
};

// P = U * I
constexpr Variant variante_p_147_1 = PowerLaw::solved_for_x("p_147_1");
// Product's solved_for_a divides instead of multiplying: U = P / I, so 24 W at 2 A gives 12 V.
constexpr Variant variante_p_147_2 = PowerLaw::solved_for_a("p_147_2");
// Product's solved_for_b reads x then a, P before U, unlike the quotient form: I = P / U, 24 / 12
// gives 2 A.
constexpr Variant variante_p_147_3 = PowerLaw::solved_for_b("p_147_3");
QUINTOR_FAMILY(formel_p_147){
    .name = "p_147",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - Gleichstrom - elektrische Leistung")},
    .options = {{{"P", {}, &variante_p_147_1}, {"U", {}, &variante_p_147_2}, {"I", {}, &variante_p_147_3}}},
};

// W = U * I * t; the divisor of each rearrangement is the product of the other two rows.
constexpr Variant variante_p_148_1{
    .id = "p_148_1",
    .result = electric_work,
    .rows = {voltage, current, time},
    .formula = [](const Values& v) { return (v[voltage] * v[current]) * v[time]; },
};
// U = W / (I · t): W = 1440 Ws, I = 2 A and t = 60 s give 1440 / 120 = 12 V, undoing p_148_1 (12 ·
// 2 · 60).
constexpr Variant variante_p_148_2{
    .id = "p_148_2",
    .result = voltage,
    .rows = {electric_work, current, time},
    .formula = [](const Values& v) { return v[electric_work] / (v[current] * v[time]); },
};
// I = W / (U · t): 1440 / (12 · 60) gives 2 A.
constexpr Variant variante_p_148_3{
    .id = "p_148_3",
    .result = current,
    .rows = {electric_work, voltage, time},
    .formula = [](const Values& v) { return v[electric_work] / (v[voltage] * v[time]); },
};
// t = W / (U · I): 1440 / 24 gives 60 s.
constexpr Variant variante_p_148_4{
    .id = "p_148_4",
    .result = time,
    .rows = {electric_work, voltage, current},
    .formula = [](const Values& v) { return v[electric_work] / (v[voltage] * v[current]); },
};
// The only four-option family in this file; work relates four rows, so it is written out instead
// of using the three-row Quotient or Product.
QUINTOR_FAMILY(formel_p_148){
    .name = "p_148",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - Gleichstrom - elektrische Arbeit")},
    .options = {{{"W", {}, &variante_p_148_1},
                 {"U", {}, &variante_p_148_2},
                 {"I", {}, &variante_p_148_3},
                 {"t", {}, &variante_p_148_4}}},
};

}  // namespace formulas::electricity
