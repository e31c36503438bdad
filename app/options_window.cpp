/*
 * Builds the options window's controls at each opening, fills them from the settings file and
 * writes them back on OK. SecondaryWindow::create_from_template first calls release_controls,
 * which destroys the last opening's controls. It then calls build, which creates and wires the
 * controls, sets their texts, lets load_option_settings fill them and colours the window from the
 * stored design. Every edit of a decimal box runs check_decimal_inputs, which trims values above
 * 10 and enables OK only while both boxes hold text. The two design check boxes act as a pair, and
 * accept_options saves all four keys in one update before closing.
 */
#include "app/options_window.h"

#include "app/dialog_units.h"
#include "app/label_fit.h"
#include "app/settings.h"
#include "catalogue/catalogue.h"
#include "encoding/utf8.h"
#include "platform/services.h"
#include "store/ini_store.h"
#include "workbench/number_text.h"

namespace app {

namespace {

// The highest number of decimal places a box keeps; with the two-character limit set in build,
// "12" becomes "1" while "10" stays.
constexpr int largest_decimals = 10;

// Digits, and the keys that edit rather than type.
bool drops_character(const platform::CharEvent& c) {
  if (c.character >= '0' && c.character <= '9') return false;
  switch (c.character) {
    case 8:   // backspace
    case 1:   // select all
    case 3:   // copy
    case 24:  // cut
    case 26:  // undo
    case 9:   // tab
      return false;
    // Any other character gets true, letters, signs, spaces and Enter (13) among them.
    default: return true;
  }
}

}  // namespace

// The controls exist only between build and the next release_controls; options_design stays
// design_unset until the first build.
Form2_QVoptionen::Form2_QVoptionen() = default;
Form2_QVoptionen::~Form2_QVoptionen() = default;

// Resetting the pointers destroys the controls of the last opening; afterwards
// check_decimal_inputs finds null pointers and does nothing.
void Form2_QVoptionen::release_controls() {
  textb_nachkomma_parameter.reset();
  textb_nachkomma_ergebnis.reset();
  checkbox_sound.reset();
  checkbox_color_color.reset();
  checkbox_color_standard.reset();
  cb_ok.reset();
  cb_abbrechen.reset();
  label_einstellen_nachkomma.reset();
  label_nachkomma_parameter.reset();
  label_nachkomma_ergebnis.reset();
  label_einstellung_sound.reset();
  label_sound_effekt.reset();
  label_color_color.reset();
  label_color_standard.reset();
  label_color.reset();
}

void Form2_QVoptionen::build() {
  set_client_size(dlu(0, 0, 163, 153).width, dlu(0, 0, 163, 153).height);
  set_icon(100);
  set_font("8.Verdana.Bold");

  // Each decimal box takes at most two characters, right aligned, and checks both boxes after
  // every change of its text.
  auto make_box = [this](std::unique_ptr<platform::TextBox>& box, const char* name, platform::Rect r) {
    box = std::make_unique<platform::TextBox>(*this);
    box->set_name(name);
    box->set_geometry(r);
    box->set_right_aligned(true);
    box->set_limit(2);
    box->on_char = drops_character;
    box->on_change = [this] { check_decimal_inputs(); };
  };
  auto make_check = [this](std::unique_ptr<platform::CheckBox>& box, const char* name, platform::Rect r) {
    box = std::make_unique<platform::CheckBox>(*this);
    box->set_name(name);
    r.width = std::max(r.width, 18);  // room for the check mark
    box->set_geometry(r);
    box->set_checked(false);
  };
  auto make_button = [this](std::unique_ptr<platform::CommandButton>& b, const char* name, platform::Rect r) {
    b = std::make_unique<platform::CommandButton>(*this);
    b->set_name(name);
    b->set_geometry(r);
    b->set_font("8.Arial");
  };
  auto make_label = [this](std::unique_ptr<platform::Label>& l, const char* name, platform::Rect r, const char* font) {
    l = std::make_unique<platform::Label>(*this);
    l->set_name(name);
    l->set_geometry(r);
    l->set_font(font);
  };

  // The boxes are made before cb_ok, so any change handler running before cb_ok exists returns at
  // its guard.
  make_box(textb_nachkomma_parameter, "textb_nachkomma_parameter", dlu(126, 18, 32, 12));
  make_box(textb_nachkomma_ergebnis, "textb_nachkomma_ergebnis", dlu(126, 35, 32, 12));
  make_check(checkbox_sound, "checkbox_sound", dlu(150, 62, 8, 12));
  make_check(checkbox_color_color, "checkbox_color_color", dlu(150, 97, 8, 13));
  make_check(checkbox_color_standard, "checkbox_color_standard", dlu(150, 115, 8, 13));
  make_button(cb_ok, "cb_ok", dlu(4, 136, 70, 13));
  make_button(cb_abbrechen, "cb_abbrechen", dlu(89, 136, 70, 13));
  make_label(label_einstellen_nachkomma, "label_einstellen_nachkomma", dlu(6, 5, 103, 10), "8.MS Sans Serif.Bold");
  make_label(label_nachkomma_parameter, "label_nachkomma_parameter", dlu(17, 20, 97, 10), "8.Arial");
  make_label(label_nachkomma_ergebnis, "label_nachkomma_ergebnis", dlu(17, 35, 97, 10), "8.Arial");
  make_label(label_einstellung_sound, "label_einstellung_sound", dlu(6, 52, 97, 10), "8.MS Sans Serif.Bold");
  make_label(label_sound_effekt, "label_sound_effekt", dlu(17, 67, 92, 10), "8.Arial");
  make_label(label_color_color, "label_color_color", dlu(17, 102, 92, 10), "8.Arial");
  make_label(label_color_standard, "label_color_standard", dlu(17, 117, 92, 10), "8.Arial");
  make_label(label_color, "label_color", dlu(6, 87, 80, 10), "8.MS Sans Serif.Bold");

  // Each colour click checks the clicked box and clears the other, so one of the two stays
  // checked, even when a checked box is clicked again.
  checkbox_color_color->on_click = [this] { choose_design_color(); };
  checkbox_color_standard->on_click = [this] { choose_design_standard(); };
  cb_ok->on_click = [this] { accept_options(); };
  cb_abbrechen->on_click = [this] { cancel_options(); };
  // Abbrechen is also the window's cancel button; its click closes the window without writing
  // anything.
  set_cancel_button(*cb_abbrechen);

  set_caption(txt("Quintor Optionen"));
  label_einstellen_nachkomma->set_text(txt("Setzen der Kommastellen"));
  label_nachkomma_parameter->set_text(txt("Kommastellen der Parameter"));
  label_nachkomma_ergebnis->set_text(txt("Kommastellen des Ergebnis"));
  label_einstellung_sound->set_text(txt("Sound"));
  label_sound_effekt->set_text(txt("Effekt"));
  label_color->set_text(txt("Design"));
  label_color_color->set_text(txt("Color"));
  label_color_standard->set_text(txt("Standard"));
  cb_ok->set_text(txt("OK"));
  cb_abbrechen->set_text(txt("Abbrechen"));
  // The labels are fitted only after their texts are set, so each label's size follows its text.
  for (platform::Label* l : {label_einstellen_nachkomma.get(), label_nachkomma_parameter.get(),
                             label_nachkomma_ergebnis.get(), label_einstellung_sound.get(), label_sound_effekt.get(),
                             label_color_color.get(), label_color_standard.get(), label_color.get()})
    fit_to_text(*l);

  // An empty "color=" value means design 1. A number other than 0 or 1, say 7, gets no background
  // from design_background, so the window keeps its colour.
  const std::string design = load_option_settings();
  options_design = design.empty() ? design_color : wb::read_int(design);
  if (const auto colour = design_background(options_design)) set_background(*colour);
  textb_nachkomma_parameter->set_focus();
}

// Loads the file once and reads all four values before filling any control.
std::string Form2_QVoptionen::load_option_settings() {
  const store::IniDocument d = store::IniDocument::load(settings_file());
  const std::string parameter = d.read(section_komma, key_parameter);
  const std::string ergebnis = d.read(section_komma, key_ergebnis);
  const std::string effekt = d.read(section_sound, key_effekt);
  const std::string color = d.read(section_color, key_color);
  // The boxes show what the main window computes with.
  textb_nachkomma_parameter->set_text(setting_text(parameter, "2"));
  textb_nachkomma_ergebnis->set_text(setting_text(ergebnis, "2"));
  // Sound is checked when the key is empty or reads as any number but 0.
  checkbox_sound->set_checked(effekt.empty() || wb::read_int(effekt) != 0);
  // Color is checked for an empty value or 1; every other number, 0 or 7 alike, checks Standard
  // instead.
  const bool color_design = color.empty() || wb::read_int(color) == design_color;
  checkbox_color_color->set_checked(color_design);
  checkbox_color_standard->set_checked(!color_design);
  // Runs after both boxes are filled, so OK's state matches the loaded texts; an empty stored
  // value shows "2" and keeps OK enabled.
  check_decimal_inputs();
  return color;
}

void Form2_QVoptionen::check_decimal_inputs() {
  // Returns while any of the three controls is missing, as before cb_ok is built or after
  // release_controls.
  if (!textb_nachkomma_parameter || !textb_nachkomma_ergebnis || !cb_ok) return;
  bool filled = true;
  for (platform::TextBox* box : {textb_nachkomma_parameter.get(), textb_nachkomma_ergebnis.get()}) {
    const std::string text = box->text();
    // An empty box only disables OK; it is not refilled.
    if (text.empty()) filled = false;
    // A value above largest_decimals keeps only its first character, with the caret after it:
    // typing "15" leaves "1".
    if (wb::read_int(text) > largest_decimals) {
      box->set_text(encoding::first_characters(text, 1));
      box->set_caret_position(1);
    }
  }
  cb_ok->set_enabled(filled);
}

void Form2_QVoptionen::choose_design_color() {
  checkbox_color_standard->set_checked(false);
  checkbox_color_color->set_checked(true);
}

void Form2_QVoptionen::choose_design_standard() {
  checkbox_color_color->set_checked(false);
  checkbox_color_standard->set_checked(true);
}

bool Form2_QVoptionen::save_option_settings() {
  // One write for all four keys, from a fresh read under the file's lock: the file holds
  // either all of them or its old content, and keeps what another instance wrote meanwhile.
  const std::string parameter = std::string(key_parameter) + textb_nachkomma_parameter->text();
  const std::string ergebnis = std::string(key_ergebnis) + textb_nachkomma_ergebnis->text();
  const std::string effekt = std::string(key_effekt) + (checkbox_sound->checked() ? "1" : "0");
  const std::string color = std::string(key_color) + (checkbox_color_color->checked() ? "1" : "0");
  // Each write gets a whole key line such as "parameter=3"; the design is stored as 1 for Color
  // and 0 for Standard, the values of design_color and design_standard, and the result is
  // ini_update's.
  return store::ini_update(settings_file(), [&](store::IniDocument& d) {
    d.write(section_komma, parameter);
    d.write(section_komma, ergebnis);
    d.write(section_sound, effekt);
    d.write(section_color, color);
    return true;
  });
}

void Form2_QVoptionen::accept_options() {
  // After a failed save the window stays open with the user's entries, so OK can be tried again.
  if (!save_option_settings()) {
    platform::services().messages->information(this, txt("Fehler"),
                                                "Die Einstellungen konnten nicht gespeichert werden.");
    return;
  }
  request_close();
}

// Nothing is written; the next opening rebuilds the controls from the file, so unsaved edits are
// lost.
void Form2_QVoptionen::cancel_options() { request_close(); }

}  // namespace app
