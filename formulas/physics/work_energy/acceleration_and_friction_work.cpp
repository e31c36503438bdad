// The work that accelerates a body, from the accelerating force or from mass and velocity,
// and the work done against friction.
#include "formulas/physics/work_energy/work_energy.h"

namespace formulas::work_energy {

using namespace wb;
using namespace quantities;

namespace {
// Acceleration work and friction work both show the letter W but are separate rows, so each family
// keys its values by its own row.
constexpr Row acceleration_work = in(txt("W - Beschleunigungsarbeit"), txt(" ( J )"));
constexpr Row accelerating_force = in(txt("Fb - Beschleunigungskraft"), txt(" ( N )"));
constexpr Row friction_work = in(txt("W - Reibungsarbeit"), txt(" ( J )"));
constexpr Row friction_force = in(txt("Fr - Reibungskraft"), txt(" ( N )"));
}  // namespace

// W = Fb * s
const Variant variante_p_56_1{
    .id = "p_56_1",
    .result = acceleration_work,
    .rows = {accelerating_force, path},
    .formula = product<accelerating_force, path>,
};
// Each variant here names as template arguments exactly the rows it lists, in the same order; its
// result is the one row of W, Fb and s left out.
const Variant variante_p_56_2{
    .id = "p_56_2",
    .result = accelerating_force,
    .rows = {acceleration_work, path},
    .formula = quotient<acceleration_work, path>,
};
// By W = Fb · s, 120 J done by a 30 N accelerating force corresponds to a path of 4 m.
const Variant variante_p_56_3{
    .id = "p_56_3",
    .result = path,
    .rows = {acceleration_work, accelerating_force},
    .formula = quotient<acceleration_work, accelerating_force>,
};
// Button letters match the symbols before the dash in the row labels, so the W, Fb and s options
// solve for work, force and path.
QUINTOR_FAMILY(formel_p_56){
    .name = "p_56",
    .group = physik,
    .titles = {txt("Mechanik - Arbeit - Beschleunigungsarbeit (Kraft)")},
    .options = {{{"W", {}, &variante_p_56_1}, {"Fb", {}, &variante_p_56_2}, {"s", {}, &variante_p_56_3}}},
};

// W = 1/2 * m * v²
const Variant variante_p_57_1{
    .id = "p_57_1",
    .result = acceleration_work,
    .rows = {mass, velocity},
    .formula = half_times_square<mass, velocity>,
};
// p_57 shares acceleration_work with p_56, so the W button of both families solves for the same
// row from different inputs.
const Variant variante_p_57_2{
    .id = "p_57_2",
    .result = mass,
    .rows = {acceleration_work, velocity},
    .formula = twice_over_square<acceleration_work, velocity>,
};
// By the law above, W = 100 J and m = 2 kg mean v = √(2 · 100 / 2) = 10 m/s.
const Variant variante_p_57_3{
    .id = "p_57_3",
    .result = velocity,
    .rows = {acceleration_work, mass},
    .formula = root_of_twice_over<acceleration_work, mass>,
};
QUINTOR_FAMILY(formel_p_57){
    .name = "p_57",
    .group = physik,
    .titles = {txt("Mechanik - Arbeit - Beschleunigungsarbeit (Geschw.)")},
    .options = {{{"W", {}, &variante_p_57_1}, {"m", {}, &variante_p_57_2}, {"v", {}, &variante_p_57_3}}},
};

// W = Fr * s
const Variant variante_p_58_1{
    .id = "p_58_1",
    .result = friction_work,
    .rows = {friction_force, path},
    .formula = product<friction_force, path>,
};
// Same shape as p_56, with the friction rows in place of the accelerating ones; path is the row
// both families share.
const Variant variante_p_58_2{
    .id = "p_58_2",
    .result = friction_force,
    .rows = {friction_work, path},
    .formula = quotient<friction_work, path>,
};
// By W = Fr · s, 300 J against a 50 N friction force corresponds to a path of 6 m.
const Variant variante_p_58_3{
    .id = "p_58_3",
    .result = path,
    .rows = {friction_work, friction_force},
    .formula = quotient<friction_work, friction_force>,
};
QUINTOR_FAMILY(formel_p_58){
    .name = "p_58",
    .group = physik,
    .titles = {txt("Mechanik - Arbeit - Reibungsarbeit")},
    .options = {{{"W", {}, &variante_p_58_1}, {"Fr", {}, &variante_p_58_2}, {"s", {}, &variante_p_58_3}}},
};

}  // namespace formulas::work_energy
