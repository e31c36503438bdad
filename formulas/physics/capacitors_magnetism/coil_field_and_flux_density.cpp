// The field strength inside a long coil, and the flux density from the field strength.
#include "formulas/physics/capacitors_magnetism/magnetic_rows.h"

namespace formulas::magnetism {

using namespace wb;
using namespace quantities;

namespace {
// Kept local instead of quantities::length, so this family shows its own coil label; p_162_1 to
// p_162_3 read it and p_162_4 yields it.
constexpr Row coil_length = in(txt("l - Länge der Spule"), txt(" ( m )"));
}  // namespace

// H = N · I / l
const Variant variante_p_162_1{
    .id = "p_162_1",
    .result = field_strength,
    .rows = {turns, current, coil_length},
    .formula = [](const Values& v) { return (v[turns] * v[current]) / v[coil_length]; },
};
const Variant variante_p_162_2{
    .id = "p_162_2",
    .result = turns,
    .rows = {field_strength, coil_length, current},
    .formula = [](const Values& v) { return (v[field_strength] * v[coil_length]) / v[current]; },
};
// I = H · l / N, the same product as p_162_2 over N instead of I: 400 · 0.5 / 100 gives 2 A.
const Variant variante_p_162_3{
    .id = "p_162_3",
    .result = current,
    .rows = {field_strength, turns, coil_length},
    .formula = [](const Values& v) { return (v[field_strength] * v[coil_length]) / v[turns]; },
};
// l = N · I / H, the numerator of p_162_1 over H: 100 · 2 / 400 gives 0.5 m.
const Variant variante_p_162_4{
    .id = "p_162_4",
    .result = coil_length,
    .rows = {turns, current, field_strength},
    .formula = [](const Values& v) { return (v[turns] * v[current]) / v[field_strength]; },
};
QUINTOR_FAMILY(formel_p_162){
    .name = "p_162",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - magnet. Feld - Feldstärke (Spule)")},
    .options = {{{"H", {}, &variante_p_162_1},
                 {"N", {}, &variante_p_162_2},
                 {"I", {}, &variante_p_162_3},
                 {"l", {}, &variante_p_162_4}}},
};

// B = mu0 · mur · H
const Variant variante_p_163_1{
    .id = "p_163_1",
    .result = flux_density,
    .rows = {mu_0_row, permeability, field_strength},
    .formula = [](const Values& v) { return (phys::mu_0 * v[permeability]) * v[field_strength]; },
};
// H = B / (mu0 · mur); mu_0_row is only displayed, and the formula takes phys::mu_0 itself, as
// p_163_1 does.
const Variant variante_p_163_2{
    .id = "p_163_2",
    .result = field_strength,
    .rows = {flux_density, mu_0_row, permeability},
    .formula = [](const Values& v) { return v[flux_density] / (phys::mu_0 * v[permeability]); },
};
QUINTOR_FAMILY(formel_p_163){
    .name = "p_163",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - magnet. Feld - magnetische Flußdichte")},
    .options = {{{"B", {}, &variante_p_163_1}, {"H", {}, &variante_p_163_2}}},
};

}  // namespace formulas::magnetism
