// Currency conversion and the rule of three.
#include "formulas/mathematics/commercial/commercial.h"

namespace formulas::commercial {

using namespace wb;

// Option 1 gives the rate as the plain quotient, option 2 reads it per 100 units.
const Variant variante_m_1_1{
    .id = "m_1_1",
    .result = result(txt("K - Kurs")),
    .rows = {in(txt("AW - Auslandswährung")), in(txt("IW - Inlandswährung"))},
    .formula = [](const Values& v) { return v[1] / v[2]; },
};
const Variant variante_m_1_2{
    .id = "m_1_2",
    .result = result(txt("AW - Auslandswährung")),
    .rows = {in(txt("K - Kurs (zu 100)")), in(txt("IW - Inlandswährung"))},
    .formula = [](const Values& v) { return (v[1] * v[2]) / 100; },
};
const Family formel_m_1{
    .name = "m_1",
    .group = mathematik,
    .titles = {txt("Kaufmännisches Rechnen - Währungsrechnen")},
    .rows = 2,
    .option_count = 2,
    .options = {{{"K", {}, &variante_m_1_1}, {"AK", {}, &variante_m_1_2}}},
};

constexpr std::array<Row, 7> rule_of_three_rows(std::string_view proportionality) {
  return {in(txt("a1 - Menge (Wert bekannt)")), in(txt("a2 - Menge (Wert gesucht)")),
          in(txt("b1 - Wert der Menge a1")), no_row, note(proportionality)};
}

const Variant variante_m_2_1{
    .id = "m_2_1",
    .result = result(txt("b2 - Wert der Menge a2")),
    .rows = rule_of_three_rows(txt("(direkte Proportionalität)")),
    .formula = [](const Values& v) { return (v[3] / v[1]) * v[2]; },
};
const Variant variante_m_2_2{
    .id = "m_2_2",
    .result = result(txt("b2 - Wert der Menge a2")),
    .rows = rule_of_three_rows(txt("(umgekehrte Proportionalität)")),
    .formula = [](const Values& v) { return (v[1] * v[3]) / v[2]; },
};
const Family formel_m_2{
    .name = "m_2",
    .group = mathematik,
    .titles = {txt("Kaufmännisches Rechnen - Dreisatz")},
    .rows = 3,
    .option_count = 2,
    .options = {{{"di.P.", {}, &variante_m_2_1}, {"um.P.", {}, &variante_m_2_2}}},
};

}  // namespace formulas::commercial
