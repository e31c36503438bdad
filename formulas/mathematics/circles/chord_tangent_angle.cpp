// Chord-tangent angle and central angle over the same chord, both in degrees.
#include "formulas/mathematics/circles/circles.h"

namespace formulas::circles {

using namespace wb;

namespace {
// "a" and "b" are alpha and beta in the Symbol font.
constexpr Row chord_tangent_angle = in_symbol("a", txt(" - Sehnentangentenwinkel"), txt(" ( ° Grad )"));
constexpr Row central_angle = in_symbol("b", txt(" - Zentriwinkel"), txt(" ( ° Grad )"));
}  // namespace

// α = β / 2
const Variant variante_m_90_1{
    .id = "m_90_1",
    .result = chord_tangent_angle,
    .rows = {central_angle},
    .formula = [](const Values& v) { return v[central_angle] * 0.5; },
};
const Variant variante_m_90_2{
    .id = "m_90_2",
    .result = central_angle,
    .rows = {chord_tangent_angle},
    .formula = [](const Values& v) { return v[chord_tangent_angle] * 2.0; },
};
QUINTOR_FAMILY(formel_m_90){
    .name = "m_90",
    .group = mathematik,
    .titles = {txt("Kreis - Sehnentangentenwinkel / Zentriwinkel")},
    .options = {{{"a", symbol_font, &variante_m_90_1},
                 {"b", symbol_font, &variante_m_90_2},
                 {txt("Bild"), {}, nullptr, "m_90_bild"}}},
};

}  // namespace formulas::circles
