// The volume ratio of two substances and the yield of a reaction.
#include "formulas/chemistry/chemistry.h"

namespace formulas::chemistry {

using namespace wb;

namespace {
constexpr auto mol = txt(" ( mol )");
constexpr auto m3 = txt(" ( m³ )");
constexpr auto n1 = txt("n1 - Stoffmenge (Stoff 1)");
constexpr auto n2 = txt("n2 - Stoffmenge (Stoff 2)");
constexpr auto v1 = txt("V1 - Volumen (Stoff 1)");
constexpr auto v2 = txt("V2 - Volumen (Stoff 2)");

// The yield is the plain quotient (0,9 for ninety percent), never a percentage.
constexpr auto eta = "h";
constexpr auto yield = txt(" - Ausbeute");
constexpr auto n_real = txt("n real - real erhaltene Stoffmenge");
constexpr auto n_max = txt("n max - maximal erhaltene Stoffmenge");
}  // namespace

const Variant variante_c_7_1{.id = "c_7_1"};
const Variant variante_c_7_2{
    .id = "c_7_2",
    .result = result(v1, m3),
    .rows = {in(n1, mol), in(v2, m3), in(n2, mol)},
    .formula = [](const Values& v) { return (v[1] * v[2]) / v[3]; },
};
const Variant variante_c_7_3{
    .id = "c_7_3",
    .result = result(n1, mol),
    .rows = {in(n2, mol), in(v1, m3), in(v2, m3)},
    .formula = [](const Values& v) { return (v[1] * v[2]) / v[3]; },
};
const Family formel_c_7{
    .name = "c_7",
    .group = chemie,
    .titles = {txt("Stöchiometrie - Verhältnisse (Volumen/Volumen)")},
    .rows = 3,
    .option_count = 3,
    .options = {{{"", {}, &variante_c_7_1}, {"V1", {}, &variante_c_7_2}, {"n1", {}, &variante_c_7_3}}},
};

const Variant variante_c_8_1{
    .id = "c_8_1",
    .result = result_symbol(eta, yield),
    .rows = {in(n_real, mol), in(n_max, mol)},
    .formula = [](const Values& v) { return v[1] / v[2]; },
};
const Variant variante_c_8_2{
    .id = "c_8_2",
    .result = result(n_real, mol),
    .rows = {in_symbol(eta, yield), in(n_max, mol)},
    .formula = [](const Values& v) { return v[1] * v[2]; },
};
const Variant variante_c_8_3{
    .id = "c_8_3",
    .result = result(n_max, mol),
    .rows = {in(n_real, mol), in_symbol(eta, yield)},
    .formula = [](const Values& v) { return v[1] / v[2]; },
};
const Family formel_c_8{
    .name = "c_8",
    .group = chemie,
    .titles = {txt("Stöchiometrie - Ausbeute")},
    .rows = 2,
    .option_count = 3,
    .options = {{{"h", "8.Symbol.CharSet=2", &variante_c_8_1},
                 {"n real", {}, &variante_c_8_2},
                 {"n max", {}, &variante_c_8_3}}},
};

}  // namespace formulas::chemistry
