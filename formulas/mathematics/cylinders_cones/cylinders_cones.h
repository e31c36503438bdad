#pragma once
// Right circular cylinders, hollow cylinders, cones and conical frusta (Mathematik).

#include "catalogue/catalogue.h"
#include "workbench/constants.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::cylinders_cones {

// The lengths, areas and volumes of the solids, all in centimetres.
namespace quantities {
inline constexpr wb::Row radius = wb::in(txt("r - Radius"), txt(" ( cm )"));
inline constexpr wb::Row diameter = wb::in(txt("d - Durchmesser"), txt(" ( cm )"));
inline constexpr wb::Row height = wb::in(txt("h - Körperhöhe"), txt(" ( cm )"));
inline constexpr wb::Row slant_height = wb::in(txt("s - Mantellinie"), txt(" ( cm )"));
inline constexpr wb::Row wall_thickness = wb::in(txt("a - Wanddicke"), txt(" ( cm )"));
inline constexpr wb::Row inner_radius = wb::in(txt("r1 - innerer Radius"), txt(" ( cm )"));
inline constexpr wb::Row outer_radius = wb::in(txt("r2 - äusserer Radius"), txt(" ( cm )"));
inline constexpr wb::Row lateral_area = wb::in(txt("Am - Mantelfläche"), txt(" ( cm² )"));
inline constexpr wb::Row surface = wb::in(txt("Ao - Oberfläche"), txt(" ( cm² )"));
inline constexpr wb::Row volume = wb::in(txt("V - Volumen"), txt(" ( cm³ )"));

// π shown read-only as its catalogue text; the formulas take the double itself.
inline constexpr const wb::PhysicalConstant& pi_constant = wb::physical_constants[15];
static_assert(pi_constant.symbol == "pi");
inline constexpr wb::Row pi_row = wb::fixed(pi_constant);

inline constexpr wb::Row radii_note = wb::note(txt("Es gilt:  r1 < r2"));

// The two radii, the height and π, the order of the radii noted below.
inline constexpr wb::Rows radii_height_pi = {inner_radius, outer_radius, height, pi_row, radii_note};
}  // namespace quantities

// Only a larger inner radius fails: equal radii compute (no wall, or a cylinder).
inline bool radii_in_order(const wb::Values& v) {
  return !(v[quantities::inner_radius] > v[quantities::outer_radius]);
}

// Am / (2 · π · h): the radius of a cylinder with that lateral area, or the sum of the two
// radii of a hollow cylinder.
inline double lateral_area_per_height(const wb::Values& v) {
  return v[quantities::lateral_area] / ((wb::phys::pi * 2.0) * v[quantities::height]);
}

}  // namespace formulas::cylinders_cones
