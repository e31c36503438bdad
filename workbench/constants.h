#pragma once
// The physical constants the formulas compute with, and how a fixed-constant row shows them.

#include <array>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"

namespace wb {

// The values the formulas use, also where a later standard value differs.
namespace phys {
inline constexpr double R = 8.31451;
inline constexpr double NA = 6.022136e23;
inline constexpr double F = 96485.3;
inline constexpr double u = 1.66054e-27;
inline constexpr double m_e = 9.1093897e-31;
inline constexpr double m_p = 1.6726231e-27;
inline constexpr double m_n = 1.6749286e-27;
inline constexpr double h = 6.626076e-34;
inline constexpr double c = 299792458;
inline constexpr double lambda_c = 2.42e-12;  // Compton wavelength
inline constexpr double epsilon_0 = 8.854188e-12;
inline constexpr double mu_0 = 1.256637e-06;
inline constexpr double e = 1.602177e-19;
inline constexpr double G = 6.67259e-11;
inline constexpr double g = 9.80665;
inline constexpr double pi = 3.141592653589793;
}  // namespace phys

struct PhysicalConstant {
  std::string_view symbol;
  // Symbol-font letter drawn in front of the label (l, e, m, p for lambda, epsilon, mu, pi);
  // 0 when the label carries its symbol in plain letters.
  char greek;
  std::string_view label;  // catalogue row label
  double value;
  // The catalogue text a fixed row shows; empty when it shows the value (fixed_value_text).
  std::string_view text;
};

inline constexpr std::array<PhysicalConstant, 16> physical_constants = {{
    {"R", 0, txt("R - universelle Gaskonstante"), phys::R, {}},
    {"NA", 0, txt("NA - Avogadro Konsatnte"), phys::NA, {}},
    {"F", 0, txt("F - Faraday Konstante"), phys::F, txt("96485,3")},
    {"u", 0, txt("u - atomare Masseneinheit"), phys::u, {}},
    {"me", 0, txt("me - Masse eines Elektrons"), phys::m_e, {}},
    {"mp", 0, txt("mp - Masse eines Protons"), phys::m_p, {}},
    {"mn", 0, txt("mn - Masse eines Neutrons"), phys::m_n, {}},
    {"h", 0, txt("h - Planck-Konstante"), phys::h, {}},
    {"c", 0, txt("c - Lichtgeschwindigkeit"), phys::c, txt("299792458")},
    {"lambda_c", 'l', txt("c - Compton-Wellenlänge"), phys::lambda_c, {}},
    {"epsilon_0", 'e', txt("o - elektrische Feldkonstante"), phys::epsilon_0, {}},
    {"mu_0", 'm', txt("o - magnetische Feldkonstante"), phys::mu_0, txt("0,000001256637")},
    {"e", 0, txt("e - Elementarladung"), phys::e, {}},
    {"G", 0, txt("G - Gravitationskonstante"), phys::G, {}},
    {"g", 0, txt("g - Fallbeschleunigung"), phys::g, {}},
    {"pi", 'p', txt(" - Pi"), phys::pi, txt("3,14159265358979323846")},
}};

// Named entries of the table, for the fixed-constant rows of the families.
inline constexpr const PhysicalConstant& constant_NA = physical_constants[1];
inline constexpr const PhysicalConstant& constant_u = physical_constants[3];
inline constexpr const PhysicalConstant& constant_G = physical_constants[13];
inline constexpr const PhysicalConstant& constant_g = physical_constants[14];
static_assert(constant_NA.symbol == "NA" && constant_u.symbol == "u" && constant_G.symbol == "G" &&
              constant_g.symbol == "g");

// The text a fixed-constant row shows for the constant.
std::string shown_text(const PhysicalConstant& constant);

}  // namespace wb
