// Magnetic voltage along a path, and the magnetic resistance from voltage and flux and from
// the path's length and cross-section.
#include "formulas/physics/capacitors_magnetism/magnetic_rows.h"

namespace formulas::magnetism {

using namespace wb;
using namespace quantities;

namespace {
// Local row for the path s, separate from the quantities::length that p_167 reads.
constexpr Row path = in(txt("s - Weg"), txt(" ( m )"));

// l / (mu0 · mur · X), with Rm or A as X.
double over_permeance(const Values& v, const Row& factor) {
  // Shared by p_167_1 (factor A, giving Rm) and p_167_3 (factor Rm, giving A), since each is l
  // over mu0 · mur times the other.
  return v[length] / ((phys::mu_0 * v[permeability]) * v[factor]);
}
}  // namespace

// V = H · s
const Variant variante_p_165_1{
    .id = "p_165_1",
    .result = magnetic_voltage,
    .rows = {field_strength, path},
    .formula = [](const Values& v) { return v[field_strength] * v[path]; },
};
// H = V / s: V = 100 A and s = 0.5 m give 200 A/m, undoing p_165_1 (200 · 0.5 = 100).
const Variant variante_p_165_2{
    .id = "p_165_2",
    .result = field_strength,
    .rows = {magnetic_voltage, path},
    .formula = [](const Values& v) { return v[magnetic_voltage] / v[path]; },
};
// s = V / H: 100 / 200 gives 0.5 m.
const Variant variante_p_165_3{
    .id = "p_165_3",
    .result = path,
    .rows = {magnetic_voltage, field_strength},
    .formula = [](const Values& v) { return v[magnetic_voltage] / v[field_strength]; },
};
QUINTOR_FAMILY(formel_p_165){
    .name = "p_165",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - magnet. Feld - magnetische Spannung")},
    .options = {{{"V", {}, &variante_p_165_1}, {"H", {}, &variante_p_165_2}, {"s", {}, &variante_p_165_3}}},
};

// Rm = V / Φ
const Variant variante_p_166_1{
    .id = "p_166_1",
    .result = reluctance,
    .rows = {magnetic_voltage, flux},
    .formula = [](const Values& v) { return v[magnetic_voltage] / v[flux]; },
};
// V = Rm · Φ: Rm = 5e5 1/H and Φ = 2e-4 Wb give 100 A, undoing p_166_1 (100 / 2e-4 = 5e5).
const Variant variante_p_166_2{
    .id = "p_166_2",
    .result = magnetic_voltage,
    .rows = {reluctance, flux},
    .formula = [](const Values& v) { return v[reluctance] * v[flux]; },
};
// Φ = V / Rm: 100 / 5e5 gives 2e-4 Wb.
const Variant variante_p_166_3{
    .id = "p_166_3",
    .result = flux,
    .rows = {magnetic_voltage, reluctance},
    .formula = [](const Values& v) { return v[magnetic_voltage] / v[reluctance]; },
};
// The Φ option passes symbol_font so its label "F" shows as capital phi, matching the flux row's
// own label.
QUINTOR_FAMILY(formel_p_166){
    .name = "p_166",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - magnet. Feld - Widerstand(Spannung)")},
    .options = {{{"Rm", {}, &variante_p_166_1}, {"V", {}, &variante_p_166_2}, {"F", symbol_font, &variante_p_166_3}}},
};

// Rm = l / (mu0 · mur · A)
const Variant variante_p_167_1{
    .id = "p_167_1",
    .result = reluctance,
    .rows = {length, mu_0_row, permeability, area},
    .formula = [](const Values& v) { return over_permeance(v, area); },
};
// l = Rm · mu0 · mur · A, multiplied left to right without over_permeance, because l is that
// helper's numerator.
const Variant variante_p_167_2{
    .id = "p_167_2",
    .result = length,
    .rows = {reluctance, mu_0_row, permeability, area},
    .formula = [](const Values& v) { return ((v[reluctance] * phys::mu_0) * v[permeability]) * v[area]; },
};
// A = l / (mu0 · mur · Rm), through over_permeance with Rm as the factor.
const Variant variante_p_167_3{
    .id = "p_167_3",
    .result = area,
    .rows = {length, mu_0_row, permeability, reluctance},
    .formula = [](const Values& v) { return over_permeance(v, reluctance); },
};
QUINTOR_FAMILY(formel_p_167){
    .name = "p_167",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - magnet. Feld - Widerstand (Länge)")},
    .options = {{{"Rm", {}, &variante_p_167_1}, {"l", {}, &variante_p_167_2}, {"A", {}, &variante_p_167_3}}},
};

}  // namespace formulas::magnetism
