// Mechanical work: the basic law and the work of lifting a body.
#include "formulas/physics/work_energy/work_energy.h"

namespace formulas::work_energy {

using namespace wb;
using namespace quantities;

namespace {
// Two separate rows, both lettered W, so the basic law and the lifting work each keep their own
// result.
constexpr Row work = in(txt("W - mechanische Arbeit"), txt(" ( J )"));
constexpr Row lifting_work = in(txt("W - Hubarbeit"), txt(" ( J )"));
}  // namespace

// W = F * s
const Variant variante_p_54_1{
    .id = "p_54_1",
    .result = work,
    .rows = {force, path},
    .formula = product<force, path>,
};
// By W = F · s, 120 J over 4 m corresponds to a force of 30 N; force and path come from the shared
// quantities.
const Variant variante_p_54_2{
    .id = "p_54_2",
    .result = force,
    .rows = {work, path},
    .formula = quotient<work, path>,
};
const Variant variante_p_54_3{
    .id = "p_54_3",
    .result = path,
    .rows = {work, force},
    .formula = quotient<work, force>,
};
QUINTOR_FAMILY(formel_p_54){
    .name = "p_54",
    .group = physik,
    .titles = {txt("Mechanik - Arbeit - Grundgesetz")},
    .options = {{{"W", {}, &variante_p_54_1}, {"F", {}, &variante_p_54_2}, {"s", {}, &variante_p_54_3}}},
};

// W = Fg * s
const Variant variante_p_55_1{
    .id = "p_55_1",
    .result = lifting_work,
    .rows = {weight_force, path},
    .formula = product<weight_force, path>,
};
// Same shape as p_54, with the weight force Fg for F and the lifting work for W: 200 J over 4 m is
// 50 N.
const Variant variante_p_55_2{
    .id = "p_55_2",
    .result = weight_force,
    .rows = {lifting_work, path},
    .formula = quotient<lifting_work, path>,
};
// By W = Fg · s, 200 J of lifting work against 50 N means a path of 4 m.
const Variant variante_p_55_3{
    .id = "p_55_3",
    .result = path,
    .rows = {lifting_work, weight_force},
    .formula = quotient<lifting_work, weight_force>,
};
QUINTOR_FAMILY(formel_p_55){
    .name = "p_55",
    .group = physik,
    .titles = {txt("Mechanik - Arbeit - Hubarbeit")},
    .options = {{{"W", {}, &variante_p_55_1}, {"Fg", {}, &variante_p_55_2}, {"s", {}, &variante_p_55_3}}},
};

}  // namespace formulas::work_energy
