#pragma once
// Cubes, cuboids and prisms (Mathematik): the quantities their families share.

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::solids {

// Edges, heights, areas and volumes of the solids, all in centimetres.
namespace quantities {
inline constexpr wb::Row edge_a = wb::in(txt("a - Kantenlänge"), txt(" ( cm )"));
inline constexpr wb::Row edge_b = wb::in(txt("b - Kantenlänge"), txt(" ( cm )"));
inline constexpr wb::Row edge_c = wb::in(txt("c - Kantenlänge"), txt(" ( cm )"));
inline constexpr wb::Row diagonal = wb::in(txt("e - Körperdiagonale"), txt(" ( cm )"));
inline constexpr wb::Row height = wb::in(txt("h - Körperhöhe"), txt(" ( cm )"));
inline constexpr wb::Row base_area = wb::in(txt("Ag - Grundfläche"), txt(" ( cm² )"));
inline constexpr wb::Row lateral_area = wb::in(txt("Am - Mantelfläche"), txt(" ( cm² )"));
inline constexpr wb::Row surface = wb::in(txt("Ao - Oberfläche"), txt(" ( cm² )"));
inline constexpr wb::Row volume = wb::in(txt("V - Volumen"), txt(" ( cm³ )"));
}  // namespace quantities

// The option that shows a solid's general picture.
constexpr wb::Option picture_option(std::string_view id) { return {txt("Bild"), {}, nullptr, id}; }

}  // namespace formulas::solids
