#pragma once
// Projectile motion (Physik): the rows and angle conversions the throw formulas share. The
// throws build on the rows of translation (speed, time, g).

#include "formulas/physics/translation/translation.h"

namespace formulas::projectile_motion {

// The Symbol-font caption that shows "a" as α.
inline constexpr auto symbol_font = "8.Symbol.CharSet=2";

namespace quantities {
using translation::quantities::distance;
using translation::quantities::g_row;
using translation::quantities::speed;
using translation::quantities::time;

inline constexpr wb::Row initial_speed = wb::in(txt("vo - Anfangsgeschwindigkeit"), txt(" ( m/ s )"));
inline constexpr wb::Row rise_time = wb::in(txt("th - Steigzeit"), txt(" ( s )"));
inline constexpr wb::Row rise_height = wb::in(txt("sh - Steighöhe"), txt(" ( m )"));
inline constexpr wb::Row throw_height = wb::in(txt("sh - Wurfhöhe"), txt(" ( m )"));
inline constexpr wb::Row throw_range = wb::in(txt("sw - Wurfweite"), txt(" ( m )"));
inline constexpr wb::Row x_axis = wb::in(txt("x - Achse"), txt(" ( m )"));
// Measured upwards from the launch point: the path lies below it, y is typed negative.
inline constexpr wb::Row y_axis = wb::in(txt("y - Achse (Wurfparabel)"), txt(" ( m )"));

// α in degrees; the Symbol text is "a" and a blank.
inline constexpr wb::Row launch_angle = wb::in_symbol("a ", txt(" - Abwurfwinkel"), txt(" ( ° Grad )"));
// The notes below the rows of a throw with an angle: one where α is typed, one where it is
// sought.
inline constexpr wb::Row angle_to_radians = wb::note(txt("Winkel wird von Grad in Bogenmaß umgerechnet !"));
inline constexpr wb::Row angle_to_degrees = wb::note(txt("Winkel wird von Bogenmaß in Grad umgerechnet !"));
}  // namespace quantities

// Angles are typed and shown in degrees; sine and cosine take radians.
inline double radians(double degrees) { return (degrees * wb::phys::pi) / 180; }
inline double degrees(double radians) { return (radians * 180) / wb::phys::pi; }

}  // namespace formulas::projectile_motion
