#pragma once
// The inclined plane and the deformation of a body: strain, stress, Hooke's laws (Physik).

#include <string_view>

#include "catalogue/catalogue.h"
#include "workbench/family.h"

namespace formulas::inclined_plane_deformation {

// A Greek option caption (α, ε, σ).
inline constexpr std::string_view symbol_caption_font = "10.Symbol.CharSet=2";

namespace quantities {
// ε: a ratio of lengths, without a unit.
inline constexpr wb::Row strain = wb::in_symbol("e", txt(" - elastische Dehnung"));
}  // namespace quantities

}  // namespace formulas::inclined_plane_deformation
