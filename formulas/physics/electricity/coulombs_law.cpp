// Coulomb's law: the force between two point charges in a medium.
#include <cmath>

#include "formulas/physics/electricity/electric_quantities.h"

namespace formulas::electricity {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row charge_1 = in(txt("Q1 - elektrische Ladung 1"), txt(" ( C )"));
constexpr Row charge_2 = in(txt("Q2 - elektrische Ladung 2"), txt(" ( C )"));
constexpr Row distance = in(txt("r - Abstand der Punktladung"), txt(" ( m )"));

// 4 * pi * eps0 * epsr, multiplied left to right.
double four_pi_epsilon(const Values& v) { return ((phys::pi * 4) * phys::epsilon_0) * v[relative_permittivity]; }
}  // namespace

// F = 1 / (4 * pi * eps0 * epsr) * Q1 * Q2 / r²; pi, eps0 and epsr stand in rows 1 to 3 of
// every option.
constexpr Variant variante_p_151_1{
    .id = "p_151_1",
    .result = force,
    .rows = {pi_row, epsilon_0_row, relative_permittivity, charge_1, charge_2, distance},
    .formula = [](const Values& v) {
      return (1 / four_pi_epsilon(v)) * ((v[charge_1] * v[charge_2]) / (v[distance] * v[distance]));
    },
};
constexpr Variant variante_p_151_2{
    .id = "p_151_2",
    .result = charge_1,
    .rows = {pi_row, epsilon_0_row, relative_permittivity, force, distance, charge_2},
    .formula = [](const Values& v) {
      return (((v[distance] * v[distance]) * v[force]) / v[charge_2]) * four_pi_epsilon(v);
    },
};
// The root of a negative quotient is not a number; it is shown as such.
constexpr Variant variante_p_151_3{
    .id = "p_151_3",
    .result = distance,
    .rows = {pi_row, epsilon_0_row, relative_permittivity, charge_1, charge_2, force},
    .formula = [](const Values& v) {
      return std::sqrt((1 / four_pi_epsilon(v)) * ((v[charge_1] * v[charge_2]) / v[force]));
    },
};
QUINTOR_FAMILY(formel_p_151){
    .name = "p_151",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - elekt. Feld - coulombsches Gesetz")},
    .options = {{{"F", {}, &variante_p_151_1}, {"Q1", {}, &variante_p_151_2}, {"r", {}, &variante_p_151_3}}},
};

}  // namespace formulas::electricity
