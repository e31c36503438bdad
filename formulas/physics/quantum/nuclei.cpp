// The nucleus: nucleon number, binding energy, nuclear mass and mass defect, with the speed
// of light and the particle masses read-only in their rows.
#include "formulas/physics/quantum/quantum.h"

namespace formulas::quantum {

using namespace wb;
using namespace quantities;

namespace {
// This row gets only a caption and no unit text, because A is a count.
constexpr Row nucleon_number = in(txt("A - Nukleonenanzahl (Massenzahl)"));
// The energy that p_199 derives from the mass defect times c².
constexpr Row binding_energy = in(txt("EB - Kernbindungsenergie"), txt(" ( J )"));

// Z · mp + N · mn: the masses of the free nucleons, the two products first.
double free_nucleons(const Values& v) {
  // Z and N are typed as real numbers and multiplied by the proton and neutron mass constants. For
  // example, Z = 2 and N = 2 give 2 · mp + 2 · mn. Both variants of p_203 use this.
  return (v[proton_number] * phys::m_p) + (v[neutron_number] * phys::m_n);
}
}  // namespace

// A = Z + N
const Variant variante_p_198_1{
    .id = "p_198_1",
    .result = nucleon_number,
    .rows = {proton_number, neutron_number},
    .formula = [](const Values& v) { return v[proton_number] + v[neutron_number]; },
};
// This returns Z = A - N. An N larger than A gives a negative count, and nothing rejects it.
const Variant variante_p_198_2{
    .id = "p_198_2",
    .result = proton_number,
    .rows = {nucleon_number, neutron_number},
    .formula = [](const Values& v) { return v[nucleon_number] - v[neutron_number]; },
};
// This returns N = A - Z, and it has the same unchecked sign as p_198_2.
const Variant variante_p_198_3{
    .id = "p_198_3",
    .result = neutron_number,
    .rows = {nucleon_number, proton_number},
    .formula = [](const Values& v) { return v[nucleon_number] - v[proton_number]; },
};
// The three options let any one of A, Z and N be derived from the other two.
QUINTOR_FAMILY(formel_p_198){
    .name = "p_198",
    .group = physik,
    .titles = {txt("Atomphysik - Atome - Nukleonenanzahl")},
    .options = {{{"A", {}, &variante_p_198_1}, {"Z", {}, &variante_p_198_2}, {"N", {}, &variante_p_198_3}}},
};

// EB = c² · m, the square first.
const Variant variante_p_199_1{
    .id = "p_199_1",
    .result = binding_energy,
    .rows = {mass_defect, c_row},
    .formula = [](const Values& v) { return (phys::c * phys::c) * v[mass_defect]; },
};
// This is the inverse of p_199_1: dividing by c² turns an energy in joules back into a mass.
const Variant variante_p_199_2{
    .id = "p_199_2",
    .result = mass_defect,
    .rows = {binding_energy, c_row},
    .formula = [](const Values& v) { return v[binding_energy] / (phys::c * phys::c); },
};
// The "m" option solves for the mass defect that the binding energy corresponds to.
QUINTOR_FAMILY(formel_p_199){
    .name = "p_199",
    .group = physik,
    .titles = {txt("Atomphysik - Atome - Kernbindungsenergie")},
    .options = {{{"EB", {}, &variante_p_199_1}, {"m", {}, &variante_p_199_2}}},
};

// mk = mA - Z · me
const Variant variante_p_200_1{
    .id = "p_200_1",
    .result = nuclear_mass,
    .rows = {atom_mass, proton_number, me_row},
    .formula = [](const Values& v) { return v[atom_mass] - (v[proton_number] * phys::m_e); },
};
// This adds the masses of the Z electrons back onto the nuclear mass to get the atomic mass.
const Variant variante_p_200_2{
    .id = "p_200_2",
    .result = atom_mass,
    .rows = {nuclear_mass, proton_number, me_row},
    .formula = [](const Values& v) { return (v[proton_number] * phys::m_e) + v[nuclear_mass]; },
};
// The quotient is a real number and is not rounded, so slightly inconsistent masses give a
// fractional Z.
const Variant variante_p_200_3{
    .id = "p_200_3",
    .result = proton_number,
    .rows = {nuclear_mass, atom_mass, me_row},
    .formula = [](const Values& v) { return (v[atom_mass] - v[nuclear_mass]) / phys::m_e; },
};
// Z is derived here from the two masses, using the electron mass shown in its row.
QUINTOR_FAMILY(formel_p_200){
    .name = "p_200",
    .group = physik,
    .titles = {txt("Atomphysik - Atome - Kernmasse")},
    .options = {{{"mk", {}, &variante_p_200_1}, {"mA", {}, &variante_p_200_2}, {"Z", {}, &variante_p_200_3}}},
};

// m = Z · mp + N · mn - mk; row 5 holds whichever of m and mk is typed.
const Variant variante_p_203_1{
    .id = "p_203_1",
    .result = mass_defect,
    .rows = {proton_number, mp_row, neutron_number, mn_row, nuclear_mass},
    .formula = [](const Values& v) { return free_nucleons(v) - v[nuclear_mass]; },
};
// The formula reads phys::m_p and phys::m_n directly; mp_row and mn_row only display those
// constants.
const Variant variante_p_203_2{
    .id = "p_203_2",
    .result = nuclear_mass,
    .rows = {proton_number, mp_row, neutron_number, mn_row, mass_defect},
    .formula = [](const Values& v) { return free_nucleons(v) - v[mass_defect]; },
};
// The option order matches the variant numbering: "m" runs p_203_1 and "mk" runs p_203_2.
QUINTOR_FAMILY(formel_p_203){
    .name = "p_203",
    .group = physik,
    .titles = {txt("Atomphysik - Strahlung - Massendefekt")},
    .options = {{{"m", {}, &variante_p_203_1}, {"mk", {}, &variante_p_203_2}}},
};

}  // namespace formulas::quantum
