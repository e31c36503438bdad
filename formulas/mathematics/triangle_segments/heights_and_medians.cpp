// Heights from two sides and a height, medians from three sides, and sides from a median.
#include <cmath>

#include "formulas/mathematics/triangle_segments/triangle_segments.h"

namespace formulas::triangles {

using namespace wb;
using namespace quantities;

namespace {
// The four families share the general triangle with its heights and medians.
constexpr Option segments_picture{picture_caption, {}, nullptr, "m_42_bild"};
}  // namespace

// a * ha = b * hb
const Variant variante_m_42_1{
    .id = "m_42_1",
    .result = ha,
    .rows = {a, b, hb},
    .formula = [](const Values& v) { return (v[hb] * v[b]) / v[a]; },
};
const Variant variante_m_42_2{
    .id = "m_42_2",
    .result = hb,
    .rows = {a, b, ha},
    .formula = [](const Values& v) { return (v[ha] * v[a]) / v[b]; },
};
const Variant variante_m_42_3{
    .id = "m_42_3",
    .result = a,
    .rows = {ha, hb, b},
    .formula = [](const Values& v) { return (v[b] * v[hb]) / v[ha]; },
};
const Variant variante_m_42_4{
    .id = "m_42_4",
    .result = b,
    .rows = {ha, hb, a},
    .formula = [](const Values& v) { return (v[a] * v[ha]) / v[hb]; },
};
QUINTOR_FAMILY(formel_m_42){
    .name = "m_42",
    .group = mathematik,
    .titles = {txt("Dreiecke - Höhen im Dreieck (geg.:2Seiten,1Seitenhöhe)")},
    .options = {{{"ha", {}, &variante_m_42_1},
                 {"hb", {}, &variante_m_42_2},
                 {"a", {}, &variante_m_42_3},
                 {"b", {}, &variante_m_42_4},
                 segments_picture}},
};

namespace {
// The median to side x between the sides y and z: sqrt((y² + z²) * 2 - x²) * 0.5.
double median(double x, double y, double z) { return std::sqrt((y * y + z * z) * 2.0 - x * x) * 0.5; }
}  // namespace

const Variant variante_m_43_1{
    .id = "m_43_1",
    .result = sa,
    .rows = {a, b, c},
    .formula = [](const Values& v) { return median(v[a], v[b], v[c]); },
};
const Variant variante_m_43_2{
    .id = "m_43_2",
    .result = sb,
    .rows = {a, b, c},
    .formula = [](const Values& v) { return median(v[b], v[a], v[c]); },
};
const Variant variante_m_43_3{
    .id = "m_43_3",
    .result = sc,
    .rows = {a, b, c},
    .formula = [](const Values& v) { return median(v[c], v[a], v[b]); },
};
QUINTOR_FAMILY(formel_m_43){
    .name = "m_43",
    .group = mathematik,
    .titles = {txt("Dreiecke - Seitenhalbierende (gegeben: 3 Seiten)")},
    .options = {{{"sa", {}, &variante_m_43_1}, {"sb", {}, &variante_m_43_2}, {"sc", {}, &variante_m_43_3}, segments_picture}},
};

namespace {
// 4 * sx² = 2 * y² + 2 * z² - x², solved for the side x of the median sx.
double side_of_median(double s, double y, double z) { return std::sqrt(((y * y + z * z) - s * s * 2.0) * 2.0); }
// The same relation for the median sy on another side y, solved for x.
double side_beside_median(double s, double y, double z) { return std::sqrt((y * y * 0.5 - z * z) + s * s * 2.0); }
}  // namespace

const Variant variante_m_44_1{
    .id = "m_44_1",
    .result = a,
    .rows = {sa, b, c},
    .formula = [](const Values& v) { return side_of_median(v[sa], v[b], v[c]); },
};
const Variant variante_m_44_2{
    .id = "m_44_2",
    .result = b,
    .rows = {a, sb, c},
    .formula = [](const Values& v) { return side_of_median(v[sb], v[a], v[c]); },
};
const Variant variante_m_44_3{
    .id = "m_44_3",
    .result = c,
    .rows = {a, b, sc},
    .formula = [](const Values& v) { return side_of_median(v[sc], v[a], v[b]); },
};
QUINTOR_FAMILY(formel_m_44){
    .name = "m_44",
    .group = mathematik,
    .titles = {txt("Dreiecke - Seitenhalbierende - zugehörige Seitenlänge")},
    .options = {{{"a", {}, &variante_m_44_1}, {"b", {}, &variante_m_44_2}, {"c", {}, &variante_m_44_3}, segments_picture}},
};

// a from sb; b and c both from sa.
const Variant variante_m_45_1{
    .id = "m_45_1",
    .result = a,
    .rows = {sb, b, c},
    .formula = [](const Values& v) { return side_beside_median(v[sb], v[b], v[c]); },
};
const Variant variante_m_45_2{
    .id = "m_45_2",
    .result = b,
    .rows = {a, sa, c},
    .formula = [](const Values& v) { return side_beside_median(v[sa], v[a], v[c]); },
};
const Variant variante_m_45_3{
    .id = "m_45_3",
    .result = c,
    .rows = {a, b, sa},
    .formula = [](const Values& v) { return side_beside_median(v[sa], v[a], v[b]); },
};
QUINTOR_FAMILY(formel_m_45){
    .name = "m_45",
    .group = mathematik,
    .titles = {txt("Dreiecke - Seitenhalbierende - nicht zugeh. Seitenlänge")},
    .options = {{{"a", {}, &variante_m_45_1}, {"b", {}, &variante_m_45_2}, {"c", {}, &variante_m_45_3}, segments_picture}},
};

}  // namespace formulas::triangles
