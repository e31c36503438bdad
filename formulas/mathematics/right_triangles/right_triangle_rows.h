#pragma once
// The right triangle (Mathematik): right angle at C, legs a and b, hypotenuse c, the height h
// on c and the segments p and q into which its foot divides c.

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::right_triangles {

namespace quantities {
inline constexpr wb::Row leg_a = wb::in(txt("a - Kathete"), txt(" ( cm )"));
inline constexpr wb::Row leg_b = wb::in(txt("b - Kathete"), txt(" ( cm )"));
inline constexpr wb::Row hypotenuse = wb::in(txt("c - Hypothenuse"), txt(" ( cm )"));
inline constexpr wb::Row height = wb::in(txt("h - Höhe"), txt(" ( cm )"));
inline constexpr wb::Row segment_p = wb::in(txt("p - Hypothenusenabschnitt"), txt(" ( cm )"));
inline constexpr wb::Row segment_q = wb::in(txt("q - Hypothenusenabschnitt"), txt(" ( cm )"));
inline constexpr wb::Row area = wb::in(txt("A - Fläche"), txt(" ( cm² )"));
}  // namespace quantities

// The general picture of the right triangle, the last option of every family here.
inline constexpr wb::Option right_triangle_picture{txt("Bild"), {}, nullptr, "m_55_bild"};

}  // namespace formulas::right_triangles
