// The image scale, from image and object distances and from image and object sizes.
#include "formulas/physics/optics/lens_rows.h"

namespace formulas::lenses {

using namespace wb;
using namespace quantities;

namespace {
// B and G appear only as the ratio B/G, so any common length unit gives the same A.
constexpr Row image_size = in(txt("B - Bildgröße"), txt(" ( m )"));
constexpr Row object_size = in(txt("G - Gegenstandsgröße"), txt(" ( m )"));
}  // namespace

// A = b / g
const Variant variante_p_182_1{
    .id = "p_182_1",
    .result = image_scale,
    .rows = {image_distance, object_distance},
    .formula = [](const Values& v) { return v[image_distance] / v[object_distance]; },
};
// b = A · g: 2 · 0.3 m = 0.6 m, the inverse of p_182_1's 0.6 / 0.3 = 2.
const Variant variante_p_182_2{
    .id = "p_182_2",
    .result = image_distance,
    .rows = {image_scale, object_distance},
    .formula = [](const Values& v) { return v[image_scale] * v[object_distance]; },
};
// g = b / A: 0.6 / 2 = 0.3 m. A scale of 0 is the divisor here.
const Variant variante_p_182_3{
    .id = "p_182_3",
    .result = object_distance,
    .rows = {image_distance, image_scale},
    .formula = [](const Values& v) { return v[image_distance] / v[image_scale]; },
};
// This family shares the image_scale row with formel_p_183, so A from distances and A from sizes
// use the same Row.
QUINTOR_FAMILY(formel_p_182){
    .name = "p_182",
    .group = physik,
    .titles = {txt("Optik - Abbildungsmaßstab (Weite)")},
    .options = {{{"A", {}, &variante_p_182_1}, {"b", {}, &variante_p_182_2}, {"g", {}, &variante_p_182_3}}},
};

// A = B / G
const Variant variante_p_183_1{
    .id = "p_183_1",
    .result = image_scale,
    .rows = {image_size, object_size},
    .formula = [](const Values& v) { return v[image_size] / v[object_size]; },
};
// B = A · G: 2 · 0.05 m = 0.1 m.
const Variant variante_p_183_2{
    .id = "p_183_2",
    .result = image_size,
    .rows = {image_scale, object_size},
    .formula = [](const Values& v) { return v[image_scale] * v[object_size]; },
};
// G = B / A: 0.1 / 2 = 0.05 m.
const Variant variante_p_183_3{
    .id = "p_183_3",
    .result = object_size,
    .rows = {image_size, image_scale},
    .formula = [](const Values& v) { return v[image_size] / v[image_scale]; },
};
QUINTOR_FAMILY(formel_p_183){
    .name = "p_183",
    .group = physik,
    .titles = {txt("Optik - Abbildungsmaßstab (Größe)")},
    .options = {{{"A", {}, &variante_p_183_1}, {"B", {}, &variante_p_183_2}, {"G", {}, &variante_p_183_3}}},
};

}  // namespace formulas::lenses
