// The factorial, the binomial coefficient and the permutation of n elements.
#include "formulas/mathematics/functions_combinatorics/functions_combinatorics.h"

namespace formulas::functions_combinatorics {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row n = in(txt("n - Fakultät von n"));
// The notes name a bound of 150 while the checks let n up to just below 151 pass.
constexpr std::string_view up_to_150 = " n <= 150 ";

// A permutation of more than 170 elements overflows: the number is taken out of its box,
// and the box's own change handler then leaves the row crossed and the result empty.
bool reject_too_many(Run& run) {
  if (!(run.values()[elements] > 170.0)) return true;
  run.mask().box(1).set_text({});
  run.recompute(1);
  return false;
}
const VariantHooks permutation_bound{.before_formula = reject_too_many};
}  // namespace

// x = n!, for n below 151; the whole part of a fractional n counts.
const Variant variante_m_32_1{
    .id = "m_32_1",
    .result = count,
    .rows = {n, no_row, no_row, note(up_to_150)},
    .formula = [](const Values& v) { return factorial(v[n]); },
    .check = [](const Values& v) { return v[n] < 151.0; },
};
QUINTOR_FAMILY(formel_m_32){
    .name = "m_32",
    .group = mathematik,
    .titles = {txt("Kombinatorik - Fakultät")},
    .options = {{{"x", {}, &variante_m_32_1}}},
};

// x = n over k
const Variant variante_m_33_1{
    .id = "m_33_1",
    .result = count,
    .rows = {n, chosen, no_row, note(txt("Es gilt:  k <= n"), up_to_150)},
    .formula = [](const Values& v) { return binomial(v[n], v[chosen]); },
    .check = [](const Values& v) { return v[chosen] <= v[n] && v[n] < 151.0; },
};
QUINTOR_FAMILY(formel_m_33){
    .name = "m_33",
    .group = mathematik,
    .titles = {txt("Kombinatorik - Binominalkoeffizient")},
    .options = {{{"x", {}, &variante_m_33_1}}},
};

// x = n!, under the factorial's picture.
const Variant variante_permutation_1{
    .id = "m_32_1",
    .result = count,
    .rows = {elements, no_row, no_row, note(txt("Es gilt:  n < 170"))},
    .formula = [](const Values& v) { return factorial(v[elements]); },
    .hooks = &permutation_bound,
};
QUINTOR_FAMILY(formel_permutation){
    .name = "permutation",
    .group = mathematik,
    .titles = {txt("Kombinatorik - Permutation von n Elementen")},
    .options = {{{"x", {}, &variante_permutation_1}}},
};

}  // namespace formulas::functions_combinatorics
