/*
 * Carries out the workbench's mask operations and user handlers on top of the Host and the formula
 * table. select_formula, select_sought_quantity and recompute_formula set the FormulaState flags
 * and then reach switch_subject, which looks up the family and hands it to run_family.
 * picture_pending, options_pending and labels_pending make load_formula_picture,
 * prepare_option_buttons and the symbol labels act once per change, lowering themselves
 * afterwards. check_rows and write_result close a run: typed decimals are cut and icons set, then
 * the result is formatted with the result decimals read from the host.
 */
#include "workbench/workbench.h"

#include "workbench/formula_table.h"
#include "workbench/key_filters.h"
#include "workbench/number_text.h"
#include "workbench/runner.h"

namespace wb {

namespace {
constexpr int picture_width = 408;
constexpr int picture_height = 135;
constexpr int default_input_limit = 16;
// Frame numbers rise from 100 to 107 and fall back, 15 frames, each followed by a 10 ms pause:
// about 150 ms of pauses per picture.
constexpr int effect_frames[] = {100, 101, 102, 103, 104, 105, 106, 107, 106, 105, 104, 103, 102, 101, 100};
constexpr int effect_pause_ms = 10;
}  // namespace

Workbench::Workbench(const Mask& mask, Host& host, const FormulaTable& table)
    : mask_(mask), host_(host), table_(table) {}

// ---------------------------------------------------------------------------------------
// Mask operations

void Workbench::set_input_limit(int characters) {
  for (int k = 1; k <= row_count; ++k) mask_.box(k).set_limit(characters);
}

void Workbench::hide_option_buttons() {
  mask_.label_formel_umstellen->hide();
  for (int k = 1; k <= option_count; ++k) mask_.option(k).hide();
}

void Workbench::prepare_option_buttons(int count) {
  // Only the first run after select_formula sets up the buttons: boxes, result and icons are
  // emptied, fonts reset, then buttons 1 to count are shown. A count outside 1 to option_count
  // shows none but still lowers the flag.
  if (!options_pending) return;
  for (int k = 1; k <= row_count; ++k) mask_.box(k).set_text({});
  mask_.textb_ergebnis->set_text({});
  for (int k = 1; k <= row_count; ++k) mask_.icon(k).set_icon(icon_cross);
  hide_option_buttons();
  show_formula_header();
  for (int k = 1; k <= option_count; ++k) mask_.option(k).set_font("<Inherited>");
  mask_.label_formel_umstellen->show();
  if (count >= 1 && count <= option_count)
    for (int k = 1; k <= count; ++k) mask_.option(k).show();
  options_pending = false;
}

void Workbench::set_symbol_label(int row, std::string_view symbol, std::string_view text) {
  std::string shown;
  // The symbol label is moved onto the label's own position, and the label text starts two spaces
  // in when there is a symbol.
  if (!symbol.empty()) shown = "  ";
  shown += text;
  if (row >= 1 && row <= result_row) {
    MaskLabel& label = mask_.row_label(row);
    MaskLabel& sym = mask_.row_symbol(row);
    label.set_text(shown);
    sym.show();
    sym.set_text(symbol);
    sym.move_to(label.position());
    sym.repaint();
  }
  labels_pending = false;
}

void Workbench::hide_symbol_labels() {
  // Raising labels_pending makes the next set_labels place the symbol rows again.
  for (int k = 1; k <= row_count; ++k) mask_.symbol(k).hide();
  mask_.label_symbol_ergebnis->hide();
  labels_pending = true;
}

void Workbench::show_formula_header() {
  mask_.label_formelname->show();
  mask_.label_formel_->show();
  mask_.label_parametereingabe->show();
  mask_.label_ergebnis_1->show();
  mask_.cb_zurueck->show();
  mask_.cb_vor->show();
  show_formula_name();
}

void Workbench::hide_formula_header() {
  hide_formula_headings();
  mask_.cb_zurueck->hide();
  mask_.cb_vor->hide();
}

void Workbench::hide_formula_headings() {
  mask_.label_formelname->hide();
  mask_.label_formel_->hide();
  mask_.label_parametereingabe->hide();
  mask_.label_ergebnis_1->hide();
}

void Workbench::show_formula_name() { mask_.label_formelname->set_text(formula_title); }

void Workbench::show_fixed_text(int row, std::string_view text) {
  mask_.box(row).set_text(text);
  mask_.box(row).set_read_only(true);
}

void Workbench::initialise_mask() {
  hide_symbol_labels();
  hide_formula_header();
  hide_option_buttons();
}

void Workbench::show_empty_mask() {
  hide_all_rows(*this);
  hide_option_buttons();
  mask_.pictb_1->hide();
  picture_id.clear();
  mask_.label_formelname->set_text({});
  hide_formula_headings();
}

// ---------------------------------------------------------------------------------------
// Picture

void Workbench::load_formula_picture(std::string_view id) {
  // Skipped unless picture_pending, so a rerun after a keystroke neither replays the effect nor
  // clears the typed boxes.
  if (!picture_pending) return;
  for (int k = 1; k <= row_count; ++k) mask_.box(k).set_text({});
  mask_.textb_ergebnis->set_text({});
  for (int k = 1; k <= row_count; ++k) mask_.icon(k).set_icon(icon_cross);
  mask_.pictb_1->hide();
  play_picture_effect();
  mask_.pictb_1->show();
  mask_.pictb_1->set_size(picture_width, picture_height);
  picture_id = std::string(id);
  mask_.pictb_1->show_formula(picture_id);
  picture_pending = false;
}

void Workbench::play_picture_effect() {
  mask_.pictb_1->show();
  mask_.pictb_1->set_size(picture_width, picture_height);
  // The sound plays only when it opened and the setting is non-zero; the stop depends on the
  // setting alone.
  const bool opened = host_.open_picture_sound();
  sound_effect = host_.read_sound_setting();
  if (sound_effect != 0 && opened) host_.play_picture_sound();
  for (int frame : effect_frames) {
    mask_.pictb_1->show_frame(frame);
    mask_.pictb_1->repaint();
    host_.pause(effect_pause_ms);
  }
  if (sound_effect != 0) host_.stop_picture_sound();
}

// ---------------------------------------------------------------------------------------
// Numbers

void Workbench::read_decimal_settings() { host_.read_decimal_settings(parameter_decimals, result_decimals); }

double Workbench::read_box(int row) const { return read_number(mask_.box(row).text()); }

bool Workbench::check_rows() {
  bool all = true;
  for (int k = 1; k <= row_count; ++k) {
    MaskBox& box = mask_.box(k);
    // Hidden rows neither count nor get an icon; an empty shown row gets a cross and makes the
    // result false, but the loop still checks the remaining rows.
    if (!box.shown()) continue;
    if (box.text().empty()) {
      mask_.icon(k).set_icon(icon_cross);
      all = false;
      continue;
    }
    // Read-only boxes hold constants and keep their text; typed text is cut, not rounded, to
    // parameter_decimals, so "3,14159" with 2 becomes "3,14".
    if (!box.read_only()) {
      std::string text = box.text();
      truncate_decimals(text, parameter_decimals);
      box.set_text(text);
    }
    mask_.icon(k).set_icon(icon_tick);
  }
  return all;
}

void Workbench::write_result() { mask_.textb_ergebnis->set_text(result_text(result_value, result_decimals)); }

void Workbench::show_information(std::string_view caption, std::string_view text) {
  host_.show_information(caption, text);
}

// ---------------------------------------------------------------------------------------
// Handlers

void Workbench::select_formula(int group, const std::string& title) {
  // A double-click or space with no title selected chooses nothing.
  if (title.empty()) return;
  // Other subjects reset the key filter to decimals; informatik keeps the current mode unless its
  // family sets one in switch_subject.
  if (group != informatik) input_mode = mode_decimal;
  // Option 1 becomes sought and all three flags rise, so the coming run resets the mask, sets up
  // the buttons and loads the picture.
  sought_quantity = 1;
  subject_group = group;
  inputs_pending = true;
  options_pending = true;
  picture_pending = true;
  mask_.option(1).set_checked(true);
  for (int k = 2; k <= option_count; ++k) mask_.option(k).set_checked(false);
  formula_title = title;
  host_.history_append(group, title, 1);
  switch_subject(group, title);
  mask_.box(1).set_focus();
}

void Workbench::recompute_formula(int box) {
  read_decimal_settings();
  // Only with every shown row filled is the formula rerun and the inputs saved; otherwise the
  // previous result is cleared.
  if (check_rows()) {
    switch_gruppe();
    host_.history_save_inputs();
  } else {
    mask_.textb_ergebnis->set_text({});
  }
  // Focus returns to the edited box with the caret at its end, since check_rows may have rewritten
  // its text.
  if (box >= 1 && box <= row_count) {
    mask_.box(box).set_focus();
    mask_.box(box).caret_to_end();
  }
}

void Workbench::select_sought_quantity(int option) {
  // A different option raises the picture, input and symbol flags so the mask resets; clicking the
  // checked option again only reruns the formula.
  if (sought_quantity != option) {
    picture_pending = true;
    inputs_pending = true;
    hide_symbol_labels();
  }
  sought_quantity = option;
  switch_gruppe();
  host_.history_save_inputs();
  mask_.box(1).set_focus();
}

bool Workbench::filter_parameter_key(int box, unsigned char character, int key_state) const {
  // A box number outside 1 to row_count keeps every character.
  if (box < 1 || box > row_count) return false;
  return filter_for_mode(input_mode, character, key_state, mask_.box(box).text());
}

void Workbench::switch_gruppe() {
  // Before any choice subject_group is 0 and nothing runs.
  if (is_subject(subject_group)) switch_subject(subject_group, formula_title);
}

bool Workbench::shows_formula(int group, std::string_view title, int sought) const {
  if (!is_subject(group)) return false;
  const Family* f = table_.find(group, title);
  return f != nullptr && f->runs_option(sought);
}

void Workbench::switch_subject(int group, const std::string& title) {
  // The limit returns to 16 characters before the lookup, even when no family answers; a family
  // input_mode of 0 keeps the current mode.
  set_input_limit(default_input_limit);
  const Family* f = table_.find(group, title);
  if (f == nullptr) return;
  if (f->input_mode != 0) input_mode = f->input_mode;
  run_family(*this, *f);
}

}  // namespace wb
