#pragma once
// Triangle segments: intercept theorems, heights, medians and angle bisectors (Mathematik).
// The sides, heights and medians are shared with the triangle area formulas.

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::triangles {

// Every length of a triangle figure is in centimetres.
inline constexpr std::string_view cm = txt(" ( cm )");

// Quantities that several formulas of both triangle subsystems share.
namespace quantities {
inline constexpr wb::Row a = wb::in(txt("a - Seitenlänge"), cm);
inline constexpr wb::Row b = wb::in(txt("b - Seitenlänge"), cm);
inline constexpr wb::Row c = wb::in(txt("c - Seitenlänge"), cm);
inline constexpr wb::Row ha = wb::in(txt("ha - Höhe"), cm);
inline constexpr wb::Row hb = wb::in(txt("hb - Höhe"), cm);
inline constexpr wb::Row hc = wb::in(txt("hc - Höhe"), cm);
inline constexpr wb::Row sa = wb::in(txt("sa - Seitenhalbierende"), cm);
inline constexpr wb::Row sb = wb::in(txt("sb - Seitenhalbierende"), cm);
inline constexpr wb::Row sc = wb::in(txt("sc - Seitenhalbierende"), cm);
}  // namespace quantities

// The caption of every picture option.
inline constexpr std::string_view picture_caption = txt("Bild");
// The general triangle with its angle bisectors and its circumcircle.
inline constexpr wb::Option bisector_picture{picture_caption, {}, nullptr, "m_46_bild"};

// Half the perimeter of the sides a, b and c.
inline double half_perimeter(const wb::Values& v) {
  using namespace quantities;
  return ((v[a] + v[b]) + v[c]) * 0.5;
}

}  // namespace formulas::triangles
