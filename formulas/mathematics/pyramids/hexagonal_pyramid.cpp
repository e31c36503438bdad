// The regular hexagonal pyramid of base edge a, side-face height hs and body height h:
// lateral area, surface and volume.
#include <cmath>

#include "formulas/mathematics/pyramids/pyramids.h"

namespace formulas::pyramids {

using namespace wb;
using namespace quantities;

namespace {
constexpr Option pyramid_picture = figure("m_126_bild");
}  // namespace

// Am = 3 · a · hs: six triangles of base a and height hs.
const Variant variante_m_126_1{
    .id = "m_126_1",
    .result = lateral_area,
    .rows = {edge, face_height},
    .formula = triangle_faces<3.0>,
};
const Variant variante_m_126_2{
    .id = "m_126_2",
    .result = face_height,
    .rows = {edge, lateral_area},
    .formula = triangle_face_height<3.0>,
};
const Variant variante_m_126_3{
    .id = "m_126_3",
    .result = edge,
    .rows = {face_height, lateral_area},
    .formula = triangle_base_edge<3.0>,
};
QUINTOR_FAMILY(formel_m_126){
    .name = "m_126",
    .group = mathematik,
    .titles = {txt("Pyramide regelmässig sechsseitig - Mantelfläche")},
    .options = {{{"Am", {}, &variante_m_126_1},
                 {"hs", {}, &variante_m_126_2},
                 {"a", {}, &variante_m_126_3},
                 pyramid_picture}},
};

// Ao = 3 · √3 / 2 · a² + 3 · a · hs, folded into (√3 · a + 2 · hs) · 1.5 · a.
const Variant variante_m_127_1{
    .id = "m_127_1",
    .result = surface,
    .rows = {edge, face_height},
    .formula =
        [](const Values& v) { return ((std::sqrt(3.0) * v[edge]) + (v[face_height] * 2.0)) * (v[edge] * 1.5); },
};
QUINTOR_FAMILY(formel_m_127){
    .name = "m_127",
    .group = mathematik,
    .titles = {txt("Pyramide regelmässig sechsseitig - Oberfläche")},
    .options = {{{"Ao", {}, &variante_m_127_1}, pyramid_picture}},
};

// V = √3 / 2 · a² · h; the inverses divide by 3 and multiply by √3, as 2 / √3 = 2 · √3 / 3.
const Variant variante_m_128_1{
    .id = "m_128_1",
    .result = volume,
    .rows = {edge, height},
    .formula = [](const Values& v) { return (((v[edge] * v[edge]) * 0.5) * v[height]) * std::sqrt(3.0); },
};
const Variant variante_m_128_2{
    .id = "m_128_2",
    .result = height,
    .rows = {edge, volume},
    .formula =
        [](const Values& v) { return ((v[volume] * 2.0) / ((v[edge] * v[edge]) * 3.0)) * std::sqrt(3.0); },
};
// A height and volume of opposite signs give -nan.
const Variant variante_m_128_3{
    .id = "m_128_3",
    .result = edge,
    .rows = {height, volume},
    .formula =
        [](const Values& v) { return std::sqrt(((v[volume] * 2.0) / (v[height] * 3.0)) * std::sqrt(3.0)); },
};
// The title's unmatched bracket is the list's own text, and so what the history stores.
QUINTOR_FAMILY(formel_m_128){
    .name = "m_128",
    .group = mathematik,
    .titles = {txt("Pyramide regelmässig sechsseitig - Volumen)")},
    .options = {{{"V", {}, &variante_m_128_1},
                 {"h", {}, &variante_m_128_2},
                 {"a", {}, &variante_m_128_3},
                 pyramid_picture}},
};

}  // namespace formulas::pyramids
