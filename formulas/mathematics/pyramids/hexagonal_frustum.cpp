// The frustum of a regular hexagonal pyramid, base edge a1 and top edge a2: lateral area,
// surface and volume.
#include <cmath>

#include "formulas/mathematics/pyramids/pyramids.h"

namespace formulas::pyramids {

using namespace wb;
using namespace quantities;

namespace {
constexpr Option frustum_picture = figure("m_135_bild");
}  // namespace

// Am = 3 · (a1 + a2) · hs: six trapezoids.
const Variant variante_m_135_1{
    .id = "m_135_1",
    .result = lateral_area,
    .rows = edges_face_height,
    .formula = [](const Values& v) { return trapezoid_faces(v, 3.0); },
};
QUINTOR_FAMILY(formel_m_135){
    .name = "m_135",
    .group = mathematik,
    .titles = {txt("Pyramidenstumpf regelmässig sechsseitig - Mantelfläche")},
    .options = {{{"Am", {}, &variante_m_135_1}, frustum_picture}},
};

// Ao = 3 · √3 / 2 · (a1² + a2²) + 3 · (a1 + a2) · hs: the two hexagons, then the side faces.
const Variant variante_m_136_1{
    .id = "m_136_1",
    .result = surface,
    .rows = edges_face_height,
    .formula =
        [](const Values& v) {
          return (end_edge_squares(v) * ((std::sqrt(3.0) * 3.0) * 0.5)) + trapezoid_faces(v, 3.0);
        },
};
QUINTOR_FAMILY(formel_m_136){
    .name = "m_136",
    .group = mathematik,
    .titles = {txt("Pyramidenstumpf regelmässig sechsseitig - Oberfläche")},
    .options = {{{"Ao", {}, &variante_m_136_1}, frustum_picture}},
};

// V = √3 / 2 · h · (a1² + a1 · a2 + a2²)
const Variant variante_m_137_1{
    .id = "m_137_1",
    .result = volume,
    .rows = edges_height,
    .formula = [](const Values& v) { return frustum_edge_squares(v) * ((std::sqrt(3.0) * 0.5) * v[height]); },
};
QUINTOR_FAMILY(formel_m_137){
    .name = "m_137",
    .group = mathematik,
    .titles = {txt("Pyramidenstumpf regelmässig sechsseitig - Volumen")},
    .options = {{{"V", {}, &variante_m_137_1}, frustum_picture}},
};

}  // namespace formulas::pyramids
