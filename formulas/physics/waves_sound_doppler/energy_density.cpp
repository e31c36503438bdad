// Energy density of a wave, w = 1/2 · ρ · ω² · ý².
#include <cmath>

#include "formulas/physics/waves_sound_doppler/waves_sound_doppler.h"

namespace formulas::waves_sound_doppler {

using namespace wb;

namespace {
// Built with a label and no unit text, unlike the other rows of this file.
constexpr Row energy_density = in(txt("w - Energiedichte"));
// Unlike the shared density row, this label names the medium's density; the row is local to this
// file.
constexpr Row medium_density = in_symbol("r", txt(" - Dichte des Mediums"), txt(" ( kg/ m³ )"));
// "w" is omega in the Symbol font; the amplitude's "ý" is a plain letter.
constexpr Row angular_frequency = in_symbol("w", txt(" - Kreisfrequenz"), txt(" ( 1/ s )"));
constexpr Row amplitude = in(txt("ý - Amplitude"), txt(" ( m )"));
}  // namespace

// Squares ω and ý by self-multiplication: ρ = 1.2 kg/m³, ω = 100 1/s and ý = 0.01 m give 10000 ·
// 0.6 · 0.0001 = 0.6.
const Variant variante_p_87_1{
    .id = "p_87_1",
    .result = energy_density,
    .rows = {medium_density, angular_frequency, amplitude},
    .formula = [](const Values& v) {
      return ((v[angular_frequency] * v[angular_frequency]) * (v[medium_density] * 0.5)) *
             (v[amplitude] * v[amplitude]);
    },
};
const Variant variante_p_87_2{
    .id = "p_87_2",
    .result = medium_density,
    .rows = {energy_density, angular_frequency, amplitude},
    .formula = [](const Values& v) {
      return (v[energy_density] * 2.0) /
             ((v[angular_frequency] * v[angular_frequency]) * (v[amplitude] * v[amplitude]));
    },
};
// std::sqrt yields NaN when the quotient under it is negative; with the values above, √(1.2 /
// (0.0001 · 1.2)) = 100.
const Variant variante_p_87_3{
    .id = "p_87_3",
    .result = angular_frequency,
    .rows = {energy_density, medium_density, amplitude},
    .formula = [](const Values& v) {
      return std::sqrt((v[energy_density] * 2.0) / ((v[amplitude] * v[amplitude]) * v[medium_density]));
    },
};
// Takes the same root with ω² in place of ý²: √(1.2 / (10000 · 1.2)) = 0.01 m. A zero ω or ρ
// leaves no finite amplitude.
const Variant variante_p_87_4{
    .id = "p_87_4",
    .result = amplitude,
    .rows = {energy_density, medium_density, angular_frequency},
    .formula = [](const Values& v) {
      return std::sqrt((v[energy_density] * 2.0) /
                       ((v[angular_frequency] * v[angular_frequency]) * v[medium_density]));
    },
};
// Buttons 1 and 3 both read "w": the energy density plain, omega in the Symbol font.
QUINTOR_FAMILY(formel_p_87){
    .name = "p_87",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Energiedichte")},
    .options = {{{"w", {}, &variante_p_87_1},
                 {"r", symbol_font, &variante_p_87_2},
                 {"w", symbol_font, &variante_p_87_3},
                 {"ý", {}, &variante_p_87_4}}},
};

}  // namespace formulas::waves_sound_doppler
