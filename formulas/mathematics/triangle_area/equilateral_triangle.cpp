// The equilateral triangle with side a: area, height and perimeter, and the side back from
// each. The square root of 3 is taken on every run, not stored as a rounded constant.
#include <cmath>

#include "formulas/mathematics/triangle_area/triangle_area.h"

namespace formulas::triangles {

using namespace wb;
using namespace quantities;

namespace {
// The three families share one figure of the equilateral triangle.
constexpr Option equilateral_picture{picture_caption, {}, nullptr, "m_61_bild"};
}  // namespace

const Variant variante_m_61_1{
    .id = "m_61_1",
    .result = area,
    .rows = {a},
    .formula = [](const Values& v) { return ((v[a] * v[a]) * 0.25) * std::sqrt(3.0); },
};
const Variant variante_m_61_2{
    .id = "m_61_2",
    .result = a,
    .rows = {area},
    .formula = [](const Values& v) { return std::sqrt((v[area] * 4.0) / std::sqrt(3.0)); },
};
QUINTOR_FAMILY(formel_m_61){
    .name = "m_61",
    .group = mathematik,
    .titles = {txt("Dreieck gleichseitig - Fläche")},
    .options = {{{"A", {}, &variante_m_61_1}, {"a", {}, &variante_m_61_2}, equilateral_picture}},
};

const Variant variante_m_62_1{
    .id = "m_62_1",
    .result = height,
    .rows = {a},
    .formula = [](const Values& v) { return (v[a] * 0.5) * std::sqrt(3.0); },
};
const Variant variante_m_62_2{
    .id = "m_62_2",
    .result = a,
    .rows = {height},
    .formula = [](const Values& v) { return (v[height] * 2.0) / std::sqrt(3.0); },
};
QUINTOR_FAMILY(formel_m_62){
    .name = "m_62",
    .group = mathematik,
    .titles = {txt("Dreieck gleichseitig - Höhe")},
    .options = {{{"h", {}, &variante_m_62_1}, {"a", {}, &variante_m_62_2}, equilateral_picture}},
};

const Variant variante_m_63_1{
    .id = "m_63_1",
    .result = perimeter,
    .rows = {a},
    .formula = [](const Values& v) { return v[a] * 3.0; },
};
const Variant variante_m_63_2{
    .id = "m_63_2",
    .result = a,
    .rows = {perimeter},
    .formula = [](const Values& v) { return v[perimeter] / 3.0; },
};
QUINTOR_FAMILY(formel_m_63){
    .name = "m_63",
    .group = mathematik,
    .titles = {txt("Dreieck gleichseitig - Umfang")},
    .options = {{{"u", {}, &variante_m_63_1}, {"a", {}, &variante_m_63_2}, equilateral_picture}},
};

}  // namespace formulas::triangles
