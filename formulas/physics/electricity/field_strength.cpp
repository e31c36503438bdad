// The electric field strength as force per charge, and as voltage per distance.
#include "formulas/physics/electricity/electric_quantities.h"

namespace formulas::electricity {

using namespace wb;
using namespace quantities;

namespace {
// Local to this file: the s row is the distance the voltage spans, in metres, and it is the
// denominator of the E = U / s quotient.
constexpr Row distance = in(txt("s - Abstand in dem die Spannung besteht"), txt(" ( m )"));

using FieldFromForce = Quotient<field_strength, force, charge>;
using FieldFromVoltage = Quotient<field_strength, voltage, distance>;
}  // namespace

// E = F / Q
constexpr Variant variante_p_152_1 = FieldFromForce::solved_for_x("p_152_1");
// Solves E = F / Q for its numerator a, giving F as field strength times charge.
constexpr Variant variante_p_152_2 = FieldFromForce::solved_for_a("p_152_2");
// Solves for the denominator b, giving Q as force divided by field strength.
constexpr Variant variante_p_152_3 = FieldFromForce::solved_for_b("p_152_3");
// The option labels E, F and Q pick the variants solved for x, a and b, in that order.
QUINTOR_FAMILY(formel_p_152){
    .name = "p_152",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - elekt. Feld - Feldstärke (Kraft)")},
    .options = {{{"E", {}, &variante_p_152_1}, {"F", {}, &variante_p_152_2}, {"Q", {}, &variante_p_152_3}}},
};

// E = U / s
constexpr Variant variante_p_153_1 = FieldFromVoltage::solved_for_x("p_153_1");
// Gives the voltage from field strength and distance.
constexpr Variant variante_p_153_2 = FieldFromVoltage::solved_for_a("p_153_2");
// Gives the distance as voltage over field strength.
constexpr Variant variante_p_153_3 = FieldFromVoltage::solved_for_b("p_153_3");
QUINTOR_FAMILY(formel_p_153){
    .name = "p_153",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - elekt. Feld - Feldstärke (Spannung)")},
    .options = {{{"E", {}, &variante_p_153_1}, {"U", {}, &variante_p_153_2}, {"s", {}, &variante_p_153_3}}},
};

}  // namespace formulas::electricity
