// The effective and the peak value of a sinusoidal voltage, and the apparent power.
#include <cmath>

#include "formulas/physics/ac_circuits/ac_rows.h"

namespace formulas::ac_circuits {

using namespace wb;
using namespace quantities;

namespace {
// Local to this file, unlike effective_voltage and effective_current from ac_rows.h; it is the
// input of p_171_1 and the result of p_171_2.
constexpr Row peak_voltage = in(txt("û - Spannung Scheitelwert"), txt(" ( V )"));
// The catalogue's watt suffix, not volt-ampere.
constexpr Row apparent_power = in(txt("S - Scheinleistung"), txt(" ( W )"));
}  // namespace

// U = û / √2
const Variant variante_p_171_1{
    .id = "p_171_1",
    .result = effective_voltage,
    .rows = {peak_voltage},
    .formula = [](const Values& v) { return v[peak_voltage] / std::sqrt(2.0); },
};
// Inverse of p_171_1, multiplying by the same std::sqrt(2.0) instead of dividing: U = 230 V gives
// û ≈ 1.41421 · 230 ≈ 325.27 V.
const Variant variante_p_171_2{
    .id = "p_171_2",
    .result = peak_voltage,
    .rows = {effective_voltage},
    .formula = [](const Values& v) { return std::sqrt(2.0) * v[effective_voltage]; },
};
// Two options, each label naming its variant's result row.
QUINTOR_FAMILY(formel_p_171){
    .name = "p_171",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - Wechselstrom - elektrische Spannung")},
    .options = {{{"U", {}, &variante_p_171_1}, {"û", {}, &variante_p_171_2}}},
};

// S = U · I
const Variant variante_p_172_1{
    .id = "p_172_1",
    .result = apparent_power,
    .rows = {effective_voltage, effective_current},
    .formula = [](const Values& v) { return v[effective_voltage] * v[effective_current]; },
};
// U = S / I, reading the same row definitions as p_172_1: S = 460 and I = 2 give U = 230.
const Variant variante_p_172_2{
    .id = "p_172_2",
    .result = effective_voltage,
    .rows = {apparent_power, effective_current},
    .formula = [](const Values& v) { return v[apparent_power] / v[effective_current]; },
};
// I = S / U, p_172_2 with the divisor swapped: S = 460 and U = 230 give I = 2.
const Variant variante_p_172_3{
    .id = "p_172_3",
    .result = effective_current,
    .rows = {apparent_power, effective_voltage},
    .formula = [](const Values& v) { return v[apparent_power] / v[effective_voltage]; },
};
QUINTOR_FAMILY(formel_p_172){
    .name = "p_172",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - Wechselstrom - Scheinleistung")},
    .options = {{{"S", {}, &variante_p_172_1}, {"U", {}, &variante_p_172_2}, {"I", {}, &variante_p_172_3}}},
};

}  // namespace formulas::ac_circuits
