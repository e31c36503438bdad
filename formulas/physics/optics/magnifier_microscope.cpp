// The magnification of a magnifying glass and of a microscope.
#include "formulas/physics/optics/lens_rows.h"

namespace formulas::lenses {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row near_point = in(txt("so - deutliche Sehweite (25 cm)"), txt(" ( m )"));

// The microscope's lengths are typed in millimetres.
constexpr Row image_distance_mm = in(txt("b - Bildweite"), txt(" ( mm )"));
constexpr Row near_point_mm = in(txt("so - deutliche Sehweite (25 cm)"), txt(" ( mm )"));
constexpr Row object_distance_mm = in(txt("g - Gegenstandsweite"), txt(" ( mm )"));
constexpr Row focal_length_mm = in(txt("f - Brennweite"), txt(" ( mm )"));

// (b / X) · (so / Y): V from g and f, g from V and f, f from g and V.
double microscope_quotients(const Values& v, const Row& x, const Row& y) {
  return (v[image_distance_mm] / v[x]) * (v[near_point_mm] / v[y]);
}
// V · g · f / X: b with so as X, so with b as X.
double microscope_product(const Values& v, const Row& divisor) {
  return ((v[magnification] * v[object_distance_mm]) * v[focal_length_mm]) / v[divisor];
}
}  // namespace

// V = so / f
const Variant variante_p_181_1{
    .id = "p_181_1",
    .result = magnification,
    .rows = {near_point, focal_length},
    .formula = [](const Values& v) { return v[near_point] / v[focal_length]; },
};
const Variant variante_p_181_2{
    .id = "p_181_2",
    .result = near_point,
    .rows = {magnification, focal_length},
    .formula = [](const Values& v) { return v[magnification] * v[focal_length]; },
};
const Variant variante_p_181_3{
    .id = "p_181_3",
    .result = focal_length,
    .rows = {near_point, magnification},
    .formula = [](const Values& v) { return v[near_point] / v[magnification]; },
};
QUINTOR_FAMILY(formel_p_181){
    .name = "p_181",
    .group = physik,
    .titles = {txt("Optik - Vergrößerung (Lupe)")},
    .options = {{{"V", {}, &variante_p_181_1}, {"so", {}, &variante_p_181_2}, {"f", {}, &variante_p_181_3}}},
};

// V = (b / g) · (so / f)
const Variant variante_p_186_1{
    .id = "p_186_1",
    .result = magnification,
    .rows = {image_distance_mm, near_point_mm, object_distance_mm, focal_length_mm},
    .formula = [](const Values& v) { return microscope_quotients(v, object_distance_mm, focal_length_mm); },
};
const Variant variante_p_186_2{
    .id = "p_186_2",
    .result = image_distance_mm,
    .rows = {magnification, object_distance_mm, focal_length_mm, near_point_mm},
    .formula = [](const Values& v) { return microscope_product(v, near_point_mm); },
};
const Variant variante_p_186_3{
    .id = "p_186_3",
    .result = near_point_mm,
    .rows = {magnification, object_distance_mm, focal_length_mm, image_distance_mm},
    .formula = [](const Values& v) { return microscope_product(v, image_distance_mm); },
};
const Variant variante_p_186_4{
    .id = "p_186_4",
    .result = object_distance_mm,
    .rows = {image_distance_mm, near_point_mm, magnification, focal_length_mm},
    .formula = [](const Values& v) { return microscope_quotients(v, magnification, focal_length_mm); },
};
const Variant variante_p_186_5{
    .id = "p_186_5",
    .result = focal_length_mm,
    .rows = {image_distance_mm, near_point_mm, object_distance_mm, magnification},
    .formula = [](const Values& v) { return microscope_quotients(v, object_distance_mm, magnification); },
};
// Option 5's caption is "f2", though its rows name the focal length "f".
QUINTOR_FAMILY(formel_p_186){
    .name = "p_186",
    .group = physik,
    .titles = {txt("Optik - Vergrößerung (Mikroskop)")},
    .options = {{{"V", {}, &variante_p_186_1},
                 {"b", {}, &variante_p_186_2},
                 {"so", {}, &variante_p_186_3},
                 {"g", {}, &variante_p_186_4},
                 {"f2", {}, &variante_p_186_5}}},
};

}  // namespace formulas::lenses
