// The right circular cylinder: diameter and radius, lateral area, surface and volume.
#include <cmath>

#include "formulas/mathematics/cylinders_cones/cylinder_variants.h"
#include "formulas/mathematics/cylinders_cones/cylinders_cones.h"

namespace formulas::cylinders_cones {

using namespace wb;
using namespace quantities;

// The entry has no number of its own; its general picture is m_138_bild.
QUINTOR_FAMILY(formel_kreiszylinder_durchmesser_radius){
    .name = "m_138",
    .group = mathematik,
    .titles = {txt("Kreiszylinder gerade - Durchmesser / Radius")},
    .options = {{{"d", {}, &variante_kreiszylinder_durchmesser_radius_1},
                 {"r", {}, &variante_kreiszylinder_durchmesser_radius_2},
                 {txt("Bild"), {}, nullptr, "m_138_bild"}}},
};

// Am = 2 · π · r · h
const Variant variante_m_139_1{
    .id = "m_139_1",
    .result = lateral_area,
    .rows = {radius, height, pi_row},
    .formula = [](const Values& v) { return ((phys::pi * 2.0) * v[radius]) * v[height]; },
};
// The formula is the shared Am / (2 · π · h): Am 62.83 and h 2 give 62.83 / 12.566 ≈ 5. This
// variant is declared extern in cylinder_variants.h, so changing it changes every file that offers
// it from there.
const Variant variante_m_139_2{
    .id = "m_139_2",
    .result = radius,
    .rows = {lateral_area, height, pi_row},
    .formula = lateral_area_per_height,
};
// h = Am / (2 · π · r): 62.83 / (2 · π · 5) ≈ 2. An r of 0 divides by zero.
const Variant variante_m_139_3{
    .id = "m_139_3",
    .result = height,
    .rows = {lateral_area, radius, pi_row},
    .formula = [](const Values& v) { return v[lateral_area] / ((phys::pi * 2.0) * v[radius]); },
};
// The three formula options cover Am, r and h, and the last option shows the same picture as
// m_138.
QUINTOR_FAMILY(formel_m_139){
    .name = "m_139",
    .group = mathematik,
    .titles = {txt("Kreiszylinder gerade - Mantelfläche")},
    .options = {{{"Am", {}, &variante_m_139_1},
                 {"r", {}, &variante_m_139_2},
                 {"h", {}, &variante_m_139_3},
                 {txt("Bild"), {}, nullptr, "m_138_bild"}}},
};

// Ao = 2 · π · r · (r + h). No option solves for r: option 2 is the height, m_140_3.
const Variant variante_m_140_1{
    .id = "m_140_1",
    .result = surface,
    .rows = {radius, height, pi_row},
    .formula = [](const Values& v) { return ((phys::pi * 2.0) * v[radius]) * (v[radius] + v[height]); },
};
// The rows hold the given surface and radius, and the height is solved from them.
const Variant variante_m_140_3{
    .id = "m_140_3",
    .result = height,
    .rows = {surface, radius, pi_row},
    .formula =
        [](const Values& v) {
          // The two circle areas 2 · π · r² are subtracted first, and the rest is the lateral
          // area, which is then divided by 2 · π · r. For r 5 and h 2, Ao ≈ 219.91, and removing
          // 157.08 leaves 62.83, and 62.83 / 31.42 ≈ 2. A surface smaller than the two circles
          // gives a negative height.
          return (v[surface] - (v[radius] * v[radius]) * (phys::pi * 2.0)) / ((v[radius] * 2.0) * phys::pi);
        },
};
// Only the Ao and h options exist, so a radius cannot be solved from the surface here.
QUINTOR_FAMILY(formel_m_140){
    .name = "m_140",
    .group = mathematik,
    .titles = {txt("Kreiszylinder gerade - Oberfläche")},
    .options = {{{"Ao", {}, &variante_m_140_1},
                 {"h", {}, &variante_m_140_3},
                 {txt("Bild"), {}, nullptr, "m_138_bild"}}},
};

// V = r² · π · h
const Variant variante_m_141_1{
    .id = "m_141_1",
    .result = volume,
    .rows = {radius, height, pi_row},
    .formula = [](const Values& v) { return ((v[radius] * v[radius]) * phys::pi) * v[height]; },
};
// r = √(V / (π · h)): V ≈ 157.08 and h 2 give √25 = 5. A V and h of opposite signs make the root
// NaN.
const Variant variante_m_141_2{
    .id = "m_141_2",
    .result = radius,
    .rows = {volume, height, pi_row},
    .formula = [](const Values& v) { return std::sqrt(v[volume] / (phys::pi * v[height])); },
};
// h = V / (π · r²): 157.08 / 78.54 ≈ 2.
const Variant variante_m_141_3{
    .id = "m_141_3",
    .result = height,
    .rows = {volume, radius, pi_row},
    .formula = [](const Values& v) { return v[volume] / ((v[radius] * v[radius]) * phys::pi); },
};
// Like m_139, this family offers a V option plus r and h, each solved from the other two, and uses
// the m_138 picture.
QUINTOR_FAMILY(formel_m_141){
    .name = "m_141",
    .group = mathematik,
    .titles = {txt("Kreiszylinder gerade - Volumen")},
    .options = {{{"V", {}, &variante_m_141_1},
                 {"r", {}, &variante_m_141_2},
                 {"h", {}, &variante_m_141_3},
                 {txt("Bild"), {}, nullptr, "m_138_bild"}}},
};

}  // namespace formulas::cylinders_cones
