// Faraday's law of electrolysis, solved for the amount of substance and for the mass.
#include "formulas/chemistry/chemistry.h"

namespace formulas::chemistry {

using namespace wb;
using namespace quantities;

namespace {
// Index 2 of the catalogue's constant table; the static_assert below stops the build if that
// entry's symbol is no longer "F".
constexpr const PhysicalConstant& faraday = physical_constants[2];
static_assert(faraday.symbol == "F");

// Caption font for the "h" option buttons of both families; the efficiency row itself gets its
// symbol through in_symbol.
constexpr auto symbol_font = "8.Symbol.CharSet=2";

// F is shown read-only as its catalogue text; the formulas take the constant itself.
constexpr Row f_row = fixed(faraday, txt(" ( As/ mol )"));
constexpr Row efficiency = in_symbol("h", txt(" - Stromausbeute (Wirkungsgrad)"));
constexpr Row current = in(txt("I - Stromstärke"), txt(" ( A )"));
constexpr Row time = in(txt("t - Zeit"), txt(" ( s )"));
// z has no unit, so n · z · F keeps the unit As of η · I · t.
constexpr Row electrons = in(txt("z - je Formelumsatz getauschter Elektronen"));
}  // namespace

// eta · I · t = n · z · F
const Variant variante_c_10_1{.id = "c_10_1"};
// η = n · z · F / (I · t); e.g. 0.1 mol, z = 2, I = 10 A and t = 2000 s give about 0.965.
const Variant variante_c_10_2{
    .id = "c_10_2",
    .result = efficiency,
    .rows = {amount, electrons, f_row, current, time},
    .formula = [](const Values& v) { return ((v[amount] * v[electrons]) * phys::F) / (v[current] * v[time]); },
};
const Variant variante_c_10_3{
    .id = "c_10_3",
    .result = current,
    .rows = {amount, electrons, f_row, efficiency, time},
    .formula = [](const Values& v) { return ((v[amount] * v[electrons]) * phys::F) / (v[efficiency] * v[time]); },
};
const Variant variante_c_10_4{
    .id = "c_10_4",
    .result = time,
    .rows = {amount, electrons, f_row, efficiency, current},
    .formula = [](const Values& v) { return ((v[amount] * v[electrons]) * phys::F) / (v[efficiency] * v[current]); },
};
// n = η · I · t / (z · F): with η = 1, I = 10 A, t = 9648.5 s and z = 1 the amount is about 1 mol.
const Variant variante_c_10_5{
    .id = "c_10_5",
    .result = amount,
    .rows = {efficiency, current, time, electrons, f_row},
    .formula = [](const Values& v) { return ((v[efficiency] * v[current]) * v[time]) / (v[electrons] * phys::F); },
};
const Variant variante_c_10_6{
    .id = "c_10_6",
    .result = electrons,
    .rows = {efficiency, current, time, amount, f_row},
    .formula = [](const Values& v) { return ((v[efficiency] * v[current]) * v[time]) / (v[amount] * phys::F); },
};
// The first option has an empty caption and a variant holding only an id; each of the other five
// solves for the quantity its caption names.
QUINTOR_FAMILY(formel_c_10){
    .name = "c_10",
    .group = chemie,
    .titles = {txt("Elektrochemie - faradaysche Gesetz (Stoffmenge)")},
    .options = {{{"", {}, &variante_c_10_1},
                 {"h", symbol_font, &variante_c_10_2},
                 {"I", {}, &variante_c_10_3},
                 {"t", {}, &variante_c_10_4},
                 {"n", {}, &variante_c_10_5},
                 {"z", {}, &variante_c_10_6}}},
};

// m = M · eta · I · t / (z · F)
const Variant variante_c_11_1{.id = "c_11_1"};
// M = z · m · F / (η · I · t); the row order differs from the formula's, which picks each value by
// its row rather than by its place in .rows.
const Variant variante_c_11_2{
    .id = "c_11_2",
    .result = molar_mass,
    .rows = {f_row, electrons, mass, efficiency, current, time},
    .formula = [](const Values& v) { return ((v[electrons] * v[mass]) * phys::F) / ((v[efficiency] * v[current]) * v[time]); },
};
// m = M · η · I · t / (z · F): 0.0635 kg/mol, η = 1, I = 10 A, t = 19297 s and z = 2 give about
// 0.0635 kg.
const Variant variante_c_11_3{
    .id = "c_11_3",
    .result = mass,
    .rows = {molar_mass, efficiency, current, time, f_row, electrons},
    .formula = [](const Values& v) { return (((v[molar_mass] * v[efficiency]) * v[current]) * v[time]) / (v[electrons] * phys::F); },
};
const Variant variante_c_11_4{
    .id = "c_11_4",
    .result = efficiency,
    .rows = {f_row, electrons, mass, molar_mass, current, time},
    .formula = [](const Values& v) { return ((v[electrons] * v[mass]) * phys::F) / ((v[molar_mass] * v[current]) * v[time]); },
};
// c_11_2 and c_11_4 to c_11_6 share the numerator z · m · F and differ only in which of M, η, I, t
// is missing from the denominator.
const Variant variante_c_11_5{
    .id = "c_11_5",
    .result = current,
    .rows = {f_row, electrons, mass, molar_mass, efficiency, time},
    .formula = [](const Values& v) { return ((v[electrons] * v[mass]) * phys::F) / ((v[molar_mass] * v[efficiency]) * v[time]); },
};
const Variant variante_c_11_6{
    .id = "c_11_6",
    .result = time,
    .rows = {f_row, electrons, mass, molar_mass, efficiency, current},
    .formula = [](const Values& v) { return ((v[electrons] * v[mass]) * phys::F) / ((v[molar_mass] * v[efficiency]) * v[current]); },
};
// Same layout as c_10: an uncaptioned first option, then one option per sought quantity, with h in
// the Symbol font.
QUINTOR_FAMILY(formel_c_11){
    .name = "c_11",
    .group = chemie,
    .titles = {txt("Elektrochemie - faradaysche Gesetz (Masse)")},
    .options = {{{"", {}, &variante_c_11_1},
                 {"M", {}, &variante_c_11_2},
                 {"m", {}, &variante_c_11_3},
                 {"h", symbol_font, &variante_c_11_4},
                 {"I", {}, &variante_c_11_5},
                 {"t", {}, &variante_c_11_6}}},
};

}  // namespace formulas::chemistry
