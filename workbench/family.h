#pragma once
// Formula families as data. A family is what a list title runs: its rows, its option buttons
// and per option a variant that solves the formula for one quantity. The one runner
// (runner.h) performs every run of every family from this description.

#include <array>
#include <cstdint>
#include <string_view>

#include "workbench/constants.h"

namespace wb {

class Workbench;

// The values of rows 1 to 7 as a variant reads them (index 0 unused). A fixed-constant row
// holds its constant, a row the variant does not read holds 0.
using Values = std::array<double, 8>;
using Formula = double (*)(const Values& v);
using Check = bool (*)(const Values& v);

enum class RowKind : std::uint8_t {
  none,         // not used by the variant
  input,        // a box the user fills
  fixed_value,  // a read-only box showing a physical constant
  note,         // a label alone, without box and icon
};

// One row of a variant, or its result row. Its label is prefix, label and suffix joined
// (symbol, " - ", name, then a unit suffix as " ( kg )"); a row with a Symbol letter shows the
// letter in its own Symbol-font label in front of the text.
struct Row {
  RowKind kind = RowKind::none;
  std::string_view symbol{};  // Latin letters of the Symbol font; "" for none
  std::string_view label{};
  std::string_view suffix{};
  const PhysicalConstant* constant = nullptr;  // fixed_value rows
  std::string_view prefix{};
};

// A row the variant does not use (a gap before a later row).
inline constexpr Row no_row{};

constexpr Row in(std::string_view label, std::string_view suffix = {}) {
  return {RowKind::input, {}, label, suffix, nullptr, {}};
}
constexpr Row in_symbol(std::string_view symbol, std::string_view label, std::string_view suffix = {}) {
  return {RowKind::input, symbol, label, suffix, nullptr, {}};
}
constexpr Row fixed(const PhysicalConstant& c, std::string_view suffix = {}) {
  return {RowKind::fixed_value, c.greek ? std::string_view(&c.greek, 1) : std::string_view{}, c.label, suffix, &c, {}};
}
constexpr Row note(std::string_view text, std::string_view suffix = {}) {
  return {RowKind::note, {}, text, suffix, nullptr, {}};
}
constexpr Row note_symbol(std::string_view symbol, std::string_view text, std::string_view suffix = {}) {
  return {RowKind::note, symbol, text, suffix, nullptr, {}};
}
constexpr Row result(std::string_view label, std::string_view suffix = {}) {
  return {RowKind::input, {}, label, suffix, nullptr, {}};
}
constexpr Row result_symbol(std::string_view symbol, std::string_view label, std::string_view suffix = {}) {
  return {RowKind::input, symbol, label, suffix, nullptr, {}};
}

// Departures of a variant from the common run; every member is optional.
struct VariantHooks {
  // Right after the picture step (a variant that hides a row of its family).
  void (*after_picture)(Workbench& w) = nullptr;
  // Before the formula, after the validity check: false skips the formula and the output
  // (the hook has done what the variant does instead).
  bool (*before_formula)(Workbench& w, const Values& v) = nullptr;
};

// A variant: the formula solved for one quantity, or only its rearranged equation.
struct Variant {
  std::string_view id;  // formula id, the key of its picture
  Row result{};
  std::array<Row, 7> rows{};  // rows 1 to 7
  Formula formula = nullptr;  // null: the variant only shows its equation
  // A validity condition on the values read; when it fails the result box is emptied and
  // nothing is computed. With a message, an information box tells the user.
  Check check = nullptr;
  std::string_view check_caption{};
  std::string_view check_message{};
  const VariantHooks* hooks = nullptr;

  bool equation_only() const { return formula == nullptr; }
};

// What an option button leads to: a variant (of this family or borrowed from another) or the
// family's general picture.
struct Option {
  std::string_view caption{};
  std::string_view font{};  // "" keeps the button's font; "8.Symbol.CharSet=2" for a Greek caption
  const Variant* variant = nullptr;
  std::string_view picture{};  // the picture option's id, as "m_39_bild"
};

// Departures of a family's entry from the common run.
struct FamilyHooks {
  // The whole entry, for families with a procedure of their own (number-base conversions).
  void (*entry)(Workbench& w, const struct Family& f) = nullptr;
  // Between the mask reset and the option buttons (a first run of its own).
  void (*before_options)(Workbench& w) = nullptr;
  // The variant run while no option is sought (sought quantity 0).
  const Variant* unsought = nullptr;
};

struct Family {
  std::string_view name{};  // the formula-id stem, as "m_1"
  int group = 0;          // subject group 1 to 5
  std::array<std::string_view, 2> titles{};  // list titles; most families have one
  int rows = 0;           // rows 1 to N shown by the mask reset, fixed rows included
  int option_count = 0;   // K, 1 to 6
  std::array<Option, 6> options{};
  int input_mode = 0;     // key filter the table row sets before the entry; 0 leaves it
  const FamilyHooks* hooks = nullptr;
};

}  // namespace wb
