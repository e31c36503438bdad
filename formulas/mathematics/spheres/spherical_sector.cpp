// The spherical sector: base circle radius, lateral area, surface and volume.
#include <cmath>

#include "formulas/mathematics/spheres/spheres.h"

namespace formulas::spheres {

using namespace wb;
using namespace quantities;

// R = sqrt((2 · r − h) · h). Row 3 stays empty in both families that offer it, so the note
// stands in row 4 as in the sector's other variants.
const Variant variante_m_162_1{
    .id = "m_162_1",
    .result = circle_radius,
    .rows = {radius, height, no_row, sector_note},
    .formula = cap_base_radius,
    .check = within_sphere,
};
QUINTOR_FAMILY(formel_m_162){
    .name = "m_162",
    .group = mathematik,
    .titles = {txt("Kugelausschnitt (Kugelsektor) - Kreisradius")},
    .options = {{{"R", {}, &variante_m_162_1}, {txt("Bild"), {}, nullptr, "m_162_bild"}}},
};

// Am = π · R · r, the cone's mantle with the sphere's radius as slant height. Only the
// variant with both radii can hold R to r; the two solved for them check nothing.
const Variant variante_m_163_1{
    .id = "m_163_1",
    .result = lateral_area,
    .rows = {circle_radius, radius, pi_row, sector_note},
    .formula = [](const Values& v) { return (phys::pi * v[circle_radius]) * v[radius]; },
    .check = [](const Values& v) { return !(v[circle_radius] > v[radius]); },
};
const Variant variante_m_163_2{
    .id = "m_163_2",
    .result = radius,
    .rows = {circle_radius, lateral_area, pi_row},
    .formula = [](const Values& v) { return v[lateral_area] / (phys::pi * v[circle_radius]); },
};
const Variant variante_m_163_3{
    .id = "m_163_3",
    .result = circle_radius,
    .rows = {radius, lateral_area, pi_row},
    .formula = [](const Values& v) { return v[lateral_area] / (phys::pi * v[radius]); },
};
QUINTOR_FAMILY(formel_m_163){
    .name = "m_163",
    .group = mathematik,
    .titles = {txt("Kugelausschnitt (Kugelsektor) - Mantelfläche")},
    .options = {{{"Am", {}, &variante_m_163_1},
                 {"r", {}, &variante_m_163_2},
                 {"R", {}, &variante_m_163_3},
                 {txt("Bild"), {}, nullptr, "m_162_bild"}}},
};

// Ao = π · r · (R + 2 · h), the cap and the cone's mantle, with R from r and h.
const Variant variante_m_164_1{
    .id = "m_164_1",
    .result = surface,
    .rows = {height, radius, pi_row, sector_note},
    .formula = [](const Values& v) { return (cap_base_radius(v) + v[height] * 2.0) * (phys::pi * v[radius]); },
    .check = within_sphere,
};
QUINTOR_FAMILY(formel_m_164){
    .name = "m_164",
    .group = mathematik,
    .titles = {txt("Kugelausschnitt (Kugelsektor) - Oberfläche")},
    .options = {{{"Ao", {}, &variante_m_164_1}, {txt("Bild"), {}, nullptr, "m_162_bild"}}},
};

// V = 2/3 · π · r² · h, with the exact 2/3.
const Variant variante_m_165_1{
    .id = "m_165_1",
    .result = volume,
    .rows = {height, radius, pi_row, sector_note},
    .formula = [](const Values& v) { return ((v[radius] * v[radius]) * (phys::pi * (2.0 / 3.0))) * v[height]; },
    .check = within_sphere,
};
QUINTOR_FAMILY(formel_m_165){
    .name = "m_165",
    .group = mathematik,
    .titles = {txt("Kugelausschnitt (Kugelsektor) - Volumen")},
    .options = {{{"V", {}, &variante_m_165_1}, {txt("Bild"), {}, nullptr, "m_162_bild"}}},
};

}  // namespace formulas::spheres
