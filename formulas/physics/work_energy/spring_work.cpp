// The work of stretching a spring, from its end force or from its spring constant.
#include "formulas/physics/work_energy/work_energy.h"

namespace formulas::work_energy {

using namespace wb;
using namespace quantities;

namespace {
// These rows are local to the file. end_force and extension are the shared quantities, so p_59
// reads the same inputs as the spring law p_62.
constexpr Row spring_work = in(txt("W - Federspannarbeit"), txt(" ( J )"));
constexpr Row spring_constant = in(txt("D - Federkonstante"), txt(" ( N/ m )"));
}  // namespace

// W = 1/2 * Fe * s
const Variant variante_p_59_1{
    .id = "p_59_1",
    .result = spring_work,
    .rows = {end_force, extension},
    .formula = half_product<end_force, extension>,
};
// Solves W = 1/2 * Fe * s for Fe by (W * 2.0) / s: W 10 J and s 0.5 m give 40 N.
const Variant variante_p_59_2{
    .id = "p_59_2",
    .result = end_force,
    .rows = {spring_work, extension},
    .formula = twice_over<spring_work, extension>,
};
const Variant variante_p_59_3{
    .id = "p_59_3",
    .result = extension,
    .rows = {spring_work, end_force},
    .formula = twice_over<spring_work, end_force>,
};
QUINTOR_FAMILY(formel_p_59){
    .name = "p_59",
    .group = physik,
    .titles = {txt("Mechanik - Arbeit - Federspannarbeit (Endkraft)")},
    .options = {{{"W", {}, &variante_p_59_1}, {"Fe", {}, &variante_p_59_2}, {"s", {}, &variante_p_59_3}}},
};

// W = 1/2 * D * s²
const Variant variante_p_60_1{
    .id = "p_60_1",
    .result = spring_work,
    .rows = {spring_constant, extension},
    .formula = half_times_square<spring_constant, extension>,
};
// Solves W = 1/2 * D * s² for D. With W 1 J and s 0.1 m, (1 * 2.0) / (0.1 * 0.1) gives 200 N/m,
// and half_times_square turns 200 and 0.1 back into 1 J.
const Variant variante_p_60_2{
    .id = "p_60_2",
    .result = spring_constant,
    .rows = {spring_work, extension},
    .formula = twice_over_square<spring_work, extension>,
};
// The square root yields only the non-negative extension: W 1 J and D 200 N/m give sqrt(2 / 200) =
// 0.1 m, never -0.1 m.
const Variant variante_p_60_3{
    .id = "p_60_3",
    .result = extension,
    .rows = {spring_work, spring_constant},
    .formula = root_of_twice_over<spring_work, spring_constant>,
};
// Groups the three variants under p_60, each option naming the unknown its variant solves for.
QUINTOR_FAMILY(formel_p_60){
    .name = "p_60",
    .group = physik,
    .titles = {txt("Mechanik - Arbeit - Federspannarbeit (Federkonstante)")},
    .options = {{{"W", {}, &variante_p_60_1}, {"D", {}, &variante_p_60_2}, {"s", {}, &variante_p_60_3}}},
};

}  // namespace formulas::work_energy
