// Potential energy of a lifted body and of a stretched spring.
#include "formulas/physics/work_energy/work_energy.h"

namespace formulas::work_energy {

using namespace wb;
using namespace quantities;

namespace {
// Only these laws use these two rows, so they stay local to the file. weight_force, end_force and
// extension come from the shared quantities.
constexpr Row potential_energy = in(txt("Epot - potentielle Energie"), txt(" ( J )"));
constexpr Row height = in(txt("h - Höhe"), txt(" ( m )"));
}  // namespace

// Epot = Fg * h
const Variant variante_p_61_1{
    .id = "p_61_1",
    .result = potential_energy,
    .rows = {weight_force, height},
    .formula = product<weight_force, height>,
};
// Solves Epot = Fg * h for Fg. With Epot 60 J and h 3 m, 60 / 3 gives 20 N, and variante_p_61_3 in
// the same way gives h as 60 / 20 = 3 m.
const Variant variante_p_61_2{
    .id = "p_61_2",
    .result = weight_force,
    .rows = {potential_energy, height},
    .formula = quotient<potential_energy, height>,
};
const Variant variante_p_61_3{
    .id = "p_61_3",
    .result = height,
    .rows = {potential_energy, weight_force},
    .formula = quotient<potential_energy, weight_force>,
};
// Groups the three variants under p_61. Each option pairs the symbol of the unknown with the
// variant that yields it.
QUINTOR_FAMILY(formel_p_61){
    .name = "p_61",
    .group = physik,
    .titles = {txt("Mechanik - Energie - potentiell (Gewichtskraft)")},
    .options = {{{"Epot", {}, &variante_p_61_1}, {"Fg", {}, &variante_p_61_2}, {"h", {}, &variante_p_61_3}}},
};

// Epot = 1/2 * Fe * s
const Variant variante_p_62_1{
    .id = "p_62_1",
    .result = potential_energy,
    .rows = {end_force, extension},
    .formula = half_product<end_force, extension>,
};
// twice_over undoes the halving of the product. With Epot 10 J and s 0.5 m it returns (10 * 2.0) /
// 0.5 = 40 N, and 0.5 * 40 * 0.5 gives back 10 J.
const Variant variante_p_62_2{
    .id = "p_62_2",
    .result = end_force,
    .rows = {potential_energy, extension},
    .formula = twice_over<potential_energy, extension>,
};
// This is the same shape with the divisor swapped, as Fe and s play the same part in the halved
// product.
const Variant variante_p_62_3{
    .id = "p_62_3",
    .result = extension,
    .rows = {potential_energy, end_force},
    .formula = twice_over<potential_energy, end_force>,
};
QUINTOR_FAMILY(formel_p_62){
    .name = "p_62",
    .group = physik,
    .titles = {txt("Mechanik - Energie - potentiell (Dehnung)")},
    .options = {{{"Epot", {}, &variante_p_62_1}, {"Fe", {}, &variante_p_62_2}, {"s", {}, &variante_p_62_3}}},
};

}  // namespace formulas::work_energy
