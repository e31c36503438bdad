// The electric potential as the work of displacing a charge, per charge.
#include "formulas/physics/electricity/electric_quantities.h"

namespace formulas::electricity {

using namespace wb;
using namespace quantities;

namespace {
// "j" is phi in the Symbol font, in its caption and in its row.
constexpr Row potential = in_symbol("j", txt(" - elektrisches Potential"), txt(" ( V )"));
constexpr Row work = in(txt("W - Verschiebungsarbeit an einer Ladung"), txt(" ( J )"));

using PotentialLaw = Quotient<potential, work, charge>;
}  // namespace

// phi = W / Q
constexpr Variant variante_p_156_1 = PotentialLaw::solved_for_x("p_156_1");
constexpr Variant variante_p_156_2 = PotentialLaw::solved_for_a("p_156_2");
constexpr Variant variante_p_156_3 = PotentialLaw::solved_for_b("p_156_3");
QUINTOR_FAMILY(formel_p_156){
    .name = "p_156",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - elekt. Feld - elektrisches Potential")},
    .options = {{{"j", symbol_font, &variante_p_156_1}, {"W", {}, &variante_p_156_2}, {"Q", {}, &variante_p_156_3}}},
};

}  // namespace formulas::electricity
