// Work in the homogeneous field, and the orbital and the escape velocity of a central mass.
#include <cmath>

#include "formulas/physics/forces/forces.h"

namespace formulas::gravitation {

using namespace wb;
using namespace forces::quantities;

namespace {
// The work names no unit.
constexpr Row work = in(txt("W - Arbeit im Gravitationsfeld"));
constexpr Row height = in(txt("h - Höhe"), txt(" ( m )"));
constexpr Row speed = in(txt("v - Geschwindigkeit"), txt(" ( m/ s )"));
}  // namespace

// W = m * g * h; g is row 2 in every option.
const Variant variante_p_111_1{
    .id = "p_111_1",
    .result = work,
    .rows = {mass, g_row, height},
    .formula = [](const Values& v) { return (v[mass] * v[g_row]) * v[height]; },
};
const Variant variante_p_111_2{
    .id = "p_111_2",
    .result = mass,
    .rows = {work, g_row, height},
    .formula = [](const Values& v) { return v[work] / (v[g_row] * v[height]); },
};
const Variant variante_p_111_3{
    .id = "p_111_3",
    .result = height,
    .rows = {work, g_row, mass},
    .formula = [](const Values& v) { return v[work] / (v[g_row] * v[mass]); },
};
QUINTOR_FAMILY(formel_p_111){
    .name = "p_111",
    .group = physik,
    .titles = {txt("Mechanik - Gravitation - Arbeit (homogenen Feld)")},
    .options = {{{"W", {}, &variante_p_111_1}, {"m", {}, &variante_p_111_2}, {"h", {}, &variante_p_111_3}}},
};

// The orbital velocity v = sqrt(G * m / r) and the escape velocity v = sqrt(2 * G * m / r)
// are one relation with k = G for the orbit and k = G * 2 for the escape. Both show G in
// row 1, or in row 3 when m is sought.
namespace {
double speed_of(const Values& v, double k) { return std::sqrt((k * v[mass]) / v[distance]); }
double central_mass_of(const Values& v, double k) { return ((v[speed] * v[speed]) / k) * v[distance]; }
double distance_of(const Values& v, double k) { return (k * v[mass]) / (v[speed] * v[speed]); }
double escape(const Values& v) { return v[G_row] * 2.0; }
}  // namespace

const Variant variante_p_112_1{
    .id = "p_112_1",
    .result = speed,
    .rows = {G_row, mass, distance},
    .formula = [](const Values& v) { return speed_of(v, v[G_row]); },
};
const Variant variante_p_112_2{
    .id = "p_112_2",
    .result = mass,
    .rows = {distance, speed, G_row},
    .formula = [](const Values& v) { return central_mass_of(v, v[G_row]); },
};
const Variant variante_p_112_3{
    .id = "p_112_3",
    .result = distance,
    .rows = {G_row, mass, speed},
    .formula = [](const Values& v) { return distance_of(v, v[G_row]); },
};
QUINTOR_FAMILY(formel_p_112){
    .name = "p_112",
    .group = physik,
    .titles = {txt("Mechanik - Gravitation - kosm. Geschw. (Bahngeschw.)")},
    .options = {{{"v", {}, &variante_p_112_1}, {"m", {}, &variante_p_112_2}, {"r", {}, &variante_p_112_3}}},
};

const Variant variante_p_113_1{
    .id = "p_113_1",
    .result = speed,
    .rows = {G_row, mass, distance},
    .formula = [](const Values& v) { return speed_of(v, escape(v)); },
};
const Variant variante_p_113_2{
    .id = "p_113_2",
    .result = mass,
    .rows = {distance, speed, G_row},
    .formula = [](const Values& v) { return central_mass_of(v, escape(v)); },
};
const Variant variante_p_113_3{
    .id = "p_113_3",
    .result = distance,
    .rows = {G_row, mass, speed},
    .formula = [](const Values& v) { return distance_of(v, escape(v)); },
};
QUINTOR_FAMILY(formel_p_113){
    .name = "p_113",
    .group = physik,
    .titles = {txt("Mechanik - Gravitation - kosm. Geschw. (Fluchtgeschw.)")},
    .options = {{{"v", {}, &variante_p_113_1}, {"m", {}, &variante_p_113_2}, {"r", {}, &variante_p_113_3}}},
};

}  // namespace formulas::gravitation
