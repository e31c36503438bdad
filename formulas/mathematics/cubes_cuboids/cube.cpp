// The cube: body diagonal, lateral area, surface and volume from the edge a, and the edge
// from each of them.
#include <cmath>

#include "formulas/mathematics/cubes_cuboids/solids.h"
#include "workbench/numeric.h"

namespace formulas::solids {

using namespace wb;
using namespace quantities;

// e = √3 · a
const Variant variante_m_105_1{
    .id = "m_105_1",
    .result = diagonal,
    .rows = {edge_a},
    .formula = [](const Values& v) { return std::sqrt(3.0) * v[edge_a]; },
};
// a = √3 / 3 · e, with the exact third.
const Variant variante_m_105_2{
    .id = "m_105_2",
    .result = edge_a,
    .rows = {diagonal},
    .formula = [](const Values& v) { return (std::sqrt(3.0) * (1.0 / 3.0)) * v[diagonal]; },
};
QUINTOR_FAMILY(formel_m_105){
    .name = "m_105",
    .group = mathematik,
    .titles = {txt("Würfel - Körperdiagonale (gegeben: Kantenl. a)")},
    .options = {{{"e", {}, &variante_m_105_1}, {"a", {}, &variante_m_105_2}, picture_option("m_105_bild")}},
};

// Am = 4 · a²
const Variant variante_m_106_1{
    .id = "m_106_1",
    .result = lateral_area,
    .rows = {edge_a},
    .formula = [](const Values& v) { return (v[edge_a] * v[edge_a]) * 4.0; },
};
const Variant variante_m_106_2{
    .id = "m_106_2",
    .result = edge_a,
    .rows = {lateral_area},
    .formula = [](const Values& v) { return std::sqrt(v[lateral_area]) * 0.5; },
};
QUINTOR_FAMILY(formel_m_106){
    .name = "m_106",
    .group = mathematik,
    .titles = {txt("Würfel - Mantelfläche (gegeben: Kantenl. a)")},
    .options = {{{"Am", {}, &variante_m_106_1}, {"a", {}, &variante_m_106_2}, picture_option("m_105_bild")}},
};

// Ao = 6 · a²
const Variant variante_m_107_1{
    .id = "m_107_1",
    .result = surface,
    .rows = {edge_a},
    .formula = [](const Values& v) { return (v[edge_a] * v[edge_a]) * 6.0; },
};
// a = √(Ao / 6), with the exact sixth.
const Variant variante_m_107_2{
    .id = "m_107_2",
    .result = edge_a,
    .rows = {surface},
    .formula = [](const Values& v) { return std::sqrt(v[surface] * (1.0 / 6.0)); },
};
QUINTOR_FAMILY(formel_m_107){
    .name = "m_107",
    .group = mathematik,
    .titles = {txt("Würfel - Oberfläche (gegeben: Kantenl. a)")},
    .options = {{{"Ao", {}, &variante_m_107_1}, {"a", {}, &variante_m_107_2}, picture_option("m_105_bild")}},
};

// V = a³
const Variant variante_m_108_1{
    .id = "m_108_1",
    .result = volume,
    .rows = {edge_a},
    .formula = [](const Values& v) { return (v[edge_a] * v[edge_a]) * v[edge_a]; },
};
// The exact cube root: 0 for V = 0, a negative edge for a negative volume.
const Variant variante_m_108_2{
    .id = "m_108_2",
    .result = edge_a,
    .rows = {volume},
    .formula = [](const Values& v) { return newton_root(v[volume], 3, 1e-08); },
};
QUINTOR_FAMILY(formel_m_108){
    .name = "m_108",
    .group = mathematik,
    .titles = {txt("Würfel - Volumen (gegeben: Kantenl. a)")},
    .options = {{{"V", {}, &variante_m_108_1}, {"a", {}, &variante_m_108_2}, picture_option("m_105_bild")}},
};

}  // namespace formulas::solids
