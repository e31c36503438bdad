#pragma once
// The four user settings of "qv.ini": decimal places of parameters and result, the picture
// sound and the colour design. The main window holds them in memory and reads the file again
// only when it has changed on disk.

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/colour.h"
#include "store/text_file.h"

namespace platform {
class Window;
class Label;
class RichTextBox;
}  // namespace platform

namespace app {

inline constexpr std::string_view section_komma = "[KOMMA]";
inline constexpr std::string_view key_parameter = "parameter=";
inline constexpr std::string_view key_ergebnis = "ergebnis=";
inline constexpr std::string_view section_sound = "[SOUND]";
inline constexpr std::string_view key_effekt = "effekt=";
inline constexpr std::string_view section_color = "[COLOR]";
inline constexpr std::string_view key_color = "color=";

inline constexpr int default_decimals = 2;
inline constexpr int default_sound_effect = 1;
inline constexpr int design_color = 1;
inline constexpr int design_standard = 0;

// The settings file in the current directory.
std::string settings_file();

// A setting as a whole number: a missing file, section or key and an empty value give the
// default; any other value its leading whole number (0 when it has none).
int read_setting(std::string_view section, std::string_view key, int fallback);

struct SettingsValues {
  int parameter_decimals = default_decimals;
  int result_decimals = default_decimals;
  int sound_effect = default_sound_effect;
  int colour_design = design_color;
};

// The text a box shows for a settings value (the default's text for an empty one): the value
// as it stands, unless it holds characters a box cannot show, whose loss would make the box
// show another number than the program reads; then the number it reads as.
std::string setting_text(std::string_view value, std::string_view fallback);

// All four settings from one read of the file.
SettingsValues read_settings(const std::string& file);

// Each reads the settings file anew.
void read_decimal_settings(int& parameter_decimals, int& result_decimals);
int read_sound_setting();
int read_colour_setting();

// The settings as the file holds them, read when first asked for and again only when the
// file on disk has changed: a computation looks at the file's size and times, and reads it
// only after a save, an edit or its removal.
class SettingsCache {
 public:
  explicit SettingsCache(std::string file);
  const SettingsValues& current();
  // How often the file was read, for tests of the paths that must not read it.
  int reads() const { return reads_; }
  // The clock that the file's times are held against: the system's real-time clock unless
  // a test or a benchmark sets its own, so that none of them waits for a change to age.
  using Clock = std::function<timespec()>;
  void set_clock(Clock clock) { clock_ = std::move(clock); }

 private:

  std::string file_;
  std::optional<store::FileStamp> stamp_;
  // A file changed just before it was read may change again within the same tick of the
  // file system's clock, which its times would not show: such a file is read once more.
  bool recent_ = false;
  Clock clock_;
  SettingsValues values_;
  int reads_ = 0;
};

// The light yellow of the design "Color".
platform::Colour colour_design_yellow();
// The background of a design: yellow for 1, the desktop's window colour for 0, none else.
std::optional<platform::Colour> design_background(int design);

// Colours the main window in the design: its background, the label over the search buffer
// and the search buffer (text as background). Any design but 0 and 1 changes nothing.
void apply_colour_design(platform::Window& window, platform::Label& label_ueber_suchen_rtb,
                         platform::RichTextBox& search_buffer, int design);

}  // namespace app
