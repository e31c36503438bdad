// The regular tetrahedron of edge a: lateral area (three of its faces), surface and volume.
#include <cmath>

#include "formulas/mathematics/pyramids/pyramids.h"
#include "workbench/numeric.h"

namespace formulas::pyramids {

using namespace wb;
using namespace quantities;

namespace {
constexpr Option tetrahedron_picture = figure("m_123_bild");
}  // namespace

// Am = 3 · √3 / 4 · a²: three equilateral triangles.
const Variant variante_m_123_1{
    .id = "m_123_1",
    .result = lateral_area,
    .rows = {edge},
    .formula = [](const Values& v) { return (((v[edge] * v[edge]) * 3.0) * 0.25) * std::sqrt(3.0); },
};
// a = 2 / 3 · √(√3 · Am); a negative area gives -nan.
const Variant variante_m_123_2{
    .id = "m_123_2",
    .result = edge,
    .rows = {lateral_area},
    .formula = [](const Values& v) { return std::sqrt(std::sqrt(3.0) * v[lateral_area]) * (2.0 / 3.0); },
};
QUINTOR_FAMILY(formel_m_123){
    .name = "m_123",
    .group = mathematik,
    .titles = {txt("Pyramide (Tetraeder) - Mantelfläche")},
    .options = {{{"Am", {}, &variante_m_123_1}, {"a", {}, &variante_m_123_2}, tetrahedron_picture}},
};

// Ao = √3 · a²: four equilateral triangles.
const Variant variante_m_124_1{
    .id = "m_124_1",
    .result = surface,
    .rows = {edge},
    .formula = [](const Values& v) { return (v[edge] * v[edge]) * std::sqrt(3.0); },
};
const Variant variante_m_124_2{
    .id = "m_124_2",
    .result = edge,
    .rows = {surface},
    .formula = [](const Values& v) { return std::sqrt(v[surface] / std::sqrt(3.0)); },
};
QUINTOR_FAMILY(formel_m_124){
    .name = "m_124",
    .group = mathematik,
    .titles = {txt("Pyramide (Tetraeder) - Oberfläche")},
    .options = {{{"Ao", {}, &variante_m_124_1}, {"a", {}, &variante_m_124_2}, tetrahedron_picture}},
};

// V = a³ / 12 · √2
const Variant variante_m_125_1{
    .id = "m_125_1",
    .result = volume,
    .rows = {edge},
    .formula = [](const Values& v) { return (((v[edge] * v[edge]) * v[edge]) / 12.0) * std::sqrt(2.0); },
};
// a = ∛(6 · √2 · V): a volume of 0 gives 0, a negative one a negative edge.
const Variant variante_m_125_2{
    .id = "m_125_2",
    .result = edge,
    .rows = {volume},
    .formula = [](const Values& v) { return newton_root((v[volume] * 6.0) * std::sqrt(2.0), 3, 1e-08); },
};
QUINTOR_FAMILY(formel_m_125){
    .name = "m_125",
    .group = mathematik,
    .titles = {txt("Pyramide (Tetraeder) - Volumen")},
    .options = {{{"V", {}, &variante_m_125_1}, {"a", {}, &variante_m_125_2}, tetrahedron_picture}},
};

}  // namespace formulas::pyramids
