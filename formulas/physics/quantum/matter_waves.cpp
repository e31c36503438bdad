// De Broglie wavelength of a moving particle and the Compton shift of a scattered photon.
#include <cmath>

#include "formulas/physics/quantum/quantum.h"

namespace formulas::quantum {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row mass = in(txt("m - Masse"), txt(" ( kg )"));
constexpr Row speed = in(txt("v - Geschwindigkeit eines Elektrons"), txt(" ( m/ s )"));

// "l" and "u" are lambda and upsilon in the Symbol font; the angle is typed in degrees.
constexpr Row wavelength_shift = result_symbol("l", txt(" - Wellenlängenzunahme"), txt(" ( m )"));
constexpr Row scattering_angle = in_symbol("u", txt(" - Streuwinkel"), txt(" ( ° Grad )"));
constexpr Row to_radians_note = note(txt("Winkel wird von Grad in Bogenmaß umgerechnet !"));
}  // namespace

// λ = h / (m · v), the product first.
const Variant variante_p_195_1{
    .id = "p_195_1",
    .result = wavelength,
    .rows = {h_row, mass, speed},
    .formula = [](const Values& v) { return phys::h / (v[mass] * v[speed]); },
};
const Variant variante_p_195_2{
    .id = "p_195_2",
    .result = mass,
    .rows = {h_row, wavelength, speed},
    .formula = [](const Values& v) { return phys::h / (v[wavelength] * v[speed]); },
};
const Variant variante_p_195_3{
    .id = "p_195_3",
    .result = speed,
    .rows = {h_row, wavelength, mass},
    .formula = [](const Values& v) { return phys::h / (v[wavelength] * v[mass]); },
};
QUINTOR_FAMILY(formel_p_195){
    .name = "p_195",
    .group = physik,
    .titles = {txt("Quantenphysik - de-Broglie-Gleichung")},
    .options = {{{"l", symbol_caption_font, &variante_p_195_1}, {"m", {}, &variante_p_195_2}, {"v", {}, &variante_p_195_3}}},
};

// Δλ = (1 - cos υ) · λc, υ · π first, then divided by 180.
const Variant variante_p_196_1{
    .id = "p_196_1",
    .result = wavelength_shift,
    .rows = {compton_row, scattering_angle, to_radians_note},
    .formula =
        [](const Values& v) {
          const double radians = (v[scattering_angle] * phys::pi) / 180.0;
          return (1.0 - std::cos(radians)) * phys::lambda_c;
        },
};
QUINTOR_FAMILY(formel_p_196){
    .name = "p_196",
    .group = physik,
    .titles = {txt("Quantenphysik - Compton-Effekt")},
    .options = {{{"l", symbol_caption_font, &variante_p_196_1}}},
};

}  // namespace formulas::quantum
