// Heat transfer (coefficient α) and heat transmission (coefficient k): the same law
// Q = coefficient · A · t · T, solved alike.
#include "formulas/physics/heat_transfer/heat_transfer.h"

namespace formulas::heat_transfer {

using namespace wb;
using namespace quantities;

namespace {
// "a" is alpha in the Symbol font.
constexpr Row transfer_coefficient = in_symbol("a", txt(" - Wärmeübergangskoeffizient"), txt(" ( W/ m²*K )"));
constexpr Row transmission_coefficient = in(txt("k - Wärmedurchgangskoeffizient"), txt(" ( W/ m²*K )"));

// The variant of option 1 to 4 (Q, A, t, T sought) of the law with the given coefficient.
template <const Row& c>
constexpr Variant exchange_variant(std::string_view id, int option) {
  switch (option) {
    case 1:
      return {.id = id,
              .result = heat,
              .rows = {c, area, time, temperature},
              .formula = [](const Values& v) { return ((v[c] * v[area]) * v[time]) * v[temperature]; }};
    case 2:
      return {.id = id,
              .result = area,
              .rows = {heat, c, time, temperature},
              .formula = [](const Values& v) { return v[heat] / ((v[c] * v[time]) * v[temperature]); }};
    case 3:
      return {.id = id,
              .result = time,
              .rows = {heat, c, area, temperature},
              .formula = [](const Values& v) { return v[heat] / ((v[c] * v[area]) * v[temperature]); }};
    default:
      return {.id = id,
              .result = temperature,
              .rows = {heat, c, area, time},
              .formula = [](const Values& v) { return v[heat] / ((v[c] * v[area]) * v[time]); }};
  }
}

// Both families offer Q, A, t and T, in this order.
constexpr std::array<Option, option_count> exchange_options(const Variant& heat_sought, const Variant& area_sought,
                                                            const Variant& time_sought, const Variant& temperature_sought) {
  return {{{"Q", {}, &heat_sought}, {"A", {}, &area_sought}, {"t", {}, &time_sought}, {"T", {}, &temperature_sought}}};
}
}  // namespace

// Q = α · A · t · T
const Variant variante_p_136_1 = exchange_variant<transfer_coefficient>("p_136_1", 1);
const Variant variante_p_136_2 = exchange_variant<transfer_coefficient>("p_136_2", 2);
const Variant variante_p_136_3 = exchange_variant<transfer_coefficient>("p_136_3", 3);
const Variant variante_p_136_4 = exchange_variant<transfer_coefficient>("p_136_4", 4);
QUINTOR_FAMILY(formel_p_136){
    .name = "p_136",
    .group = physik,
    .titles = {txt("Wärmelehre - Wärmeübertragung - Wärmeübergang")},
    .options = exchange_options(variante_p_136_1, variante_p_136_2, variante_p_136_3, variante_p_136_4),
};

// Q = k · A · t · T
const Variant variante_p_137_1 = exchange_variant<transmission_coefficient>("p_137_1", 1);
const Variant variante_p_137_2 = exchange_variant<transmission_coefficient>("p_137_2", 2);
const Variant variante_p_137_3 = exchange_variant<transmission_coefficient>("p_137_3", 3);
const Variant variante_p_137_4 = exchange_variant<transmission_coefficient>("p_137_4", 4);
QUINTOR_FAMILY(formel_p_137){
    .name = "p_137",
    .group = physik,
    .titles = {txt("Wärmelehre - Wärmeübertragung - Wärmedurchgang")},
    .options = exchange_options(variante_p_137_1, variante_p_137_2, variante_p_137_3, variante_p_137_4),
};

}  // namespace formulas::heat_transfer
