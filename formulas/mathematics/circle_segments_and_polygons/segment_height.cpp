// The height of a circle segment from radius and central angle: h = 2 · r · sin²(α / 4).
#include <cmath>

#include "formulas/mathematics/circle_segments_and_polygons/circle_segments_and_polygons.h"
#include "workbench/numeric.h"

namespace formulas::circle_segments {

using namespace wb;
using namespace quantities;

namespace {
double quarter_sine(const Values& v) { return std::sin(radians(v[central_angle]) * 0.25); }
}  // namespace

const Variant variante_m_99_1{
    .id = "m_99_1",
    .result = height,
    .rows = {radius, central_angle},
    .formula =
        [](const Values& v) {
          const double t = quarter_sine(v);
          return (t * t) * (v[radius] * 2.0);
        },
};
const Variant variante_m_99_2{
    .id = "m_99_2",
    .result = radius,
    .rows = {height, central_angle},
    .formula =
        [](const Values& v) {
          const double t = quarter_sine(v);
          return v[height] / ((t * t) * 2.0);
        },
};
// A height above the radius is refused; the note in row 4 says why. Negative inputs that
// pass leave no angle: the root or the arc sine gives not-a-number.
const Variant variante_m_99_3{
    .id = "m_99_3",
    .result = central_angle,
    .rows = {height, radius, no_row, note(txt("Es gilt:  h < r"))},
    .formula =
        [](const Values& v) {
          const double u = std::sqrt(v[height] / (v[radius] * 2.0));
          return ((arc_sine(u) * 4.0) * 180.0) / phys::pi;
        },
    .check = [](const Values& v) { return !(v[height] > v[radius]); },
};
QUINTOR_FAMILY(formel_m_99){
    .name = "m_99",
    .group = mathematik,
    .titles = {txt("Kreisabschnitt/segment - Abschnittshöhe")},
    .options = {{{"h", {}, &variante_m_99_1},
                 {"r", {}, &variante_m_99_2},
                 {"a", symbol_font, &variante_m_99_3},
                 {txt("Bild"), {}, nullptr, segment_picture}}},
};

}  // namespace formulas::circle_segments
