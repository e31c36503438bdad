// The chord of a circle segment from radius and central angle: s = 2 · r · sin(α / 2).
#include <cmath>

#include "formulas/mathematics/circle_segments_and_polygons/circle_segments_and_polygons.h"
#include "workbench/numeric.h"

namespace formulas::circle_segments {

using namespace wb;
using namespace quantities;

const Variant variante_m_98_1{
    .id = "m_98_1",
    .result = chord,
    .rows = {radius, central_angle},
    .formula = [](const Values& v) { return std::sin(radians(v[central_angle]) * 0.5) * (v[radius] * 2.0); },
};
// An angle of 0 (or a whole turn's multiple) leaves a zero divisor: inf or -nan.
const Variant variante_m_98_2{
    .id = "m_98_2",
    .result = radius,
    .rows = {chord, central_angle},
    .formula = [](const Values& v) { return v[chord] / (std::sin(radians(v[central_angle]) * 0.5) * 2.0); },
};
// A chord longer than the diameter has no angle: the arc sine gives not-a-number.
const Variant variante_m_98_3{
    .id = "m_98_3",
    .result = central_angle,
    .rows = {chord, radius},
    .formula =
        [](const Values& v) {
          const double q = v[chord] / (v[radius] * 2.0);
          return ((arc_sine(q) * 2.0) * 180.0) / phys::pi;
        },
};
QUINTOR_FAMILY(formel_m_98){
    .name = "m_98",
    .group = mathematik,
    .titles = {txt("Kreisabschnitt/segment - Sehne")},
    .options = {{{"s", {}, &variante_m_98_1},
                 {"r", {}, &variante_m_98_2},
                 {"a", symbol_font, &variante_m_98_3},
                 {txt("Bild"), {}, nullptr, segment_picture}}},
};

}  // namespace formulas::circle_segments
