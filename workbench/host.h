#pragma once
// What the workbench needs of the main window around it: the settings, the formula history
// and the picture library.

#include <string>

#include "platform/controls.h"

namespace wb {

class Host {
 public:
  virtual ~Host() = default;
  // Reads "parameter=" and "ergebnis=" of the settings file anew.
  virtual void read_decimal_settings(int& parameter_decimals, int& result_decimals) = 0;
  // Reads "effekt=" of the settings file anew: 1 plays the picture sound.
  virtual int read_sound_setting() = 0;
  // Appends a history entry for a formula just chosen in a subject list.
  virtual void history_append(int subject_group, const std::string& title, int option) = 0;
  // Stores the option and the texts of the visible boxes in the current history entry.
  virtual void history_save_inputs() = 0;
  // The picture of a formula id from the picture library; empty when it has none.
  virtual platform::GreyImage formula_picture(const std::string& id) = 0;
  // The path of the picture sound, relative to the current directory.
  virtual std::string picture_sound_path() { return "./camera.wav"; }
};

}  // namespace wb
