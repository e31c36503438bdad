#pragma once
// Variants of the circular cylinder that other solids offer as options of their own: the
// diameter and the radius (cones, spheres) and the lateral area solved for Am, r and h
// (spherical zones and segments). Each keeps its own picture, labels and formula there.

#include "formulas/mathematics/circles/circles.h"
#include "workbench/family.h"

namespace formulas::cylinders_cones {

// The cylinder's diameter and radius are the circle's own variants.
inline constexpr const wb::Variant& variante_kreiszylinder_durchmesser_radius_1 = circles::variante_m_89_1;  // d from r
inline constexpr const wb::Variant& variante_kreiszylinder_durchmesser_radius_2 = circles::variante_m_89_2;  // r from d
extern const wb::Variant variante_m_139_1;                             // Am from r and h
extern const wb::Variant variante_m_139_2;                             // r from Am and h
extern const wb::Variant variante_m_139_3;                             // h from Am and r

}  // namespace formulas::cylinders_cones
