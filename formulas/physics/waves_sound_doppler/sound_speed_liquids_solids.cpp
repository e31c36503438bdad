// Speed of sound in liquids, c = √(1 / (ρ · α)), and in solids, c = √(E / ρ).
#include <cmath>

#include "formulas/physics/waves_sound_doppler/waves_sound_doppler.h"

namespace formulas::waves_sound_doppler {

using namespace wb;
using namespace quantities;

namespace {
// "a" is alpha in the Symbol font; the coefficient has no unit.
constexpr Row compressibility = in_symbol("a", txt(" - Kompressibilitätskoeffizent"));
constexpr Row elasticity_modulus = in(txt("E - Elastizitätsmodul"), txt(" ( N/ m² )"));
}  // namespace

// ρ = 1000 kg/m³ and α = 5e-10 give 1 / 5e-7 = 2e6 under the root, about 1414 m/s. A negative
// product makes std::sqrt return NaN.
const Variant variante_p_94_1{
    .id = "p_94_1",
    .result = speed_of_sound,
    .rows = {density, compressibility},
    .formula = [](const Values& v) { return std::sqrt(1.0 / (v[compressibility] * v[density])); },
};
const Variant variante_p_94_2{
    .id = "p_94_2",
    .result = density,
    .rows = {speed_of_sound, compressibility},
    .formula = [](const Values& v) {
      // Solves c² = 1 / (ρ · α) for ρ: 1 / (1414.2² · 5e-10) ≈ 1000 kg/m³.
      return 1.0 / ((v[speed_of_sound] * v[speed_of_sound]) * v[compressibility]);
    },
};
// Symmetric with the density variant, with ρ and α trading places: 1 / (1414.2² · 1000) ≈ 5e-10.
const Variant variante_p_94_3{
    .id = "p_94_3",
    .result = compressibility,
    .rows = {speed_of_sound, density},
    .formula = [](const Values& v) { return 1.0 / ((v[speed_of_sound] * v[speed_of_sound]) * v[density]); },
};
// Both families share the speed_of_sound and density rows, and each selects density by the
// Symbol-font key "r".
QUINTOR_FAMILY(formel_p_94){
    .name = "p_94",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Schallgeschw. (in Flüssigkeiten)")},
    .options = {{{"c", {}, &variante_p_94_1},
                 {"r", symbol_font, &variante_p_94_2},
                 {"a", symbol_font, &variante_p_94_3}}},
};

// c = √(E / ρ): E = 2e11 N/m² and ρ = 8000 kg/m³ give √2.5e7 = 5000 m/s.
const Variant variante_p_95_1{
    .id = "p_95_1",
    .result = speed_of_sound,
    .rows = {elasticity_modulus, density},
    .formula = [](const Values& v) { return std::sqrt(v[elasticity_modulus] / v[density]); },
};
// E = c² · ρ: 5000² · 8000 = 2e11 N/m².
const Variant variante_p_95_2{
    .id = "p_95_2",
    .result = elasticity_modulus,
    .rows = {speed_of_sound, density},
    .formula = [](const Values& v) { return (v[speed_of_sound] * v[speed_of_sound]) * v[density]; },
};
// ρ = E / c²: 2e11 / 2.5e7 = 8000 kg/m³. A speed of zero leaves no finite density.
const Variant variante_p_95_3{
    .id = "p_95_3",
    .result = density,
    .rows = {elasticity_modulus, speed_of_sound},
    .formula = [](const Values& v) { return v[elasticity_modulus] / (v[speed_of_sound] * v[speed_of_sound]); },
};
QUINTOR_FAMILY(formel_p_95){
    .name = "p_95",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Schallgeschw. (in festen Stoffen)")},
    .options = {{{"c", {}, &variante_p_95_1}, {"E", {}, &variante_p_95_2}, {"r", symbol_font, &variante_p_95_3}}},
};

}  // namespace formulas::waves_sound_doppler
