// The area from one side and the three angles, and the heights from a side and an angle next
// to it. The angles are taken as typed: nothing derives one from the others or tests their sum.
#include <cmath>

#include "formulas/mathematics/triangle_trigonometry/triangle_trigonometry.h"

namespace formulas::triangle_trigonometry {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row area = in(txt("A - Fläche"), txt(" ( cm² )"));

// The area from the side opposite the angle in the denominator.
double area_by_sines(double first, double second, double opposite, double side) {
  return ((std::sin(radians(first)) * std::sin(radians(second))) / std::sin(radians(opposite))) *
         ((side * side) * 0.5);
}
}  // namespace

const Variant variante_m_177_1{
    .id = "m_177_1",
    .result = area,
    .rows = {alpha, beta, gamma, side_a},
    .formula = [](const Values& v) { return area_by_sines(v[beta], v[gamma], v[alpha], v[side_a]); },
};
const Variant variante_m_177_2{
    .id = "m_177_2",
    .result = area,
    .rows = {alpha, beta, gamma, side_b},
    .formula = [](const Values& v) { return area_by_sines(v[alpha], v[gamma], v[beta], v[side_b]); },
};
const Variant variante_m_177_3{
    .id = "m_177_3",
    .result = area,
    .rows = {alpha, beta, gamma, side_c},
    .formula = [](const Values& v) { return area_by_sines(v[alpha], v[beta], v[gamma], v[side_c]); },
};
QUINTOR_FAMILY(formel_m_177){
    .name = "m_177",
    .group = mathematik,
    .titles = {txt("Dreieck allgemein - Fläche (geg.: 1 Seite, 3 Winkel)")},
    .options = {{{"A1", {}, &variante_m_177_1},
                 {"A2", {}, &variante_m_177_2},
                 {"A3", {}, &variante_m_177_3},
                 general_triangle_picture}},
};

namespace {
double height(double angle, double side) { return std::sin(radians(angle)) * side; }
}  // namespace

const Variant variante_m_178_1{
    .id = "m_178_1",
    .result = result(txt("ha - Höhe"), txt(" ( cm )")),
    .rows = {gamma, side_b},
    .formula = [](const Values& v) { return height(v[gamma], v[side_b]); },
};
const Variant variante_m_178_2{
    .id = "m_178_2",
    .result = result(txt("hb - Höhe"), txt(" ( cm )")),
    .rows = {gamma, side_a},
    .formula = [](const Values& v) { return height(v[gamma], v[side_a]); },
};
const Variant variante_m_178_3{
    .id = "m_178_3",
    .result = result(txt("hc - Höhe"), txt(" ( cm )")),
    .rows = {alpha, side_b},
    .formula = [](const Values& v) { return height(v[alpha], v[side_b]); },
};
QUINTOR_FAMILY(formel_m_178){
    .name = "m_178",
    .group = mathematik,
    .titles = {txt("Dreieck allgemein - Höhe (geg.: 1 Seite, 1 Winkel)")},
    .options = {{{"ha", {}, &variante_m_178_1},
                 {"hb", {}, &variante_m_178_2},
                 {"hc", {}, &variante_m_178_3},
                 general_triangle_picture}},
};

}  // namespace formulas::triangle_trigonometry
