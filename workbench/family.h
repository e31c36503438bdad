#pragma once
// Formula families as data. A family is what a list title runs: its option buttons and per
// option a variant that solves the formula for one quantity. The one runner (runner.h)
// performs every run of every family from this description.
//
// A family is written once, with QUINTOR_FAMILY, and so reaches the formula table:
//
//   QUINTOR_FAMILY(formel_p_3){
//       .name = "p_3",
//       .group = physik,
//       .titles = {txt("Mechanik - Kraft - Radialkraft (Bahngeschwindigkeit)")},
//       .options = {{{"Fr", {}, &variante_p_3_1}, {"m", {}, &variante_p_3_2}}},
//   };

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "workbench/constants.h"
#include "workbench/mask.h"
#include "workbench/subjects.h"

namespace wb {

class Run;
class Workbench;

enum class RowKind : std::uint8_t {
  none,         // not used by the variant
  input,        // a box the user fills
  fixed_value,  // a read-only box showing a physical constant
  note,         // a label alone, without box and icon
  hidden,       // a row the family's mask shows that this variant hides
};

// One row of a variant, or its result row. Its label is prefix, label and suffix joined
// (symbol, " - ", name, then a unit suffix as " ( kg )"); a row with a Symbol letter shows the
// letter in its own Symbol-font label in front of the text. A row is also the name of the
// quantity it shows: a formula reads v[mass], whatever row of the variant shows the mass.
struct Row {
  RowKind kind = RowKind::none;
  std::string_view symbol{};  // Latin letters of the Symbol font; "" for none
  std::string_view label{};
  std::string_view suffix{};
  const PhysicalConstant* constant = nullptr;  // fixed_value rows
  std::string_view prefix{};

  constexpr bool operator==(const Row&) const = default;
  constexpr bool is_read() const { return kind == RowKind::input || kind == RowKind::fixed_value; }
};

// A row the variant does not use (a gap before a later row).
inline constexpr Row no_row{};
// A row of the family's mask that the variant hides (label, box and icon).
inline constexpr Row hidden_row{RowKind::hidden};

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

using Rows = std::array<Row, row_count>;  // rows 1 to 7 at index 0 to 6

// The values a variant read, looked up by the quantity a row shows. A fixed-constant row
// holds its constant.
class Values {
 public:
  constexpr explicit Values(const Rows& rows) : rows_(&rows) {}

  // The value of the variant's row that shows the quantity; not-a-number, and counted as
  // missing, when the variant shows no such row.
  double operator[](const Row& quantity) const;
  // The value of row k (1 to 7).
  double row(int k) const { return values_[static_cast<std::size_t>(k - 1)]; }
  void set_row(int k, double value) { values_[static_cast<std::size_t>(k - 1)] = value; }
  // How many reads asked for a quantity the variant does not show.
  int missing_reads() const { return missing_; }

 private:
  const Rows* rows_;
  std::array<double, row_count> values_{};
  mutable int missing_ = 0;
};

using Formula = double (*)(const Values& v);
using Check = bool (*)(const Values& v);

// Departures of a variant from the common run; every member is optional. A hook sees the
// mask, the formula's state and the values read (Run), not the whole workbench.
struct VariantHooks {
  // Right after the picture step.
  void (*after_picture)(Run& run) = nullptr;
  // Before the formula, after the validity check: false skips the formula and the output
  // (the hook has done what the variant does instead).
  bool (*before_formula)(Run& run) = nullptr;
};

// A variant: the formula solved for one quantity, or only its rearranged equation.
struct Variant {
  std::string_view id;  // formula id, the key of its picture
  Row result{};
  Rows rows{};
  Formula formula = nullptr;  // null: the variant only shows its equation
  // A validity condition on the values read; when it fails the result box is emptied and
  // nothing is computed. With a message, an information box tells the user.
  Check check = nullptr;
  std::string_view check_caption{};
  std::string_view check_message{};
  const VariantHooks* hooks = nullptr;

  constexpr bool equation_only() const { return formula == nullptr; }
  // The highest row (1 to 7) with a box: an input, a constant or a row the variant hides.
  constexpr int last_box_row() const {
    int last = 0;
    for (int k = 1; k <= row_count; ++k) {
      const RowKind kind = rows[static_cast<std::size_t>(k - 1)].kind;
      if (kind == RowKind::input || kind == RowKind::fixed_value || kind == RowKind::hidden) last = k;
    }
    return last;
  }
};

// What an option button leads to: a variant (of this family or borrowed from another) or the
// family's general picture.
struct Option {
  std::string_view caption{};
  std::string_view font{};  // "" keeps the button's font; "8.Symbol.CharSet=2" for a Greek caption
  const Variant* variant = nullptr;
  std::string_view picture{};  // the picture option's id, as "m_39_bild"

  constexpr bool used() const { return variant != nullptr || !picture.empty(); }
};

struct Family;

// Departures of a family's entry from the common run.
struct FamilyHooks {
  // The whole entry, for families with a procedure of their own (number-base conversions).
  void (*entry)(Workbench& w, const Family& f) = nullptr;
  // Between the mask reset and the option buttons (a first run of its own).
  void (*before_options)(Run& run) = nullptr;
  // The variant run while no option is sought (sought quantity 0).
  const Variant* unsought = nullptr;
};

struct Family {
  std::string_view name{};  // the formula-id stem, as "m_1"
  int group = 0;            // subject group 1 to 5
  std::array<std::string_view, 2> titles{};  // list titles; most families have one
  std::array<Option, option_count> options{};
  int input_mode = 0;  // key filter the table row sets before the entry; 0 leaves it
  const FamilyHooks* hooks = nullptr;
  // Rows 1 to N that the mask reset shows, where a family shows other rows than its
  // variants use; 0 takes the highest row with a box of any computing variant.
  int shown_rows = 0;

  // K, the option buttons shown: up to the last option used.
  constexpr int option_buttons() const {
    int k = 0;
    for (int i = 1; i <= wb::option_count; ++i)
      if (options[static_cast<std::size_t>(i - 1)].used()) k = i;
    return k;
  }
  // Whether the family runs with the sought quantity: an option it shows, the equation
  // while none is sought where it has one, any for a family with an entry of its own.
  constexpr bool runs_option(int sought) const {
    if (hooks != nullptr && hooks->entry != nullptr) return true;
    if (sought == 0) return hooks != nullptr && hooks->unsought != nullptr;
    return sought >= 1 && sought <= wb::option_count && options[static_cast<std::size_t>(sought - 1)].used();
  }
  // N, the rows the mask reset shows.
  constexpr int mask_rows() const {
    if (shown_rows != 0) return shown_rows;
    int n = 0;
    auto take = [&n](const Variant* v) {
      if (v != nullptr && !v->equation_only() && v->last_box_row() > n) n = v->last_box_row();
    };
    for (const Option& o : options) take(o.variant);
    if (hooks != nullptr) take(hooks->unsought);
    return n;
  }
};

// Enrols a family in the program's formula table; QUINTOR_FAMILY does it.
struct Enrolment {
  explicit Enrolment(const Family& f);
};

// Every family enrolled with QUINTOR_FAMILY, in no particular order.
std::span<const Family* const> enrolled_families();

}  // namespace wb

// Defines a family and enrols it in the formula table.
#define QUINTOR_FAMILY(name)                                                  \
  extern const ::wb::Family name;                                             \
  [[maybe_unused]] static const ::wb::Enrolment enrolment_of_##name{name}; \
  constinit const ::wb::Family name
