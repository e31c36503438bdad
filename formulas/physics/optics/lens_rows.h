#pragma once
// Rows of the lens and magnification formulas, shared by several of their families.

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::lenses {

namespace quantities {
// Lengths in metres; the microscope works in millimetres with rows of its own.
inline constexpr wb::Row focal_length = wb::in(txt("f - Brennweite"), txt(" ( m )"));
inline constexpr wb::Row object_distance = wb::in(txt("g - Gegenstandsweite"), txt(" ( m )"));
inline constexpr wb::Row image_distance = wb::in(txt("b - Bildweite"), txt(" ( m )"));
inline constexpr wb::Row image_scale = wb::in(txt("A - Abbildungsmaßstab"));
inline constexpr wb::Row magnification = wb::in(txt("V - Vergrößerung"));
}  // namespace quantities

inline constexpr auto symbol_font = "8.Symbol.CharSet=2";

}  // namespace formulas::lenses
