// The magnification of an optical instrument from the visual angles with and without it.
#include <cmath>

#include "formulas/physics/optics/lens_rows.h"
#include "workbench/constants.h"

namespace formulas::lenses {

using namespace wb;
using namespace quantities;

namespace {
// "a " is alpha and a blank in the Symbol font; the index digit starts the label. Typed and
// shown in degrees.
constexpr Row angle_without = in_symbol("a ", txt("1 - Sehwinkel ohne optischem Gerät"), txt(" ( ° Grad )"));
constexpr Row angle_with = in_symbol("a ", txt("2 - Sehwinkel mit optischem Gerät"), txt(" ( ° Grad )"));

// Rows 3 and 4 say, for alpha 1 and alpha 2, which way that angle is converted.
constexpr Row angle_note(std::string_view index, std::string_view text) {
  Row r = note_symbol("a ", text);
  r.prefix = index;
  return r;
}
constexpr std::string_view to_radians = txt("Winkel wird von Grad in Bogenmaß umgerechnet !");
constexpr std::string_view to_degrees = txt("Winkel wird von Bogenmaß in Grad umgerechnet !");

// Multiplied by pi first, then divided by 180 (and back): no stored factor.
double tangent(double degrees) { return std::tan((degrees * phys::pi) / 180.0); }
// The principal angle of the slope, in degrees (an infinite slope gives ±90).
double angle_of(double slope) { return (std::atan2(slope, 1.0) * 180.0) / phys::pi; }
}  // namespace

// V = tan α2 / tan α1
const Variant variante_p_185_1{
    .id = "p_185_1",
    .result = magnification,
    .rows = {angle_with, angle_without, angle_note("1 ", to_radians), angle_note("2 ", to_radians)},
    .formula = [](const Values& v) { return tangent(v[angle_with]) / tangent(v[angle_without]); },
};
const Variant variante_p_185_2{
    .id = "p_185_2",
    .result = angle_with,
    .rows = {magnification, angle_without, angle_note("1 ", to_radians), angle_note("2 ", to_degrees)},
    .formula = [](const Values& v) { return angle_of(tangent(v[angle_without]) * v[magnification]); },
};
const Variant variante_p_185_3{
    .id = "p_185_3",
    .result = angle_without,
    .rows = {angle_with, magnification, angle_note("1 ", to_degrees), angle_note("2 ", to_radians)},
    .formula = [](const Values& v) { return angle_of(tangent(v[angle_with]) / v[magnification]); },
};
QUINTOR_FAMILY(formel_p_185){
    .name = "p_185",
    .group = physik,
    .titles = {txt("Optik - Vergrößerung (optischer Geräte)")},
    .options = {{{"V", {}, &variante_p_185_1},
                 {"a2", symbol_font, &variante_p_185_2},
                 {"a1", symbol_font, &variante_p_185_3},
                 {txt("Bild"), {}, nullptr, "p_185_bild"}}},
};

}  // namespace formulas::lenses
