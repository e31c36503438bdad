// Radiation: absorbed dose, equivalent dose and the activity of a radioactive sample.
#include "formulas/physics/quantum/quantum.h"

namespace formulas::quantum {

using namespace wb;
using namespace quantities;

namespace {
// The rows E and m are local to this file, while D comes from the shared quantities. Each family
// below uses one Row as the result of one variant and as an input of its siblings.
constexpr Row radiation_energy = in(txt("E - aufgenommene Strahlungsenergie"), txt(" ( J )"));
constexpr Row body_mass = in(txt("m - Masse des Körpers"), txt(" ( kg )"));
constexpr Row equivalent_dose = in(txt("H - Äquivalentdosis"), txt(" ( Sv )"));
// A factor and a count, without unit.
constexpr Row quality_factor = in(txt("q - Qualitätsfaktor"));
constexpr Row activity = in(txt("A - radioaktive Aktivität"), txt(" ( Bq )"));
constexpr Row decayed_nuclei = in(txt("N - Anzahl der zerfallenen Atomkerne"));
constexpr Row time_span = in(txt("t - Zeitspanne"), txt(" ( s )"));
}  // namespace

// D = E / m
const Variant variante_p_201_1{
    .id = "p_201_1",
    .result = absorbed_dose,
    .rows = {radiation_energy, body_mass},
    .formula = [](const Values& v) { return v[radiation_energy] / v[body_mass]; },
};
// E = D · m, the product needs no guard. For example, 0.5 Gy on 4 kg gives 2 J.
const Variant variante_p_201_2{
    .id = "p_201_2",
    .result = radiation_energy,
    .rows = {absorbed_dose, body_mass},
    .formula = [](const Values& v) { return v[absorbed_dose] * v[body_mass]; },
};
// m = E / D. For example, E = 2 J and D = 0.5 Gy give 4 kg. A dose of 0 makes the double quotient
// infinite or NaN.
const Variant variante_p_201_3{
    .id = "p_201_3",
    .result = body_mass,
    .rows = {radiation_energy, absorbed_dose},
    .formula = [](const Values& v) { return v[radiation_energy] / v[absorbed_dose]; },
};
// Each option pairs a button caption, a caption font ({} for the default) and the variant it runs.
// The button order is D, E, m.
QUINTOR_FAMILY(formel_p_201){
    .name = "p_201",
    .group = physik,
    .titles = {txt("Atomphysik - Strahlung - Energiedosis")},
    .options = {{{"D", {}, &variante_p_201_1}, {"E", {}, &variante_p_201_2}, {"m", {}, &variante_p_201_3}}},
};

// H = D · q
const Variant variante_p_202_1{
    .id = "p_202_1",
    .result = equivalent_dose,
    .rows = {absorbed_dose, quality_factor},
    .formula = [](const Values& v) { return v[absorbed_dose] * v[quality_factor]; },
};
// D = H / q. For example, H = 10 Sv and q = 20 give 0.5 Gy. A factor of 0 divides by zero.
const Variant variante_p_202_2{
    .id = "p_202_2",
    .result = absorbed_dose,
    .rows = {equivalent_dose, quality_factor},
    .formula = [](const Values& v) { return v[equivalent_dose] / v[quality_factor]; },
};
// q = H / D, a plain ratio without unit. For example, 10 Sv over 0.5 Gy gives 20.
const Variant variante_p_202_3{
    .id = "p_202_3",
    .result = quality_factor,
    .rows = {equivalent_dose, absorbed_dose},
    .formula = [](const Values& v) { return v[equivalent_dose] / v[absorbed_dose]; },
};
// The three captions are the Latin letters of the quantities, so none needs the Symbol font.
QUINTOR_FAMILY(formel_p_202){
    .name = "p_202",
    .group = physik,
    .titles = {txt("Atomphysik - Strahlung - Äquivalentdosis")},
    .options = {{{"H", {}, &variante_p_202_1}, {"D", {}, &variante_p_202_2}, {"q", {}, &variante_p_202_3}}},
};

// A = N / t
const Variant variante_p_204_1{
    .id = "p_204_1",
    .result = activity,
    .rows = {decayed_nuclei, time_span},
    .formula = [](const Values& v) { return v[decayed_nuclei] / v[time_span]; },
};
// N = A · t. For example, 50 Bq over 60 s gives 3000 nuclei. The result is a double and is not
// rounded to a whole count.
const Variant variante_p_204_2{
    .id = "p_204_2",
    .result = decayed_nuclei,
    .rows = {activity, time_span},
    .formula = [](const Values& v) { return v[activity] * v[time_span]; },
};
// t = N / A. For example, 3000 nuclei at 50 Bq give 60 s.
const Variant variante_p_204_3{
    .id = "p_204_3",
    .result = time_span,
    .rows = {decayed_nuclei, activity},
    .formula = [](const Values& v) { return v[decayed_nuclei] / v[activity]; },
};
// The captions A, N and t run A = N / t and its two rearrangements.
QUINTOR_FAMILY(formel_p_204){
    .name = "p_204",
    .group = physik,
    .titles = {txt("Atomphysik - Strahlung - radioaktive Aktivität")},
    .options = {{{"A", {}, &variante_p_204_1}, {"N", {}, &variante_p_204_2}, {"t", {}, &variante_p_204_3}}},
};

}  // namespace formulas::quantum
