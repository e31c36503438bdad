#pragma once
// Trapezoids, parallelograms and cyclic quadrilaterals (Mathematik).

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::quadrilaterals {

// The quantities of the quadrilateral formulas; lengths in cm, areas in cm².
namespace quantities {
inline constexpr wb::Row side_a = wb::in(txt("a - Seitenlänge"), txt(" ( cm )"));
inline constexpr wb::Row side_b = wb::in(txt("b - Seitenlänge"), txt(" ( cm )"));
inline constexpr wb::Row side_c = wb::in(txt("c - Seitenlänge"), txt(" ( cm )"));
inline constexpr wb::Row side_d = wb::in(txt("d - Seitenlänge"), txt(" ( cm )"));
inline constexpr wb::Row diagonal_e = wb::in(txt("e - Diagonale"), txt(" ( cm )"));
inline constexpr wb::Row diagonal_f = wb::in(txt("f - Diagonale"), txt(" ( cm )"));
inline constexpr wb::Row perimeter = wb::in(txt("u - Umfang"), txt(" ( cm )"));
inline constexpr wb::Row area = wb::in(txt("A - Fläche"), txt(" ( cm² )"));
}  // namespace quantities

// The general pictures of the figures, shown by several families.
inline constexpr std::string_view trapezoid_picture = "m_74_bild";
inline constexpr std::string_view parallelogram_picture = "m_78_bild";
inline constexpr std::string_view cyclic_quadrilateral_picture = "m_84_bild";

// The perimeter u = a + b + c + d solved for u, a, b, c and d; a cyclic quadrilateral's
// perimeter runs these as well.
extern const wb::Variant variante_m_75_1, variante_m_75_2, variante_m_75_3, variante_m_75_4, variante_m_75_5;

}  // namespace formulas::quadrilaterals
