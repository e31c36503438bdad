// The spherical segment: base circle radius, lateral area, surface and volume.
#include "formulas/mathematics/cylinders_cones/cylinder_variants.h"
#include "formulas/mathematics/spheres/spheres.h"

namespace formulas::spheres {

using namespace wb;
using namespace quantities;

// The base circle is the sector's: its variant serves, with its picture and note.
QUINTOR_FAMILY(formel_kugelabschnitt_kreisradius){
    .name = "m_166",
    .group = mathematik,
    .titles = {txt("Kugelabschnitt (Kugelsegment) - Kreisradius")},
    .options = {{{"R", {}, &variante_m_162_1}, {txt("Bild"), {}, nullptr, "m_166_bild"}}},
};

// The cap's area 2 · π · r · h is the cylinder's lateral area: its three variants serve.
QUINTOR_FAMILY(formel_kugelabschnitt_mantelflaeche){
    .name = "m_167",
    .group = mathematik,
    .titles = {txt("Kugelabschnitt (Kugelsegment) - Mantelfläche")},
    .options = {{{"Am", {}, &cylinders_cones::variante_m_139_1},
                 {"r", {}, &cylinders_cones::variante_m_139_2},
                 {"h", {}, &cylinders_cones::variante_m_139_3},
                 {txt("Bild"), {}, nullptr, "m_166_bild"}}},
};

// Ao = 2 · π · r · h + π · R², the cap and the base circle; R is taken as typed.
const Variant variante_m_168_1{
    .id = "m_168_1",
    .result = surface,
    .rows = {circle_radius, radius, height, pi_row, segment_note},
    .formula =
        [](const Values& v) {
          return ((phys::pi * 2.0) * v[radius]) * v[height] + (v[circle_radius] * v[circle_radius]) * phys::pi;
        },
    .check = within_sphere,
};
QUINTOR_FAMILY(formel_m_168){
    .name = "m_168",
    .group = mathematik,
    .titles = {txt("Kugelabschnitt (Kugelsegment) - Oberfläche")},
    .options = {{{"Ao", {}, &variante_m_168_1}, {txt("Bild"), {}, nullptr, "m_166_bild"}}},
};

// V = π · h² / 3 · (3 · r − h)
const Variant variante_m_169_1{
    .id = "m_169_1",
    .result = volume,
    .rows = {radius, height, pi_row, segment_note},
    .formula =
        [](const Values& v) { return (v[radius] * 3.0 - v[height]) * ((v[height] * v[height]) * (phys::pi / 3.0)); },
    .check = within_sphere,
};
QUINTOR_FAMILY(formel_m_169){
    .name = "m_169",
    .group = mathematik,
    .titles = {txt("Kugelabschnitt (Kugelsegment) - Volumen")},
    .options = {{{"V", {}, &variante_m_169_1}, {txt("Bild"), {}, nullptr, "m_166_bild"}}},
};

}  // namespace formulas::spheres
