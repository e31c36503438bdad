#include "tests/driver/main_window_target.h"

#include <QWidget>

#include "app/ini_store.h"
#include "app/subjects.h"
#include "app/settings.h"
#include "platform/list_box.h"
#include "tests/support/clicks.h"

namespace driver {

MainWindowTarget::MainWindowTarget() : form_(std::make_unique<app::Form1_Quintor>()) {
  form_->quit = [this](int status) { quits_.push_back(status); };
  form_->create();
}

MainWindowTarget::~MainWindowTarget() = default;

bool MainWindowTarget::choose(int group, const std::string& title) {
  if (group < 1 || group > app::subject_count) return false;
  const int subject = group - 1;
  platform::ListBox& list = form_->subject_list(subject);
  for (int i = 0; i < list.count(); ++i) {
    if (list.item(i) != title) continue;
    // A double-click first presses the button on the item, then double-clicks it.
    if (list.on_left_button_down) list.on_left_button_down();
    list.select(i);
    if (list.on_double_click) list.on_double_click();
    return true;
  }
  return false;
}

bool MainWindowTarget::click(platform::CommandButton& button) {
  if (!button.shown() || !button.enabled()) return false;
  QWidget* w = button.widget();
  testing_support::click_at(w, w->width() / 2, w->height() / 2);
  return true;
}

bool MainWindowTarget::back() { return click(*form_->cb_zurueck); }
bool MainWindowTarget::forward() { return click(*form_->cb_vor); }

void MainWindowTarget::settings(int parameter_decimals, int result_decimals) {
  // All four keys in one write, as the options window stores them: its sound box is checked
  // for any value but 0, its "Color" box only for 1 (or none), and it writes 1 or 0.
  const int sound = app::read_sound_setting() != 0 ? 1 : 0;
  const int design = app::read_colour_setting() == app::design_color ? 1 : 0;
  app::IniDocument d = app::IniDocument::load(app::settings_file());
  d.write(app::section_komma, std::string(app::key_parameter) + std::to_string(parameter_decimals));
  d.write(app::section_komma, std::string(app::key_ergebnis) + std::to_string(result_decimals));
  d.write(app::section_sound, std::string(app::key_effekt) + std::to_string(sound));
  d.write(app::section_color, std::string(app::key_color) + std::to_string(design));
  d.save();
}

}  // namespace driver
