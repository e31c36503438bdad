// The volume ratio of two substances and the yield of a reaction.
#include "formulas/chemistry/chemistry.h"

namespace formulas::chemistry {

using namespace wb;

namespace {
// Unit texts shared by the four amount and volume rows and the two yield amounts.
constexpr auto mol = txt(" ( mol )");
constexpr auto m3 = txt(" ( m³ )");
constexpr Row n1 = in(txt("n1 - Stoffmenge (Stoff 1)"), mol);
constexpr Row n2 = in(txt("n2 - Stoffmenge (Stoff 2)"), mol);
constexpr Row V1 = in(txt("V1 - Volumen (Stoff 1)"), m3);
constexpr Row V2 = in(txt("V2 - Volumen (Stoff 2)"), m3);

// The yield is the plain quotient (0,9 for ninety percent), never a percentage; "h" is eta.
constexpr Row yield = in_symbol("h", txt(" - Ausbeute"));
constexpr Row n_real = in(txt("n real - real erhaltene Stoffmenge"), mol);
constexpr Row n_max = in(txt("n max - maximal erhaltene Stoffmenge"), mol);
}  // namespace

// Carries only an id, for the uncaptioned first option of c_7.
const Variant variante_c_7_1{.id = "c_7_1"};
// V1 = n1 · V2 / n2: n1 = 2 mol, V2 = 0.5 m³ and n2 = 1 mol give V1 = 1 m³.
const Variant variante_c_7_2{
    .id = "c_7_2",
    .result = V1,
    .rows = {n1, V2, n2},
    .formula = [](const Values& v) { return (v[n1] * v[V2]) / v[n2]; },
};
// n1 = n2 · V1 / V2, the same ratio solved for the amount.
const Variant variante_c_7_3{
    .id = "c_7_3",
    .result = n1,
    .rows = {n2, V1, V2},
    .formula = [](const Values& v) { return (v[n2] * v[V1]) / v[V2]; },
};
QUINTOR_FAMILY(formel_c_7){
    .name = "c_7",
    .group = chemie,
    .titles = {txt("Stöchiometrie - Verhältnisse (Volumen/Volumen)")},
    .options = {{{"", {}, &variante_c_7_1}, {"V1", {}, &variante_c_7_2}, {"n1", {}, &variante_c_7_3}}},
};

// η = n real / n max: 0.9 mol out of 1 mol possible gives 0.9.
const Variant variante_c_8_1{
    .id = "c_8_1",
    .result = yield,
    .rows = {n_real, n_max},
    .formula = [](const Values& v) { return v[n_real] / v[n_max]; },
};
const Variant variante_c_8_2{
    .id = "c_8_2",
    .result = n_real,
    .rows = {yield, n_max},
    .formula = [](const Values& v) { return v[yield] * v[n_max]; },
};
// n max = n real / η: 0.45 mol at η = 0.9 gives 0.5 mol.
const Variant variante_c_8_3{
    .id = "c_8_3",
    .result = n_max,
    .rows = {n_real, yield},
    .formula = [](const Values& v) { return v[n_real] / v[yield]; },
};
// The "h" caption takes the same Symbol font string that faraday.cpp names symbol_font.
QUINTOR_FAMILY(formel_c_8){
    .name = "c_8",
    .group = chemie,
    .titles = {txt("Stöchiometrie - Ausbeute")},
    .options = {{{"h", "8.Symbol.CharSet=2", &variante_c_8_1},
                 {"n real", {}, &variante_c_8_2},
                 {"n max", {}, &variante_c_8_3}}},
};

}  // namespace formulas::chemistry
