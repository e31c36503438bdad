#pragma once
// General triangles by sides and angles: the laws of sines and cosines, area, heights,
// medians, angle bisectors, incircle and circumradius, projection theorem (Mathematik).

#include "catalogue/catalogue.h"
#include "workbench/constants.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::triangle_trigonometry {

// Angles are typed and shown in degrees: pi first, then the division, as every family here
// converts.
inline double radians(double degrees) { return (degrees * wb::phys::pi) / 180.0; }
inline double degrees(double radians) { return (radians * 180.0) / wb::phys::pi; }

// The sides a, b, c and the angles alpha, beta, gamma opposite them; the letters a, b and g
// are the Greek ones in the Symbol font.
namespace quantities {
inline constexpr wb::Row side_a = wb::in(txt("a - Seitenlänge"), txt(" ( cm )"));
inline constexpr wb::Row side_b = wb::in(txt("b - Seitenlänge"), txt(" ( cm )"));
inline constexpr wb::Row side_c = wb::in(txt("c - Seitenlänge"), txt(" ( cm )"));
inline constexpr wb::Row alpha = wb::in_symbol("a", txt(" - Winkel"), txt(" ( ° Grad )"));
inline constexpr wb::Row beta = wb::in_symbol("b", txt(" - Winkel"), txt(" ( ° Grad )"));
inline constexpr wb::Row gamma = wb::in_symbol("g", txt(" - Winkel"), txt(" ( ° Grad )"));
}  // namespace quantities

// The general picture of the triangle, shown by the last option of every family here.
inline constexpr wb::Option general_triangle_picture{txt("Bild"), {}, nullptr, "m_174_bild"};

// Captions of options in the Symbol font: a, b, g show alpha, beta, gamma; r shows rho.
inline constexpr std::string_view greek_caption = "8.Symbol.CharSet=2";

}  // namespace formulas::triangle_trigonometry
