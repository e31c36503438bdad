#pragma once
// Quantum and atomic physics (Physik).

#include <string_view>

#include "catalogue/catalogue.h"
#include "workbench/constants.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::quantum {

// Relative atomic mass Ar = mA / u; the chemistry list runs these two as well.
extern const wb::Variant variante_p_197_1, variante_p_197_2;

// A Greek option caption (λ).
inline constexpr std::string_view symbol_caption_font = "8.Symbol.CharSet=2";

// Quantities that several families of the subsystem show.
namespace quantities {
inline constexpr const wb::PhysicalConstant& u_constant = wb::constant_u;
inline constexpr const wb::PhysicalConstant& electron_mass_constant = wb::physical_constants[4];
inline constexpr const wb::PhysicalConstant& proton_mass_constant = wb::physical_constants[5];
inline constexpr const wb::PhysicalConstant& neutron_mass_constant = wb::physical_constants[6];
inline constexpr const wb::PhysicalConstant& planck_constant = wb::physical_constants[7];
inline constexpr const wb::PhysicalConstant& light_speed_constant = wb::physical_constants[8];
inline constexpr const wb::PhysicalConstant& compton_constant = wb::physical_constants[9];
static_assert(electron_mass_constant.symbol == "me" && proton_mass_constant.symbol == "mp" &&
              neutron_mass_constant.symbol == "mn" && planck_constant.symbol == "h" &&
              light_speed_constant.symbol == "c" && compton_constant.symbol == "lambda_c");

// Read-only constant rows; the formulas take the doubles, never the boxes' texts. c shows as
// its catalogue text, the others as values in exponent form.
inline constexpr wb::Row u_row = wb::fixed(u_constant, txt(" ( kg )"));
inline constexpr wb::Row me_row = wb::fixed(electron_mass_constant, txt(" ( kg )"));
inline constexpr wb::Row mp_row = wb::fixed(proton_mass_constant, txt(" ( kg )"));
inline constexpr wb::Row mn_row = wb::fixed(neutron_mass_constant, txt(" ( kg )"));
inline constexpr wb::Row h_row = wb::fixed(planck_constant, txt(" ( Js )"));
inline constexpr wb::Row c_row = wb::fixed(light_speed_constant, txt(" ( m/ s )"));
// λc: the Symbol "l" in front of "c - Compton-Wellenlänge".
inline constexpr wb::Row compton_row = wb::fixed(compton_constant, txt(" ( m )"));

inline constexpr wb::Row photon_energy = wb::in(txt("E - Energie eines Lichtquants (Photons)"), txt(" ( J )"));
// "l" is lambda in the Symbol font.
inline constexpr wb::Row wavelength = wb::in_symbol("l", txt(" - Wellenlänge"), txt(" ( m )"));

// Counts have no unit.
inline constexpr wb::Row proton_number = wb::in(txt("Z - Protonenzahl (Kernladungszahl)"));
inline constexpr wb::Row neutron_number = wb::in(txt("N - Neutronenzahl"));
inline constexpr wb::Row atom_mass = wb::in(txt("mA - Masse des Atoms"), txt(" ( kg )"));
inline constexpr wb::Row nuclear_mass = wb::in(txt("mk - Kernmasse"), txt(" ( kg )"));
inline constexpr wb::Row mass_defect = wb::in(txt("m - Massendefekt"), txt(" ( kg )"));

inline constexpr wb::Row absorbed_dose = wb::in(txt("D - Energiedosis"), txt(" ( Gy )"));
}  // namespace quantities

}  // namespace formulas::quantum
