// Displacement and acceleration of a harmonic oscillation at a time.
#include <cmath>

#include "formulas/physics/oscillations/oscillations.h"

namespace formulas::oscillations {

using namespace wb;
using namespace quantities;

namespace {
// "jo" is phi and omicron in the Symbol font: φ0, typed in degrees.
constexpr Row phase = in_symbol("jo", txt(" - Phasenwinkel"), txt(" ( ° Grad )"));
constexpr Row to_radians_note = note(txt("Winkel wird von Grad in Bogenmaß umgerechnet !"));
constexpr Row acceleration = in(txt("a - Beschleunigung"), txt(" ( m/ s²)"));

// sin(ω · t + φ0): only the phase angle is converted, φ0 · π first, then divided by 180;
// ω · t is taken in radians as it is.
double phase_sine(const Values& v) {
  const double phase_radians = (v[phase] * phys::pi) / 180.0;
  return std::sin((v[angular_frequency] * v[time]) + phase_radians);
}
}  // namespace

// y = ý · sin(ω · t + φ0)
const Variant variante_p_114_1{
    .id = "p_114_1",
    .result = displacement,
    .rows = {amplitude, angular_frequency, time, phase, to_radians_note},
    .formula = [](const Values& v) { return phase_sine(v) * v[amplitude]; },
};
const Variant variante_p_114_2{
    .id = "p_114_2",
    .result = amplitude,
    .rows = {displacement, angular_frequency, time, phase, to_radians_note},
    .formula = [](const Values& v) { return v[displacement] / phase_sine(v); },
};
QUINTOR_FAMILY(formel_p_114){
    .name = "p_114",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Weg Zeit Gesetz")},
    .options = {{{"y", {}, &variante_p_114_1}, {"ý", {}, &variante_p_114_2}}},
};

// a = -ω² · ý · sin(ω · t + φ0)
const Variant variante_p_115_1{
    .id = "p_115_1",
    .result = acceleration,
    .rows = {amplitude, angular_frequency, time, phase, to_radians_note},
    .formula = [](const Values& v) {
      return ((v[angular_frequency] * v[angular_frequency]) * (-v[amplitude])) * phase_sine(v);
    },
};
QUINTOR_FAMILY(formel_p_115){
    .name = "p_115",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Beschleunigung Zeit Gesetz")},
    .options = {{{"a", {}, &variante_p_115_1}}},
};

}  // namespace formulas::oscillations
