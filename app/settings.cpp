#include "app/settings.h"

#include "app/ini_store.h"
#include "catalogue/catalogue.h"
#include "platform/controls.h"
#include "platform/rich_text_box.h"
#include "platform/window.h"
#include "workbench/number_text.h"

namespace app {

std::string settings_file() { return std::string(txt("qv.ini")); }

int read_setting(std::string_view section, std::string_view key, int fallback) {
  const std::string value = ini_read(settings_file(), section, key);
  return value.empty() ? fallback : wb::read_int(value);
}

void read_decimal_settings(int& parameter_decimals, int& result_decimals) {
  parameter_decimals = read_setting(section_komma, key_parameter, default_decimals);
  result_decimals = read_setting(section_komma, key_ergebnis, default_decimals);
}

int read_sound_setting() { return read_setting(section_sound, key_effekt, default_sound_effect); }

int read_colour_setting() { return read_setting(section_color, key_color, design_color); }

platform::Colour colour_design_yellow() { return platform::Colour::rgb(255, 255, 204); }

std::optional<platform::Colour> design_background(int design) {
  if (design == design_color) return colour_design_yellow();
  if (design == design_standard) return platform::Colour::index(platform::system_active_border);
  return std::nullopt;
}

void apply_colour_design(platform::Window& window, platform::Label& label_ueber_suchen_rtb,
                         platform::RichTextBox& search_buffer, int design) {
  const auto colour = design_background(design);
  if (!colour) return;
  window.set_background(*colour);
  label_ueber_suchen_rtb.set_background(*colour);
  search_buffer.set_background(*colour);
  search_buffer.set_text_colour(*colour);
}

}  // namespace app
