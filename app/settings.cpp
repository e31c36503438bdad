/*
 * Reads the four user settings from the settings file and maps the colour design to window
 * colours. Every value goes through setting, which gives the caller's default for an empty value
 * and the number read_int finds otherwise. read_settings gets all four from one load, while each
 * read_setting call loads the file anew. SettingsCache keeps the last values and reads again only
 * when the file's stamp changes or the last read came too soon after a change.
 */
#include "app/settings.h"

#include <algorithm>
#include <ctime>

#include "catalogue/catalogue.h"
#include "encoding/utf8.h"
#include "platform/controls.h"
#include "platform/rich_text_box.h"
#include "platform/window.h"
#include "store/ini_store.h"
#include "workbench/number_text.h"

namespace app {

std::string settings_file() { return std::string(txt("qv.ini")); }

namespace {

// The clock steps of the file times that a change may hide in, with room to spare.
constexpr long long recent_ns = 100'000'000;

int setting(const store::IniDocument& d, std::string_view section, std::string_view key, int fallback) {
  const std::string value = d.read(section, key);
  return value.empty() ? fallback : wb::read_int(value);
}

}  // namespace

int read_setting(std::string_view section, std::string_view key, int fallback) {
  return setting(store::IniDocument::load(settings_file()), section, key, fallback);
}

// A value that stripping leaves unchanged is shown as stored; one with control characters, say a
// digit, a tab and a digit, is shown as the number read_int takes from the original text.
std::string setting_text(std::string_view value, std::string_view fallback) {
  if (value.empty()) return std::string(fallback);
  std::string shown(value);
  encoding::strip_control_characters(shown);
  return shown == value ? shown : std::to_string(wb::read_int(value));
}

SettingsValues read_settings(const std::string& file) {
  const store::IniDocument d = store::IniDocument::load(file);
  SettingsValues v;
  v.parameter_decimals = setting(d, section_komma, key_parameter, default_decimals);
  v.result_decimals = setting(d, section_komma, key_ergebnis, default_decimals);
  v.sound_effect = setting(d, section_sound, key_effekt, default_sound_effect);
  v.colour_design = setting(d, section_color, key_color, design_color);
  return v;
}

void read_decimal_settings(int& parameter_decimals, int& result_decimals) {
  const SettingsValues v = read_settings(settings_file());
  parameter_decimals = v.parameter_decimals;
  result_decimals = v.result_decimals;
}

int read_sound_setting() { return read_setting(section_sound, key_effekt, default_sound_effect); }

int read_colour_setting() { return read_setting(section_color, key_color, design_color); }

SettingsCache::SettingsCache(std::string file) : file_(std::move(file)) {}

const SettingsValues& SettingsCache::current() {
  // The file a read would read: a link someone else planted is not followed.
  const store::FileStamp now = store::stamp_of(store::file_behind(file_));
  if (stamp_ && *stamp_ == now && !recent_) return values_;
  values_ = read_settings(file_);
  ++reads_;
  stamp_ = now;
  timespec clock{};
  if (clock_)
    clock = clock_();
  else
    ::clock_gettime(CLOCK_REALTIME, &clock);
  // A file changed 50 ms before this read gives 50,000,000 ns, below recent_ns, so the next call
  // reads again even with an equal stamp; a missing file is never recent.
  recent_ = now.exists && store::nanoseconds(clock) -
                              std::max(store::nanoseconds(now.modified), store::nanoseconds(now.changed)) <
                          recent_ns;
  return values_;
}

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
