// The propagation speed of electromagnetic waves in a medium.
#include <cmath>

#include "formulas/physics/ac_circuits/ac_rows.h"

namespace formulas::ac_circuits {

using namespace wb;

namespace {
constexpr const PhysicalConstant& epsilon_0 = physical_constants[10];
constexpr const PhysicalConstant& mu_0 = physical_constants[11];
static_assert(epsilon_0.symbol == "epsilon_0" && mu_0.symbol == "mu_0");

// "e" is epsilon, "m" mu in the Symbol font; the texts carry the index ("r", "o").
constexpr Row permittivity = in_symbol("e", txt("r - Dielektrizitätszahl"));
constexpr Row permeability = in_symbol("m", txt("r - Permeabilitätszahl"));
// ε0 is shown as its value, μ0 as its catalogue text; the formula takes the constants.
constexpr Row epsilon_0_row = fixed(epsilon_0, txt(" ( As/ Vm )"));
constexpr Row mu_0_row = fixed(mu_0, txt(" ( Vs/ Am )"));
constexpr Row propagation_speed = in(txt("c - Ausbreitungsgeschwindigkeit"), txt(" ( m/ s )"));
}  // namespace

// c = √(1 / (εr · ε0 · μr · μ0))
const Variant variante_p_179_1{
    .id = "p_179_1",
    .result = propagation_speed,
    .rows = {permittivity, epsilon_0_row, permeability, mu_0_row},
    .formula =
        [](const Values& v) {
          return std::sqrt(1.0 / (((v[permittivity] * phys::epsilon_0) * v[permeability]) * phys::mu_0));
        },
};
QUINTOR_FAMILY(formel_p_179){
    .name = "p_179",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Ausbreitungsgesch.(elektromagn.)")},
    .options = {{{"c", {}, &variante_p_179_1}}},
};

}  // namespace formulas::ac_circuits
