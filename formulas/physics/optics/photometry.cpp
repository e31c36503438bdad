// Photometric quantities: luminous intensity, luminous flux, illuminance and luminance.
#include <cmath>

#include "catalogue/catalogue.h"
#include "workbench/family.h"

namespace formulas::photometry {

using namespace wb;

namespace {
constexpr auto symbol_caption_font = "8.Symbol.CharSet=2";
// Φv: "F" is Phi in the Symbol font; the caption's byte 0xDA ("Ú") draws as the logical-or
// sign standing in for the index v.
constexpr auto flux_caption = "FÚ";

// The luminous intensity "lv" begins with a lower-case L, the luminance "Lv" with a capital.
constexpr Row intensity = in(txt("lv - Lichtstärke"), txt(" ( cd )"));
constexpr Row flux = in_symbol("F", txt("v - Lichtstrom"), txt(" ( lm )"));
// ω, followed by a blank. The formulas take the solid angle as it is, in steradians.
constexpr Row solid_angle = in_symbol("w ", txt(" - Raumwinkel"), " ( sr )");
constexpr Row illuminance = in(txt("E - Beleuchtungsstärke"), txt(" ( lx )"));
constexpr Row area = in(txt("A - Fläche"), txt(" ( m² )"));
constexpr Row distance = in(txt("r - Abstand Lichtquelle - beleuchtete Fläche"), txt(" ( m )"));
constexpr Row luminance = in(txt("Lv - Leuchtdichte"), txt(" ( cd/ m² )"));
}  // namespace

// lv = Φv / ω
const Variant variante_p_188_1{
    .id = "p_188_1",
    .result = intensity,
    .rows = {flux, solid_angle},
    .formula = [](const Values& v) { return v[flux] / v[solid_angle]; },
};
const Variant variante_p_188_2{
    .id = "p_188_2",
    .result = flux,
    .rows = {intensity, solid_angle},
    .formula = [](const Values& v) { return v[intensity] * v[solid_angle]; },
};
const Variant variante_p_188_3{
    .id = "p_188_3",
    .result = solid_angle,
    .rows = {flux, intensity},
    .formula = [](const Values& v) { return v[flux] / v[intensity]; },
};
QUINTOR_FAMILY(formel_p_188){
    .name = "p_188",
    .group = physik,
    .titles = {txt("Optik - Lichtstärke")},
    .options = {{{"lv", {}, &variante_p_188_1},
                 {flux_caption, symbol_caption_font, &variante_p_188_2},
                 {"w", symbol_caption_font, &variante_p_188_3}}},
};

// Φv = E · A
const Variant variante_p_189_1{
    .id = "p_189_1",
    .result = flux,
    .rows = {illuminance, area},
    .formula = [](const Values& v) { return v[illuminance] * v[area]; },
};
const Variant variante_p_189_2{
    .id = "p_189_2",
    .result = illuminance,
    .rows = {flux, area},
    .formula = [](const Values& v) { return v[flux] / v[area]; },
};
const Variant variante_p_189_3{
    .id = "p_189_3",
    .result = area,
    .rows = {flux, illuminance},
    .formula = [](const Values& v) { return v[flux] / v[illuminance]; },
};
QUINTOR_FAMILY(formel_p_189){
    .name = "p_189",
    .group = physik,
    .titles = {txt("Optik - Lichtstrom")},
    .options = {{{flux_caption, symbol_caption_font, &variante_p_189_1},
                 {"E", {}, &variante_p_189_2},
                 {"A", {}, &variante_p_189_3}}},
};

// E = lv / r², the square first.
const Variant variante_p_190_1{
    .id = "p_190_1",
    .result = illuminance,
    .rows = {intensity, distance},
    .formula = [](const Values& v) { return v[intensity] / (v[distance] * v[distance]); },
};
const Variant variante_p_190_2{
    .id = "p_190_2",
    .result = intensity,
    .rows = {illuminance, distance},
    .formula = [](const Values& v) { return (v[distance] * v[distance]) * v[illuminance]; },
};
const Variant variante_p_190_3{
    .id = "p_190_3",
    .result = distance,
    .rows = {intensity, illuminance},
    .formula = [](const Values& v) { return std::sqrt(v[intensity] / v[illuminance]); },
};
QUINTOR_FAMILY(formel_p_190){
    .name = "p_190",
    .group = physik,
    .titles = {txt("Optik - Beleuchtungsstärke")},
    .options = {{{"E", {}, &variante_p_190_1}, {"lv", {}, &variante_p_190_2}, {"r", {}, &variante_p_190_3}}},
};

// Lv = lv / A
const Variant variante_p_191_1{
    .id = "p_191_1",
    .result = luminance,
    .rows = {intensity, area},
    .formula = [](const Values& v) { return v[intensity] / v[area]; },
};
const Variant variante_p_191_2{
    .id = "p_191_2",
    .result = intensity,
    .rows = {luminance, area},
    .formula = [](const Values& v) { return v[luminance] * v[area]; },
};
const Variant variante_p_191_3{
    .id = "p_191_3",
    .result = area,
    .rows = {intensity, luminance},
    .formula = [](const Values& v) { return v[intensity] / v[luminance]; },
};
QUINTOR_FAMILY(formel_p_191){
    .name = "p_191",
    .group = physik,
    .titles = {txt("Optik - Leuchtdichte")},
    .options = {{{"Lv", {}, &variante_p_191_1}, {"lv", {}, &variante_p_191_2}, {"A", {}, &variante_p_191_3}}},
};

}  // namespace formulas::photometry
