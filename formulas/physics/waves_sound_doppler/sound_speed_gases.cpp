// Speed of sound in a gas, c = √(κ · p / ρ).
#include <cmath>

#include "formulas/physics/waves_sound_doppler/waves_sound_doppler.h"

namespace formulas::waves_sound_doppler {

using namespace wb;
using namespace quantities;

namespace {
// "k" is kappa in the Symbol font; the coefficient has no unit.
constexpr Row adiabatic_coefficient = in_symbol("k", txt(" - Adiabatenkoeffitient"));
// Pressure is local to this file; speed_of_sound and density come from the shared quantities.
constexpr Row pressure = in(txt("p - Druck"), txt(" ( Pa )"));
}  // namespace

// Divides p by ρ before scaling by κ: κ = 1.4, p = 100000 Pa and ρ = 1.2 kg/m³ give √(83333.3 ·
// 1.4) ≈ 341.6 m/s.
const Variant variante_p_93_1{
    .id = "p_93_1",
    .result = speed_of_sound,
    .rows = {adiabatic_coefficient, pressure, density},
    .formula = [](const Values& v) { return std::sqrt((v[pressure] / v[density]) * v[adiabatic_coefficient]); },
};
const Variant variante_p_93_2{
    .id = "p_93_2",
    .result = adiabatic_coefficient,
    .rows = {speed_of_sound, density, pressure},
    .formula = [](const Values& v) {
      // Squares c and solves for κ: 341.6² · 1.2 / 100000 ≈ 1.4. A pressure of zero leaves no
      // finite κ.
      return ((v[speed_of_sound] * v[speed_of_sound]) * v[density]) / v[pressure];
    },
};
const Variant variante_p_93_3{
    .id = "p_93_3",
    .result = pressure,
    .rows = {speed_of_sound, density, adiabatic_coefficient},
    .formula = [](const Values& v) {
      // Divides the same numerator by κ instead: 341.6² · 1.2 / 1.4 ≈ 100000 Pa.
      return ((v[speed_of_sound] * v[speed_of_sound]) * v[density]) / v[adiabatic_coefficient];
    },
};
const Variant variante_p_93_4{
    .id = "p_93_4",
    .result = density,
    .rows = {adiabatic_coefficient, pressure, speed_of_sound},
    .formula = [](const Values& v) {
      // ρ = κ · p / c²: 1.4 · 100000 / 341.6² ≈ 1.2 kg/m³; c must be non-zero.
      return (v[adiabatic_coefficient] * v[pressure]) / (v[speed_of_sound] * v[speed_of_sound]);
    },
};
QUINTOR_FAMILY(formel_p_93){
    .name = "p_93",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Schallgeschw. (in Gasen)")},
    .options = {{{"c", {}, &variante_p_93_1},
                 {"k", symbol_font, &variante_p_93_2},
                 {"p", {}, &variante_p_93_3},
                 {"r", symbol_font, &variante_p_93_4}}},
};

}  // namespace formulas::waves_sound_doppler
