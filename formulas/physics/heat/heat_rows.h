#pragma once
// Heat quantities and thermodynamics (Physik): the quantities that several of its formulas
// share.

#include "catalogue/catalogue.h"
#include "formulas/physics/forces/forces.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::heat {

namespace quantities {
using forces::quantities::mass;

// Heat as a quantity of its own ("Wärmemänge", the catalogue's spelling) and heat in the
// first law.
inline constexpr wb::Row heat_quantity = wb::in(txt("Q - Wärme (Wärmemänge)"), txt(" ( J )"));
inline constexpr wb::Row heat = wb::in(txt("Q - Wärme"), txt(" ( J )"));
inline constexpr wb::Row internal_energy = wb::in(txt("U - innere Energie"), txt(" ( J )"));
inline constexpr wb::Row temperature = wb::in(txt("T - Temperatur"), txt(" ( K )"));

// A specific heat capacity is per kilogram and kelvin.
inline constexpr wb::Row specific_heat = wb::in(txt("c - spezifische Wärmekapazität"), txt(" ( J/ kg*K )"));
inline constexpr wb::Row heat_capacity = wb::in(txt("Cth - Wärmekapazität (Wärmeinhalt)"), txt(" ( J/ K )"));
// "J" is vartheta in the Symbol font: a temperature change.
inline constexpr wb::Row temperature_change = wb::in_symbol("J", txt(" - Temperatur"), txt(" ( K )"));
inline constexpr wb::Row usable_heat = wb::in(txt("Qab - abgegebene (nutzbare) Wärme"), txt(" ( J )"));
}  // namespace quantities

}  // namespace formulas::heat
