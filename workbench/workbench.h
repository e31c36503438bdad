#pragma once
// The formula workbench: the state of the current formula, the mask operations that the
// families use, and the handlers of the subject lists, the parameter boxes and the option
// buttons. The main window owns the controls, wires their events to these handlers and is
// the workbench's host.

#include <string>
#include <string_view>

#include "workbench/host.h"
#include "workbench/mask.h"
#include "workbench/subjects.h"

namespace wb {

class FormulaTable;

// The state of the formula on show, shared with the history of the main window.
struct FormulaState {
  int sought_quantity = 0;  // checked option 1 to 6; 0 none
  std::string formula_title;
  int subject_group = 0;  // 1 to 5
  int input_mode = 0;     // 1 to 5
  double result_value = 0.0;
  int parameter_decimals = 2;
  int result_decimals = 2;
  int sound_effect = 1;
  bool picture_pending = false;
  bool labels_pending = true;
  bool inputs_pending = false;
  bool options_pending = false;
  bool history_at_end = true;  // kept by the history; one family reads it
  std::string picture_id;      // formula id of the picture last loaded; "" before the first
};

class Workbench : public FormulaState {
 public:
  Workbench(const Mask& mask, Host& host, const FormulaTable& table);
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  const Mask& mask() const { return mask_; }
  Host& host() const { return host_; }
  const FormulaTable& table() const { return table_; }

  // --- mask operations ---
  void set_input_limit(int characters);
  void hide_option_buttons();
  void prepare_option_buttons(int option_count);
  // row 1 to 7, or 8 for the result row.
  void set_symbol_label(int row, std::string_view symbol, std::string_view text);
  void hide_symbol_labels();
  void show_formula_header();
  void hide_formula_header();
  // The formula's name and the mask's headings, not the history buttons.
  void hide_formula_headings();
  void show_formula_name();
  void show_fixed_text(int row, std::string_view text);
  // The empty mask of a window that has shown no formula yet.
  void initialise_mask();
  // The mask of no formula while the history is stepped through: no picture, no row, no
  // option, no headings; the history buttons stay as they are. The step has already emptied
  // the boxes and unchecked the options.
  void show_empty_mask();

  // --- picture ---
  void load_formula_picture(std::string_view id);
  void play_picture_effect();

  // --- numbers ---
  void read_decimal_settings();
  // The value a parameter box holds.
  double read_box(int row) const;
  // Checks rows 1 to 7 (cutting typed decimals, setting the status icons); true when every
  // shown row holds an input.
  bool check_rows();
  // Writes result_value into the result box.
  void write_result();
  // An information box of a formula.
  void show_information(std::string_view caption, std::string_view text);

  // --- handlers ---
  // A title chosen in the list of a subject (double-click or space bar).
  void select_formula(int group, const std::string& title);
  // The user changed parameter box k (1 to 7).
  void recompute_formula(int box);
  // The user clicked option button k (1 to 6).
  void select_sought_quantity(int option);
  // A character typed into parameter box k (a Windows-1252 byte with the key state):
  // true drops it.
  bool filter_parameter_key(int box, unsigned char character, int key_state) const;
  // Runs the current formula: the part of the formula table that subject_group names.
  void switch_gruppe();
  // Runs the formula of a title in the part of one subject.
  void switch_subject(int group, const std::string& title);
  // Whether a formula answers to the title in the subject with that sought quantity.
  bool shows_formula(int group, std::string_view title, int sought) const;

 private:
  Mask mask_;
  Host& host_;
  const FormulaTable& table_;
};

}  // namespace wb
