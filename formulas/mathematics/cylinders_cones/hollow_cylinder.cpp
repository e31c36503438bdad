// The right hollow cylinder (a tube with inner radius r1 and outer radius r2): wall
// thickness, lateral area, surface and volume. Where both radii are typed, the note row
// states their order and a larger r1 is refused.
#include "formulas/mathematics/cylinders_cones/cylinders_cones.h"

namespace formulas::cylinders_cones {

using namespace wb;
using namespace quantities;

namespace {
constexpr Option hollow_cylinder_picture{txt("Bild"), {}, nullptr, "m_142_bild"};
}  // namespace

// a = r2 - r1. The note stands in row 4, below an empty row 3.
const Variant variante_m_142_1{
    .id = "m_142_1",
    .result = wall_thickness,
    .rows = {inner_radius, outer_radius, no_row, radii_note},
    .formula = [](const Values& v) { return v[outer_radius] - v[inner_radius]; },
    .check = radii_in_order,
};
const Variant variante_m_142_2{
    .id = "m_142_2",
    .result = inner_radius,
    .rows = {wall_thickness, outer_radius},
    .formula = [](const Values& v) { return v[outer_radius] - v[wall_thickness]; },
};
const Variant variante_m_142_3{
    .id = "m_142_3",
    .result = outer_radius,
    .rows = {wall_thickness, inner_radius},
    .formula = [](const Values& v) { return v[inner_radius] + v[wall_thickness]; },
};
QUINTOR_FAMILY(formel_m_142){
    .name = "m_142",
    .group = mathematik,
    .titles = {txt("Hohlzylinder gerade - Wanddicke")},
    .options = {{{"a", {}, &variante_m_142_1},
                 {"r1", {}, &variante_m_142_2},
                 {"r2", {}, &variante_m_142_3},
                 hollow_cylinder_picture}},
};

// Am = 2 · π · h · (r2 + r1), the outer and the inner lateral surface together.
const Variant variante_m_143_1{
    .id = "m_143_1",
    .result = lateral_area,
    .rows = radii_height_pi,
    .formula = [](const Values& v) { return ((phys::pi * 2.0) * v[height]) * (v[outer_radius] + v[inner_radius]); },
    .check = radii_in_order,
};
const Variant variante_m_143_2{
    .id = "m_143_2",
    .result = inner_radius,
    .rows = {lateral_area, outer_radius, height, pi_row},
    .formula = [](const Values& v) { return lateral_area_per_height(v) - v[outer_radius]; },
};
const Variant variante_m_143_3{
    .id = "m_143_3",
    .result = outer_radius,
    .rows = {lateral_area, inner_radius, height, pi_row},
    .formula = [](const Values& v) { return lateral_area_per_height(v) - v[inner_radius]; },
};
const Variant variante_m_143_4{
    .id = "m_143_4",
    .result = height,
    .rows = {lateral_area, inner_radius, outer_radius, pi_row, radii_note},
    .formula =
        [](const Values& v) {
          return v[lateral_area] / ((v[inner_radius] + v[outer_radius]) * (phys::pi * 2.0));
        },
    .check = radii_in_order,
};
QUINTOR_FAMILY(formel_m_143){
    .name = "m_143",
    .group = mathematik,
    .titles = {txt("Hohlzylinder gerade - Mantelfläche")},
    .options = {{{"Am", {}, &variante_m_143_1},
                 {"r1", {}, &variante_m_143_2},
                 {"r2", {}, &variante_m_143_3},
                 {"h", {}, &variante_m_143_4},
                 hollow_cylinder_picture}},
};

// Ao = 2 · π · (r2 + r1) · (h + r2 - r1): both lateral surfaces and the two rings.
const Variant variante_m_144_1{
    .id = "m_144_1",
    .result = surface,
    .rows = radii_height_pi,
    .formula =
        [](const Values& v) {
          return ((v[outer_radius] + v[inner_radius]) * (phys::pi * 2.0)) *
                 ((v[outer_radius] + v[height]) - v[inner_radius]);
        },
    .check = radii_in_order,
};
QUINTOR_FAMILY(formel_m_144){
    .name = "m_144",
    .group = mathematik,
    .titles = {txt("Hohlzylinder gerade - Oberfläche")},
    .options = {{{"Ao", {}, &variante_m_144_1}, hollow_cylinder_picture}},
};

// V = (r2² - r1²) · π · h
const Variant variante_m_145_1{
    .id = "m_145_1",
    .result = volume,
    .rows = radii_height_pi,
    .formula =
        [](const Values& v) {
          return (((v[outer_radius] * v[outer_radius]) - (v[inner_radius] * v[inner_radius])) * phys::pi) *
                 v[height];
        },
    .check = radii_in_order,
};
QUINTOR_FAMILY(formel_m_145){
    .name = "m_145",
    .group = mathematik,
    .titles = {txt("Hohlzylinder gerade - Volumen")},
    .options = {{{"V", {}, &variante_m_145_1}, hollow_cylinder_picture}},
};

}  // namespace formulas::cylinders_cones
