// Hooke's law for a material, σ = E · ε, and for a spring, F = D · s.
#include "formulas/physics/inclined_plane_deformation/inclined_plane_deformation.h"

namespace formulas::inclined_plane_deformation {

using namespace wb;
using namespace quantities;

namespace {
// stress and extension both carry the caption letter "s"; stress is built with in_symbol and
// extension with in, and the two families below likewise give their "s" options different font
// fields.
constexpr Row stress = in_symbol("s", txt(" - mechanische Spannung"), txt(" ( N/ m² )"));
constexpr Row modulus = in(txt("E - Elastizitätsmodul"), txt(" ( N/ m² )"));
constexpr Row force = in(txt("F - Kraft"), txt(" ( N )"));
constexpr Row spring_constant = in(txt("D - Federkonstante"), txt(" ( N/ m )"));
constexpr Row extension = in(txt("s - Dehnung der Feder"), txt(" ( m )"));
}  // namespace

// σ = E·ε; since σ and E share the unit N/m², ε is a plain ratio, so E = 2·10^11 N/m² and ε =
// 0,001 give σ = 2·10^8 N/m².
const Variant variante_p_17_1{
    .id = "p_17_1",
    .result = stress,
    .rows = {modulus, strain},
    .formula = [](const Values& v) { return v[modulus] * v[strain]; },
};
const Variant variante_p_17_2{
    .id = "p_17_2",
    .result = modulus,
    .rows = {stress, strain},
    .formula = [](const Values& v) { return v[stress] / v[strain]; },
};
// ε = σ / E, the same numbers in reverse; E must be nonzero.
const Variant variante_p_17_3{
    .id = "p_17_3",
    .result = strain,
    .rows = {stress, modulus},
    .formula = [](const Values& v) { return v[stress] / v[modulus]; },
};
// The first and last options take symbol_caption_font, and the middle E option passes {}.
QUINTOR_FAMILY(formel_p_17){
    .name = "p_17",
    .group = physik,
    .titles = {txt("Mechanik - hookesches Gesetz")},
    .options = {{{"s", symbol_caption_font, &variante_p_17_1},
                 {"E", {}, &variante_p_17_2},
                 {"e", symbol_caption_font, &variante_p_17_3}}},
};

// The spring's "s" is the Latin letter of the extension, in the buttons' own font.
const Variant variante_p_18_1{
    .id = "p_18_1",
    .result = force,
    .rows = {spring_constant, extension},
    .formula = [](const Values& v) { return v[spring_constant] * v[extension]; },
};
// D = F / s; 20 N at 0,04 m gives 500 N/m, and an s of zero leaves the divisor zero.
const Variant variante_p_18_2{
    .id = "p_18_2",
    .result = spring_constant,
    .rows = {force, extension},
    .formula = [](const Values& v) { return v[force] / v[extension]; },
};
const Variant variante_p_18_3{
    .id = "p_18_3",
    .result = extension,
    .rows = {force, spring_constant},
    .formula = [](const Values& v) { return v[force] / v[spring_constant]; },
};
// Unlike p_17, every caption here passes {} for its font.
QUINTOR_FAMILY(formel_p_18){
    .name = "p_18",
    .group = physik,
    .titles = {txt("Mechanik - hookesches Gesetz für eine Feder")},
    .options = {{{"F", {}, &variante_p_18_1}, {"D", {}, &variante_p_18_2}, {"s", {}, &variante_p_18_3}}},
};

}  // namespace formulas::inclined_plane_deformation
