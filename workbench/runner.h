#pragma once
// The one family runner: every run of every formula family (a list choice, an option click,
// a history step, a keystroke that leaves no visible box empty) goes through run_family.

#include <string_view>

#include "workbench/family.h"

namespace wb {

class Workbench;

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
