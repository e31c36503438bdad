// Diffusion: Fick's first law, for an open path and through a membrane, and Fick's second law
// for the distance and for the time.
#include <cmath>

#include "formulas/biology/biology.h"

namespace formulas::biology {

using namespace wb;

namespace {
// The amount, time, area and constant rows are shared by both forms of the first law; distance and
// constant are also used by the second law.
constexpr Row amount = in(txt("n - Stoffmenge"), txt(" ( mol )"));
constexpr Row diffusion_time = in(txt("t - Diffusionszeit"), txt(" ( s )"));
constexpr Row area = in(txt("A - Durchtrittsfläche"), txt(" ( m² )"));
// D and the concentrations carry no unit suffix, unlike the other rows.
constexpr Row constant = in(txt("D - Diffusionskonstante"));
constexpr Row concentration = in(txt("c - Konzentration"));
constexpr Row distance = in(txt("x - Diffusionsweg"), txt(" ( m )"));
constexpr Row inside = in(txt("ci - Konzentration innen"));
constexpr Row outside = in(txt("ca - Konzentration außen"));
constexpr Row thickness = in(txt("z - Dicke der Membran"), txt(" ( m )"));
// tmax appears only in the time form of the second law.
constexpr Row longest_time = in(txt("tmax - maximale Diffusionszeit"), txt(" ( s )"));
}  // namespace

// n = -D · t · A · c / x. The minus sign belongs to the law as taught here: with positive
// values in every row each computed quantity is negative. D is negated before any product.
const Variant variante_b_3_1{.id = "b_3_1"};
// D is negated inside the first product: D 1, t 2, A 3, c 4 and x 2 give (-1·2·3)·(4/2) = -12.
const Variant variante_b_3_2{
    .id = "b_3_2",
    .result = amount,
    .rows = {constant, diffusion_time, area, concentration, distance},
    .formula = [](const Values& v) { return ((-v[constant]) * v[diffusion_time] * v[area]) * (v[concentration] / v[distance]); },
};
// t = n·x / (-D·A·c); with the numbers above, (-12·2) / (-12) = 2 recovers t.
const Variant variante_b_3_3{
    .id = "b_3_3",
    .result = diffusion_time,
    .rows = {amount, distance, constant, area, concentration},
    .formula = [](const Values& v) { return (v[amount] * v[distance]) / ((-v[constant]) * v[area] * v[concentration]); },
};
// A = n·x / (-D·t·c) = -24 / -8 = 3.
const Variant variante_b_3_4{
    .id = "b_3_4",
    .result = area,
    .rows = {amount, distance, constant, diffusion_time, concentration},
    .formula = [](const Values& v) { return (v[amount] * v[distance]) / ((-v[constant]) * v[diffusion_time] * v[concentration]); },
};
// c = n·x / (-D·t·A) = -24 / -6 = 4.
const Variant variante_b_3_5{
    .id = "b_3_5",
    .result = concentration,
    .rows = {amount, distance, constant, diffusion_time, area},
    .formula = [](const Values& v) { return (v[amount] * v[distance]) / ((-v[constant]) * v[diffusion_time] * v[area]); },
};
// x = (-D·t·A·c) / n = -24 / -12 = 2; here n, the divisor, is the last row.
const Variant variante_b_3_6{
    .id = "b_3_6",
    .result = distance,
    .rows = {constant, diffusion_time, area, concentration, amount},
    .formula = [](const Values& v) { return ((-v[constant]) * v[diffusion_time] * v[area] * v[concentration]) / v[amount]; },
};
// The option symbols name the result of each variant they point to.
QUINTOR_FAMILY(formel_b_3){
    .name = "b_3",
    .group = biologie,
    .titles = {txt("Biochemie - Diffusion - 1.ficksches Gesetz")},
    .options = {{{"", {}, &variante_b_3_1},
                 {"n", {}, &variante_b_3_2},
                 {"t", {}, &variante_b_3_3},
                 {"A", {}, &variante_b_3_4},
                 {"c", {}, &variante_b_3_5},
                 {"x", {}, &variante_b_3_6}}},
};

// x = D · √t: D is the factor in front of the root (the law as this family teaches it).
const Variant variante_b_4_1{
    .id = "b_4_1",
    .result = distance,
    .rows = {constant, diffusion_time},
    .formula = [](const Values& v) { return std::sqrt(v[diffusion_time]) * v[constant]; },
};
// D = x / √t; x 6 and t 9 give 2, and b_4_1 gives back √9·2 = 6. A negative t makes std::sqrt
// return NaN in either variant.
const Variant variante_b_4_2{
    .id = "b_4_2",
    .result = constant,
    .rows = {distance, diffusion_time},
    .formula = [](const Values& v) { return v[distance] / std::sqrt(v[diffusion_time]); },
};
const Variant variante_b_4_3{
    .id = "b_4_3",
    .result = diffusion_time,
    .rows = {distance, constant},
    .formula = [](const Values& v) {
      // The quotient is squared: 6 / 2 = 3, so t = 9 with the numbers above.
      const double q = v[distance] / v[constant];
      return q * q;
    },
};
// There are three options, one for each quantity of x = D·√t.
QUINTOR_FAMILY(formel_b_4){
    .name = "b_4",
    .group = biologie,
    .titles = {txt("Biochemie - Diffusion - 2.ficksches Gesetz (Weg)")},
    .options = {{{"x", {}, &variante_b_4_1}, {"D", {}, &variante_b_4_2}, {"t", {}, &variante_b_4_3}}},
};

// x² = 2 · D · tmax
const Variant variante_b_5_1{
    .id = "b_5_1",
    .result = longest_time,
    .rows = {distance, constant},
    .formula = [](const Values& v) { return (v[distance] * v[distance]) / (v[constant] * 2); },
};
// x = √(2·tmax·D); tmax 4 and D 2 give √16 = 4, and b_5_1 gives back 16 / 4 = 4.
const Variant variante_b_5_2{
    .id = "b_5_2",
    .result = distance,
    .rows = {longest_time, constant},
    .formula = [](const Values& v) { return std::sqrt((v[longest_time] * 2) * v[constant]); },
};
// D = x² / (2·tmax) = 16 / 8 = 2 with the same numbers.
const Variant variante_b_5_3{
    .id = "b_5_3",
    .result = constant,
    .rows = {distance, longest_time},
    .formula = [](const Values& v) { return (v[distance] * v[distance]) / (v[longest_time] * 2); },
};
QUINTOR_FAMILY(formel_b_5){
    .name = "b_5",
    .group = biologie,
    .titles = {txt("Biochemie - Diffusion - 2.ficksches Gesetz (Zeit)")},
    .options = {{{"tmax", {}, &variante_b_5_1}, {"x", {}, &variante_b_5_2}, {"D", {}, &variante_b_5_3}}},
};

// n = -D · t · A · (ci - ca) / z, with the same sign convention as Fick's first law above;
// the difference is always inside less outside.
const Variant variante_b_6_1{.id = "b_6_1"};
// The difference ci - ca takes the place of c: D 1, t 2, A 3, ci 5, ca 3 and z 2 give (-6)·(2/2) =
// -6.
const Variant variante_b_6_2{
    .id = "b_6_2",
    .result = amount,
    .rows = {constant, diffusion_time, area, inside, outside, thickness},
    .formula = [](const Values& v) { return ((-v[constant]) * v[diffusion_time] * v[area]) * ((v[inside] - v[outside]) / v[thickness]); },
};
// t = n·z / ((-D·A)·(ci - ca)) = -12 / -6 = 2.
const Variant variante_b_6_3{
    .id = "b_6_3",
    .result = diffusion_time,
    .rows = {amount, thickness, constant, area, inside, outside},
    .formula = [](const Values& v) { return (v[amount] * v[thickness]) / (((-v[constant]) * v[area]) * (v[inside] - v[outside])); },
};
// A = n·z / ((-D·t)·(ci - ca)) = -12 / -4 = 3.
const Variant variante_b_6_4{
    .id = "b_6_4",
    .result = area,
    .rows = {amount, thickness, constant, diffusion_time, inside, outside},
    .formula = [](const Values& v) { return (v[amount] * v[thickness]) / (((-v[constant]) * v[diffusion_time]) * (v[inside] - v[outside])); },
};
// z = ((-D·t·A)·(ci - ca)) / n = -12 / -6 = 2.
const Variant variante_b_6_5{
    .id = "b_6_5",
    .result = thickness,
    .rows = {constant, diffusion_time, area, inside, outside, amount},
    .formula = [](const Values& v) { return (((-v[constant]) * v[diffusion_time] * v[area]) * (v[inside] - v[outside])) / v[amount]; },
};
// ci and ca are only ever inputs: no option solves for either of them, nor for D.
QUINTOR_FAMILY(formel_b_6){
    .name = "b_6",
    .group = biologie,
    .titles = {txt("Biochemie - Diffusion - Membran")},
    .options = {{{"", {}, &variante_b_6_1},
                 {"n", {}, &variante_b_6_2},
                 {"t", {}, &variante_b_6_3},
                 {"A", {}, &variante_b_6_4},
                 {"z", {}, &variante_b_6_5}}},
};

}  // namespace formulas::biology
