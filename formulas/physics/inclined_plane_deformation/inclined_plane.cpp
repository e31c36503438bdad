// The inclined plane: downhill force and normal force, by the plane's lengths and by its
// angle.
#include <cmath>

#include "formulas/physics/inclined_plane_deformation/inclined_plane_deformation.h"
#include "workbench/constants.h"
#include "workbench/numeric.h"

namespace formulas::inclined_plane_deformation {

using namespace wb;

namespace {
// Forces are in newtons. Each variant lists the rows it reads in .rows and names the one it
// computes in .result, so the same Row is an input in one variant and the result in another.
constexpr Row weight = in(txt("Fg - Gewichtskraft"), txt(" ( N )"));
constexpr Row downhill_force = in(txt("Fh - Hangabtriebskraft"), txt(" ( N )"));
constexpr Row normal_force = in(txt("Fn - Normalkraft"), txt(" ( N )"));
// Height h, slope length l and base b enter only as the ratios h/l and b/l, so any length unit
// gives the same force if all three share it.
constexpr Row height = in(txt("h - Höhe"), txt(" ( m )"));
constexpr Row length = in(txt("l - Länge"), txt(" ( m )"));
constexpr Row base = in(txt("b - Breite"), txt(" ( m )"));
// "a " is alpha and a blank in the Symbol font; typed and shown in degrees.
constexpr Row angle = in_symbol("a ", txt(" - Winkel"), txt(" ( ° Grad )"));
// The radians note is listed with variants that take α in degrees and convert it. The degrees note
// is listed with the two variants whose result is α.
constexpr Row to_radians_note = note(txt("Winkel wird von Grad in Bogenmaß umgerechnet !"));
constexpr Row to_degrees_note = note(txt("Winkel wird von Bogenmaß in Grad umgerechnet !"));

// Multiplied by π first, then divided by 180 (and back): no stored factor.
double radians(const Values& v) { return (v[angle] * phys::pi) / 180.0; }
// Turns the arc sine of p_12_3 and the arc cosine of p_14_3 back into degrees; for example, π/6
// gives 30.
double degrees(double radian) { return (radian * 180.0) / phys::pi; }
}  // namespace

// Fh = Fg · h / l
const Variant variante_p_11_1{
    .id = "p_11_1",
    .result = downhill_force,
    .rows = {weight, height, length},
    .formula = [](const Values& v) { return (v[weight] * v[height]) / v[length]; },
};
// Fg = Fh · l / h: 60 N · 5 m / 3 m = 100 N, which undoes p_11_1's 100 · 3 / 5 = 60. A height of 0
// is the divisor here.
const Variant variante_p_11_2{
    .id = "p_11_2",
    .result = weight,
    .rows = {downhill_force, length, height},
    .formula = [](const Values& v) { return (v[downhill_force] * v[length]) / v[height]; },
};
// h = Fh · l / Fg: 60 · 5 / 100 = 3 m.
const Variant variante_p_11_3{
    .id = "p_11_3",
    .result = height,
    .rows = {downhill_force, length, weight},
    .formula = [](const Values& v) { return (v[downhill_force] * v[length]) / v[weight]; },
};
// l = Fg · h / Fh: 100 · 3 / 60 = 5 m. A downhill force of 0 is the divisor here.
const Variant variante_p_11_4{
    .id = "p_11_4",
    .result = length,
    .rows = {weight, height, downhill_force},
    .formula = [](const Values& v) { return (v[weight] * v[height]) / v[downhill_force]; },
};
// Each option pairs a caption with the variant it selects. The empty braces stand where the angle
// options of p_12 and p_14 pass symbol_caption_font.
QUINTOR_FAMILY(formel_p_11){
    .name = "p_11",
    .group = physik,
    .titles = {txt("Mechanik - schiefe Ebene - Hangabtriebskraft")},
    .options = {{{"Fh", {}, &variante_p_11_1},
                 {"Fg", {}, &variante_p_11_2},
                 {"h", {}, &variante_p_11_3},
                 {"l", {}, &variante_p_11_4}}},
};

// Fh = Fg · sin α
const Variant variante_p_12_1{
    .id = "p_12_1",
    .result = downhill_force,
    .rows = {weight, angle, to_radians_note},
    .formula = [](const Values& v) { return std::sin(radians(v)) * v[weight]; },
};
// This is the inverse of p_12_1: 50 N / sin 30° = 50 / 0.5 = 100 N. At 0° the divisor sin 0 is 0.
const Variant variante_p_12_2{
    .id = "p_12_2",
    .result = weight,
    .rows = {downhill_force, angle, to_radians_note},
    .formula = [](const Values& v) { return v[downhill_force] / std::sin(radians(v)); },
};
// |Fh| above |Fg| has no angle: not-a-number.
const Variant variante_p_12_3{
    .id = "p_12_3",
    .result = angle,
    .rows = {downhill_force, weight, to_degrees_note},
    .formula = [](const Values& v) { return degrees(arc_sine(v[downhill_force] / v[weight])); },
};
// Only the α option passes symbol_caption_font, so its caption "a" is drawn in the Symbol font,
// like the angle row.
QUINTOR_FAMILY(formel_p_12){
    .name = "p_12",
    .group = physik,
    .titles = {txt("Mechanik - schiefe Ebene - Hangabtriebskraft (Winkel)")},
    .options = {{{"Fh", {}, &variante_p_12_1}, {"Fg", {}, &variante_p_12_2}, {"a", symbol_caption_font, &variante_p_12_3}}},
};

// Fn = Fg · b / l
const Variant variante_p_13_1{
    .id = "p_13_1",
    .result = normal_force,
    .rows = {weight, base, length},
    .formula = [](const Values& v) { return (v[weight] * v[base]) / v[length]; },
};
// Fg = Fn · l / b: 80 · 5 / 4 = 100 N, which reverses p_13_1's 100 · 4 / 5 = 80.
const Variant variante_p_13_2{
    .id = "p_13_2",
    .result = weight,
    .rows = {normal_force, length, base},
    .formula = [](const Values& v) { return (v[normal_force] * v[length]) / v[base]; },
};
// b = Fn · l / Fg: 80 · 5 / 100 = 4 m.
const Variant variante_p_13_3{
    .id = "p_13_3",
    .result = base,
    .rows = {normal_force, length, weight},
    .formula = [](const Values& v) { return (v[normal_force] * v[length]) / v[weight]; },
};
// l = Fg · b / Fn: 100 · 4 / 80 = 5 m.
const Variant variante_p_13_4{
    .id = "p_13_4",
    .result = length,
    .rows = {weight, base, normal_force},
    .formula = [](const Values& v) { return (v[weight] * v[base]) / v[normal_force]; },
};
QUINTOR_FAMILY(formel_p_13){
    .name = "p_13",
    .group = physik,
    .titles = {txt("Mechanik - schiefe Ebene - Normalkraft")},
    .options = {{{"Fn", {}, &variante_p_13_1},
                 {"Fg", {}, &variante_p_13_2},
                 {"b", {}, &variante_p_13_3},
                 {"l", {}, &variante_p_13_4}}},
};

// Fn = Fg · cos α
const Variant variante_p_14_1{
    .id = "p_14_1",
    .result = normal_force,
    .rows = {weight, angle, to_radians_note},
    .formula = [](const Values& v) { return std::cos(radians(v)) * v[weight]; },
};
// Fg = Fn / cos α: at 60° the cosine is 0.5, so Fn = 50 N gives 100 N. Near 90° the cosine
// approaches 0 and the quotient grows very large.
const Variant variante_p_14_2{
    .id = "p_14_2",
    .result = weight,
    .rows = {normal_force, angle, to_radians_note},
    .formula = [](const Values& v) { return v[normal_force] / std::cos(radians(v)); },
};
// |Fn| above |Fg| has no angle: not-a-number.
const Variant variante_p_14_3{
    .id = "p_14_3",
    .result = angle,
    .rows = {normal_force, weight, to_degrees_note},
    .formula = [](const Values& v) { return degrees(arc_cosine(v[normal_force] / v[weight])); },
};
// This family mirrors formel_p_12, with the normal force and the cosine in place of the downhill
// force and the sine.
QUINTOR_FAMILY(formel_p_14){
    .name = "p_14",
    .group = physik,
    .titles = {txt("Mechanik - schiefe Ebene - Normalkraft (Winkel)")},
    .options = {{{"Fn", {}, &variante_p_14_1}, {"Fg", {}, &variante_p_14_2}, {"a", symbol_caption_font, &variante_p_14_3}}},
};

}  // namespace formulas::inclined_plane_deformation
