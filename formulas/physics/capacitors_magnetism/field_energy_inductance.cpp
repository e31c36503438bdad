// The energy in the magnetic field of a coil, and the inductance of a long coil.
#include <cmath>

#include "formulas/physics/capacitors_magnetism/magnetic_rows.h"

namespace formulas::magnetism {

using namespace wb;
using namespace quantities;

namespace {
// In watt-seconds, the result of p_169_1 and input of p_169_2 and p_169_3; the unnamed namespace
// keeps it apart from the capacitor file's energy row.
constexpr Row energy = in(txt("E - Energie des magnetischen Feldes"), txt(" ( Ws )"));

// mu0 · mur · N² · A / X, with l or L as X.
double coil_product_over(const Values& v, const Row& divisor) {
  // Serves L (divisor l, p_170_1) and l (divisor L, p_170_4), since each is the same product over
  // the other.
  return (((phys::mu_0 * v[permeability]) * (v[turns] * v[turns])) * v[area]) / v[divisor];
}
// l · L / (mu0 · mur · X), with N or N² as X.
double coil_quotient(const Values& v, double factor) {
  // p_170_2 passes A as factor, yielding N² whose root it takes; p_170_3 passes N², yielding A.
  return (v[length] * v[inductance]) / ((phys::mu_0 * v[permeability]) * factor);
}
}  // namespace

// E = 1/2 · L · I²
const Variant variante_p_169_1{
    .id = "p_169_1",
    .result = energy,
    .rows = {inductance, current},
    .formula = [](const Values& v) { return (v[current] * v[current]) * (v[inductance] * 0.5); },
};
// L = 2E / I²: E = 0.2 Ws and I = 2 A give 0.4 / 4 = 0.1 H, undoing p_169_1 (4 · 0.05 = 0.2).
const Variant variante_p_169_2{
    .id = "p_169_2",
    .result = inductance,
    .rows = {energy, current},
    .formula = [](const Values& v) { return (v[energy] * 2) / (v[current] * v[current]); },
};
// std::sqrt gives the non-negative root, and not-a-number when E and L have opposite signs: 0.4 /
// 0.1 = 4 gives I = 2 A.
const Variant variante_p_169_3{
    .id = "p_169_3",
    .result = current,
    .rows = {energy, inductance},
    .formula = [](const Values& v) { return std::sqrt((v[energy] * 2) / v[inductance]); },
};
QUINTOR_FAMILY(formel_p_169){
    .name = "p_169",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - magnet. Feld - Energie des Feldes")},
    .options = {{{"E", {}, &variante_p_169_1}, {"L", {}, &variante_p_169_2}, {"I", {}, &variante_p_169_3}}},
};

// L = mu0 · mur · N² · A / l
const Variant variante_p_170_1{
    .id = "p_170_1",
    .result = inductance,
    .rows = {mu_0_row, permeability, turns, area, length},
    .formula = [](const Values& v) { return coil_product_over(v, length); },
};
const Variant variante_p_170_2{
    .id = "p_170_2",
    .result = turns,
    .rows = {length, inductance, mu_0_row, permeability, area},
    .formula = [](const Values& v) { return std::sqrt(coil_quotient(v, v[area])); },
};
const Variant variante_p_170_3{
    .id = "p_170_3",
    .result = area,
    .rows = {length, inductance, mu_0_row, permeability, turns},
    .formula = [](const Values& v) { return coil_quotient(v, v[turns] * v[turns]); },
};
const Variant variante_p_170_4{
    .id = "p_170_4",
    .result = length,
    .rows = {mu_0_row, permeability, turns, area, inductance},
    .formula = [](const Values& v) { return coil_product_over(v, inductance); },
};
// Four options, one per row of the inductance formula except mu0 and mur, which no variant solves
// for.
QUINTOR_FAMILY(formel_p_170){
    .name = "p_170",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - magnet. Feld - Induktivität (Spule)")},
    .options = {{{"L", {}, &variante_p_170_1},
                 {"N", {}, &variante_p_170_2},
                 {"A", {}, &variante_p_170_3},
                 {"l", {}, &variante_p_170_4}}},
};

}  // namespace formulas::magnetism
