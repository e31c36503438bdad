// The sphere: diameter and radius, surface and volume.
#include <cmath>

#include "formulas/mathematics/cylinders_cones/cylinder_variants.h"
#include "formulas/mathematics/spheres/spheres.h"
#include "workbench/numeric.h"

namespace formulas::spheres {

using namespace wb;
using namespace quantities;

// Diameter and radius are the circle's: the cylinder's two variants serve.
QUINTOR_FAMILY(formel_m_156){
    .name = "m_156",
    .group = mathematik,
    .titles = {txt("Kugel - Durchmesser / Radius")},
    .options = {{{"d", {}, &cylinders_cones::variante_kreiszylinder_durchmesser_radius_1},
                 {"r", {}, &cylinders_cones::variante_kreiszylinder_durchmesser_radius_2},
                 {txt("Bild"), {}, nullptr, "m_156_bild"}}},
};

// Ao = 4 · π · r²
const Variant variante_m_157_1{
    .id = "m_157_1",
    .result = surface,
    .rows = {radius, pi_row},
    .formula = [](const Values& v) { return (v[radius] * v[radius]) * (phys::pi * 4.0); },
};
const Variant variante_m_157_2{
    .id = "m_157_2",
    .result = radius,
    .rows = {surface, pi_row},
    .formula = [](const Values& v) { return std::sqrt(v[surface] / (phys::pi * 4.0)); },
};
QUINTOR_FAMILY(formel_m_157){
    .name = "m_157",
    .group = mathematik,
    .titles = {txt("Kugel - Oberfläche")},
    .options = {{{"Ao", {}, &variante_m_157_1},
                 {"r", {}, &variante_m_157_2},
                 {txt("Bild"), {}, nullptr, "m_156_bild"}}},
};

// V = 4/3 · π · r³, with the exact 4/3; the radius back by the exact cube root, so a
// volume of 0 gives 0 and a negative volume a negative radius.
const Variant variante_m_158_1{
    .id = "m_158_1",
    .result = volume,
    .rows = {radius, pi_row},
    .formula = [](const Values& v) { return (phys::pi * (4.0 / 3.0)) * std::pow(v[radius], 3.0); },
};
const Variant variante_m_158_2{
    .id = "m_158_2",
    .result = radius,
    .rows = {volume, pi_row},
    .formula = [](const Values& v) { return newton_root((v[volume] * 3.0) / (phys::pi * 4.0), 3, 1e-08); },
};
QUINTOR_FAMILY(formel_m_158){
    .name = "m_158",
    .group = mathematik,
    .titles = {txt("Kugel - Volumen")},
    .options = {{{"V", {}, &variante_m_158_1},
                 {"r", {}, &variante_m_158_2},
                 {txt("Bild"), {}, nullptr, "m_156_bild"}}},
};

}  // namespace formulas::spheres
