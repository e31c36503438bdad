// The right circular cone: diameter and radius, slant height, lateral area, surface and
// volume.
#include <cmath>

#include "formulas/mathematics/cylinders_cones/cylinder_variants.h"
#include "formulas/mathematics/cylinders_cones/cylinders_cones.h"

namespace formulas::cylinders_cones {

using namespace wb;
using namespace quantities;

namespace {
constexpr Option cone_picture{txt("Bild"), {}, nullptr, "m_146_bild"};

// A leg of the right triangle of height, radius and slant height; a leg longer than the
// slant height gives -nan.
double leg(double slant, double other_leg) { return std::sqrt((slant * slant) - (other_leg * other_leg)); }
}  // namespace

// The cone's diameter and radius are those of the cylinder.
QUINTOR_FAMILY(formel_m_146){
    .name = "m_146",
    .group = mathematik,
    .titles = {txt("Kreiskegel gerade - Durchmesser / Radius")},
    .options = {{{"d", {}, &variante_kreiszylinder_durchmesser_radius_1},
                 {"r", {}, &variante_kreiszylinder_durchmesser_radius_2},
                 cone_picture}},
};

// s² = h² + r²
const Variant variante_m_147_1{
    .id = "m_147_1",
    .result = slant_height,
    .rows = {height, radius},
    .formula = [](const Values& v) { return std::sqrt((v[height] * v[height]) + (v[radius] * v[radius])); },
};
const Variant variante_m_147_2{
    .id = "m_147_2",
    .result = height,
    .rows = {slant_height, radius},
    .formula = [](const Values& v) { return leg(v[slant_height], v[radius]); },
};
const Variant variante_m_147_3{
    .id = "m_147_3",
    .result = radius,
    .rows = {slant_height, height},
    .formula = [](const Values& v) { return leg(v[slant_height], v[height]); },
};
QUINTOR_FAMILY(formel_m_147){
    .name = "m_147",
    .group = mathematik,
    .titles = {txt("Kreiskegel gerade - Mantellinie")},
    .options = {{{"s", {}, &variante_m_147_1},
                 {"h", {}, &variante_m_147_2},
                 {"r", {}, &variante_m_147_3},
                 cone_picture}},
};

// Am = π · r · s with s = √(r² + h²): the lateral surface of the cone, not the cylinder's
// 2 · π · r · h.
const Variant variante_m_148_1{
    .id = "m_148_1",
    .result = lateral_area,
    .rows = {radius, height, pi_row},
    .formula =
        [](const Values& v) {
          return (phys::pi * v[radius]) * std::sqrt((v[radius] * v[radius]) + (v[height] * v[height]));
        },
};
QUINTOR_FAMILY(formel_m_148){
    .name = "m_148",
    .group = mathematik,
    .titles = {txt("Kreiskegel gerade - Mantelfläche")},
    .options = {{{"Am", {}, &variante_m_148_1}, cone_picture}},
};

// Ao = π · r · (r + s): the base circle and the lateral surface.
const Variant variante_m_149_1{
    .id = "m_149_1",
    .result = surface,
    .rows = {radius, slant_height, pi_row},
    .formula = [](const Values& v) { return (phys::pi * v[radius]) * (v[radius] + v[slant_height]); },
};
QUINTOR_FAMILY(formel_m_149){
    .name = "m_149",
    .group = mathematik,
    .titles = {txt("Kreiskegel gerade - Oberfläche")},
    .options = {{{"Ao", {}, &variante_m_149_1}, cone_picture}},
};

// V = π / 3 · r² · h
const Variant variante_m_150_1{
    .id = "m_150_1",
    .result = volume,
    .rows = {radius, height, pi_row},
    .formula = [](const Values& v) { return ((v[radius] * v[radius]) * (phys::pi / 3.0)) * v[height]; },
};
QUINTOR_FAMILY(formel_m_150){
    .name = "m_150",
    .group = mathematik,
    .titles = {txt("Kreiskegel gerade - Volumen")},
    .options = {{{"V", {}, &variante_m_150_1}, cone_picture}},
};

}  // namespace formulas::cylinders_cones
