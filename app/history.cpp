#include "app/history.h"

#include <algorithm>
#include <array>

#include "app/event_loop_timer.h"
#include "encoding/utf8.h"
#include "platform/controls.h"
#include "store/ini_store.h"
#include "workbench/number_text.h"
#include "workbench/workbench.h"

namespace app {

namespace {

constexpr std::string_view key_gruppe = "Gruppe=";
constexpr std::string_view key_name = "Name=";
constexpr std::string_view key_obutton = "OButton=";
constexpr std::array<std::string_view, wb::row_count> key_parameter = {
    "Parameter1=", "Parameter2=", "Parameter3=", "Parameter4=", "Parameter5=", "Parameter6=", "Parameter7="};

// A box never held more than a few dozen characters; a damaged file may hold anything.
constexpr int longest_restored_text = 100;

std::string line(std::string_view key, std::string_view value) { return std::string(key) + std::string(value); }
std::string line(std::string_view key, int value) { return std::string(key) + std::to_string(value); }

std::string cut(std::string_view text, int characters) { return std::string(encoding::first_characters(text, characters)); }

}  // namespace

History::History(wb::Workbench& bench, const wb::Mask& mask, std::string file)
    : bench_(bench), mask_(mask), file_(std::move(file), std::make_unique<EventLoopTimer>()) {}

int History::count() { return store::history_count(file_.read()); }

void History::append(int subject_group, const std::string& title, int option) {
  bench_.history_at_end = true;
  // The count, the trim at 20 and the new entry come from the file as it will be once the
  // background writer has written the entry.
  const store::HistoryFile::Appended appended = file_.append(subject_group, title, option);
  history_index_ = appended.count;
  mask_.cb_zurueck->set_enabled(history_index_ > 0);
  mask_.cb_vor->set_enabled(false);
  history_index_ = appended.index;
}

void History::save_inputs() {
  // Nothing was appended yet, or the entry shown is an older one.
  if (!bench_.history_at_end || history_index_ < 1) return;
  file_.write_key(line(key_obutton, bench_.sought_quantity));
  for (int k = 1; k <= wb::row_count; ++k)
    if (mask_.box(k).shown()) file_.write_key(line(key_parameter[static_cast<std::size_t>(k - 1)], mask_.box(k).text()));
}

void History::empty_mask() {
  for (int k = 1; k <= wb::row_count; ++k) mask_.box(k).set_text("");
  mask_.textb_ergebnis->set_text("");
  for (int k = 1; k <= wb::row_count; ++k) mask_.icon(k).set_icon(wb::icon_cross);
}

void History::back() {
  // The step reads the file once, as it will be with the inputs of the newest entry in it.
  const store::IniDocument d = file_.read();
  const int n = store::history_count(d);
  empty_mask();
  bench_.input_mode = wb::mode_decimal;
  // The entry just appended is the newest; when the file could not take it, the step still
  // reaches the newest entry that the file holds.
  if (bench_.history_at_end) history_index_ = std::min(history_index_, n + 1);
  bench_.history_at_end = false;
  --history_index_;
  if (history_index_ < store::history_length && n > history_index_ && n > 1) mask_.cb_vor->set_enabled(true);
  if (history_index_ <= 1) mask_.cb_zurueck->set_enabled(false);
  restore(d);
}

void History::forward() {
  const store::IniDocument d = file_.read();
  empty_mask();
  bench_.input_mode = wb::mode_decimal;
  bench_.history_at_end = false;
  ++history_index_;
  if (!(store::history_count(d) > history_index_)) mask_.cb_vor->set_enabled(false);
  if (history_index_ > 0) mask_.cb_zurueck->set_enabled(true);
  restore(d);
}

void History::clear_option_buttons() {
  for (int k = 1; k <= wb::option_count; ++k) mask_.option(k).set_checked(false);
}

void History::restore(const store::IniDocument& d) {
  const std::string section = store::history_section(history_index_);
  bench_.inputs_pending = true;
  bench_.options_pending = true;
  bench_.picture_pending = true;
  bench_.formula_title = cut(d.read(section, key_name), longest_restored_text);
  bench_.subject_group = wb::read_int(d.read(section, key_gruppe));
  bench_.sought_quantity = wb::read_int(d.read(section, key_obutton));
  clear_option_buttons();
  // An entry that no formula answers to (a title or subject the table lacks, an option the
  // formula lacks) shows nothing of the formula shown before; the flags stay raised for the
  // next step.
  if (!bench_.shows_formula(bench_.subject_group, bench_.formula_title, bench_.sought_quantity)) {
    bench_.show_empty_mask();
    return;
  }
  if (bench_.sought_quantity >= 1 && bench_.sought_quantity <= wb::option_count)
    mask_.option(bench_.sought_quantity).set_checked(true);
  bench_.switch_gruppe();
  for (int k = 1; k <= wb::row_count; ++k) {
    // A constant that the formula has just shown stays: the entry may lack its row.
    if (!mask_.box(k).read_only())
      mask_.box(k).set_text(cut(d.read(section, key_parameter[static_cast<std::size_t>(k - 1)]), longest_restored_text));
    bench_.recompute_formula(k);
  }
}

}  // namespace app
