// Volume work and enthalpy: from the internal energy, pressure and volume, and from the heat
// capacity, mass and temperature of a gas.
#include "catalogue/catalogue.h"
#include "formulas/physics/forces/forces.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::heat {

using namespace wb;
using forces::quantities::mass;

namespace {
// All seven rows are defined locally and heat_rows.h is not included; internal_energy and
// temperature repeat captions of rows there, and heat_capacity here is the gas's cp in J/(kg·K),
// not a body's Cth in J/K.
constexpr Row work = in(txt("W - Volumenarbeit"), txt(" ( J )"));
constexpr Row pressure = in(txt("p - Druck"), txt(" ( Pa )"));
constexpr Row volume = in(txt("V - Volumen"), txt(" ( m³ )"));
constexpr Row internal_energy = in(txt("U - innere Energie"), txt(" ( J )"));
constexpr Row enthalpy = in(txt("H - Enthalpie (Wärmeinhalt)"), txt(" ( J )"));
constexpr Row heat_capacity = in(txt("cp - Wärmekapazität d.Gases (Druck konst.)"), txt(" ( J/ kg*K )"));
constexpr Row temperature = in(txt("T - Temperatur"), txt(" ( K )"));

// The difference H - U that pressure and volume share.
double enthalpy_gain(const Values& v) { return v[enthalpy] - v[internal_energy]; }
}  // namespace

// W = -p · V
const Variant variante_p_126_1{
    .id = "p_126_1",
    .result = work,
    .rows = {pressure, volume},
    .formula = [](const Values& v) { return (-v[pressure]) * v[volume]; },
};
// The sign carries into each solved form: with W = -p·V, p = -W / V, so W = -200 J and V = 0,002
// m³ give p = 100000 Pa.
const Variant variante_p_126_2{
    .id = "p_126_2",
    .result = pressure,
    .rows = {work, volume},
    .formula = [](const Values& v) { return (-v[work]) / v[volume]; },
};
// V = -(W / p): the quotient is negated after dividing, which yields the same value as negating W
// first.
const Variant variante_p_126_3{
    .id = "p_126_3",
    .result = volume,
    .rows = {work, pressure},
    .formula = [](const Values& v) { return -(v[work] / v[pressure]); },
};
QUINTOR_FAMILY(formel_p_126){
    .name = "p_126",
    .group = physik,
    .titles = {txt("Wärmelehre - Thermodynamik - Volumenarbeit")},
    .options = {{{"W", {}, &variante_p_126_1}, {"p", {}, &variante_p_126_2}, {"V", {}, &variante_p_126_3}}},
};

// H = U + p · V
const Variant variante_p_127_1{
    .id = "p_127_1",
    .result = enthalpy,
    .rows = {internal_energy, pressure, volume},
    .formula = [](const Values& v) { return (v[pressure] * v[volume]) + v[internal_energy]; },
};
// With H = 1500 J, p = 100000 Pa and V = 0,005 m³, p·V is 500 J and U = 1000 J.
const Variant variante_p_127_2{
    .id = "p_127_2",
    .result = internal_energy,
    .rows = {enthalpy, pressure, volume},
    .formula = [](const Values& v) { return v[enthalpy] - (v[pressure] * v[volume]); },
};
// The p and V forms both divide the shared difference H - U by the other factor; H = 1500 J, U =
// 1000 J and V = 0,005 m³ give p = 100000 Pa.
const Variant variante_p_127_3{
    .id = "p_127_3",
    .result = pressure,
    .rows = {enthalpy, internal_energy, volume},
    .formula = [](const Values& v) { return enthalpy_gain(v) / v[volume]; },
};
// Here the divisor is p, so p must be nonzero.
const Variant variante_p_127_4{
    .id = "p_127_4",
    .result = volume,
    .rows = {enthalpy, internal_energy, pressure},
    .formula = [](const Values& v) { return enthalpy_gain(v) / v[pressure]; },
};
QUINTOR_FAMILY(formel_p_127){
    .name = "p_127",
    .group = physik,
    .titles = {txt("Wärmelehre - Thermodynamik - Enthalpie (Volumen)")},
    .options = {{{"H", {}, &variante_p_127_1},
                 {"U", {}, &variante_p_127_2},
                 {"p", {}, &variante_p_127_3},
                 {"V", {}, &variante_p_127_4}}},
};

// H = cp · m · T
const Variant variante_p_128_1{
    .id = "p_128_1",
    .result = enthalpy,
    .rows = {heat_capacity, mass, temperature},
    .formula = [](const Values& v) { return (v[heat_capacity] * v[mass]) * v[temperature]; },
};
// Solves H = cp·m·T for m by dividing by cp·T, which is formed first; T is in kelvin, so 0 K
// leaves the divisor zero.
const Variant variante_p_128_2{
    .id = "p_128_2",
    .result = mass,
    .rows = {enthalpy, heat_capacity, temperature},
    .formula = [](const Values& v) { return v[enthalpy] / (v[heat_capacity] * v[temperature]); },
};
// Same for T with the divisor cp·m: H = 2000 J, cp = 1000 J/(kg·K) and m = 0,01 kg give T = 200 K.
const Variant variante_p_128_3{
    .id = "p_128_3",
    .result = temperature,
    .rows = {enthalpy, heat_capacity, mass},
    .formula = [](const Values& v) { return v[enthalpy] / (v[heat_capacity] * v[mass]); },
};
QUINTOR_FAMILY(formel_p_128){
    .name = "p_128",
    .group = physik,
    .titles = {txt("Wärmelehre - Thermodynamik - Enthalpie (Temperatur)")},
    .options = {{{"H", {}, &variante_p_128_1}, {"m", {}, &variante_p_128_2}, {"T", {}, &variante_p_128_3}}},
};

}  // namespace formulas::heat
