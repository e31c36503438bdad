#pragma once
// What the workbench needs of the window around it: the settings, the formula history, the
// picture sound with the effect's pauses, and information boxes. The main window passes these
// on to its files and services; tests record them.

#include <string>
#include <string_view>

namespace wb {

class Host {
 public:
  virtual ~Host() = default;
  // The decimal places of typed parameters and of the result ("parameter=", "ergebnis=").
  virtual void read_decimal_settings(int& parameter_decimals, int& result_decimals) = 0;
  // "effekt=": 1 plays the picture sound.
  virtual int read_sound_setting() = 0;
  // Appends a history entry for a formula just chosen in a subject list.
  virtual void history_append(int subject_group, const std::string& title, int option) = 0;
  // Stores the option and the texts of the visible boxes in the current history entry.
  virtual void history_save_inputs() = 0;

  // The picture sound: opened on every picture change, played only when the setting asks.
  virtual bool open_picture_sound() = 0;
  virtual void play_picture_sound() = 0;
  virtual void stop_picture_sound() = 0;
  // A pause between two frames of the picture effect.
  virtual void pause(int milliseconds) = 0;
  // An information box of a formula, answered before the run goes on.
  virtual void show_information(std::string_view caption, std::string_view text) = 0;
};

}  // namespace wb
