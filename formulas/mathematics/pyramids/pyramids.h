#pragma once
// Pyramids, tetrahedra and pyramidal frusta (Mathematik).

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::pyramids {

// The lengths, areas and volumes of the solids, all in centimetres.
namespace quantities {
inline constexpr wb::Row edge = wb::in(txt("a - Kantenlänge"), txt(" ( cm )"));
inline constexpr wb::Row lower_edge = wb::in(txt("a1 - Kantenlänge"), txt(" ( cm )"));
inline constexpr wb::Row upper_edge = wb::in(txt("a2 - Kantenlänge"), txt(" ( cm )"));
inline constexpr wb::Row face_height = wb::in(txt("hs - Seitenkantenhöhe"), txt(" ( cm )"));
inline constexpr wb::Row height = wb::in(txt("h - Körperhöhe"), txt(" ( cm )"));
inline constexpr wb::Row lateral_area = wb::in(txt("Am - Mantelfläche"), txt(" ( cm² )"));
inline constexpr wb::Row surface = wb::in(txt("Ao - Oberfläche"), txt(" ( cm² )"));
inline constexpr wb::Row volume = wb::in(txt("V - Volumen"), txt(" ( cm³ )"));

// A frustum's two edges with the height of a side face, or with the body height.
inline constexpr wb::Rows edges_face_height = {lower_edge, upper_edge, face_height};
inline constexpr wb::Rows edges_height = {lower_edge, upper_edge, height};
}  // namespace quantities

// The last option of every family: the solid's general picture.
constexpr wb::Option figure(std::string_view picture) { return {txt("Bild"), {}, nullptr, picture}; }

// The side triangles of a pyramid, Am = a · k · hs with k half their number, solved for each
// of its three quantities.
template <double half_faces>
double triangle_faces(const wb::Values& v) {
  using namespace quantities;
  return (v[edge] * half_faces) * v[face_height];
}
template <double half_faces>
double triangle_face_height(const wb::Values& v) {
  using namespace quantities;
  return v[lateral_area] / (v[edge] * half_faces);
}
template <double half_faces>
double triangle_base_edge(const wb::Values& v) {
  using namespace quantities;
  return v[lateral_area] / (v[face_height] * half_faces);
}

// The side faces of a frustum: (a1 + a2) · faces / 2 · hs, the factor being half the number
// of trapezoids.
inline double trapezoid_faces(const wb::Values& v, double half_faces) {
  using namespace quantities;
  return ((v[lower_edge] + v[upper_edge]) * half_faces) * v[face_height];
}

// a1² + a1 · a2 + a2², the edges' part of a frustum's volume.
inline double frustum_edge_squares(const wb::Values& v) {
  using namespace quantities;
  return ((v[lower_edge] * v[lower_edge]) + (v[lower_edge] * v[upper_edge])) + (v[upper_edge] * v[upper_edge]);
}

// a1² + a2², the two end faces of a frustum up to their shape's factor.
inline double end_edge_squares(const wb::Values& v) {
  using namespace quantities;
  return (v[lower_edge] * v[lower_edge]) + (v[upper_edge] * v[upper_edge]);
}

}  // namespace formulas::pyramids
