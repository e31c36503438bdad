// Combinations and variations of k out of n elements, with and without repetition. All four
// refuse k > n, also those with repetition, where their note says so.
#include <cmath>

#include "formulas/mathematics/functions_combinatorics/functions_combinatorics.h"

namespace formulas::functions_combinatorics {

using namespace wb;
using namespace quantities;

namespace {
// The note names 150 as the bound of n, also where nothing bounds it.
constexpr Rows counting_rows = {elements, chosen, no_row, note(txt("Es gilt:  k <= n"), " ,n < 150 ")};

bool chosen_of_at_most_150(const Values& v) { return v[chosen] <= v[elements] && v[elements] < 151.0; }
}  // namespace

const Variant variante_m_34_1{
    .id = "m_34_1",
    .result = count,
    .rows = counting_rows,
    .formula = [](const Values& v) { return binomial(v[elements], v[chosen]); },
    .check = chosen_of_at_most_150,
};
QUINTOR_FAMILY(formel_m_34){
    .name = "m_34",
    .group = mathematik,
    .titles = {txt("Kombinatorik - Kombination ohne Anordn.,ohne Wiederh.")},
    .options = {{{"x", {}, &variante_m_34_1}}},
};

// x = (n + k - 1)! / (k! * (n - 1)!)
const Variant variante_m_35_1{
    .id = "m_35_1",
    .result = count,
    .rows = counting_rows,
    .formula =
        [](const Values& v) {
          return factorial((v[elements] + v[chosen]) - 1.0) / (factorial(v[chosen]) * factorial(v[elements] - 1.0));
        },
    .check = chosen_of_at_most_150,
};
QUINTOR_FAMILY(formel_m_35){
    .name = "m_35",
    .group = mathematik,
    .titles = {txt("Kombinatorik - Kombination ohne Anordn.,mit Wiederh.")},
    .options = {{{"x", {}, &variante_m_35_1}}},
};

// x = n! / (n - k)!
const Variant variante_m_36_1{
    .id = "m_36_1",
    .result = count,
    .rows = counting_rows,
    .formula = [](const Values& v) { return factorial(v[elements]) / factorial(v[elements] - v[chosen]); },
    .check = chosen_of_at_most_150,
};
QUINTOR_FAMILY(formel_m_36){
    .name = "m_36",
    .group = mathematik,
    .titles = {txt("Kombinatorik - Variation mit Anordn.,ohne Wiederh.")},
    .options = {{{"x", {}, &variante_m_36_1}}},
};

// x = n to the power k; n is not bounded.
const Variant variante_m_37_1{
    .id = "m_37_1",
    .result = count,
    .rows = counting_rows,
    .formula = [](const Values& v) { return std::pow(v[elements], v[chosen]); },
    .check = [](const Values& v) { return v[chosen] <= v[elements]; },
};
QUINTOR_FAMILY(formel_m_37){
    .name = "m_37",
    .group = mathematik,
    .titles = {txt("Kombinatorik - Variation mit Anordn.,mit Wiederh.")},
    .options = {{{"x", {}, &variante_m_37_1}}},
};

}  // namespace formulas::functions_combinatorics
