// The spherical zone: lateral area, surface and volume.
#include "formulas/mathematics/cylinders_cones/cylinder_variants.h"
#include "formulas/mathematics/spheres/spheres.h"

namespace formulas::spheres {

using namespace wb;
using namespace quantities;

// The zone's lateral area 2 · π · r · h is the cylinder's: its three variants serve.
QUINTOR_FAMILY(formel_m_159){
    .name = "m_159",
    .group = mathematik,
    .titles = {txt("Kugelschicht (Kugelzone) - Mantelfläche")},
    .options = {{{"Am", {}, &cylinders_cones::variante_m_139_1},
                 {"r", {}, &cylinders_cones::variante_m_139_2},
                 {"h", {}, &cylinders_cones::variante_m_139_3},
                 {txt("Bild"), {}, nullptr, "m_159_bild"}}},
};

// Ao = π · (R1² + R2² + 2 · r · h). Equal radii and h = 2 · r pass: the boundary cases of
// the note still make a solid.
const Variant variante_m_160_1{
    .id = "m_160_1",
    .result = surface,
    .rows = {circle_radius_1, circle_radius_2, height, radius, pi_row, zone_note},
    .formula =
        [](const Values& v) {
          return (v[circle_radius_1] * v[circle_radius_1] + v[circle_radius_2] * v[circle_radius_2] +
                  (v[radius] * 2.0) * v[height]) *
                 phys::pi;
        },
    .check =
        [](const Values& v) {
          return !(v[circle_radius_1] < v[circle_radius_2]) && within_sphere(v) && !(v[radius] < v[circle_radius_1]);
        },
};
QUINTOR_FAMILY(formel_m_160){
    .name = "m_160",
    .group = mathematik,
    .titles = {txt("Kugelschicht (Kugelzone) - Oberfläche")},
    .options = {{{"Ao", {}, &variante_m_160_1}, {txt("Bild"), {}, nullptr, "m_159_bild"}}},
};

// V = π · h / 6 · (3 · R1² + 3 · R2² + h²). Without r, only the order of the radii is
// checked.
const Variant variante_m_161_1{
    .id = "m_161_1",
    .result = volume,
    .rows = {circle_radius_1, circle_radius_2, height, pi_row, zone_note},
    .formula =
        [](const Values& v) {
          return ((v[circle_radius_1] * v[circle_radius_1]) * 3.0 + (v[circle_radius_2] * v[circle_radius_2]) * 3.0 +
                  v[height] * v[height]) *
                 (v[height] * (phys::pi / 6.0));
        },
    .check = [](const Values& v) { return !(v[circle_radius_1] < v[circle_radius_2]); },
};
QUINTOR_FAMILY(formel_m_161){
    .name = "m_161",
    .group = mathematik,
    .titles = {txt("Kugelschicht (Kugelzone) - Volumen")},
    .options = {{{"V", {}, &variante_m_161_1}, {txt("Bild"), {}, nullptr, "m_159_bild"}}},
};

}  // namespace formulas::spheres
