// The frustum of a right square pyramid, base edge a1 and top edge a2: lateral area, surface
// and volume.
#include "formulas/mathematics/pyramids/pyramids.h"

namespace formulas::pyramids {

using namespace wb;
using namespace quantities;

namespace {
constexpr Option frustum_picture = figure("m_129_bild");
}  // namespace

// Am = 2 · (a1 + a2) · hs: four trapezoids.
const Variant variante_m_129_1{
    .id = "m_129_1",
    .result = lateral_area,
    .rows = edges_face_height,
    .formula = [](const Values& v) { return trapezoid_faces(v, 2.0); },
};
QUINTOR_FAMILY(formel_m_129){
    .name = "m_129",
    .group = mathematik,
    .titles = {txt("Pyramidenstumpf quadratisch - Mantelfläche")},
    .options = {{{"Am", {}, &variante_m_129_1}, frustum_picture}},
};

// Ao = a1² + 2 · (a1 + a2) · hs + a2²: the lower square, the side faces, the upper square.
const Variant variante_m_130_1{
    .id = "m_130_1",
    .result = surface,
    .rows = edges_face_height,
    .formula =
        [](const Values& v) {
          return ((v[lower_edge] * v[lower_edge]) + trapezoid_faces(v, 2.0)) + (v[upper_edge] * v[upper_edge]);
        },
};
QUINTOR_FAMILY(formel_m_130){
    .name = "m_130",
    .group = mathematik,
    .titles = {txt("Pyramidenstumpf quadratisch - Oberfläche")},
    .options = {{{"Ao", {}, &variante_m_130_1}, frustum_picture}},
};

// V = h / 3 · (a1² + a1 · a2 + a2²)
const Variant variante_m_131_1{
    .id = "m_131_1",
    .result = volume,
    .rows = edges_height,
    .formula = [](const Values& v) { return frustum_edge_squares(v) * (v[height] * (1.0 / 3.0)); },
};
QUINTOR_FAMILY(formel_m_131){
    .name = "m_131",
    .group = mathematik,
    .titles = {txt("Pyramidenstumpf quadratisch - Volumen")},
    .options = {{{"V", {}, &variante_m_131_1}, frustum_picture}},
};

}  // namespace formulas::pyramids
