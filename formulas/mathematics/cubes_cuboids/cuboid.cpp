// The cuboid: body diagonal, lateral area, surface and volume from the edges a, b and c,
// and each edge from the two others and the diagonal, lateral area, surface or volume.
#include <cmath>

#include "formulas/mathematics/cubes_cuboids/solids.h"

namespace formulas::solids {

using namespace wb;
using namespace quantities;

namespace {

// The third edge from two edges p, q and the diagonal e: √(e² - p² - q²), as x = p² + q² - e²
// and then the root of -x. A diagonal shorter than √(p² + q²) belongs to no cuboid: its x is
// positive and the root of -x is not a number, not the root of |x|.
double edge_from_diagonal(double p, double q, double e) {
  const double x = (p * p + q * q) - e * e;
  if (x > 0) return std::sqrt(-x);
  return std::sqrt(x < 0 ? (x - x) - x : x);
}

}  // namespace

// e = √(a² + b² + c²)
const Variant variante_m_109_1{
    .id = "m_109_1",
    .result = diagonal,
    .rows = {edge_a, edge_b, edge_c},
    .formula = [](const Values& v) {
      return std::sqrt((v[edge_a] * v[edge_a] + v[edge_b] * v[edge_b]) + v[edge_c] * v[edge_c]);
    },
};
const Variant variante_m_109_2{
    .id = "m_109_2",
    .result = edge_c,
    .rows = {edge_a, edge_b, diagonal},
    .formula = [](const Values& v) { return edge_from_diagonal(v[edge_a], v[edge_b], v[diagonal]); },
};
const Variant variante_m_109_3{
    .id = "m_109_3",
    .result = edge_b,
    .rows = {edge_a, diagonal, edge_c},
    .formula = [](const Values& v) { return edge_from_diagonal(v[edge_a], v[edge_c], v[diagonal]); },
};
const Variant variante_m_109_4{
    .id = "m_109_4",
    .result = edge_a,
    .rows = {edge_b, diagonal, edge_c},
    .formula = [](const Values& v) { return edge_from_diagonal(v[edge_b], v[edge_c], v[diagonal]); },
};
QUINTOR_FAMILY(formel_m_109){
    .name = "m_109",
    .group = mathematik,
    .titles = {txt("Quader - Körperdiagonale (gegeben: Kantenl. a, b, c)")},
    .options = {{{"e", {}, &variante_m_109_1},
                 {"c", {}, &variante_m_109_2},
                 {"b", {}, &variante_m_109_3},
                 {"a", {}, &variante_m_109_4},
                 picture_option("m_109_bild")}},
};

// Am = 2 · (a + b) · c, the four faces around the edge c.
const Variant variante_m_110_1{
    .id = "m_110_1",
    .result = lateral_area,
    .rows = {edge_a, edge_b, edge_c},
    .formula = [](const Values& v) { return (v[edge_a] * v[edge_c] + v[edge_b] * v[edge_c]) * 2.0; },
};
const Variant variante_m_110_2{
    .id = "m_110_2",
    .result = edge_a,
    .rows = {edge_b, lateral_area, edge_c},
    .formula = [](const Values& v) { return v[lateral_area] / (v[edge_c] * 2.0) - v[edge_b]; },
};
const Variant variante_m_110_3{
    .id = "m_110_3",
    .result = edge_b,
    .rows = {edge_a, lateral_area, edge_c},
    .formula = [](const Values& v) { return v[lateral_area] / (v[edge_c] * 2.0) - v[edge_a]; },
};
const Variant variante_m_110_4{
    .id = "m_110_4",
    .result = edge_c,
    .rows = {edge_a, edge_b, lateral_area},
    .formula = [](const Values& v) { return v[lateral_area] / ((v[edge_a] + v[edge_b]) * 2.0); },
};
QUINTOR_FAMILY(formel_m_110){
    .name = "m_110",
    .group = mathematik,
    .titles = {txt("Quader - Mantelfläche (gegeben: Kantenl. a, b, c)")},
    .options = {{{"Am", {}, &variante_m_110_1},
                 {"a", {}, &variante_m_110_2},
                 {"b", {}, &variante_m_110_3},
                 {"c", {}, &variante_m_110_4},
                 picture_option("m_109_bild")}},
};

// Ao = 2 · (ab + ac + bc)
const Variant variante_m_111_1{
    .id = "m_111_1",
    .result = surface,
    .rows = {edge_a, edge_b, edge_c},
    .formula = [](const Values& v) {
      return ((v[edge_a] * v[edge_b] + v[edge_a] * v[edge_c]) + v[edge_b] * v[edge_c]) * 2.0;
    },
};
const Variant variante_m_111_2{
    .id = "m_111_2",
    .result = edge_a,
    .rows = {edge_b, surface, edge_c},
    .formula = [](const Values& v) {
      return (v[surface] - (v[edge_b] * 2.0) * v[edge_c]) / ((v[edge_b] + v[edge_c]) * 2.0);
    },
};
const Variant variante_m_111_3{
    .id = "m_111_3",
    .result = edge_b,
    .rows = {edge_a, surface, edge_c},
    .formula = [](const Values& v) {
      return (v[surface] - (v[edge_a] * 2.0) * v[edge_c]) / ((v[edge_a] + v[edge_c]) * 2.0);
    },
};
const Variant variante_m_111_4{
    .id = "m_111_4",
    .result = edge_c,
    .rows = {edge_a, edge_b, surface},
    .formula = [](const Values& v) {
      return (v[surface] - (v[edge_b] * 2.0) * v[edge_a]) / ((v[edge_a] + v[edge_b]) * 2.0);
    },
};
QUINTOR_FAMILY(formel_m_111){
    .name = "m_111",
    .group = mathematik,
    .titles = {txt("Quader - Oberfläche (gegeben: Kantenl. a, b, c)")},
    .options = {{{"Ao", {}, &variante_m_111_1},
                 {"a", {}, &variante_m_111_2},
                 {"b", {}, &variante_m_111_3},
                 {"c", {}, &variante_m_111_4},
                 picture_option("m_109_bild")}},
};

// V = a · b · c; the given volume stands in the row of the sought edge.
const Variant variante_m_112_1{
    .id = "m_112_1",
    .result = volume,
    .rows = {edge_a, edge_b, edge_c},
    .formula = [](const Values& v) { return (v[edge_a] * v[edge_b]) * v[edge_c]; },
};
const Variant variante_m_112_2{
    .id = "m_112_2",
    .result = edge_a,
    .rows = {volume, edge_b, edge_c},
    .formula = [](const Values& v) { return v[volume] / (v[edge_b] * v[edge_c]); },
};
const Variant variante_m_112_3{
    .id = "m_112_3",
    .result = edge_b,
    .rows = {edge_a, volume, edge_c},
    .formula = [](const Values& v) { return v[volume] / (v[edge_a] * v[edge_c]); },
};
const Variant variante_m_112_4{
    .id = "m_112_4",
    .result = edge_c,
    .rows = {edge_a, edge_b, volume},
    .formula = [](const Values& v) { return v[volume] / (v[edge_b] * v[edge_a]); },
};
QUINTOR_FAMILY(formel_m_112){
    .name = "m_112",
    .group = mathematik,
    .titles = {txt("Quader - Volumen (gegeben: Kantenl. a, b, c)")},
    .options = {{{"V", {}, &variante_m_112_1},
                 {"a", {}, &variante_m_112_2},
                 {"b", {}, &variante_m_112_3},
                 {"c", {}, &variante_m_112_4},
                 picture_option("m_109_bild")}},
};

}  // namespace formulas::solids
