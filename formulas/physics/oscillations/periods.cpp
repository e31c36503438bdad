// Periods of the thread pendulum, the spring oscillator, the torsion pendulum and the
// physical pendulum.
#include <cmath>

#include "formulas/physics/oscillations/oscillations.h"

namespace formulas::oscillations {

using namespace wb;
using namespace quantities;

namespace {
// Thread length, used only by the thread-pendulum family p_83.
constexpr Row length = in(txt("l - Länge"), txt(" ( m )"));
// Distance from the axis of rotation to the centre of mass, the lever arm of the weight in the
// physical pendulum p_86.
constexpr Row pivot_distance = in(txt("a - Abstand Drehachse - Schwerpunkt"), txt(" ( m )"));

// T = 2π · √(inertia / stiffness): root of the quotient, then times π · 2.
double period_of(double inertia, double stiffness) { return std::sqrt(inertia / stiffness) * (phys::pi * 2.0); }
// T² / (2π)², the square of π · 2 formed as a product of two.
double period_term(double period) { return (period * period) / ((phys::pi * 2.0) * (phys::pi * 2.0)); }
// (2π)² / T².
double inverse_period_term(double period) { return ((phys::pi * 2.0) * (phys::pi * 2.0)) / (period * period); }
}  // namespace

// T = 2π · √(l / g)
const Variant variante_p_83_1{
    .id = "p_83_1",
    .result = period,
    .rows = {pi_row, length, g_row},
    .formula = [](const Values& v) { return period_of(v[length], phys::g); },
};
// Solved for l as l = T² / (2π)² · g, taking g from phys::g while the g row is only shown. Taking
// g as 9,81, T = 2 s gives 4 / 39,48 · 9,81 ≈ 0,994 m. The π row is listed but unused, since
// period_term uses phys::pi.
const Variant variante_p_83_2{
    .id = "p_83_2",
    .result = length,
    .rows = {g_row, period, pi_row},
    .formula = [](const Values& v) { return period_term(v[period]) * phys::g; },
};
// Only T and l are offered, because g is read-only.
QUINTOR_FAMILY(formel_p_83){
    .name = "p_83",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Periodendauer (Fadenpendel)")},
    .options = {{{"T", {}, &variante_p_83_1}, {"l", {}, &variante_p_83_2}}},
};

// T = 2π · √(m / D)
const Variant variante_p_84_1{
    .id = "p_84_1",
    .result = period,
    .rows = {pi_row, mass, spring_constant},
    .formula = [](const Values& v) { return period_of(v[mass], v[spring_constant]); },
};
// Solved for m as m = T² / (2π)² · D. For example, T = 1 s and D = 39,48 N/m give about 1 kg.
const Variant variante_p_84_2{
    .id = "p_84_2",
    .result = mass,
    .rows = {spring_constant, period, pi_row},
    .formula = [](const Values& v) { return period_term(v[period]) * v[spring_constant]; },
};
// Solved for D as D = (2π)² / T² · m, the inverse of p_84_2. A zero period divides by zero.
const Variant variante_p_84_3{
    .id = "p_84_3",
    .result = spring_constant,
    .rows = {mass, pi_row, period},
    .formula = [](const Values& v) { return inverse_period_term(v[period]) * v[mass]; },
};
// One option for each quantity of T = 2π·√(m / D).
QUINTOR_FAMILY(formel_p_84){
    .name = "p_84",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Periodendauer (Federschwing.)")},
    .options = {{{"T", {}, &variante_p_84_1}, {"m", {}, &variante_p_84_2}, {"D", {}, &variante_p_84_3}}},
};

// T = 2π · √(J / D)
const Variant variante_p_85_1{
    .id = "p_85_1",
    .result = period,
    .rows = {pi_row, moment_of_inertia, torsion_constant},
    .formula = [](const Values& v) { return period_of(v[moment_of_inertia], v[torsion_constant]); },
};
// The same rearrangement as the spring oscillator, J = T² / (2π)² · D, with the torsion constant
// in Nm/rad in place of N/m.
const Variant variante_p_85_2{
    .id = "p_85_2",
    .result = moment_of_inertia,
    .rows = {torsion_constant, period, pi_row},
    .formula = [](const Values& v) { return period_term(v[period]) * v[torsion_constant]; },
};
// Solved for D as D = (2π)² / T² · J.
const Variant variante_p_85_3{
    .id = "p_85_3",
    .result = torsion_constant,
    .rows = {moment_of_inertia, pi_row, period},
    .formula = [](const Values& v) { return inverse_period_term(v[period]) * v[moment_of_inertia]; },
};
// One option for each of T, J and D.
QUINTOR_FAMILY(formel_p_85){
    .name = "p_85",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Periodendauer (Torsionspend.)")},
    .options = {{{"T", {}, &variante_p_85_1}, {"J", {}, &variante_p_85_2}, {"D", {}, &variante_p_85_3}}},
};

// T = 2π · √(J / (m · g · a))
const Variant variante_p_86_1{
    .id = "p_86_1",
    .result = period,
    .rows = {pi_row, moment_of_inertia, mass, g_row, pivot_distance},
    .formula = [](const Values& v) {
      // The stiffness handed to period_of is the restoring term m · g · a, formed left to right. A
      // zero mass or pivot distance divides by zero inside the root.
      return period_of(v[moment_of_inertia], (v[mass] * phys::g) * v[pivot_distance]);
    },
};
// Solved for J as J = T² / (2π)² · (m · g · a).
const Variant variante_p_86_2{
    .id = "p_86_2",
    .result = moment_of_inertia,
    .rows = {mass, g_row, pivot_distance, period, pi_row},
    .formula = [](const Values& v) { return period_term(v[period]) * ((v[mass] * phys::g) * v[pivot_distance]); },
};
// Solved for the mass from J, a and T.
const Variant variante_p_86_3{
    .id = "p_86_3",
    .result = mass,
    .rows = {moment_of_inertia, g_row, pivot_distance, pi_row, period},
    .formula = [](const Values& v) {
      // m = (2π)² / T² · J / (g · a), with g and a grouped as one divisor.
      return inverse_period_term(v[period]) * (v[moment_of_inertia] / (phys::g * v[pivot_distance]));
    },
};
// Solved for the pivot distance, mirroring p_86_3.
const Variant variante_p_86_4{
    .id = "p_86_4",
    .result = pivot_distance,
    .rows = {moment_of_inertia, g_row, mass, pi_row, period},
    .formula = [](const Values& v) {
      // The same as p_86_3 with the mass in the divisor instead of the pivot distance: a = (2π)² /
      // T² · J / (g · m).
      return inverse_period_term(v[period]) * (v[moment_of_inertia] / (phys::g * v[mass]));
    },
};
// Four options, one for each quantity except π and g, which are read-only.
QUINTOR_FAMILY(formel_p_86){
    .name = "p_86",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Periodendauer (phys. Pendel)")},
    .options = {{{"T", {}, &variante_p_86_1},
                 {"J", {}, &variante_p_86_2},
                 {"m", {}, &variante_p_86_3},
                 {"a", {}, &variante_p_86_4}}},
};

}  // namespace formulas::oscillations
