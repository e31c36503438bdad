// Relative atomic mass: the chemistry title runs the two variants of the physics family.
#include "formulas/chemistry/chemistry.h"
#include "formulas/physics/quantum/quantum.h"

namespace formulas::chemistry {

using namespace wb;

QUINTOR_FAMILY(formel_stoechiometrie_atommasse){
    .name = "stoechiometrie_atommasse",
    .group = chemie,
    .titles = {txt("Stöchiometrie - relative Atommasse")},
    .options = {{{"Ar", {}, &quantum::variante_p_197_1}, {"mA", {}, &quantum::variante_p_197_2}}},
};

}  // namespace formulas::chemistry
