// The right conical frustum, the smaller radius r1 on top of the larger r2: slant height,
// lateral area, surface, volume and height. Every variant notes the order of the radii and
// refuses a larger r1.
#include <cmath>

#include "formulas/mathematics/cylinders_cones/cylinders_cones.h"

namespace formulas::cylinders_cones {

using namespace wb;
using namespace quantities;

namespace {
constexpr Option frustum_picture{txt("Bild"), {}, nullptr, "m_151_bild"};
constexpr Rows radii_slant_pi = {inner_radius, outer_radius, slant_height, pi_row, radii_note};

double radii_difference(const Values& v) { return v[outer_radius] - v[inner_radius]; }
}  // namespace

// s = √(h² + (r2 - r1)²)
const Variant variante_m_151_1{
    .id = "m_151_1",
    .result = slant_height,
    .rows = {inner_radius, outer_radius, height, radii_note},
    .formula =
        [](const Values& v) {
          const double d = radii_difference(v);
          return std::sqrt((d * d) + (v[height] * v[height]));
        },
    .check = radii_in_order,
};
QUINTOR_FAMILY(formel_m_151){
    .name = "m_151",
    .group = mathematik,
    .titles = {txt("Kegelstumpf gerade - Mantellinie")},
    .options = {{{"s", {}, &variante_m_151_1}, frustum_picture}},
};

// Am = π · s · (r2 + r1)
const Variant variante_m_152_1{
    .id = "m_152_1",
    .result = lateral_area,
    .rows = radii_slant_pi,
    .formula = [](const Values& v) { return (phys::pi * v[slant_height]) * (v[outer_radius] + v[inner_radius]); },
    .check = radii_in_order,
};
QUINTOR_FAMILY(formel_m_152){
    .name = "m_152",
    .group = mathematik,
    .titles = {txt("Kegelstumpf gerade - Mantelfläche")},
    .options = {{{"Am", {}, &variante_m_152_1}, frustum_picture}},
};

// Ao = π · (r2² + r1² + (r1 + r2) · s): both circles and the lateral surface.
const Variant variante_m_153_1{
    .id = "m_153_1",
    .result = surface,
    .rows = radii_slant_pi,
    .formula =
        [](const Values& v) {
          const double circles = (v[outer_radius] * v[outer_radius]) + (v[inner_radius] * v[inner_radius]);
          return (circles + ((v[outer_radius] + v[inner_radius]) * v[slant_height])) * phys::pi;
        },
    .check = radii_in_order,
};
QUINTOR_FAMILY(formel_m_153){
    .name = "m_153",
    .group = mathematik,
    .titles = {txt("Kegelstumpf gerade - Oberfläche")},
    .options = {{{"Ao", {}, &variante_m_153_1}, frustum_picture}},
};

// V = π / 3 · h · (r2² + r2 · r1 + r1²)
const Variant variante_m_154_1{
    .id = "m_154_1",
    .result = volume,
    .rows = radii_height_pi,
    .formula =
        [](const Values& v) {
          const double sum = ((v[outer_radius] * v[outer_radius]) + (v[outer_radius] * v[inner_radius])) +
                             (v[inner_radius] * v[inner_radius]);
          return (phys::pi / 3.0) * (sum * v[height]);
        },
    .check = radii_in_order,
};
QUINTOR_FAMILY(formel_m_154){
    .name = "m_154",
    .group = mathematik,
    .titles = {txt("Kegelstumpf gerade - Volumen")},
    .options = {{{"V", {}, &variante_m_154_1}, frustum_picture}},
};

// h = √(s² - (r2 - r1)²); a slant height shorter than r2 - r1 gives -nan.
const Variant variante_m_155_1{
    .id = "m_155_1",
    .result = height,
    .rows = {inner_radius, outer_radius, slant_height, radii_note},
    .formula =
        [](const Values& v) {
          const double d = radii_difference(v);
          return std::sqrt((v[slant_height] * v[slant_height]) - (d * d));
        },
    .check = radii_in_order,
};
QUINTOR_FAMILY(formel_m_155){
    .name = "m_155",
    .group = mathematik,
    .titles = {txt("Kegelstumpf gerade - Körperhöhe")},
    .options = {{{"h", {}, &variante_m_155_1}, frustum_picture}},
};

}  // namespace formulas::cylinders_cones
