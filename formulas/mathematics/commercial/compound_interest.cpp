// Compound interest: final capital, initial capital, years and rate.
#include <cmath>

#include "formulas/mathematics/commercial/commercial.h"
#include "workbench/numeric.h"

namespace formulas::commercial {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row initial = in(txt("Ko - Grundkapital"), txt(" ( EUR )"));
constexpr Row final_capital = in(txt("K - Kapital"), txt(" ( EUR )"));

// For example, p = 5 gives 1.05. This is the same value that m_8_1 gives.
double factor(double p) { return p / 100 + 1; }
}  // namespace

// The years enter every power as typed, fractions included.
const Variant variante_m_9_1{
    .id = "m_9_1",
    .result = result(txt("K - Kapital"), txt(" ( EUR )")),
    .rows = {initial, rate, years},
    .formula = [](const Values& v) { return std::pow(factor(v[rate]), v[years]) * v[initial]; },
};
// Ko = K / q^n. For example, K = 1102.5, p = 5 and n = 2 give 1000.
const Variant variante_m_9_2{
    .id = "m_9_2",
    .result = result(txt("Ko - Grundkapital"), txt(" ( EUR )")),
    .rows = {final_capital, rate, years},
    .formula = [](const Values& v) { return v[final_capital] / std::pow(factor(v[rate]), v[years]); },
};
// n = (ln K − ln Ko) / ln q. For example, 1102.5 and 1000 at 5 % give 2. Nothing is checked here:
// a capital of 0 or below makes the logarithm -inf or -nan, and a rate of 0 leaves ln 1 = 0 as the
// divisor.
const Variant variante_m_9_3{
    .id = "m_9_3",
    .result = result(txt("n - Jahre")),
    .rows = {initial, rate, final_capital},
    .formula =
        [](const Values& v) {
          const double ln_initial = std::log(v[initial]);
          const double ln_final = std::log(v[final_capital]);
          const double ln_factor = std::log(factor(v[rate]));
          return (ln_final - ln_initial) / ln_factor;
        },
};
// The rate needs positive capitals and years. The root takes the years as typed, so 10,9
// years give another rate than 10.
const Variant variante_m_9_4{
    .id = "m_9_4",
    .result = result(txt("p - Zinssatz"), txt(" ( % )")),
    .rows = {initial, final_capital, years},
    .formula =
        [](const Values& v) {
          // The ratio K / Ko is the growth over all years. Its years-th root is the factor q, and
          // (q − 1) · 100 turns that back into a percent. For example, 1102.5 / 1000 with n = 2
          // gives 1.05, which is 5 %.
          const double ratio = v[final_capital] / v[initial];
          return (newton_root(ratio, v[years]) - 1) * 100;
        },
    .check = [](const Values& v) { return !(v[final_capital] <= 0 || v[initial] <= 0 || v[years] <= 0); },
};
// Each option label names the quantity its variant solves for.
QUINTOR_FAMILY(formel_m_9){
    .name = "m_9",
    .group = mathematik,
    .titles = {txt("Zinsrechnung - Zinseszinsformel")},
    .options = {{{"Kn", {}, &variante_m_9_1},
                 {"Ko", {}, &variante_m_9_2},
                 {"n", {}, &variante_m_9_3},
                 {"p", {}, &variante_m_9_4}}},
};

}  // namespace formulas::commercial
