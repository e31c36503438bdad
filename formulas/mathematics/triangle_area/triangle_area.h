#pragma once
// Triangle area and perimeter: general and equilateral triangles (Mathematik).

#include "formulas/mathematics/triangle_segments/triangle_segments.h"

namespace formulas::triangles {

namespace quantities {
inline constexpr wb::Row area = wb::in(txt("A - Fläche"), txt(" ( cm² )"));
inline constexpr wb::Row height = wb::in(txt("h - Höhe"), cm);
inline constexpr wb::Row perimeter = wb::in(txt("u - Umfang"), cm);
inline constexpr wb::Row circumradius = wb::in(txt("r - Umkreisradius"), cm);
}  // namespace quantities

// The general triangle with base and height, sides and angles.
inline constexpr wb::Option triangle_picture{picture_caption, {}, nullptr, "m_48_bild"};

}  // namespace formulas::triangles
