// The right square pyramid of base edge a, side-face height hs and body height h: lateral
// area, surface and volume.
#include <cmath>

#include "formulas/mathematics/pyramids/pyramids.h"

namespace formulas::pyramids {

using namespace wb;
using namespace quantities;

namespace {
constexpr Option pyramid_picture = figure("m_120_bild");
}  // namespace

// Am = 2 · a · hs: four triangles of base a and height hs.
const Variant variante_m_120_1{
    .id = "m_120_1",
    .result = lateral_area,
    .rows = {edge, face_height},
    .formula = triangle_faces<2.0>,
};
const Variant variante_m_120_2{
    .id = "m_120_2",
    .result = face_height,
    .rows = {lateral_area, edge},
    .formula = triangle_face_height<2.0>,
};
const Variant variante_m_120_3{
    .id = "m_120_3",
    .result = edge,
    .rows = {lateral_area, face_height},
    .formula = triangle_base_edge<2.0>,
};
QUINTOR_FAMILY(formel_m_120){
    .name = "m_120",
    .group = mathematik,
    .titles = {txt("Pyramide gerade quadratisch - Mantelfläche")},
    .options = {{{"Am", {}, &variante_m_120_1},
                 {"hs", {}, &variante_m_120_2},
                 {"a", {}, &variante_m_120_3},
                 pyramid_picture}},
};

// Ao = a² + 2 · a · hs, folded into a · (2 · hs + a).
const Variant variante_m_121_1{
    .id = "m_121_1",
    .result = surface,
    .rows = {edge, face_height},
    .formula = [](const Values& v) { return v[edge] * ((v[face_height] * 2.0) + v[edge]); },
};
QUINTOR_FAMILY(formel_m_121){
    .name = "m_121",
    .group = mathematik,
    .titles = {txt("Pyramide gerade quadratisch - Oberfläche")},
    .options = {{{"Ao", {}, &variante_m_121_1}, pyramid_picture}},
};

// V = a² · h / 3
const Variant variante_m_122_1{
    .id = "m_122_1",
    .result = volume,
    .rows = {edge, height},
    .formula = [](const Values& v) { return ((v[edge] * v[edge]) * (1.0 / 3.0)) * v[height]; },
};
const Variant variante_m_122_2{
    .id = "m_122_2",
    .result = height,
    .rows = {edge, volume},
    .formula = [](const Values& v) { return (v[volume] * 3.0) / (v[edge] * v[edge]); },
};
// A height and volume of opposite signs give -nan.
const Variant variante_m_122_3{
    .id = "m_122_3",
    .result = edge,
    .rows = {height, volume},
    .formula = [](const Values& v) { return std::sqrt((v[volume] * 3.0) / v[height]); },
};
QUINTOR_FAMILY(formel_m_122){
    .name = "m_122",
    .group = mathematik,
    .titles = {txt("Pyramide gerade quadratisch - Volumen")},
    .options = {{{"V", {}, &variante_m_122_1},
                 {"h", {}, &variante_m_122_2},
                 {"a", {}, &variante_m_122_3},
                 pyramid_picture}},
};

}  // namespace formulas::pyramids
