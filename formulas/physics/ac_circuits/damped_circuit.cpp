// The damped oscillating circuit of L, C and R: its eigenfrequency and its decay coefficient.
#include <cmath>

#include "formulas/physics/ac_circuits/ac_rows.h"

namespace formulas::ac_circuits {

using namespace wb;
using namespace quantities;

namespace {
// "d" is delta in the Symbol font.
constexpr Row decay = in_symbol("d", txt(" - Abklingkoeffizient"), txt(" ( 1/ s )"));

// f = 1 / (2 · π) · √(1 / (L · C) − R² / (4 · L²)); an over-damped circuit has no real root.
double damped_frequency(const Values& v) {
  const double L = v[inductance];
  const double a = (L * L) * 4.0;
  const double b = (v[resistance] * v[resistance]) / a;
  const double c = 1.0 / (L * v[capacitance]);
  const double e = std::sqrt(c - b);
  const double g = 1.0 / (phys::pi * 2.0);
  return e * g;
}
}  // namespace

const Variant variante_p_177_1{
    .id = "p_177_1",
    .result = natural_frequency,
    .rows = {pi_row, inductance, capacitance, resistance},
    .formula = damped_frequency,
};
QUINTOR_FAMILY(formel_p_177){
    .name = "p_177",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Frequenz(Schwingkreis gedämpft)")},
    .options = {{{"f", {}, &variante_p_177_1}}},
};

// δ = R / (2 · L)
const Variant variante_p_178_1{
    .id = "p_178_1",
    .result = decay,
    .rows = {resistance, inductance},
    .formula = [](const Values& v) { return v[resistance] / (v[inductance] * 2.0); },
};
const Variant variante_p_178_2{
    .id = "p_178_2",
    .result = resistance,
    .rows = {decay, inductance},
    .formula = [](const Values& v) { return (v[decay] * 2.0) * v[inductance]; },
};
const Variant variante_p_178_3{
    .id = "p_178_3",
    .result = inductance,
    .rows = {resistance, decay},
    .formula = [](const Values& v) { return v[resistance] / (v[decay] * 2.0); },
};
QUINTOR_FAMILY(formel_p_178){
    .name = "p_178",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Abklingkoeffizient (elektromagn.)")},
    .options = {{{"d", "8.Symbol.CharSet=2", &variante_p_178_1},
                 {"R", {}, &variante_p_178_2},
                 {"L", {}, &variante_p_178_3}}},
};

}  // namespace formulas::ac_circuits
