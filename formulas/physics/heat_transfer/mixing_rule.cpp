// The mixing rule: the common temperature of two substances brought together.
#include "formulas/physics/heat_transfer/heat_transfer.h"

namespace formulas::heat_transfer {

using namespace wb;

namespace {
constexpr Row capacity_1 = in(txt("c1 - Wärmekapazität (Stoff 1)"), txt(" ( J/ kg*K )"));
constexpr Row mass_1 = in(txt("m1 - Masse (Stoff 1)"), txt(" ( kg )"));
// "J" is vartheta in the Symbol font, with the index behind it.
constexpr Row temperature_1 = in_symbol("J", txt("1 - Ausgangstemperatur (Stoff 1)"), txt(" ( K )"));
constexpr Row capacity_2 = in(txt("c2 - Wärmekapazität (Stoff 2)"), txt(" ( J/ kg*K )"));
constexpr Row mass_2 = in(txt("m2 - Masse (Stoff 2)"), txt(" ( kg )"));
constexpr Row temperature_2 = in_symbol("J", txt("2 - Ausgangstemperatur (Stoff 2)"), txt(" ( K )"));
constexpr Row mixing_temperature = result_symbol("J", txt("M - Mischungstemperatur"), txt(" ( K )"));
}  // namespace

// ϑM = (c1 · m1 · ϑ1 + c2 · m2 · ϑ2) / (c1 · m1 + c2 · m2)
const Variant variante_p_138_1{
    .id = "p_138_1",
    .result = mixing_temperature,
    .rows = {capacity_1, mass_1, temperature_1, capacity_2, mass_2, temperature_2},
    .formula =
        [](const Values& v) {
          const double a = v[capacity_1] * v[mass_1];
          const double b = v[capacity_2] * v[mass_2];
          return ((a * v[temperature_1]) + (b * v[temperature_2])) / (a + b);
        },
};
QUINTOR_FAMILY(formel_p_138){
    .name = "p_138",
    .group = physik,
    .titles = {txt("Wärmelehre - Wärmeübertragung - Mischungsregel")},
    .options = {{{"JM", symbol_font, &variante_p_138_1}}},
};

}  // namespace formulas::heat_transfer
