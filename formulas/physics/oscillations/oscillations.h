#pragma once
// Mechanical oscillations: force laws, energies, periods, frequencies and the time laws of
// a harmonic oscillation (Physik).

#include <string_view>

#include "catalogue/catalogue.h"
#include "workbench/constants.h"
#include "workbench/family.h"

namespace formulas::oscillations {

// A Greek option caption (σ, ω).
inline constexpr std::string_view symbol_caption_font = "8.Symbol.CharSet=2";

// Quantities that several families of the subsystem show.
namespace quantities {
inline constexpr const wb::PhysicalConstant& pi_constant = wb::physical_constants[15];
static_assert(pi_constant.symbol == "pi");
// π as its catalogue text and g as its value, both read-only; the formulas take the doubles.
inline constexpr wb::Row pi_row = wb::fixed(pi_constant);
inline constexpr wb::Row g_row = wb::fixed(wb::constant_g, txt(" ( m/ s²)"));

inline constexpr wb::Row energy = wb::in(txt("E - Energie"), txt(" ( J )"));
inline constexpr wb::Row mass = wb::in(txt("m - Masse"), txt(" ( kg )"));
inline constexpr wb::Row spring_constant = wb::in(txt("D - Richtgröße (Federkonstante)"), txt(" ( N/ m )"));
// The directional constant of a twisted body is a torque per angle, not a force per length.
inline constexpr wb::Row torsion_constant = wb::in(txt("D - Richtgröße (Federkonstante)"), " ( Nm/ rad )");
inline constexpr wb::Row displacement = wb::in(txt("y - Auslenkung"), txt(" ( m )"));
// "ý" is the amplitude's own letter in the ordinary font.
inline constexpr wb::Row amplitude = wb::in(txt("ý - Amplitude"), txt(" ( m )"));
// "w" is omega in the Symbol font.
inline constexpr wb::Row angular_frequency = wb::in_symbol("w", txt(" - Kreisfrequenz"), txt(" ( 1/ s )"));
inline constexpr wb::Row moment_of_inertia = wb::in(txt("J - Trägheitsmoment"), txt(" ( kg m² )"));
inline constexpr wb::Row period = wb::in(txt("T - Periodendauer"), txt(" ( s )"));
inline constexpr wb::Row frequency = wb::in(txt("f - Frequenz"), txt(" ( Hz )"));
inline constexpr wb::Row time = wb::in(txt("t - Zeit"), txt(" ( s )"));
inline constexpr wb::Row count = wb::in(txt("n - Anzahl der Schwingung"));
}  // namespace quantities

}  // namespace formulas::oscillations
