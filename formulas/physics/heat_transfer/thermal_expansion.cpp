// Linear and volume expansion of a body whose temperature changes: the change is the
// coefficient times the initial size times the temperature change.
#include "formulas/physics/heat_transfer/heat_transfer.h"

namespace formulas::heat_transfer {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row length_change = in(txt("l - Längenänderung"), txt(" ( m )"));
// "a" is alpha and "g" gamma in the Symbol font.
constexpr Row linear_coefficient = in_symbol("a", txt(" - Längenausdehnungskoeffizient"), txt(" ( 1/ K )"));
constexpr Row initial_length = in(txt("lo - Anfangslänge"), txt(" ( m )"));
constexpr Row volume_change = in(txt("V - Volumenänderung"), txt(" ( m³ )"));
constexpr Row volume_coefficient = in_symbol("g", txt(" - Volumenausdehnungskoeffizient"), txt(" ( 1/ K )"));
constexpr Row initial_volume = in(txt("Vo - Anfangsvolumen"), txt(" ( m³ )"));

// The variant of option 1 to 3 (change, initial size, temperature change sought).
template <const Row& change, const Row& coefficient, const Row& initial>
constexpr Variant expansion_variant(std::string_view id, int option) {
  switch (option) {
    case 1:
      return {.id = id,
              .result = change,
              .rows = {coefficient, initial, temperature_change},
              .formula = [](const Values& v) { return (v[coefficient] * v[initial]) * v[temperature_change]; }};
    case 2:
      return {.id = id,
              .result = initial,
              .rows = {change, coefficient, temperature_change},
              .formula = [](const Values& v) { return v[change] / (v[coefficient] * v[temperature_change]); }};
    default:
      return {.id = id,
              .result = temperature_change,
              .rows = {change, coefficient, initial},
              .formula = [](const Values& v) { return v[change] / (v[coefficient] * v[initial]); }};
  }
}

constexpr auto linear = expansion_variant<length_change, linear_coefficient, initial_length>;
constexpr auto cubic = expansion_variant<volume_change, volume_coefficient, initial_volume>;
}  // namespace

// l = α · lo · ϑ
const Variant variante_p_142_1 = linear("p_142_1", 1);
const Variant variante_p_142_2 = linear("p_142_2", 2);
const Variant variante_p_142_3 = linear("p_142_3", 3);
QUINTOR_FAMILY(formel_p_142){
    .name = "p_142",
    .group = physik,
    .titles = {txt("Wärmelehre - therm.Verhalten - Längenänderung(Körper)")},
    // "l" is the change in length, in plain letters.
    .options = {{{"l", {}, &variante_p_142_1}, {"lo", {}, &variante_p_142_2}, {"J", symbol_font, &variante_p_142_3}}},
};

// V = γ · Vo · ϑ; gases and solid bodies alike.
const Variant variante_p_143_1 = cubic("p_143_1", 1);
const Variant variante_p_143_2 = cubic("p_143_2", 2);
const Variant variante_p_143_3 = cubic("p_143_3", 3);
QUINTOR_FAMILY(formel_p_143){
    .name = "p_143",
    .group = physik,
    .titles = {txt("Wärmelehre - therm.Verhalten - Volumenänderung(Körper)"),
               txt("Wärmelehre - therm.Verhalten - Volumenänderung(Gase)")},
    .options = {{{"V", {}, &variante_p_143_1}, {"Vo", {}, &variante_p_143_2}, {"J", symbol_font, &variante_p_143_3}}},
};

}  // namespace formulas::heat_transfer
