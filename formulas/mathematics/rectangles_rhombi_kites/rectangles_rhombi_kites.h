#pragma once
// Rectangles, squares, rhombi and kites (Mathematik): diagonals, perimeters and areas.

#include "catalogue/catalogue.h"
#include "formulas/mathematics/quadrilaterals/quadrilaterals.h"
#include "workbench/family.h"

namespace formulas::rectangles_rhombi_kites {

// The quantities, lengths in cm and areas in cm², as the other quadrilaterals name them.
namespace quantities {
using quadrilaterals::quantities::area;
using quadrilaterals::quantities::diagonal_e;
using quadrilaterals::quantities::diagonal_f;
using quadrilaterals::quantities::perimeter;
using quadrilaterals::quantities::side_a;
using quadrilaterals::quantities::side_b;
using quadrilaterals::quantities::side_c;
// The one diagonal of a rectangle or a square, both being equal.
inline constexpr wb::Row diagonal = wb::in(txt("e = f - Diagonale"), txt(" ( cm )"));
}  // namespace quantities

// The general pictures of the figures, each shown by every family of its figure.
inline constexpr wb::Option rectangle_picture{txt("Bild"), {}, nullptr, "m_64_bild"};
inline constexpr wb::Option square_picture{txt("Bild"), {}, nullptr, "m_67_bild"};
inline constexpr wb::Option rhombus_picture{txt("Bild"), {}, nullptr, "m_71_bild"};
inline constexpr wb::Option kite_picture{txt("Bild"), {}, nullptr, "m_82_bild"};

// A = e f / 2 solved for each quantity; the rhombus and the kite read their diagonals from
// rows of their own.
inline double area_of_diagonals(const wb::Values& v) {
  return (v[quantities::diagonal_e] * 0.5) * v[quantities::diagonal_f];
}
inline double diagonal_e_of_area(const wb::Values& v) { return (v[quantities::area] * 2.0) / v[quantities::diagonal_f]; }
inline double diagonal_f_of_area(const wb::Values& v) { return (v[quantities::area] * 2.0) / v[quantities::diagonal_e]; }

// The square's perimeter u = 4a solved for u and a; the rhombus's perimeter runs them as well.
extern const wb::Variant variante_m_68_1, variante_m_68_2;

}  // namespace formulas::rectangles_rhombi_kites
