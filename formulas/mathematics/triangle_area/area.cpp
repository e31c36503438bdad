// Area of the general triangle: from base and height, from two sides and the included angle,
// and from three sides (Heron); the height title borrows the height variant.
#include <cmath>

#include "formulas/mathematics/triangle_area/triangle_area.h"

namespace formulas::triangles {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row base = in(txt("g - Grundseite"), cm);
}  // namespace

// A = g * h / 2
const Variant variante_m_48_1{
    .id = "m_48_1",
    .result = area,
    .rows = {base, height},
    .formula = [](const Values& v) { return (v[base] * v[height]) * 0.5; },
};
const Variant variante_m_48_2{
    .id = "m_48_2",
    .result = base,
    .rows = {area, height},
    .formula = [](const Values& v) { return (v[area] * 2) / v[height]; },
};
const Variant variante_m_48_3{
    .id = "m_48_3",
    .result = height,
    .rows = {area, base},
    .formula = [](const Values& v) { return (v[area] * 2) / v[base]; },
};
QUINTOR_FAMILY(formel_m_48){
    .name = "m_48",
    .group = mathematik,
    .titles = {txt("Dreieck allgem. - Fläche (gegeben: Grundseite, Höhe)")},
    .options = {{{"A", {}, &variante_m_48_1}, {"g", {}, &variante_m_48_2}, {"h", {}, &variante_m_48_3}, triangle_picture}},
};
QUINTOR_FAMILY(formel_dreieck_hoehe_flaeche){
    .name = "dreieck_hoehe_flaeche",
    .group = mathematik,
    .titles = {txt("Dreieck allgem. - Höhe (gegeben: Fläche, Grundseite)")},
    .options = {{{"h", {}, &variante_m_48_3}, triangle_picture}},
};

namespace {
// "a", "b", "g" are alpha, beta and gamma in the Symbol font; angles are typed in degrees.
constexpr Row alpha = in_symbol("a", txt(" - Winkel"), txt(" ( ° Grad )"));
constexpr Row beta = in_symbol("b", txt(" - Winkel"), txt(" ( ° Grad )"));
constexpr Row gamma = in_symbol("g", txt(" - Winkel"), txt(" ( ° Grad )"));

// A = (x * 0.5) * y * sin(angle), the angle turned from degrees into radians first.
double area_from_sides(double x, double y, double degrees) {
  return ((x * 0.5) * y) * std::sin((degrees * phys::pi) / 180);
}
}  // namespace

const Variant variante_m_49_1{
    .id = "m_49_1",
    .result = area,
    .rows = {a, b, gamma},
    .formula = [](const Values& v) { return area_from_sides(v[a], v[b], v[gamma]); },
};
const Variant variante_m_49_2{
    .id = "m_49_2",
    .result = area,
    .rows = {a, beta, c},
    .formula = [](const Values& v) { return area_from_sides(v[c], v[a], v[beta]); },
};
const Variant variante_m_49_3{
    .id = "m_49_3",
    .result = area,
    .rows = {alpha, b, c},
    .formula = [](const Values& v) { return area_from_sides(v[b], v[c], v[alpha]); },
};
QUINTOR_FAMILY(formel_m_49){
    .name = "m_49",
    .group = mathematik,
    .titles = {txt("Dreieck allgem. - Fläche (gegeben: 2 Seiten,1 Winkel)")},
    .options = {{{"A1", {}, &variante_m_49_1}, {"A2", {}, &variante_m_49_2}, {"A3", {}, &variante_m_49_3}, triangle_picture}},
};

// Heron: A = sqrt(s * (s - a) * (s - b) * (s - c)) with half the perimeter s, in the
// program's own grouping of the products.
const Variant variante_m_51_1{
    .id = "m_51_1",
    .result = area,
    .rows = {a, b, c},
    .formula = [](const Values& v) {
      const double s = half_perimeter(v);
      return std::sqrt(((s - v[b]) * ((s - v[a]) * s)) * (s - v[c]));
    },
};
QUINTOR_FAMILY(formel_m_51){
    .name = "m_51",
    .group = mathematik,
    .titles = {txt("Dreieck allgem. - Fläche (gegeben: 3 Seiten)")},
    .options = {{{"A", {}, &variante_m_51_1}, triangle_picture}},
};

}  // namespace formulas::triangles
