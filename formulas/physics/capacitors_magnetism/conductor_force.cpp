// The force on a straight current-carrying conductor across a magnetic field.
#include "formulas/physics/capacitors_magnetism/magnetic_rows.h"

namespace formulas::magnetism {

using namespace wb;
using namespace quantities;

namespace {
// Result of p_168_1 and the dividend that force_over reads for the other three variants.
constexpr Row force = in(txt("F - Kraft (stromdurchfloßener Leiter)"), txt(" ( N )"));
// Kept local instead of quantities::length, giving the family its own conductor label.
constexpr Row conductor_length = in(txt("l - Länge des Leiters"), txt(" ( m )"));

// F divided by the product of the two other factors.
double force_over(const Values& v, const Row& a, const Row& b) { return v[force] / (v[a] * v[b]); }
}  // namespace

// F = l · I · B
const Variant variante_p_168_1{
    .id = "p_168_1",
    .result = force,
    .rows = {conductor_length, current, flux_density},
    .formula = [](const Values& v) { return (v[conductor_length] * v[current]) * v[flux_density]; },
};
// l = F / (I · B): F = 0.5 N, I = 5 A and B = 0.5 T give 0.5 / 2.5 = 0.2 m, undoing p_168_1 (0.2 ·
// 5 · 0.5 = 0.5).
const Variant variante_p_168_2{
    .id = "p_168_2",
    .result = conductor_length,
    .rows = {force, current, flux_density},
    .formula = [](const Values& v) { return force_over(v, current, flux_density); },
};
// I = F / (l · B): 0.5 / (0.2 · 0.5) gives 5 A.
const Variant variante_p_168_3{
    .id = "p_168_3",
    .result = current,
    .rows = {force, conductor_length, flux_density},
    .formula = [](const Values& v) { return force_over(v, conductor_length, flux_density); },
};
// B = F / (l · I): 0.5 / (0.2 · 5) gives 0.5 T.
const Variant variante_p_168_4{
    .id = "p_168_4",
    .result = flux_density,
    .rows = {force, conductor_length, current},
    .formula = [](const Values& v) { return force_over(v, conductor_length, current); },
};
QUINTOR_FAMILY(formel_p_168){
    .name = "p_168",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - magnet. Feld - Kraft (Leiter)")},
    .options = {{{"F", {}, &variante_p_168_1},
                 {"l", {}, &variante_p_168_2},
                 {"I", {}, &variante_p_168_3},
                 {"B", {}, &variante_p_168_4}}},
};

}  // namespace formulas::magnetism
