// The magnetic field strength around a long straight conductor.
#include "formulas/physics/capacitors_magnetism/magnetic_field_rows.h"

namespace formulas::capacitors_magnetism {

using namespace wb;
using namespace electricity::quantities;
using namespace quantities;

namespace {
// Local row, read by p_161_1 and p_161_2 and computed by p_161_3.
constexpr Row conductor_distance = in(txt("r - Abstand vom Leiter"), txt(" ( m )"));
}  // namespace

// H = I / (2 * pi * r); pi stands in row 2 of every option.
constexpr Variant variante_p_161_1{
    .id = "p_161_1",
    .result = magnetic_field_strength,
    .rows = {current, pi_row, conductor_distance},
    .formula = [](const Values& v) { return v[current] / ((phys::pi * 2) * v[conductor_distance]); },
};
// I = 2π · r · H; the pi_row entry is only displayed and phys::pi is used: H ≈ 3.18 A/m and r =
// 0.5 m give I ≈ 10 A.
constexpr Variant variante_p_161_2{
    .id = "p_161_2",
    .result = current,
    .rows = {magnetic_field_strength, pi_row, conductor_distance},
    .formula = [](const Values& v) { return ((v[magnetic_field_strength] * 2) * phys::pi) * v[conductor_distance]; },
};
// r = I / (2π · H), the divisor built as in p_161_1: I = 10 A and H ≈ 3.18 A/m give r ≈ 0.5 m.
constexpr Variant variante_p_161_3{
    .id = "p_161_3",
    .result = conductor_distance,
    .rows = {current, pi_row, magnetic_field_strength},
    .formula = [](const Values& v) { return v[current] / ((phys::pi * 2) * v[magnetic_field_strength]); },
};
QUINTOR_FAMILY(formel_p_161){
    .name = "p_161",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - magnet. Feld - Feldstärke (Leiter)")},
    .options = {{{"H", {}, &variante_p_161_1}, {"I", {}, &variante_p_161_2}, {"r", {}, &variante_p_161_3}}},
};

}  // namespace formulas::capacitors_magnetism
