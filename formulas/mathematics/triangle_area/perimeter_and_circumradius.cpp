// Perimeter of the general triangle, its circumradius from three sides and the area, and its
// heights from two sides and the circumradius.
#include "formulas/mathematics/triangle_area/triangle_area.h"

namespace formulas::triangles {

using namespace wb;
using namespace quantities;

// u = a + b + c; the perimeter takes the row of the side that is sought.
const Variant variante_m_50_1{
    .id = "m_50_1",
    .result = perimeter,
    .rows = {a, b, c},
    .formula = [](const Values& v) { return (v[a] + v[b]) + v[c]; },
};
const Variant variante_m_50_2{
    .id = "m_50_2",
    .result = a,
    .rows = {perimeter, b, c},
    .formula = [](const Values& v) { return (v[perimeter] - v[b]) - v[c]; },
};
const Variant variante_m_50_3{
    .id = "m_50_3",
    .result = b,
    .rows = {a, perimeter, c},
    .formula = [](const Values& v) { return (v[perimeter] - v[a]) - v[c]; },
};
const Variant variante_m_50_4{
    .id = "m_50_4",
    .result = c,
    .rows = {a, b, perimeter},
    .formula = [](const Values& v) { return (v[perimeter] - v[a]) - v[b]; },
};
QUINTOR_FAMILY(formel_m_50){
    .name = "m_50",
    .group = mathematik,
    .titles = {txt("Dreieck allgem. - Umfang (gegeben: 3 Seiten)")},
    // A capital U on the button, although the row reads "u - Umfang".
    .options = {{{"U", {}, &variante_m_50_1},
                 {"a", {}, &variante_m_50_2},
                 {"b", {}, &variante_m_50_3},
                 {"c", {}, &variante_m_50_4},
                 bisector_picture}},
};

// r = a * b * c / (4 * A); the area is taken as typed, not checked against the sides.
const Variant variante_m_52_1{
    .id = "m_52_1",
    .result = circumradius,
    .rows = {a, b, c, area},
    .formula = [](const Values& v) { return ((v[a] * v[b]) * v[c]) / (v[area] * 4); },
};
QUINTOR_FAMILY(formel_m_52){
    .name = "m_52",
    .group = mathematik,
    .titles = {txt("Dreieck allgem. - Umkreisradius (geg.: 3 Seiten, Fläche)")},
    .options = {{{"r", {}, &variante_m_52_1}, bisector_picture}},
};

namespace {
// The height on one side from the two other sides x and y: x * y / (2 * r).
double height_from_circumradius(double x, double y, double r) { return (x * y) / (r * 2.0); }
}  // namespace

// The circumradius takes the row of the side whose height is sought.
const Variant variante_m_53_1{
    .id = "m_53_1",
    .result = ha,
    .rows = {circumradius, b, c},
    .formula = [](const Values& v) { return height_from_circumradius(v[b], v[c], v[circumradius]); },
};
const Variant variante_m_53_2{
    .id = "m_53_2",
    .result = hb,
    .rows = {a, circumradius, c},
    .formula = [](const Values& v) { return height_from_circumradius(v[a], v[c], v[circumradius]); },
};
const Variant variante_m_53_3{
    .id = "m_53_3",
    .result = hc,
    .rows = {a, b, circumradius},
    .formula = [](const Values& v) { return height_from_circumradius(v[a], v[b], v[circumradius]); },
};
QUINTOR_FAMILY(formel_m_53){
    .name = "m_53",
    .group = mathematik,
    .titles = {txt("Dreieck allgem. - Höhen (geg.: 2 Seiten, Umkreisradius)")},
    .options = {{{"ha", {}, &variante_m_53_1}, {"hb", {}, &variante_m_53_2}, {"hc", {}, &variante_m_53_3}, triangle_picture}},
};

}  // namespace formulas::triangles
