// The general prism's volume from base area and height, and the lateral area, surface and
// volume of the regular triangular prism (base edge a, body height h). √3 is taken from 3.0
// at run time.
#include <cmath>

#include "formulas/mathematics/cubes_cuboids/solids.h"

namespace formulas::prisms {

using namespace wb;
using namespace solids::quantities;
using solids::picture_option;

// V = Ag · h
const Variant variante_m_113_1{
    .id = "m_113_1",
    .result = volume,
    .rows = {base_area, height},
    .formula = [](const Values& v) { return v[base_area] * v[height]; },
};
// Ag = V / h: V = 60, h = 5 gives 12.
const Variant variante_m_113_2{
    .id = "m_113_2",
    .result = base_area,
    .rows = {volume, height},
    .formula = [](const Values& v) { return v[volume] / v[height]; },
};
// h = V / Ag, the same product solved for its other factor: V = 60, Ag = 12 gives 5.
const Variant variante_m_113_3{
    .id = "m_113_3",
    .result = height,
    .rows = {volume, base_area},
    .formula = [](const Values& v) { return v[volume] / v[base_area]; },
};
// The fourth option is built by picture_option from m_113_bild, the same key the three triangular
// families below pass.
QUINTOR_FAMILY(formel_m_113){
    .name = "m_113",
    .group = mathematik,
    .titles = {txt("Prisma allgemein - Volumen")},
    .options = {{{"V", {}, &variante_m_113_1},
                 {"Ag", {}, &variante_m_113_2},
                 {"h", {}, &variante_m_113_3},
                 picture_option("m_113_bild")}},
};

// Triangular prism: Am = 3 · a · h
const Variant variante_m_114_1{
    .id = "m_114_1",
    .result = lateral_area,
    .rows = {edge_a, height},
    .formula = [](const Values& v) { return (v[edge_a] * 3.0) * v[height]; },
};
// h = Am / (3 · a): Am = 60, a = 4 gives 5.
const Variant variante_m_114_2{
    .id = "m_114_2",
    .result = height,
    .rows = {lateral_area, edge_a},
    .formula = [](const Values& v) { return v[lateral_area] / (v[edge_a] * 3.0); },
};
// a = Am / (3 · h): Am = 60, h = 5 gives 4.
const Variant variante_m_114_3{
    .id = "m_114_3",
    .result = edge_a,
    .rows = {lateral_area, height},
    .formula = [](const Values& v) { return v[lateral_area] / (v[height] * 3.0); },
};
QUINTOR_FAMILY(formel_m_114){
    .name = "m_114",
    .group = mathematik,
    .titles = {txt("Prisma regelmässig dreiseitig - Mantelfläche")},
    .options = {{{"Am", {}, &variante_m_114_1},
                 {"h", {}, &variante_m_114_2},
                 {"a", {}, &variante_m_114_3},
                 picture_option("m_113_bild")}},
};

// Ao = √3/2 · a² + 3 · a · h: two equilateral triangles and three rectangles.
const Variant variante_m_115_1{
    .id = "m_115_1",
    .result = surface,
    .rows = {edge_a, height},
    .formula = [](const Values& v) { return (std::sqrt(3.0) * v[edge_a] + v[height] * 6.0) * (v[edge_a] * 0.5); },
};
// Solves Ao = √3/2 · a² + 3 · a · h for h.
const Variant variante_m_115_2{
    .id = "m_115_2",
    .result = height,
    .rows = {edge_a, surface},
    .formula = [](const Values& v) {
      // Ao / (3a) is what the surface alone would give, and √3 · a / 6 is the two triangles' area
      // divided by 3a, which is subtracted from it.
      return v[surface] / (v[edge_a] * 3.0) - (v[edge_a] * std::sqrt(3.0)) / 6.0;
    },
};
// The positive root of the quadratic in a.
const Variant variante_m_115_3{
    .id = "m_115_3",
    .result = edge_a,
    .rows = {height, surface},
    .formula = [](const Values& v) {
      // Dividing √3/2 · a² + 3 · h · a - Ao = 0 by √3/2 gives a² + 2√3 · h · a - 2Ao/√3 = 0, whose
      // root is √(3h² + 2Ao/√3) - √3 · h. With h = 1, Ao = 6 + 2√3: √(3 + 4 + 4√3) = 2 + √3, minus
      // √3 gives a = 2.
      return std::sqrt((v[height] * v[height]) * 3.0 + (v[surface] * 2.0) / std::sqrt(3.0)) -
             std::sqrt(3.0) * v[height];
    },
};
// Same options as the lateral-area family: the surface, then h, then a, then the shared picture.
QUINTOR_FAMILY(formel_m_115){
    .name = "m_115",
    .group = mathematik,
    .titles = {txt("Prisma regelmässig dreiseitig - Oberfläche")},
    .options = {{{"Ao", {}, &variante_m_115_1},
                 {"h", {}, &variante_m_115_2},
                 {"a", {}, &variante_m_115_3},
                 picture_option("m_113_bild")}},
};

// V = √3/4 · a² · h
const Variant variante_m_116_1{
    .id = "m_116_1",
    .result = volume,
    .rows = {edge_a, height},
    .formula = [](const Values& v) { return (((v[edge_a] * v[edge_a]) * 0.25) * v[height]) * std::sqrt(3.0); },
};
// h = 4V / (a² · √3), the volume formula solved for h: a = 2, V = √3 gives 1.
const Variant variante_m_116_2{
    .id = "m_116_2",
    .result = height,
    .rows = {edge_a, volume},
    .formula = [](const Values& v) { return (v[volume] * 4.0) / ((v[edge_a] * v[edge_a]) * std::sqrt(3.0)); },
};
// a² = 4V / (√3 · h), so a = 2 · √(V / (√3 · h)): h = 1, V = √3 gives 2.
const Variant variante_m_116_3{
    .id = "m_116_3",
    .result = edge_a,
    .rows = {height, volume},
    .formula = [](const Values& v) { return std::sqrt(v[volume] / (std::sqrt(3.0) * v[height])) * 2.0; },
};
// The volume family ends the triangular prisms and shows the same m_113_bild picture.
QUINTOR_FAMILY(formel_m_116){
    .name = "m_116",
    .group = mathematik,
    .titles = {txt("Prisma regelmässig dreiseitig - Volumen")},
    .options = {{{"V", {}, &variante_m_116_1},
                 {"h", {}, &variante_m_116_2},
                 {"a", {}, &variante_m_116_3},
                 picture_option("m_113_bild")}},
};

}  // namespace formulas::prisms
