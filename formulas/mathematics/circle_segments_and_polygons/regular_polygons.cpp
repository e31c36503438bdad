// Regular polygons: central angle (α = 360° / n), perimeter and side (u = n · a), area from
// side and inradius (A = n · a · r1 / 2). n is taken as typed: neither rounded nor required
// to be a whole number of three or more, and a and r1 are independent inputs.
#include "formulas/mathematics/circle_segments_and_polygons/circle_segments_and_polygons.h"

namespace formulas::circle_segments {

using namespace wb;
using namespace quantities;

namespace {
// n / 2, the first factor of every area formula.
double half_corners(const Values& v) { return v[corners] * 0.5; }
}  // namespace

const Variant variante_m_102_1{
    .id = "m_102_1",
    .result = central_angle,
    .rows = {corners},
    .formula = [](const Values& v) { return 360.0 / v[corners]; },
};
const Variant variante_m_102_2{
    .id = "m_102_2",
    .result = corners,
    .rows = {central_angle},
    .formula = [](const Values& v) { return 360.0 / v[central_angle]; },
};
QUINTOR_FAMILY(formel_m_102){
    .name = "m_102",
    .group = mathematik,
    .titles = {txt("Regelmässige Vielecke (n-Ecke) - Zentriwinkel")},
    .options = {{{"a", symbol_font, &variante_m_102_1},
                 {"n", {}, &variante_m_102_2},
                 {txt("Bild"), {}, nullptr, polygon_picture}}},
};

const Variant variante_m_103_1{
    .id = "m_103_1",
    .result = perimeter,
    .rows = {corners, side},
    .formula = [](const Values& v) { return v[corners] * v[side]; },
};
const Variant variante_m_103_2{
    .id = "m_103_2",
    .result = corners,
    .rows = {perimeter, side},
    .formula = [](const Values& v) { return v[perimeter] / v[side]; },
};
const Variant variante_m_103_3{
    .id = "m_103_3",
    .result = side,
    .rows = {perimeter, corners},
    .formula = [](const Values& v) { return v[perimeter] / v[corners]; },
};
QUINTOR_FAMILY(formel_m_103){
    .name = "m_103",
    .group = mathematik,
    .titles = {txt("Regelmässige Vielecke (n-Ecke) - Umfang/ Seitenlänge")},
    .options = {{{"u", {}, &variante_m_103_1},
                 {"n", {}, &variante_m_103_2},
                 {"a", {}, &variante_m_103_3},
                 {txt("Bild"), {}, nullptr, polygon_picture}}},
};

const Variant variante_m_104_1{
    .id = "m_104_1",
    .result = area,
    .rows = {corners, side, inradius},
    .formula = [](const Values& v) { return (half_corners(v) * v[side]) * v[inradius]; },
};
const Variant variante_m_104_2{
    .id = "m_104_2",
    .result = side,
    .rows = {corners, area, inradius},
    .formula = [](const Values& v) { return v[area] / (half_corners(v) * v[inradius]); },
};
const Variant variante_m_104_3{
    .id = "m_104_3",
    .result = inradius,
    .rows = {corners, area, side},
    .formula = [](const Values& v) { return v[area] / (half_corners(v) * v[side]); },
};
QUINTOR_FAMILY(formel_m_104){
    .name = "m_104",
    .group = mathematik,
    .titles = {txt("Regelmässige Vielecke (n-Ecke) - Fläche")},
    .options = {{{"A", {}, &variante_m_104_1},
                 {"a", {}, &variante_m_104_2},
                 {"r1", {}, &variante_m_104_3},
                 {txt("Bild"), {}, nullptr, polygon_picture}}},
};

}  // namespace formulas::circle_segments
