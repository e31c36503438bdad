// The frustum of a regular triangular pyramid, base edge a1 and top edge a2: lateral area,
// surface and volume.
#include <cmath>

#include "formulas/mathematics/pyramids/pyramids.h"

namespace formulas::pyramids {

using namespace wb;
using namespace quantities;

namespace {
constexpr Option frustum_picture = figure("m_132_bild");
}  // namespace

// Am = 3 / 2 · (a1 + a2) · hs: three trapezoids.
const Variant variante_m_132_1{
    .id = "m_132_1",
    .result = lateral_area,
    .rows = edges_face_height,
    .formula = [](const Values& v) { return trapezoid_faces(v, 1.5); },
};
QUINTOR_FAMILY(formel_m_132){
    .name = "m_132",
    .group = mathematik,
    .titles = {txt("Pyramidenstumpf regelmässig dreiseitig - Mantelfläche")},
    .options = {{{"Am", {}, &variante_m_132_1}, frustum_picture}},
};

// Ao = √3 / 4 · (a1² + a2²) + 3 / 2 · (a1 + a2) · hs: the two triangles, then the side faces.
const Variant variante_m_133_1{
    .id = "m_133_1",
    .result = surface,
    .rows = edges_face_height,
    .formula =
        [](const Values& v) { return (end_edge_squares(v) * (std::sqrt(3.0) * 0.25)) + trapezoid_faces(v, 1.5); },
};
QUINTOR_FAMILY(formel_m_133){
    .name = "m_133",
    .group = mathematik,
    .titles = {txt("Pyramidenstumpf regelmässig dreiseitig - Oberfläche")},
    .options = {{{"Ao", {}, &variante_m_133_1}, frustum_picture}},
};

// V = √3 / 12 · h · (a1² + a1 · a2 + a2²)
const Variant variante_m_134_1{
    .id = "m_134_1",
    .result = volume,
    .rows = edges_height,
    .formula = [](const Values& v) { return frustum_edge_squares(v) * ((std::sqrt(3.0) / 12.0) * v[height]); },
};
QUINTOR_FAMILY(formel_m_134){
    .name = "m_134",
    .group = mathematik,
    .titles = {txt("Pyramidenstumpf regelmässig dreiseitig - Volumen")},
    .options = {{{"V", {}, &variante_m_134_1}, frustum_picture}},
};

}  // namespace formulas::pyramids
