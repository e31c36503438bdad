// Period and natural frequency of the undamped oscillating circuit of L and C.
#include <cmath>

#include "formulas/physics/ac_circuits/ac_rows.h"

namespace formulas::ac_circuits {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row period = in(txt("T - Periodendauer"), txt(" ( s )"));

// 2 · π, formed as π · 2.0 in every formula of the circuit.
constexpr double two_pi() { return phys::pi * 2.0; }

// L or C from T and the other one: (T / (2 · π · √x))²
double squared_factor(const Values& v, const Row& other) {
  const double q = v[period] / (std::sqrt(v[other]) * two_pi());
  return q * q;
}
}  // namespace

// T = 2 · π · √(L · C); π is row 1, or row 2 when L or C is sought.
const Variant variante_p_175_1{
    .id = "p_175_1",
    .result = period,
    .rows = {pi_row, inductance, capacitance},
    .formula = [](const Values& v) { return std::sqrt(v[inductance] * v[capacitance]) * two_pi(); },
};
const Variant variante_p_175_2{
    .id = "p_175_2",
    .result = inductance,
    .rows = {period, pi_row, capacitance},
    .formula = [](const Values& v) { return squared_factor(v, capacitance); },
};
const Variant variante_p_175_3{
    .id = "p_175_3",
    .result = capacitance,
    .rows = {period, pi_row, inductance},
    .formula = [](const Values& v) { return squared_factor(v, inductance); },
};
QUINTOR_FAMILY(formel_p_175){
    .name = "p_175",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Periodendauer (elektromagn.)")},
    .options = {{{"T", {}, &variante_p_175_1}, {"L", {}, &variante_p_175_2}, {"C", {}, &variante_p_175_3}}},
};

// f = 1 / (2 · π · √(L · C))
const Variant variante_p_176_1{
    .id = "p_176_1",
    .result = natural_frequency,
    .rows = {pi_row, inductance, capacitance},
    .formula = [](const Values& v) { return 1.0 / (std::sqrt(v[capacitance] * v[inductance]) * two_pi()); },
};
QUINTOR_FAMILY(formel_p_176){
    .name = "p_176",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Frequenz(Schwingkreis unged.)")},
    .options = {{{"f", {}, &variante_p_176_1}}},
};

}  // namespace formulas::ac_circuits
