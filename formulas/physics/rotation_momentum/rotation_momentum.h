#pragma once
// Rotation and momentum (Physik): uniform and accelerated rotation, moment of inertia,
// torque and rotational energy, translation and rotation, momentum and angular momentum.

#include "formulas/physics/translation/translation.h"

namespace formulas::rotation_momentum {

// The Symbol-font caption of a Greek quantity (σ, ω, α).
inline constexpr auto symbol_font = "8.Symbol.CharSet=2";

// Quantities that several formulas of the subsystem share.
namespace quantities {
using translation::quantities::acceleration;
using translation::quantities::distance;
using translation::quantities::pi_row;
using translation::quantities::speed;
using translation::quantities::time;

// The angle enters the relations as typed, so it is an angle in radians.
inline constexpr wb::Row angle = wb::in_symbol("s", txt(" - Winkel"), txt(" ( rad Bogenmaß )"));
inline constexpr wb::Row angular_velocity = wb::in_symbol("w", txt(" - Winkelgeschwindigkeit"), txt(" ( 1/ s )"));
inline constexpr wb::Row angular_acceleration =
    wb::in_symbol("a", txt(" - Winkelbeschleunignung"), txt(" ( 1/ s² )"));
inline constexpr wb::Row mass = wb::in(txt("m - Masse"), txt(" ( kg )"));
inline constexpr wb::Row moment_of_inertia = wb::in(txt("J - Trägheitsmoment"), txt(" ( kg m² )"));
inline constexpr wb::Row torque = wb::in(txt("M - Drehmoment"), txt(" ( Nm )"));
inline constexpr wb::Row radius = wb::in(txt("r - Radius"), txt(" ( m )"));
}  // namespace quantities

}  // namespace formulas::rotation_momentum
