// Fundamental frequency of a stretched string, f = 1 / (2 · l) · √(F / (ρ · A)).
#include <cmath>

#include "formulas/physics/waves_sound_doppler/waves_sound_doppler.h"

namespace formulas::waves_sound_doppler {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row tension = in(txt("F - Spannkraft"), txt(" ( N )"));
// Local to this file, so it does not clash with the area row of the sound intensity family.
constexpr Row area = in(txt("A - Fläche"), txt(" ( m² )"));

// √(F / (ρ · A)), the root both the frequency and the length take.
double tension_root(const Values& v) { return std::sqrt(v[tension] / (v[density] * v[area])); }
}  // namespace

// F = 100 N, ρ = 8000 kg/m³ and A = 1e-6 m² give a root of √12500 ≈ 111.8. With l = 0.5 m, the
// factor 1 / (0.5 · 2) = 1 leaves f ≈ 111.8 Hz.
const Variant variante_p_89_1{
    .id = "p_89_1",
    .result = fundamental_frequency,
    .rows = {length, tension, density, area},
    .formula = [](const Values& v) { return tension_root(v) * (1.0 / (v[length] * 2.0)); },
};
const Variant variante_p_89_2{
    .id = "p_89_2",
    .result = length,
    .rows = {fundamental_frequency, tension, density, area},
    .formula = [](const Values& v) { return tension_root(v) * (1.0 / (v[fundamental_frequency] * 2.0)); },
};
const Variant variante_p_89_3{
    .id = "p_89_3",
    .result = tension,
    .rows = {density, area, fundamental_frequency, length},
    .formula = [](const Values& v) {
      // t = 2 · f · l equals the root, so squaring t and multiplying by ρ · A undoes the square
      // root: 111.8² · 0.008 ≈ 100 N.
      const double t = (v[fundamental_frequency] * 2.0) * v[length];
      return (t * t) * (v[density] * v[area]);
    },
};
const Variant variante_p_89_4{
    .id = "p_89_4",
    .result = area,
    .rows = {tension, density, fundamental_frequency, length},
    .formula = [](const Values& v) {
      // t is the reciprocal of 2 · f · l, so t² · F / ρ gives the area: 100 / 8000 / 12500 = 1e-6
      // m².
      const double t = 1.0 / ((v[fundamental_frequency] * 2.0) * v[length]);
      return (t * t) * (v[tension] / v[density]);
    },
};
QUINTOR_FAMILY(formel_p_89){
    .name = "p_89",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Grundfrequenz (Saite)")},
    .options = {{{"f", {}, &variante_p_89_1},
                 {"l", {}, &variante_p_89_2},
                 {"F", {}, &variante_p_89_3},
                 {"A", {}, &variante_p_89_4}}},
};

}  // namespace formulas::waves_sound_doppler
