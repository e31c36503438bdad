#pragma once
// The one family runner: every run of every formula family (a list choice, an option click,
// a history step, a keystroke that leaves no visible box empty) goes through run_family.

#include <string_view>

#include "workbench/family.h"
#include "workbench/workbench.h"

namespace wb {

// What a hook of a family or a variant may use: the mask, the formula's state, the values
// the variant read, and the few workbench steps a departure needs.
class Run {
 public:
  Run(Workbench& w, const Values* values) : w_(w), values_(values) {}

  const Mask& mask() const { return w_.mask(); }
  FormulaState& state() const { return w_; }
  // The values read; only a hook that runs after the reading (before_formula) has them.
  const Values& values() const { return *values_; }
  void show_information(std::string_view caption, std::string_view text) const { w_.show_information(caption, text); }
  // The change handler of parameter box k, as after an edit of the user.
  void recompute(int box) const { w_.recompute_formula(box); }

 private:
  Workbench& w_;
  const Values* values_;
};

// The family entry: mask reset while inputs are pending, option buttons and captions, then
// the option that is sought.
void run_family(Workbench& w, const Family& f);

// Empties and hides the mask, then shows rows 1 to N; lowers inputs_pending.
void reset_mask(Workbench& w, int rows);

// One variant: picture, labels, note and constant rows, reading, check, formula, row check,
// output. An equation-only variant shows its picture and the note alone.
void run_variant(Workbench& w, const Variant& v);

// The picture option: the family's general picture without any row.
void run_picture_option(Workbench& w, std::string_view picture_id);

// Hides every row and the result row (equation-only variants and picture options).
void hide_all_rows(Workbench& w);

}  // namespace wb
