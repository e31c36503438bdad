// Degree and radian measure of an angle. Pi is shown as its catalogue text and computed
// with the constant's double, never read from its box.
#include "formulas/mathematics/functions_combinatorics/functions_combinatorics.h"

namespace formulas::functions_combinatorics {

using namespace wb;

namespace {
constexpr const PhysicalConstant& pi_constant = physical_constants[15];
static_assert(pi_constant.symbol == "pi");

// "a" is alpha in the Symbol font.
constexpr Row radians = in_symbol("a", txt(" - Winkel"), txt(" ( rad Bogenmaß )"));
constexpr Row degrees = in_symbol("a", txt(" - Winkel"), txt(" ( ° Grad )"));
}  // namespace

// alpha = 180° * arc alpha / pi
const Variant variante_m_170_1{
    .id = "m_170_1",
    .result = degrees,
    .rows = {radians, fixed(pi_constant)},
    .formula = [](const Values& v) { return (v[radians] * 180.0) / phys::pi; },
};
// arc alpha = alpha * pi / 180°
const Variant variante_m_170_2{
    .id = "m_170_2",
    .result = radians,
    .rows = {degrees, fixed(pi_constant)},
    .formula = [](const Values& v) { return (v[degrees] * phys::pi) / 180.0; },
};
QUINTOR_FAMILY(formel_m_170){
    .name = "m_170",
    .group = mathematik,
    .titles = {txt("Winkelmaße - Umrechnung (Grad - Bogenmaß)")},
    .options = {{{"a", "8.Symbol.CharSet=2", &variante_m_170_1}, {"arc", {}, &variante_m_170_2}}},
};

}  // namespace formulas::functions_combinatorics
