// Mechanical efficiency and density.
#include "formulas/physics/work_energy/work_energy.h"

namespace formulas::power_efficiency_density {

using namespace wb;
using namespace work_energy;
using namespace work_energy::quantities;

namespace {
// Output power, the numerator of the efficiency.
constexpr Row power_out = in(txt("Pab - abgegebene Leistung"), txt(" ( W )"));
// Input power. A zero input divides by zero in p_69_1.
constexpr Row power_in = in(txt("Pzu - zugeführte Leistung"), txt(" ( W )"));
// "h" is eta in the Symbol font. The efficiency is a fraction (0,8, not 80) and has no unit.
constexpr Row efficiency = in_symbol("h", txt(" - Wirkungsgrad"));
// Volume in m³, the divisor of the density.
constexpr Row volume = in(txt("V - Volumen"), txt(" ( m³ )"));
// "r" is rho in the Symbol font.
constexpr Row density = in_symbol("r", txt(" - Dichte"), txt(" ( kg/ m³ )"));
}  // namespace

// η = Pab / Pzu
const Variant variante_p_69_1{
    .id = "p_69_1",
    .result = efficiency,
    .rows = {power_out, power_in},
    .formula = quotient<power_out, power_in>,
};
// Pab = η · Pzu. For example, η = 0,8 and Pzu = 500 W give 400 W.
const Variant variante_p_69_2{
    .id = "p_69_2",
    .result = power_out,
    .rows = {efficiency, power_in},
    .formula = product<efficiency, power_in>,
};
// Pzu = Pab / η. Because η is a fraction, 400 W at 0,8 gives 500 W, while typing 80 would give 5
// W.
const Variant variante_p_69_3{
    .id = "p_69_3",
    .result = power_in,
    .rows = {power_out, efficiency},
    .formula = quotient<power_out, efficiency>,
};
// The η option uses the Symbol font string so its "h" shows as eta.
QUINTOR_FAMILY(formel_p_69){
    .name = "p_69",
    .group = physik,
    .titles = {txt("Mechanik - Wirkungsgrad")},
    .options = {{{"h", "8.Symbol.CharSet=2", &variante_p_69_1},
                 {"Pab", {}, &variante_p_69_2},
                 {"Pzu", {}, &variante_p_69_3}}},
};

// ρ = m / V
const Variant variante_p_70_1{
    .id = "p_70_1",
    .result = density,
    .rows = {mass, volume},
    .formula = quotient<mass, volume>,
};
// m = ρ · V. For example, 1000 kg/m³ and 0,002 m³ give 2 kg.
const Variant variante_p_70_2{
    .id = "p_70_2",
    .result = mass,
    .rows = {density, volume},
    .formula = product<density, volume>,
};
// V = m / ρ. A zero density divides by zero.
const Variant variante_p_70_3{
    .id = "p_70_3",
    .result = volume,
    .rows = {mass, density},
    .formula = quotient<mass, density>,
};
// The ρ option uses the Symbol font string so its "r" shows as rho.
QUINTOR_FAMILY(formel_p_70){
    .name = "p_70",
    .group = physik,
    .titles = {txt("Mechanik - Dichte")},
    .options = {{{"r", "8.Symbol.CharSet=2", &variante_p_70_1},
                 {"m", {}, &variante_p_70_2},
                 {"V", {}, &variante_p_70_3}}},
};

}  // namespace formulas::power_efficiency_density
