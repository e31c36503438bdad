/*
 * Drives a formula family onto the mask. run_family chooses the sought option and hands its
 * variant to run_variant, which loads the picture, hides unused rows, sets labels and constant
 * rows, reads the boxes into Values, checks them and writes the result. The Workbench's pending
 * flags gate the costly steps: the picture loads only while picture_pending is up, the mask resets
 * only while inputs_pending is up, and symbol labels are placed only while labels_pending is up,
 * so a rerun after a keystroke keeps the typed boxes. Hooks see the run through a Run object at
 * fixed points.
 */
#include "workbench/runner.h"

#include <string>

#include "catalogue/catalogue.h"
#include "workbench/constants.h"

namespace wb {

namespace {

std::string row_text(const Row& r) {
  std::string t;
  t.reserve(r.prefix.size() + r.label.size() + r.suffix.size());
  t += r.prefix;
  t += r.label;
  t += r.suffix;
  return t;
}

// Labels of plain rows and notes are set on every run; Symbol rows only while the symbol
// labels are pending, since placing the first one lowers the flag.
void set_labels(Workbench& w, const Variant& v) {
  // Rows with a symbol are left to the symbol pass below; only rows without one get their joined
  // text here.
  auto plain = [&](int row, const Row& r) {
    if (r.symbol.empty()) w.mask().row_label(row).set_text(row_text(r));
  };
  for (int k = 1; k <= row_count; ++k) {
    const Row& r = v.rows[k - 1];
    if (r.kind == RowKind::input || r.kind == RowKind::fixed_value) plain(k, r);
  }
  plain(result_row, v.result);

  // The flag is tested once: set_symbol_label lowers it on the first call, but the loop still
  // places every symbol row of this run, and later runs skip the pass until hide_symbol_labels
  // raises the flag again.
  if (w.labels_pending) {
    for (int k = 1; k <= row_count; ++k) {
      const Row& r = v.rows[k - 1];
      if (r.kind != RowKind::none && !r.symbol.empty()) w.set_symbol_label(k, r.symbol, row_text(r));
    }
    if (!v.result.symbol.empty()) w.set_symbol_label(result_row, v.result.symbol, row_text(v.result));
  }

  for (int k = 1; k <= row_count; ++k) {
    const Row& r = v.rows[k - 1];
    // A note row without a symbol gets its joined text; one with a symbol is only made visible and
    // its text is left as it stands.
    if (r.kind == RowKind::note && r.symbol.empty()) {
      w.mask().label(k).show();
      w.mask().label(k).set_text(row_text(r));
    } else if (r.kind == RowKind::note) {
      w.mask().label(k).show();
    }
  }
}

void show_constants(Workbench& w, const Variant& v) {
  for (int k = 1; k <= row_count; ++k) {
    const Row& r = v.rows[k - 1];
    // show_fixed_text also makes the box read-only, so check_rows leaves this text uncut.
    if (r.kind == RowKind::fixed_value && r.constant != nullptr) w.show_fixed_text(k, shown_text(*r.constant));
  }
}

// Rows of the family's mask that the variant hides.
void hide_rows(const Workbench& w, const Variant& v) {
  for (int k = 1; k <= row_count; ++k) {
    if (v.rows[k - 1].kind != RowKind::hidden) continue;
    w.mask().label(k).hide();
    w.mask().box(k).hide();
    w.mask().icon(k).hide();
  }
}

// Input rows take the parsed box text, with commas read as points; fixed rows take the constant's
// own value, not its shown text.
Values read_values(const Workbench& w, const Variant& v) {
  Values values(v.rows);
  for (int k = 1; k <= row_count; ++k) {
    const Row& r = v.rows[k - 1];
    if (r.kind == RowKind::input)
      values.set_row(k, w.read_box(k));
    else if (r.kind == RowKind::fixed_value && r.constant != nullptr)
      values.set_row(k, r.constant->value);
  }
  return values;
}

void run_equation_only(Workbench& w, const Variant& v) {
  // Everything is hidden first, so only the picture, row 1's fixed message and the note rows from
  // row 2 on remain; a note in row 1 is overwritten.
  hide_all_rows(w);
  w.show_formula_header();
  w.load_formula_picture(v.id);
  w.mask().label(1).show();
  w.mask().label(1).set_text(txt("Berechnung nur nach Umformung ! "));
  for (int k = 2; k <= row_count; ++k) {
    const Row& r = v.rows[k - 1];
    if (r.kind != RowKind::note) continue;
    w.mask().label(k).show();
    w.mask().label(k).set_text(row_text(r));
  }
}

}  // namespace

void hide_all_rows(Workbench& w) {
  const Mask& m = w.mask();
  // hide_symbol_labels also raises labels_pending. Boxes lose read-only before they hide, so a row
  // that held a constant takes input when a later variant shows it.
  w.hide_symbol_labels();
  for (int k = 1; k <= row_count; ++k) m.label(k).hide();
  m.label_ergebnis_2->hide();
  for (int k = 1; k <= row_count; ++k) m.box(k).set_read_only(false);
  for (int k = 1; k <= row_count; ++k) m.box(k).hide();
  m.textb_ergebnis->hide();
  for (int k = 1; k <= row_count; ++k) m.icon(k).hide();
}

void reset_mask(Workbench& w, int rows) {
  const Mask& m = w.mask();
  // Boxes, result and icons are emptied before everything hides; then the result row and rows 1 to
  // rows are shown, with rows beyond row_count ignored, so rows = 3 shows labels, boxes and icons
  // 1 to 3 only.
  for (int k = 1; k <= row_count; ++k) m.box(k).set_text({});
  m.textb_ergebnis->set_text({});
  for (int k = 1; k <= row_count; ++k) m.icon(k).set_icon(icon_cross);
  hide_all_rows(w);
  m.label_ergebnis_2->show();
  m.textb_ergebnis->show();
  for (int k = 1; k <= rows && k <= row_count; ++k) {
    m.label(k).show();
    m.box(k).show();
    m.icon(k).show();
  }
  w.inputs_pending = false;
}

void run_picture_option(Workbench& w, std::string_view picture_id) {
  w.load_formula_picture(picture_id);
  hide_all_rows(w);
}

void run_variant(Workbench& w, const Variant& v) {
  if (v.equation_only()) {
    run_equation_only(w, v);
    return;
  }
  w.load_formula_picture(v.id);
  hide_rows(w, v);
  // after_picture gets a Run without values, so it may change the mask but not read inputs.
  if (v.hooks && v.hooks->after_picture) {
    Run run(w, nullptr);
    v.hooks->after_picture(run);
  }
  set_labels(w, v);
  show_constants(w, v);
  // Values are read before check_rows cuts the typed decimals, so the formula sees the text as
  // typed.
  const Values values = read_values(w, v);

  if (v.check && !v.check(values)) {
    // A result of earlier inputs must not stay on screen as if it were current.
    w.mask().textb_ergebnis->set_text({});
    if (!v.check_message.empty())
      w.show_information(v.check_caption, v.check_message);
    return;
  }
  if (v.hooks && v.hooks->before_formula) {
    Run run(w, &values);
    // A false from before_formula ends the run with the result box untouched.
    if (!v.hooks->before_formula(run)) return;
  }

  // result_value is stored in any case; it reaches the result box only when every shown box holds
  // text.
  w.result_value = v.formula(values);
  w.read_decimal_settings();
  if (w.check_rows()) w.write_result();
}

void run_family(Workbench& w, const Family& f) {
  // An entry hook replaces the whole run, mask reset and option buttons included.
  if (f.hooks && f.hooks->entry) {
    f.hooks->entry(w, f);
    return;
  }
  if (w.inputs_pending) reset_mask(w, f.mask_rows());
  if (f.hooks && f.hooks->before_options) {
    Run run(w, nullptr);
    f.hooks->before_options(run);
  }
  const int options = f.option_buttons();
  w.prepare_option_buttons(options);

  const Mask& m = w.mask();
  for (int k = 1; k <= options; ++k) {
    const Option& o = f.options[k - 1];
    if (!o.font.empty()) m.option(k).set_font(o.font);
    m.option(k).set_text(o.caption);
  }

  // Sought 0 runs the unsought variant only when the family has one; otherwise, as for a number
  // beyond the buttons shown, nothing runs.
  const int sought = w.sought_quantity;
  if (sought == 0 && f.hooks && f.hooks->unsought) {
    run_variant(w, *f.hooks->unsought);
    return;
  }
  if (sought < 1 || sought > options) return;
  const Option& o = f.options[sought - 1];
  // An option with neither a variant nor a picture does nothing.
  if (o.variant)
    run_variant(w, *o.variant);
  else if (!o.picture.empty())
    run_picture_option(w, o.picture);
}

}  // namespace wb
