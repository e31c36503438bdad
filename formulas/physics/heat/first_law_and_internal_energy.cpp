// The first law of thermodynamics and the internal energy from the particles and from the
// temperature (the caloric equation).
#include "formulas/physics/heat/heat_rows.h"

namespace formulas::heat {

using namespace wb;
using namespace quantities;

namespace {
// Work done on the system, in joules, added to the heat in p_123_1.
constexpr Row work = in(txt("W - Arbeit"), txt(" ( J )"));
// A count has no unit.
constexpr Row particles = in(txt("N - Anzahl der Teilchen"));
// Mean kinetic energy of one particle; times N it gives U in p_124_1.
constexpr Row particle_energy = in(txt("EK - mittlere kinetische Energie der Teilchen"), txt(" ( J )"));
// Heat capacity at constant volume, as the factor with m and T in p_125.
constexpr Row heat_capacity_v = in(txt("cV - Wärmekapazität d.Gases (Volumen konst)"), txt(" ( J/ kg*K )"));
}  // namespace

// U = Q + W: work done on the system counts positive.
const Variant variante_p_123_1{
    .id = "p_123_1",
    .result = internal_energy,
    .rows = {heat, work},
    .formula = [](const Values& v) { return v[heat] + v[work]; },
};
// Q = U − W. Example: U = 500, W = 200 gives Q = 300; a negative result means heat flows out.
const Variant variante_p_123_2{
    .id = "p_123_2",
    .result = heat,
    .rows = {internal_energy, work},
    .formula = [](const Values& v) { return v[internal_energy] - v[work]; },
};
// W = U − Q, with the same sign rule as option 1.
const Variant variante_p_123_3{
    .id = "p_123_3",
    .result = work,
    .rows = {internal_energy, heat},
    .formula = [](const Values& v) { return v[internal_energy] - v[heat]; },
};
// One button per term of U = Q + W.
QUINTOR_FAMILY(formel_p_123){
    .name = "p_123",
    .group = physik,
    .titles = {txt("Wärmelehre - Thermodynamik - 1.Hauptsatz")},
    .options = {{{"U", {}, &variante_p_123_1}, {"Q", {}, &variante_p_123_2}, {"W", {}, &variante_p_123_3}}},
};

// U = N · EK; the particle number is not rounded.
const Variant variante_p_124_1{
    .id = "p_124_1",
    .result = internal_energy,
    .rows = {particles, particle_energy},
    .formula = [](const Values& v) { return v[particles] * v[particle_energy]; },
};
// N = U / EK, not rounded to a whole count; EK = 0 divides by zero.
const Variant variante_p_124_2{
    .id = "p_124_2",
    .result = particles,
    .rows = {internal_energy, particle_energy},
    .formula = [](const Values& v) { return v[internal_energy] / v[particle_energy]; },
};
// EK = U / N; a zero count divides by zero.
const Variant variante_p_124_3{
    .id = "p_124_3",
    .result = particle_energy,
    .rows = {internal_energy, particles},
    .formula = [](const Values& v) { return v[internal_energy] / v[particles]; },
};
// One option per factor of U = N·EK.
QUINTOR_FAMILY(formel_p_124){
    .name = "p_124",
    .group = physik,
    .titles = {txt("Wärmelehre - Thermodynamik - Energie")},
    .options = {{{"U", {}, &variante_p_124_1}, {"N", {}, &variante_p_124_2}, {"EK", {}, &variante_p_124_3}}},
};

// U = cV · m · T, listed under two titles.
const Variant variante_p_125_1{
    .id = "p_125_1",
    .result = internal_energy,
    .rows = {heat_capacity_v, mass, temperature},
    .formula = [](const Values& v) { return (v[heat_capacity_v] * v[mass]) * v[temperature]; },
};
// Divides U by the product cV·T.
const Variant variante_p_125_2{
    .id = "p_125_2",
    .result = mass,
    .rows = {internal_energy, heat_capacity_v, temperature},
    .formula = [](const Values& v) { return v[internal_energy] / (v[heat_capacity_v] * v[temperature]); },
};
// Divides U by cV·m; the temperature row is the shared quantity from heat_rows.h.
const Variant variante_p_125_3{
    .id = "p_125_3",
    .result = temperature,
    .rows = {internal_energy, heat_capacity_v, mass},
    .formula = [](const Values& v) { return v[internal_energy] / (v[heat_capacity_v] * v[mass]); },
};
// The family is listed under both titles, and either title gives the same three options.
QUINTOR_FAMILY(formel_p_125){
    .name = "p_125",
    .group = physik,
    .titles = {txt("Wärmelehre - Thermodynamik - Energie (Temperatur)"),
               txt("Wärmelehre - Thermodynamik - kalorische Gleichung")},
    .options = {{{"U", {}, &variante_p_125_1}, {"m", {}, &variante_p_125_2}, {"T", {}, &variante_p_125_3}}},
};

}  // namespace formulas::heat
