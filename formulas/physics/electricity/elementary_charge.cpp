// A charge as a number of elementary charges.
#include "formulas/physics/electricity/electric_quantities.h"

namespace formulas::electricity {

using namespace wb;
using namespace quantities;

namespace {
constexpr const PhysicalConstant& elementary_charge = physical_constants[12];
static_assert(elementary_charge.symbol == "e");

// e is shown read-only in row 2; the formulas take wb::phys::e.
constexpr Row e_row = fixed(elementary_charge, txt(" ( C )"));
// A plain count, not rounded to a whole number.
constexpr Row particles = in(txt("N - Anzahl der Teilchen"));
}  // namespace

// Q = N * e
constexpr Variant variante_p_150_1{
    .id = "p_150_1",
    .result = charge,
    .rows = {particles, e_row},
    .formula = [](const Values& v) { return phys::e * v[particles]; },
};
constexpr Variant variante_p_150_2{
    .id = "p_150_2",
    .result = particles,
    .rows = {charge, e_row},
    .formula = [](const Values& v) { return v[charge] / phys::e; },
};
QUINTOR_FAMILY(formel_p_150){
    .name = "p_150",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - elekt. Feld - elektrische Ladung")},
    .options = {{{"Q", {}, &variante_p_150_1}, {"N", {}, &variante_p_150_2}}},
};

}  // namespace formulas::electricity
