// Mechanical power as work per time, and at a constant force.
#include "formulas/physics/work_energy/work_energy.h"

namespace formulas::power_efficiency_density {

using namespace wb;
using namespace work_energy;
using namespace work_energy::quantities;

namespace {
// Result of p_65, labelled as mechanical power. p_66 uses the shared power row instead.
constexpr Row mechanical_power = in(txt("P - mechanische Leistung"), txt(" ( W )"));
// Work in joules, the numerator of p_65.
constexpr Row work_done = in(txt("W - verrichtete Arbeit"), txt(" ( J )"));
}  // namespace

// P = W / t
const Variant variante_p_65_1{
    .id = "p_65_1",
    .result = mechanical_power,
    .rows = {work_done, duration},
    .formula = quotient<work_done, duration>,
};
// W = P · t. For example, 200 W for 30 s gives 6000 J.
const Variant variante_p_65_2{
    .id = "p_65_2",
    .result = work_done,
    .rows = {mechanical_power, duration},
    .formula = product<mechanical_power, duration>,
};
// t = W / P. A zero power divides by zero.
const Variant variante_p_65_3{
    .id = "p_65_3",
    .result = duration,
    .rows = {work_done, mechanical_power},
    .formula = quotient<work_done, mechanical_power>,
};
// One option for each of P, W and t.
QUINTOR_FAMILY(formel_p_65){
    .name = "p_65",
    .group = physik,
    .titles = {txt("Mechanik - Leistung")},
    .options = {{{"P", {}, &variante_p_65_1}, {"W", {}, &variante_p_65_2}, {"t", {}, &variante_p_65_3}}},
};

// P = F * s / t: every option computes (row 1 * row 2) / row 3.
const Variant variante_p_66_1{
    .id = "p_66_1",
    .result = power,
    .rows = {force, path, duration},
    .formula = product_over<force, path, duration>,
};
// The rows are ordered power, duration, path so the (row 1 · row 2) / row 3 pattern gives F = P ·
// t / s.
const Variant variante_p_66_2{
    .id = "p_66_2",
    .result = force,
    .rows = {power, duration, path},
    .formula = product_over<power, duration, path>,
};
// s = P · t / F, by the same row ordering.
const Variant variante_p_66_3{
    .id = "p_66_3",
    .result = path,
    .rows = {power, duration, force},
    .formula = product_over<power, duration, force>,
};
// t = F · s / P. For example, 50 N over 12 m at 100 W gives 6 s.
const Variant variante_p_66_4{
    .id = "p_66_4",
    .result = duration,
    .rows = {force, path, power},
    .formula = product_over<force, path, power>,
};
// Four options, one for each quantity of P = F · s / t.
QUINTOR_FAMILY(formel_p_66){
    .name = "p_66",
    .group = physik,
    .titles = {txt("Mechanik - Leistung (Kraft konstant)")},
    .options = {{{"P", {}, &variante_p_66_1},
                 {"F", {}, &variante_p_66_2},
                 {"s", {}, &variante_p_66_3},
                 {"t", {}, &variante_p_66_4}}},
};

}  // namespace formulas::power_efficiency_density
