// Relative atomic mass: Ar = mA / u with the atomic mass unit u shown read-only in row 2.
#include "formulas/physics/quantum/quantum.h"

namespace formulas::quantum {

using namespace wb;

namespace {
// The relative mass has no unit.
constexpr Row relative_mass = in(txt("Ar - relative Atommasse"));
constexpr Row atom_mass = in(txt("mA - Masse des Atoms"), txt(" ( kg )"));
constexpr Row u_row = fixed(constant_u, txt(" ( kg )"));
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

}  // namespace formulas::quantum
