// The regular hexagonal prism (base edge a, body height h): lateral area, surface and
// volume. √3 is taken from 3.0 at run time.
#include <cmath>

#include "formulas/mathematics/cubes_cuboids/solids.h"

namespace formulas::prisms {

using namespace wb;
using namespace solids::quantities;
using solids::picture_option;

// Am = 6 · a · h
const Variant variante_m_117_1{
    .id = "m_117_1",
    .result = lateral_area,
    .rows = {edge_a, height},
    .formula = [](const Values& v) { return (v[edge_a] * 6.0) * v[height]; },
};
// Divides the lateral area by the perimeter of the base, 6 · a. For example, a = 2 and Am = 60
// give h = 60 / 12 = 5. An edge of 0 divides by zero.
const Variant variante_m_117_2{
    .id = "m_117_2",
    .result = height,
    .rows = {lateral_area, edge_a},
    .formula = [](const Values& v) { return v[lateral_area] / (v[edge_a] * 6.0); },
};
// The same relation solved for the edge, dividing by 6 · h. Am = 60 and h = 5 give a = 2, and a
// height of 0 divides by zero.
const Variant variante_m_117_3{
    .id = "m_117_3",
    .result = edge_a,
    .rows = {lateral_area, height},
    .formula = [](const Values& v) { return v[lateral_area] / (v[height] * 6.0); },
};
// Each solving option computes the quantity it names from the other two. The last option shows the
// picture m_117_bild, which the surface and volume families also use.
QUINTOR_FAMILY(formel_m_117){
    .name = "m_117",
    .group = mathematik,
    .titles = {txt("Prisma regelmässig sechsseitig - Mantelfläche")},
    .options = {{{"Am", {}, &variante_m_117_1},
                 {"h", {}, &variante_m_117_2},
                 {"a", {}, &variante_m_117_3},
                 picture_option("m_117_bild")}},
};

// Ao = 3√3 · a² + 6 · a · h, in factored form: (√3 · a + 2h) · 3a.
const Variant variante_m_118_1{
    .id = "m_118_1",
    .result = surface,
    .rows = {edge_a, height},
    .formula = [](const Values& v) {
      // Expanding gives 3√3 · a² + 6 · a · h. For a = 2 and h = 5: (3.464 + 10) · 6 = 80.78, that
      // is 20.78 for the two hexagons plus 60 for the sides.
      return ((std::sqrt(3.0) * v[edge_a]) + (v[height] * 2.0)) * (v[edge_a] * 3.0);
    },
};
const Variant variante_m_118_2{
    .id = "m_118_2",
    .result = height,
    .rows = {edge_a, surface},
    .formula = [](const Values& v) {
      // Subtracting the hexagons and dividing by 6a turns 3√3 · a² into a · √3 / 2. For a = 2 and
      // Ao = 80.78: 80.78 / 12 − 1.732 = 5.
      return (v[surface] / (v[edge_a] * 6.0)) - ((v[edge_a] * 0.5) * std::sqrt(3.0));
    },
};
// The positive root of the quadratic in a.
const Variant variante_m_118_3{
    .id = "m_118_3",
    .result = edge_a,
    .rows = {height, surface},
    .formula = [](const Values& v) {
      // √3 is computed once and used in both terms below.
      const double root3 = std::sqrt(3.0);
      // Dividing 3√3 · a² + 6h · a − Ao = 0 by 3√3 gives a = −h / √3 + √(h² / 3 + Ao / (3√3)). For
      // h = 5 and Ao = 80.78: √(8.333 + 15.547) − 2.887 = 2.
      return std::sqrt(((v[height] * v[height]) / 3.0) + (v[surface] / (root3 * 3.0))) - (v[height] / root3);
    },
};
// Reuses the lateral-area family's picture.
QUINTOR_FAMILY(formel_m_118){
    .name = "m_118",
    .group = mathematik,
    .titles = {txt("Prisma regelmässig sechsseitig - Oberfläche")},
    .options = {{{"Ao", {}, &variante_m_118_1},
                 {"h", {}, &variante_m_118_2},
                 {"a", {}, &variante_m_118_3},
                 picture_option("m_117_bild")}},
};

// V = 3√3/2 · a² · h
const Variant variante_m_119_1{
    .id = "m_119_1",
    .result = volume,
    .rows = {edge_a, height},
    .formula = [](const Values& v) {
      // For a = 2 and h = 5: 4 · 1.5 · 5 · 1.732 = 51.96.
      return ((((v[edge_a] * v[edge_a]) * 3.0) * 0.5) * v[height]) * std::sqrt(3.0);
    },
};
const Variant variante_m_119_2{
    .id = "m_119_2",
    .result = height,
    .rows = {edge_a, volume},
    .formula = [](const Values& v) {
      // Inverts the volume formula. V = 103.92 and a = 2 give 207.85 / 41.57 = 5. An edge of 0
      // divides by zero.
      return (v[volume] * 2.0) / (((v[edge_a] * v[edge_a]) * 3.0) * std::sqrt(3.0));
    },
};
// For V = 103.92 and h = 5: √(207.85 / 25.98) = √8 ≈ 2.83. A height and volume of opposite signs
// give -nan.
const Variant variante_m_119_3{
    .id = "m_119_3",
    .result = edge_a,
    .rows = {height, volume},
    .formula = [](const Values& v) { return std::sqrt((v[volume] * 2.0) / ((v[height] * 3.0) * std::sqrt(3.0))); },
};
// Uses the same three-way layout and shared picture as the two families above.
QUINTOR_FAMILY(formel_m_119){
    .name = "m_119",
    .group = mathematik,
    .titles = {txt("Prisma regelmässig sechsseitig - Volumen")},
    .options = {{{"V", {}, &variante_m_119_1},
                 {"h", {}, &variante_m_119_2},
                 {"a", {}, &variante_m_119_3},
                 picture_option("m_117_bild")}},
};

}  // namespace formulas::prisms
