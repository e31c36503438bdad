// Electric flux density in a dielectric, and the flux through an area.
#include "formulas/physics/electricity/electric_quantities.h"

namespace formulas::electricity {

using namespace wb;
using namespace quantities;

namespace {
// "Y" is Psi in the Symbol font, in its caption and in its row.
constexpr Row flux = in_symbol("Y", txt(" - elektrischer Fluß"), txt(" ( C )"));

using FluxLaw = Product<flux, flux_density, area>;
}  // namespace

// D = eps0 * epsr * E
constexpr Variant variante_p_154_1{
    .id = "p_154_1",
    .result = flux_density,
    .rows = {epsilon_0_row, relative_permittivity, field_strength},
    .formula = [](const Values& v) { return (phys::epsilon_0 * v[relative_permittivity]) * v[field_strength]; },
};
constexpr Variant variante_p_154_2{
    .id = "p_154_2",
    .result = field_strength,
    .rows = {flux_density, epsilon_0_row, relative_permittivity},
    .formula = [](const Values& v) { return v[flux_density] / (phys::epsilon_0 * v[relative_permittivity]); },
};
QUINTOR_FAMILY(formel_p_154){
    .name = "p_154",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - elekt. Feld - elektrische Flußdichte")},
    .options = {{{"D", {}, &variante_p_154_1}, {"E", {}, &variante_p_154_2}}},
};

// Psi = D * A
constexpr Variant variante_p_155_1 = FluxLaw::solved_for_x("p_155_1");
constexpr Variant variante_p_155_2 = FluxLaw::solved_for_a("p_155_2");
constexpr Variant variante_p_155_3 = FluxLaw::solved_for_b("p_155_3");
QUINTOR_FAMILY(formel_p_155){
    .name = "p_155",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - elekt. Feld - elektrischer Fluß")},
    .options = {{{"Y", symbol_font, &variante_p_155_1}, {"D", {}, &variante_p_155_2}, {"A", {}, &variante_p_155_3}}},
};

}  // namespace formulas::electricity
