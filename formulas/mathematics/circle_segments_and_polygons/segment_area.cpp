// The area of a circle segment: the sector less the triangle, from radius, arc, chord and
// height (A = ((b - s) · r + s · h) / 2), and from the central angle and the radius
// (A = (α - sin α) · r² / 2, α in radians). The four given lengths are taken as typed:
// nothing tests that they belong to one segment.
#include <cmath>

#include "formulas/mathematics/circle_segments_and_polygons/circle_segments_and_polygons.h"

namespace formulas::circle_segments {

using namespace wb;
using namespace quantities;

namespace {
// pi is shown read-only as its catalogue text; the formulas take the constant itself.
constexpr Row pi_row = fixed(physical_constants[15]);
static_assert(physical_constants[15].symbol == "pi");

// α - sin α, with α typed in degrees.
double angle_less_sine(const Values& v) {
  const double t = radians(v[central_angle]);
  return t - std::sin(t);
}
}  // namespace

const Variant variante_m_100_1{
    .id = "m_100_1",
    .result = area,
    .rows = {radius, arc, chord, height},
    .formula = [](const Values& v) { return (((v[arc] - v[chord]) * v[radius]) + (v[chord] * v[height])) * 0.5; },
};
const Variant variante_m_100_2{
    .id = "m_100_2",
    .result = height,
    .rows = {radius, arc, chord, area},
    .formula = [](const Values& v) { return v[radius] + (((v[area] * 2.0) - (v[radius] * v[arc])) / v[chord]); },
};
const Variant variante_m_100_3{
    .id = "m_100_3",
    .result = radius,
    .rows = {height, arc, chord, area},
    .formula =
        [](const Values& v) { return ((v[area] * 2.0) - (v[chord] * v[height])) / (v[arc] - v[chord]); },
};
QUINTOR_FAMILY(formel_m_100){
    .name = "m_100",
    .group = mathematik,
    .titles = {txt("Kreisabschnitt/segment - Fläche (gegeben: r, b, s, h)")},
    .options = {{{"A", {}, &variante_m_100_1},
                 {"h", {}, &variante_m_100_2},
                 {"r", {}, &variante_m_100_3},
                 {txt("Bild"), {}, nullptr, segment_picture}}},
};

const Variant variante_m_101_1{
    .id = "m_101_1",
    .result = area,
    .rows = {central_angle, radius, pi_row},
    .formula =
        [](const Values& v) {
          const double q = (v[radius] * v[radius]) * 0.5;
          return angle_less_sine(v) * q;
        },
};
// An angle of 0 divides by 0; a negative quotient (a negative angle or area) has no root.
const Variant variante_m_101_2{
    .id = "m_101_2",
    .result = radius,
    .rows = {central_angle, area, pi_row},
    .formula = [](const Values& v) { return std::sqrt((v[area] * 2.0) / angle_less_sine(v)); },
};
QUINTOR_FAMILY(formel_m_101){
    .name = "m_101",
    .group = mathematik,
    .titles = {txt("Kreisabschnitt/segment - Fläche (geg: Zentriwinkel, r)")},
    .options = {{{"A", {}, &variante_m_101_1},
                 {"r", {}, &variante_m_101_2},
                 {txt("Bild"), {}, nullptr, segment_picture}}},
};

}  // namespace formulas::circle_segments
