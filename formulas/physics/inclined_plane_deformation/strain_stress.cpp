// Elastic strain ε = Δl / l o and mechanical stress σ = F / A.
#include "formulas/physics/inclined_plane_deformation/inclined_plane_deformation.h"

namespace formulas::inclined_plane_deformation {

using namespace wb;
using namespace quantities;

namespace {
// This is the plain label for Δl when it is an input. length_change_sought is the same quantity
// with its Δ and serves only as p_15_2's result.
constexpr Row length_change = in(txt("l - Längenänderung"), txt(" ( m )"));
// Sought, the length change gets its Δ ("D " in the Symbol font).
constexpr Row length_change_sought = in_symbol("D ", txt("l - Längenänderung"), txt(" ( m )"));
// Δl and l o appear only as a ratio, so they need only a common length unit.
constexpr Row original_length = in(txt("l o - Ausgangslänge"), txt(" ( m )"));
// F in newtons over A in square metres gives σ directly in N/m², with no conversion factor.
constexpr Row pull = in(txt("F - Zugkraft"), txt(" ( N )"));
constexpr Row cross_section = in(txt("A - Querschnittsfläche"), txt(" ( m² )"));
// The stress of these formulas carries its unit unbracketed, unlike Hooke's law.
constexpr Row stress = in_symbol("s", txt(" - mechanische Spannung"), " N/m²");
}  // namespace

// ε = Δl / l o: 0.002 m / 2 m = 0.001. An original length of 0 is the divisor here.
const Variant variante_p_15_1{
    .id = "p_15_1",
    .result = strain,
    .rows = {length_change, original_length},
    .formula = [](const Values& v) { return v[length_change] / v[original_length]; },
};
const Variant variante_p_15_2{
    .id = "p_15_2",
    .result = length_change_sought,
    .rows = {strain, original_length},
    .formula = [](const Values& v) { return v[strain] * v[original_length]; },
};
// l o = Δl / ε: 0.002 / 0.001 = 2 m. A strain of 0 is the divisor here.
const Variant variante_p_15_3{
    .id = "p_15_3",
    .result = original_length,
    .rows = {length_change, strain},
    .formula = [](const Values& v) { return v[length_change] / v[strain]; },
};
// The caption "l" selects the Δl variant. ε's option uses symbol_caption_font for its caption "e".
QUINTOR_FAMILY(formel_p_15){
    .name = "p_15",
    .group = physik,
    .titles = {txt("Mechanik - Verformung - elastische Dehnung")},
    .options = {{{"e", symbol_caption_font, &variante_p_15_1}, {"l", {}, &variante_p_15_2}, {"l o", {}, &variante_p_15_3}}},
};

// σ = F / A: 1000 N / 0.0005 m² = 2,000,000 N/m².
const Variant variante_p_16_1{
    .id = "p_16_1",
    .result = stress,
    .rows = {pull, cross_section},
    .formula = [](const Values& v) { return v[pull] / v[cross_section]; },
};
// F = σ · A: 2,000,000 · 0.0005 = 1000 N.
const Variant variante_p_16_2{
    .id = "p_16_2",
    .result = pull,
    .rows = {stress, cross_section},
    .formula = [](const Values& v) { return v[stress] * v[cross_section]; },
};
// A = F / σ: 1000 / 2,000,000 = 0.0005 m². A stress of 0 is the divisor here.
const Variant variante_p_16_3{
    .id = "p_16_3",
    .result = cross_section,
    .rows = {pull, stress},
    .formula = [](const Values& v) { return v[pull] / v[stress]; },
};
QUINTOR_FAMILY(formel_p_16){
    .name = "p_16",
    .group = physik,
    .titles = {txt("Mechanik - Verformung - mechanische Spannung")},
    .options = {{{"s", symbol_caption_font, &variante_p_16_1}, {"F", {}, &variante_p_16_2}, {"A", {}, &variante_p_16_3}}},
};

}  // namespace formulas::inclined_plane_deformation
