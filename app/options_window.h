#pragma once
// The options window: decimal places of parameters and result, the picture sound and the
// colour design, written to "qv.ini" with "OK".

#include <memory>
#include <string>

#include "app/secondary_window.h"
#include "platform/controls.h"

namespace app {

class Form2_QVoptionen : public SecondaryWindow {
 public:
  Form2_QVoptionen();
  ~Form2_QVoptionen() override;

  // Handlers, also reachable for tests as the user's actions reach them.
  void check_decimal_inputs();
  void choose_design_color();
  void choose_design_standard();
  void accept_options();
  void cancel_options();

  int options_design = design_unset;
  static constexpr int design_unset = -1;

  std::unique_ptr<platform::TextBox> textb_nachkomma_parameter;
  std::unique_ptr<platform::TextBox> textb_nachkomma_ergebnis;
  std::unique_ptr<platform::CheckBox> checkbox_sound;
  std::unique_ptr<platform::CheckBox> checkbox_color_color;
  std::unique_ptr<platform::CheckBox> checkbox_color_standard;
  std::unique_ptr<platform::CommandButton> cb_ok;
  std::unique_ptr<platform::CommandButton> cb_abbrechen;
  std::unique_ptr<platform::Label> label_einstellen_nachkomma;
  std::unique_ptr<platform::Label> label_nachkomma_parameter;
  std::unique_ptr<platform::Label> label_nachkomma_ergebnis;
  std::unique_ptr<platform::Label> label_einstellung_sound;
  std::unique_ptr<platform::Label> label_sound_effekt;
  std::unique_ptr<platform::Label> label_color_color;
  std::unique_ptr<platform::Label> label_color_standard;
  std::unique_ptr<platform::Label> label_color;

 protected:
  void build() override;
  void release_controls() override;

 private:
  // Shows the settings of the file; gives the text of its "color=" key.
  std::string load_option_settings();
  // False when the settings file could not be written; it then keeps its old content.
  bool save_option_settings();
};

}  // namespace app
