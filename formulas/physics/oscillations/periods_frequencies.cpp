// Period and frequency, each from the other, from a time and a count of oscillations, and the
// angular frequency.
#include "formulas/physics/oscillations/oscillations.h"

namespace formulas::oscillations {

using namespace wb;
using namespace quantities;

namespace {
// Beside a time and a count, period and frequency are labelled without a unit.
constexpr Row bare_period = in(txt("T - Periodendauer"));
// Unit-less frequency row, the counterpart of bare_period, used only in p_100.
constexpr Row bare_frequency = in(txt("f - Frequenz"));
}  // namespace

// T = 1 / f
const Variant variante_p_92_1{
    .id = "p_92_1",
    .result = period,
    .rows = {frequency},
    .formula = [](const Values& v) { return 1 / v[frequency]; },
};
// f = 1 / T, the same reciprocal as p_92_1. A zero period divides by zero.
const Variant variante_p_92_2{
    .id = "p_92_2",
    .result = frequency,
    .rows = {period},
    .formula = [](const Values& v) { return 1 / v[period]; },
};
// T and f each compute the reciprocal of the other.
QUINTOR_FAMILY(formel_p_92){
    .name = "p_92",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Periodendauer (Frequenz)")},
    .options = {{{"T", {}, &variante_p_92_1}, {"f", {}, &variante_p_92_2}}},
};

// T = t / n
const Variant variante_p_99_1{
    .id = "p_99_1",
    .result = bare_period,
    .rows = {time, count},
    .formula = [](const Values& v) { return v[time] / v[count]; },
};
// t = T · n. For example, T = 0,5 s and n = 20 give 10 s.
const Variant variante_p_99_2{
    .id = "p_99_2",
    .result = time,
    .rows = {bare_period, count},
    .formula = [](const Values& v) { return v[bare_period] * v[count]; },
};
// n = t / T, not rounded, so 10 s over 0,3 s gives 33,33 rather than a whole count.
const Variant variante_p_99_3{
    .id = "p_99_3",
    .result = count,
    .rows = {time, bare_period},
    .formula = [](const Values& v) { return v[time] / v[bare_period]; },
};
// One option for each of T, t and n.
QUINTOR_FAMILY(formel_p_99){
    .name = "p_99",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Periodendauer (Zeit)")},
    .options = {{{"T", {}, &variante_p_99_1}, {"t", {}, &variante_p_99_2}, {"n", {}, &variante_p_99_3}}},
};

// f = n / t
const Variant variante_p_100_1{
    .id = "p_100_1",
    .result = bare_frequency,
    .rows = {count, time},
    .formula = [](const Values& v) { return v[count] / v[time]; },
};
// n = f · t. For example, 2 Hz over 25 s gives 50.
const Variant variante_p_100_2{
    .id = "p_100_2",
    .result = count,
    .rows = {bare_frequency, time},
    .formula = [](const Values& v) { return v[bare_frequency] * v[time]; },
};
// t = n / f. For example, 50 oscillations at 2 Hz take 25 s. A zero frequency divides by zero.
const Variant variante_p_100_3{
    .id = "p_100_3",
    .result = time,
    .rows = {count, bare_frequency},
    .formula = [](const Values& v) { return v[count] / v[bare_frequency]; },
};
// One option for each of f, n and t.
QUINTOR_FAMILY(formel_p_100){
    .name = "p_100",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Frequenz(Zeit)")},
    .options = {{{"f", {}, &variante_p_100_1}, {"n", {}, &variante_p_100_2}, {"t", {}, &variante_p_100_3}}},
};

// ω = 2π · f
const Variant variante_p_101_1{
    .id = "p_101_1",
    .result = angular_frequency,
    .rows = {pi_row, frequency},
    .formula = [](const Values& v) { return (phys::pi * 2.0) * v[frequency]; },
};
// f = ω / (2π), using phys::pi rather than the pi row. For example, ω = 314,16 1/s gives about 50
// Hz.
const Variant variante_p_101_2{
    .id = "p_101_2",
    .result = frequency,
    .rows = {angular_frequency, pi_row},
    .formula = [](const Values& v) { return v[angular_frequency] / (phys::pi * 2.0); },
};
// The "w" option uses symbol_caption_font so it shows as omega, matching the Symbol label of
// angular_frequency.
QUINTOR_FAMILY(formel_p_101){
    .name = "p_101",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Kreisfrequenz")},
    .options = {{{"w", symbol_caption_font, &variante_p_101_1}, {"f", {}, &variante_p_101_2}}},
};

}  // namespace formulas::oscillations
