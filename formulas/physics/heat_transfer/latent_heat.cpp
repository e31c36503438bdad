// Heats of fusion and of evaporation: the heat that melts or evaporates a mass.
#include "formulas/physics/heat_transfer/heat_transfer.h"

namespace formulas::heat_transfer {

using namespace wb;
using namespace quantities;

namespace {
// The catalogue gives the heat of fusion no unit, and the row shows none.
constexpr Row fusion_heat = in(txt("Qs - Schmelzwärme"));
constexpr Row specific_fusion_heat = in(txt("qs - spezifische Schmelzwärme"), txt(" ( J/ kg )"));
constexpr Row evaporation_heat = in(txt("Qv - Verdampfungswärme"), txt(" ( J )"));
constexpr Row specific_evaporation_heat = in(txt("qv - spezifische Verdampfungswärme"), txt(" ( J/ kg )"));

// Q = q · m, solved for the heat Q and for the mass.
template <const Row& total, const Row& specific>
constexpr Variant heat_variant(std::string_view id) {
  return {.id = id,
          .result = total,
          .rows = {specific, mass},
          .formula = [](const Values& v) { return v[specific] * v[mass]; }};
}
template <const Row& total, const Row& specific>
constexpr Variant mass_variant(std::string_view id) {
  return {.id = id,
          .result = mass,
          .rows = {total, specific},
          .formula = [](const Values& v) { return v[total] / v[specific]; }};
}
}  // namespace

// Qs = qs · m
const Variant variante_p_139_1 = heat_variant<fusion_heat, specific_fusion_heat>("p_139_1");
const Variant variante_p_139_2 = mass_variant<fusion_heat, specific_fusion_heat>("p_139_2");
QUINTOR_FAMILY(formel_p_139){
    .name = "p_139",
    .group = physik,
    .titles = {txt("Wärmelehre - therm.Verhalten - Schmelzwärme")},
    .options = {{{"Qs", {}, &variante_p_139_1}, {"m", {}, &variante_p_139_2}}},
};

// Qv = qv · m
const Variant variante_p_140_1 = heat_variant<evaporation_heat, specific_evaporation_heat>("p_140_1");
const Variant variante_p_140_2 = mass_variant<evaporation_heat, specific_evaporation_heat>("p_140_2");
QUINTOR_FAMILY(formel_p_140){
    .name = "p_140",
    .group = physik,
    .titles = {txt("Wärmelehre - therm.Verhalten - Verdampfungswärme")},
    .options = {{{"Qv", {}, &variante_p_140_1}, {"m", {}, &variante_p_140_2}}},
};

}  // namespace formulas::heat_transfer
