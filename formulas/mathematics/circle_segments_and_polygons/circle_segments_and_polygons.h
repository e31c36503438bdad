#pragma once
// Circle segments (chord, segment height, segment area) and regular polygons (central
// angle, perimeter and side, area) (Mathematik).

#include "catalogue/catalogue.h"
#include "workbench/constants.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::circle_segments {

// The quantities of the segment and the polygon; a row serves as input and as result.
namespace quantities {
inline constexpr wb::Row radius = wb::in(txt("r - Radius"), txt(" ( cm )"));
inline constexpr wb::Row chord = wb::in(txt("s - Sehne"), txt(" ( cm )"));
inline constexpr wb::Row height = wb::in(txt("h - Abschnittshöhe"), txt(" ( cm )"));
inline constexpr wb::Row arc = wb::in(txt("b - Kreisbogen"), txt(" ( cm )"));
inline constexpr wb::Row area = wb::in(txt("A - Fläche"), txt(" ( cm² )"));
// "a" is alpha in the Symbol font; the angle is typed in degrees.
inline constexpr wb::Row central_angle = wb::in_symbol("a", txt(" - Zentriwinkel"), txt(" ( ° Grad )"));
inline constexpr wb::Row corners = wb::in(txt("n - Anzahl der Ecken"));
inline constexpr wb::Row side = wb::in(txt("a - Seitenlänge"), txt(" ( cm )"));
inline constexpr wb::Row perimeter = wb::in(txt("u - Umfang"), txt(" ( cm )"));
inline constexpr wb::Row inradius = wb::in(txt("r1 - Inkreisradius"), txt(" ( cm )"));
}  // namespace quantities

// The caption font of the alpha option.
inline constexpr auto symbol_font = "8.Symbol.CharSet=2";

// The general pictures of the segment and of the regular polygon, shared by their families.
inline constexpr auto segment_picture = "m_98_bild";
inline constexpr auto polygon_picture = "m_102_bild";

// An angle typed in degrees, in radians: first times pi, then divided by 180.
inline double radians(double degrees) { return (degrees * wb::phys::pi) / 180.0; }

}  // namespace formulas::circle_segments
