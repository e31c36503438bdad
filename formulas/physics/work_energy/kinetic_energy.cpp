// Kinetic energy of a body in translation and in rotation: the same law, with the moment of
// inertia for the mass and the angular velocity for the velocity.
#include "formulas/physics/work_energy/work_energy.h"

namespace formulas::work_energy {

using namespace wb;
using namespace quantities;

namespace {
// One kinetic energy row serves both the translation family and the rotation family.
constexpr Row kinetic_energy = in(txt("Ekin - kinetische Energie"), txt(" ( J )"));
// Stands where the mass stands in the translation law, which lets p_64 reuse the same three
// templates as p_63.
constexpr Row moment_of_inertia = in(txt("J - Trägheitsmoment"), txt(" ( kg m² )"));
}  // namespace

// Ekin = 1/2 * m * v²
const Variant variante_p_63_1{
    .id = "p_63_1",
    .result = kinetic_energy,
    .rows = {mass, velocity},
    .formula = half_times_square<mass, velocity>,
};
// By the law above, Ekin = 100 J at v = 10 m/s means m = 2 · 100 / 10² = 2 kg.
const Variant variante_p_63_2{
    .id = "p_63_2",
    .result = mass,
    .rows = {kinetic_energy, velocity},
    .formula = twice_over_square<kinetic_energy, velocity>,
};
// v = √(2 · Ekin / m): 100 J and 2 kg give 10 m/s.
const Variant variante_p_63_3{
    .id = "p_63_3",
    .result = velocity,
    .rows = {kinetic_energy, mass},
    .formula = root_of_twice_over<kinetic_energy, mass>,
};
QUINTOR_FAMILY(formel_p_63){
    .name = "p_63",
    .group = physik,
    .titles = {txt("Mechanik - Energie - kinetisch (Translation)")},
    .options = {{{"Ekin", {}, &variante_p_63_1}, {"m", {}, &variante_p_63_2}, {"v", {}, &variante_p_63_3}}},
};

// Ekin = 1/2 * J * ω²
const Variant variante_p_64_1{
    .id = "p_64_1",
    .result = kinetic_energy,
    .rows = {moment_of_inertia, angular_velocity},
    .formula = half_times_square<moment_of_inertia, angular_velocity>,
};
// J = 2 · Ekin / ω²: 50 J at ω = 10 1/s gives 1 kg m².
const Variant variante_p_64_2{
    .id = "p_64_2",
    .result = moment_of_inertia,
    .rows = {kinetic_energy, angular_velocity},
    .formula = twice_over_square<kinetic_energy, angular_velocity>,
};
// ω = √(2 · Ekin / J): 50 J and 1 kg m² give 10 1/s.
const Variant variante_p_64_3{
    .id = "p_64_3",
    .result = angular_velocity,
    .rows = {kinetic_energy, moment_of_inertia},
    .formula = root_of_twice_over<kinetic_energy, moment_of_inertia>,
};
// The angular velocity button is the Symbol-font "w", with the font string written out inline.
QUINTOR_FAMILY(formel_p_64){
    .name = "p_64",
    .group = physik,
    .titles = {txt("Mechanik - Energie - kinetisch (Rotation)")},
    .options = {{{"Ekin", {}, &variante_p_64_1},
                 {"J", {}, &variante_p_64_2},
                 {"w", "8.Symbol.CharSet=2", &variante_p_64_3}}},
};

}  // namespace formulas::work_energy
