// Relative humidity of air, in per cent of the maximum absolute humidity.
#include "formulas/physics/heat_transfer/heat_transfer.h"

namespace formulas::heat_transfer {

using namespace wb;

namespace {
// "r" is rho and "j" phi in the Symbol font; rho stands in front of the index w.
constexpr Row absolute_humidity = in_symbol("r", txt("w - absolute Feuchte"), txt(" ( kg/ m³ )"));
constexpr Row maximum_humidity = in_symbol("r", txt("w,max - maximale absolute Feuchte"), txt(" ( kg/ m³ )"));
constexpr Row relative_humidity = result_symbol("j", txt(" - relative Feuchte (relative Luftfeuchte)"));
}  // namespace

// φ = ρw / ρw,max · 100
const Variant variante_p_141_1{
    .id = "p_141_1",
    .result = relative_humidity,
    .rows = {absolute_humidity, maximum_humidity},
    .formula = [](const Values& v) { return (v[absolute_humidity] / v[maximum_humidity]) * 100; },
};
QUINTOR_FAMILY(formel_p_141){
    .name = "p_141",
    .group = physik,
    .titles = {txt("Wärmelehre - therm.Verhalten - relative Luftfeuchte")},
    .options = {{{"j", symbol_font, &variante_p_141_1}}},
};

}  // namespace formulas::heat_transfer
