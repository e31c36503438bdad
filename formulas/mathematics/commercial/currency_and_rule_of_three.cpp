// Currency conversion and the rule of three.
#include "formulas/mathematics/commercial/commercial.h"

namespace formulas::commercial {

using namespace wb;

namespace {
constexpr Row foreign = in(txt("AW - Auslandswährung"));
constexpr Row domestic = in(txt("IW - Inlandswährung"));
// A rate quoted per 100 units, unlike the plain quotient that m_1_1 gives.
constexpr Row rate_per_100 = in(txt("K - Kurs (zu 100)"));
constexpr Row a1 = in(txt("a1 - Menge (Wert bekannt)"));
constexpr Row a2 = in(txt("a2 - Menge (Wert gesucht)"));
constexpr Row b1 = in(txt("b1 - Wert der Menge a1"));
}  // namespace

// Option 1 gives the rate as the plain quotient, option 2 reads it per 100 units.
const Variant variante_m_1_1{
    .id = "m_1_1",
    .result = result(txt("K - Kurs")),
    .rows = {foreign, domestic},
    .formula = [](const Values& v) { return v[foreign] / v[domestic]; },
};
// AW = K · IW / 100. For example, a rate of 150 and IW = 200 give 300.
const Variant variante_m_1_2{
    .id = "m_1_2",
    .result = foreign,
    .rows = {rate_per_100, domestic},
    .formula = [](const Values& v) { return (v[rate_per_100] * v[domestic]) / 100; },
};
// The label "AK" selects the variant that gives the foreign amount.
QUINTOR_FAMILY(formel_m_1){
    .name = "m_1",
    .group = mathematik,
    .titles = {txt("Kaufmännisches Rechnen - Währungsrechnen")},
    .options = {{{"K", {}, &variante_m_1_1}, {"AK", {}, &variante_m_1_2}}},
};

// Gives the three inputs, then an empty row and a note that names the proportionality, so both
// variants show the same layout.
constexpr Rows rule_of_three_rows(std::string_view proportionality) {
  return {a1, a2, b1, no_row, note(proportionality)};
}

// b2 = b1 / a1 · a2. For example, 3 units worth 12 mean 5 units are worth 20. An a1 of 0 divides
// by zero.
const Variant variante_m_2_1{
    .id = "m_2_1",
    .result = result(txt("b2 - Wert der Menge a2")),
    .rows = rule_of_three_rows(txt("(direkte Proportionalität)")),
    .formula = [](const Values& v) { return (v[b1] / v[a1]) * v[a2]; },
};
// b2 = a1 · b1 / a2. For example, 4 workers needing 6 days means 3 workers need 8. An a2 of 0
// divides by zero.
const Variant variante_m_2_2{
    .id = "m_2_2",
    .result = result(txt("b2 - Wert der Menge a2")),
    .rows = rule_of_three_rows(txt("(umgekehrte Proportionalität)")),
    .formula = [](const Values& v) { return (v[a1] * v[b1]) / v[a2]; },
};
// "di.P." and "um.P." select direct and inverse proportionality.
QUINTOR_FAMILY(formel_m_2){
    .name = "m_2",
    .group = mathematik,
    .titles = {txt("Kaufmännisches Rechnen - Dreisatz")},
    .options = {{{"di.P.", {}, &variante_m_2_1}, {"um.P.", {}, &variante_m_2_2}}},
};

}  // namespace formulas::commercial
