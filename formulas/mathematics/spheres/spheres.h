#pragma once
// Spheres, spherical zones, sectors and segments (Mathematik).

#include <cmath>

#include "catalogue/catalogue.h"
#include "formulas/mathematics/cylinders_cones/cylinders_cones.h"
#include "workbench/family.h"

namespace formulas::spheres {

// The lengths, areas and volumes of the sphere and its parts, in centimetres; those the
// cylinder has too are the cylinder's own rows.
namespace quantities {
using cylinders_cones::quantities::height;
using cylinders_cones::quantities::lateral_area;
using cylinders_cones::quantities::pi_row;
using cylinders_cones::quantities::radius;
using cylinders_cones::quantities::surface;
using cylinders_cones::quantities::volume;

// The radius of a circle cut from the sphere: the base of a sector or a segment, the two
// bases of a zone.
inline constexpr wb::Row circle_radius = wb::in(txt("R - Kreisradius"), txt(" ( cm )"));
inline constexpr wb::Row circle_radius_1 = wb::in(txt("R1 - Kreisradius"), txt(" ( cm )"));
inline constexpr wb::Row circle_radius_2 = wb::in(txt("R2 - Kreisradius"), txt(" ( cm )"));

inline constexpr wb::Row zone_note = wb::note(txt("Es gilt:  R1 > R2, h < 2r, r >= R1"));
inline constexpr wb::Row sector_note = wb::note(txt("Es gilt:  h < 2r, r >= R"));
inline constexpr wb::Row segment_note = wb::note(txt("Es gilt:  h < 2r"));
}  // namespace quantities

// A cut no higher than the sphere: h = 2 · r passes and gives the whole sphere.
inline bool within_sphere(const wb::Values& v) { return !(v[quantities::height] > v[quantities::radius] * 2.0); }

// The base circle of a cap of height h on a sphere of radius r: sqrt((2 · r − h) · h).
inline double cap_base_radius(const wb::Values& v) {
  using namespace quantities;
  return std::sqrt((v[radius] * 2.0 - v[height]) * v[height]);
}

// R from r and h: the sector's, also offered by the segment.
extern const wb::Variant variante_m_162_1;

}  // namespace formulas::spheres
