// Relative atomic mass: Ar = mA / u with the atomic mass unit u shown read-only in row 2.
// The Physik title owns the variants; the Chemie title runs the same two.
#include "formulas/physics/quantum/quantum.h"

namespace formulas::quantum {

using namespace wb;
using namespace quantities;

namespace {
// The relative mass has no unit.
constexpr Row relative_mass = in(txt("Ar - relative Atommasse"));
}  // namespace

const Variant variante_p_197_1{
    .id = "p_197_1",
    .result = relative_mass,
    .rows = {atom_mass, u_row},
    .formula = [](const Values& v) { return v[atom_mass] / v[u_row]; },
};
const Variant variante_p_197_2{
    .id = "p_197_2",
    .result = atom_mass,
    .rows = {relative_mass, u_row},
    .formula = [](const Values& v) { return v[u_row] * v[relative_mass]; },
};
QUINTOR_FAMILY(formel_p_197){
    .name = "p_197",
    .group = physik,
    .titles = {txt("Atomphysik - Atome - relative Atommasse")},
    .options = {{{"Ar", {}, &variante_p_197_1}, {"mA", {}, &variante_p_197_2}}},
};

}  // namespace formulas::quantum
