// Amount of substance from mass, from volume and from particle number.
#include "formulas/chemistry/chemistry.h"

namespace formulas::chemistry {

using namespace wb;
using namespace quantities;

namespace {
// Volume and molar volume are typed in m³ and m³/mol, so the quotient in c_3_1 comes out in mol
// without any scaling.
constexpr Row volume = in(txt("V - Volumen"), txt(" ( m³ )"));
constexpr Row molar_volume = in(txt("Vm - molares Volumen"), txt(" ( m³/ mol )"));
// A plain count, no unit.
constexpr Row particles = in(txt("N - Teilchenanzahl"));
// Unlike F in faraday.cpp, the Avogadro constant reaches the formulas through this fixed row:
// c_4_1 and c_4_2 read it as v[NA_row].
constexpr Row NA_row = fixed(constant_NA, txt(" ( 1/ mol )"));
}  // namespace

// n = m / M
const Variant variante_c_2_1{
    .id = "c_2_1",
    .result = amount,
    .rows = {mass, molar_mass},
    .formula = [](const Values& v) { return v[mass] / v[molar_mass]; },
};
// m = n · M, the first equation solved for the mass; e.g. 2 mol at 0.018 kg/mol give 0.036 kg.
const Variant variante_c_2_2{
    .id = "c_2_2",
    .result = mass,
    .rows = {amount, molar_mass},
    .formula = [](const Values& v) { return v[amount] * v[molar_mass]; },
};
const Variant variante_c_2_3{
    .id = "c_2_3",
    .result = molar_mass,
    .rows = {mass, amount},
    .formula = [](const Values& v) { return v[mass] / v[amount]; },
};
// Each option caption pairs with the variant that solves for that symbol, in the order n, m, M.
QUINTOR_FAMILY(formel_c_2){
    .name = "c_2",
    .group = chemie,
    .titles = {txt("Stöchiometrie - Stoffmenge (Masse)")},
    .options = {{{"n", {}, &variante_c_2_1}, {"m", {}, &variante_c_2_2}, {"M", {}, &variante_c_2_3}}},
};

// n = V / Vm, the molar volume typed
const Variant variante_c_3_1{
    .id = "c_3_1",
    .result = amount,
    .rows = {volume, molar_volume},
    .formula = [](const Values& v) { return v[volume] / v[molar_volume]; },
};
// V = n · Vm; e.g. 2 mol at 0.0224 m³/mol give 0.0448 m³.
const Variant variante_c_3_2{
    .id = "c_3_2",
    .result = volume,
    .rows = {amount, molar_volume},
    .formula = [](const Values& v) { return v[amount] * v[molar_volume]; },
};
const Variant variante_c_3_3{
    .id = "c_3_3",
    .result = molar_volume,
    .rows = {volume, amount},
    .formula = [](const Values& v) { return v[volume] / v[amount]; },
};
QUINTOR_FAMILY(formel_c_3){
    .name = "c_3",
    .group = chemie,
    .titles = {txt("Stöchiometrie - Stoffmenge (Volumen)")},
    .options = {{{"n", {}, &variante_c_3_1}, {"V", {}, &variante_c_3_2}, {"Vm", {}, &variante_c_3_3}}},
};

// n = N / NA with the Avogadro constant in row 2
const Variant variante_c_4_1{
    .id = "c_4_1",
    .result = amount,
    .rows = {particles, NA_row},
    .formula = [](const Values& v) { return v[particles] / v[NA_row]; },
};
// N = NA · n: 0.5 mol give about 3.011e23 particles.
const Variant variante_c_4_2{
    .id = "c_4_2",
    .result = particles,
    .rows = {amount, NA_row},
    .formula = [](const Values& v) { return v[NA_row] * v[amount]; },
};
// Only n and N can be sought; the constant row has no option of its own.
QUINTOR_FAMILY(formel_c_4){
    .name = "c_4",
    .group = chemie,
    .titles = {txt("Stöchiometrie - Stoffmenge (Teilchenzahl)")},
    .options = {{{"n", {}, &variante_c_4_1}, {"N", {}, &variante_c_4_2}}},
};

}  // namespace formulas::chemistry
