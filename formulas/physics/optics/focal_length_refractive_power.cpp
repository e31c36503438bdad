// The lens equation, and the refractive power of a lens.
#include "formulas/physics/optics/lens_rows.h"

namespace formulas::lenses {

using namespace wb;
using namespace quantities;

namespace {
// D in dioptres equals 1/f only with f in metres, and focal_length is a metre row.
constexpr Row refractive_power = in(txt("D - Brechwert"), txt(" ( dpt )"));

// X · Y / (Y − X): g from f and b, b from f and g.
double over_difference(const Values& v, const Row& x, const Row& y) { return (v[x] * v[y]) / (v[y] - v[x]); }
}  // namespace

// 1/f = 1/g + 1/b
const Variant variante_p_180_1{.id = "p_180_1"};
const Variant variante_p_180_2{
    .id = "p_180_2",
    .result = focal_length,
    .rows = {object_distance, image_distance},
    .formula = [](const Values& v) {
      // This equals 1 / (1/g + 1/b): g = 0.3 m and b = 0.6 m give 0.18 / 0.9 = 0.2 m.
      return (v[object_distance] * v[image_distance]) / (v[object_distance] + v[image_distance]);
    },
};
// over_difference(f, b) = f · b / (b − f): 0.2 · 0.6 / 0.4 = 0.3 m. b equal to f makes the divisor
// 0, and b smaller than f gives a negative g.
const Variant variante_p_180_3{
    .id = "p_180_3",
    .result = object_distance,
    .rows = {focal_length, image_distance},
    .formula = [](const Values& v) { return over_difference(v, focal_length, image_distance); },
};
// Here the object distance takes the second role: f · g / (g − f) = 0.2 · 0.3 / 0.1 = 0.6 m.
const Variant variante_p_180_4{
    .id = "p_180_4",
    .result = image_distance,
    .rows = {focal_length, object_distance},
    .formula = [](const Values& v) { return over_difference(v, focal_length, object_distance); },
};
QUINTOR_FAMILY(formel_p_180){
    .name = "p_180",
    .group = physik,
    .titles = {txt("Optik - Brennweite")},
    .options = {{{"", {}, &variante_p_180_1},
                 {"f", {}, &variante_p_180_2},
                 {"g", {}, &variante_p_180_3},
                 {"b", {}, &variante_p_180_4}}},
};

// D = 1 / f
const Variant variante_p_184_1{
    .id = "p_184_1",
    .result = refractive_power,
    .rows = {focal_length},
    .formula = [](const Values& v) { return 1 / v[focal_length]; },
};
// f = 1 / D: 5 dpt gives 0.2 m. D = 0 is the divisor here.
const Variant variante_p_184_2{
    .id = "p_184_2",
    .result = focal_length,
    .rows = {refractive_power},
    .formula = [](const Values& v) { return 1 / v[refractive_power]; },
};
QUINTOR_FAMILY(formel_p_184){
    .name = "p_184",
    .group = physik,
    .titles = {txt("Optik - Brechwert von Linsen")},
    .options = {{{"D", {}, &variante_p_184_1}, {"f", {}, &variante_p_184_2}}},
};

}  // namespace formulas::lenses
