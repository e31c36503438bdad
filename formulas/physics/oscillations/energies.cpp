// The energy of an oscillator, by its spring constant and by its angular frequency, and the
// energy a wave carries through an area.
#include <cmath>

#include "formulas/physics/oscillations/oscillations.h"

namespace formulas::oscillations {

using namespace wb;
using namespace quantities;

namespace {
// wave_energy is p_88's own energy row, kept apart from the energy row that p_81 and p_82 use.
constexpr Row wave_energy = in(txt("E - durch Welle transportierende Energie"), txt(" ( J )"));
// "r" is rho in the Symbol font.
constexpr Row density = in_symbol("r", txt(" - Dichte des Mediums"), txt(" ( kg/ m³ )"));
constexpr Row area = in(txt("A - Fläche"), txt(" ( m² )"));
constexpr Row speed = in(txt("c - Ausbreitungsgeschwindigkeit"), txt(" ( m/ s )"));

// ω² · ρ · ŷ², the part of the wave's divisor that options 4 to 6 share.
double wave_core(const Values& v) {
  // With ω = 2, ρ = 1000 and ŷ = 0.01, this gives 4 · 1000 · 0.0001 = 0.4.
  return ((v[angular_frequency] * v[angular_frequency]) * v[density]) * (v[amplitude] * v[amplitude]);
}
}  // namespace

// E = ½ · D · ý²
const Variant variante_p_81_1{
    .id = "p_81_1",
    .result = energy,
    .rows = {spring_constant, amplitude},
    .formula = [](const Values& v) { return (v[amplitude] * v[amplitude]) * (v[spring_constant] * 0.5); },
};
// D = 2E / ŷ²: E = 0.5 J and ŷ = 0.1 m give 1 / 0.01 = 100, which reverses p_81_1's 0.01 · 50 =
// 0.5.
const Variant variante_p_81_2{
    .id = "p_81_2",
    .result = spring_constant,
    .rows = {energy, amplitude},
    .formula = [](const Values& v) { return (v[energy] * 2.0) / (v[amplitude] * v[amplitude]); },
};
// ŷ = √(2E / D): √(1 / 100) = 0.1 m. Only the positive root is returned, and a negative quotient
// has no real root.
const Variant variante_p_81_3{
    .id = "p_81_3",
    .result = amplitude,
    .rows = {energy, spring_constant},
    .formula = [](const Values& v) { return std::sqrt((v[energy] * 2.0) / v[spring_constant]); },
};
QUINTOR_FAMILY(formel_p_81){
    .name = "p_81",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Energie (Richtgröße)")},
    .options = {{{"E", {}, &variante_p_81_1}, {"D", {}, &variante_p_81_2}, {"ý", {}, &variante_p_81_3}}},
};

// E = ½ · m · ω² · ý²
const Variant variante_p_82_1{
    .id = "p_82_1",
    .result = energy,
    .rows = {mass, angular_frequency, amplitude},
    .formula = [](const Values& v) {
      // m = 2 kg, ω = 10 and ŷ = 0.1 give 100 · 1 · 0.01 = 1 J.
      return ((v[angular_frequency] * v[angular_frequency]) * (v[mass] * 0.5)) * (v[amplitude] * v[amplitude]);
    },
};
const Variant variante_p_82_2{
    .id = "p_82_2",
    .result = mass,
    .rows = {energy, angular_frequency, amplitude},
    .formula = [](const Values& v) {
      // m = 2E / (ω² · ŷ²): 2 / (100 · 0.01) = 2 kg.
      return (v[energy] * 2.0) / ((v[angular_frequency] * v[angular_frequency]) * (v[amplitude] * v[amplitude]));
    },
};
const Variant variante_p_82_3{
    .id = "p_82_3",
    .result = angular_frequency,
    .rows = {energy, mass, amplitude},
    .formula = [](const Values& v) {
      // ω = √(2E / (ŷ² · m)): √(2 / 0.02) = 10, the positive root only.
      return std::sqrt((v[energy] * 2.0) / ((v[amplitude] * v[amplitude]) * v[mass]));
    },
};
const Variant variante_p_82_4{
    .id = "p_82_4",
    .result = amplitude,
    .rows = {energy, mass, angular_frequency},
    .formula = [](const Values& v) {
      // ŷ = √(2E / (ω² · m)): √(2 / (100 · 2)) = 0.1.
      return std::sqrt((v[energy] * 2.0) / ((v[angular_frequency] * v[angular_frequency]) * v[mass]));
    },
};
// Only the ω option uses symbol_caption_font, so its "w" is drawn in the Symbol font.
QUINTOR_FAMILY(formel_p_82){
    .name = "p_82",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Energie (Kreisfrequenz)")},
    .options = {{{"E", {}, &variante_p_82_1},
                 {"m", {}, &variante_p_82_2},
                 {"w", symbol_caption_font, &variante_p_82_3},
                 {"ý", {}, &variante_p_82_4}}},
};

// E = ½ · ρ · ω² · ŷ² · A · c · t
const Variant variante_p_88_1{
    .id = "p_88_1",
    .result = wave_energy,
    .rows = {density, angular_frequency, amplitude, area, speed, time},
    .formula = [](const Values& v) {
      // This multiplies all the factors. With the 0.4 from wave_core, A = 1, c = 340 and t = 1, it
      // gives 0.5 · 0.4 · 340 = 68 J.
      return (((((v[angular_frequency] * v[angular_frequency]) * (v[density] * 0.5)) * (v[amplitude] * v[amplitude])) *
               v[area]) *
              v[speed]) *
             v[time];
    },
};
const Variant variante_p_88_2{
    .id = "p_88_2",
    .result = angular_frequency,
    .rows = {wave_energy, density, amplitude, area, speed, time},
    .formula = [](const Values& v) {
      // The divisor holds every factor except ω², so ω is the root of 2E over it.
      const double divisor = ((((v[amplitude] * v[amplitude]) * v[density]) * v[area]) * v[speed]) * v[time];
      // With E = 68 and the numbers of p_88_1, the divisor is 0.0001 · 1000 · 340 = 34, and √(136
      // / 34) = 2.
      return std::sqrt((v[wave_energy] * 2.0) / divisor);
    },
};
const Variant variante_p_88_3{
    .id = "p_88_3",
    .result = amplitude,
    .rows = {wave_energy, density, angular_frequency, area, speed, time},
    .formula = [](const Values& v) {
      // This follows the same pattern with ŷ² left out: 4 · 1000 · 340 = 1,360,000.
      const double divisor =
          ((((v[angular_frequency] * v[angular_frequency]) * v[density]) * v[area]) * v[speed]) * v[time];
      // √(136 / 1,360,000) = 0.01 m.
      return std::sqrt((v[wave_energy] * 2.0) / divisor);
    },
};
// A = 2E / (wave_core · c · t): 136 / (0.4 · 340) = 1 m².
const Variant variante_p_88_4{
    .id = "p_88_4",
    .result = area,
    .rows = {wave_energy, density, angular_frequency, amplitude, speed, time},
    .formula = [](const Values& v) { return (v[wave_energy] * 2.0) / ((wave_core(v) * v[speed]) * v[time]); },
};
// c = 136 / (0.4 · 1 · 1) = 340 m/s.
const Variant variante_p_88_5{
    .id = "p_88_5",
    .result = speed,
    .rows = {wave_energy, density, angular_frequency, amplitude, area, time},
    .formula = [](const Values& v) { return (v[wave_energy] * 2.0) / ((wave_core(v) * v[area]) * v[time]); },
};
// t = 136 / (0.4 · 1 · 340) = 1 s. Any zero factor makes the divisor 0.
const Variant variante_p_88_6{
    .id = "p_88_6",
    .result = time,
    .rows = {wave_energy, density, angular_frequency, amplitude, area, speed},
    .formula = [](const Values& v) { return (v[wave_energy] * 2.0) / ((wave_core(v) * v[area]) * v[speed]); },
};
QUINTOR_FAMILY(formel_p_88){
    .name = "p_88",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Energie")},
    .options = {{{"E", {}, &variante_p_88_1},
                 {"w", symbol_caption_font, &variante_p_88_2},
                 {"ý", {}, &variante_p_88_3},
                 {"A", {}, &variante_p_88_4},
                 {"c", {}, &variante_p_88_5},
                 {"t", {}, &variante_p_88_6}}},
};

}  // namespace formulas::oscillations
