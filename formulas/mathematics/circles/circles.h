#pragma once
// Circles, arcs, sectors and annuli (Mathematik).

#include "catalogue/catalogue.h"
#include "workbench/constants.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::circles {

// The Symbol-font caption that shows the Latin letter as a Greek one.
inline constexpr auto symbol_font = "8.Symbol.CharSet=2";

// Quantities that several circle formulas share.
namespace quantities {
inline constexpr const wb::PhysicalConstant& pi_constant = wb::physical_constants[15];
static_assert(pi_constant.symbol == "pi");

// π shown read-only with its full catalogue text; the formulas take wb::phys::pi.
inline constexpr wb::Row pi_row = wb::fixed(pi_constant);

inline constexpr wb::Row radius = wb::in(txt("r - Radius"), txt(" ( cm )"));
inline constexpr wb::Row diameter = wb::in(txt("d - Durchmesser"), txt(" ( cm )"));
inline constexpr wb::Row circumference = wb::in(txt("u - Umfang"), txt(" ( cm )"));
inline constexpr wb::Row area = wb::in(txt("A - Fläche"), txt(" ( cm² )"));
inline constexpr wb::Row arc = wb::in(txt("b - Kreisbogen"), txt(" ( cm )"));
// "a" is alpha in the Symbol font.
inline constexpr wb::Row angle_radians = wb::in_symbol("a", txt(" - Zentriwinkel"), txt(" ( rad Bogenmaß )"));
inline constexpr wb::Row angle_degrees = wb::in_symbol("a", txt(" - Zentriwinkel"), txt(" ( ° Grad )"));

inline constexpr wb::Row inner_radius = wb::in(txt("r1 - innerer Radius"), txt(" ( cm )"));
inline constexpr wb::Row outer_radius = wb::in(txt("r2 - äusserer Radius"), txt(" ( cm )"));
inline constexpr wb::Row inner_below_outer = wb::note(txt("Es gilt:  r1 < r2"));
}  // namespace quantities

// Equal radii pass: only an inner radius beyond the outer one is refused.
inline bool inner_not_beyond_outer(const wb::Values& v) {
  return !(v[quantities::inner_radius] > v[quantities::outer_radius]);
}

// Radius and diameter of a circle; the cylinder, cone and sphere families offer them too.
extern const wb::Variant variante_m_89_1;  // diameter from radius
extern const wb::Variant variante_m_89_2;  // radius from diameter

}  // namespace formulas::circles
