#pragma once
// A formula mask in memory, with a host that records what the workbench asks of its window:
// the families run and are tested without a window, also under the sanitizers.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/formula_table.h"
#include "workbench/host.h"
#include "workbench/mask.h"
#include "workbench/workbench.h"

namespace memory_mask {

struct Control : virtual wb::MaskControl {
  void show() override { shown_ = true; }
  void hide() override { shown_ = false; }
  bool shown() const override { return shown_; }
  void set_enabled(bool enabled) override { enabled_ = enabled; }
  bool enabled() const override { return enabled_; }

  bool shown_ = true;
  bool enabled_ = true;
};

struct Label final : Control, wb::MaskLabel {
  explicit Label(bool symbol_font = false) : symbol_font(symbol_font) {}
  void set_text(std::string_view t) override { text_ = t; }
  const std::string& text() const override { return text_; }
  std::string shown_text() const override;
  wb::Position position() const override { return position_; }
  void move_to(wb::Position p) override { position_ = p; }
  void repaint() override {}

  bool symbol_font;
  std::string text_;
  wb::Position position_;
};

struct Box final : Control, wb::MaskBox {
  explicit Box(const Box** focus = nullptr) : focus(focus) {}
  void set_text(std::string_view t) override;
  const std::string& text() const override { return text_; }
  bool read_only() const override { return read_only_; }
  void set_read_only(bool r) override { read_only_ = r; }
  int limit() const override { return limit_; }
  void set_limit(int characters) override { limit_ = characters; }
  // One box of the mask has the focus.
  void set_focus() override {
    if (focus != nullptr) *focus = this;
  }
  void caret_to_end() override {}

  std::string text_;
  bool read_only_ = false;
  int limit_ = 0;
  const Box** focus;
};

struct Icon final : Control, wb::MaskIcon {
  void set_icon(int resource) override { icon_ = resource; }
  int icon() const override { return icon_; }
  int icon_ = 0;
};

struct Option final : Control, wb::MaskOption {
  void set_text(std::string_view t) override { text_ = t; }
  const std::string& text() const override { return text_; }
  std::string shown_text() const override;
  void set_font(std::string_view descriptor) override { font_ = descriptor; }
  const std::string& font() const override { return font_; }
  bool checked() const override { return checked_; }
  void set_checked(bool c) override { checked_ = c; }

  std::string text_;
  std::string font_ = "<Inherited>";
  bool checked_ = false;
};

struct Picture final : Control, wb::MaskPicture {
  void set_size(int w, int h) override {
    width = w;
    height = h;
  }
  void show_frame(int resource) override {
    frame = resource;
    formula.clear();
  }
  void show_formula(const std::string& id) override {
    formula = id;
    frame = 0;
  }
  void repaint() override {}

  int width = 0;
  int height = 0;
  int frame = 0;
  std::string formula;  // the formula id whose picture is shown; "" for none
};

// Every control of the mask, wired into a wb::Mask.
class MemoryMask {
 public:
  MemoryMask();
  MemoryMask(const MemoryMask&) = delete;
  MemoryMask& operator=(const MemoryMask&) = delete;

  const wb::Mask& mask() const { return mask_; }

  // The box that has the focus; none before the first formula.
  const Box* focused = nullptr;
  std::array<Label, wb::row_count> labels;
  std::array<Box, wb::row_count> boxes{Box(&focused), Box(&focused), Box(&focused), Box(&focused),
                                      Box(&focused), Box(&focused), Box(&focused)};
  std::array<Icon, wb::row_count> icons;
  std::array<Label, wb::row_count> symbols{Label(true), Label(true), Label(true), Label(true),
                                          Label(true), Label(true), Label(true)};
  Label result_label;
  Box result_box;
  Label result_symbol{true};
  Label options_heading;
  std::array<Option, wb::option_count> options;
  Picture picture;
  Label title, formula_heading, inputs_heading, result_heading;
  Control back, forward;

 private:
  wb::Mask mask_;
};

struct Message {
  std::string caption;
  std::string text;
};

// Settings in memory; the history, the sound, the pauses and the messages recorded.
class RecordingHost : public wb::Host {
 public:
  void read_decimal_settings(int& parameter, int& result) override {
    parameter = parameter_decimals;
    result = result_decimals;
  }
  int read_sound_setting() override { return sound; }
  void history_append(int group, const std::string& title, int option) override {
    appended.push_back({group, title, option});
  }
  void history_save_inputs() override { ++saves; }
  bool open_picture_sound() override {
    ++sound_opens;
    return sound_file;
  }
  void play_picture_sound() override { ++plays; }
  void stop_picture_sound() override { ++stops; }
  void pause(int milliseconds) override;
  void show_information(std::string_view caption, std::string_view text) override {
    messages.push_back({std::string(caption), std::string(text)});
  }

  struct Entry {
    int group;
    std::string title;
    int option;
  };
  int parameter_decimals = 2;
  int result_decimals = 2;
  int sound = 1;
  bool sound_file = true;
  std::vector<Entry> appended;
  int saves = 0;
  int sound_opens = 0;
  int plays = 0;
  int stops = 0;
  std::vector<int> pauses;  // milliseconds of each pause
  // What the picture box showed at each pause, when a mask is given.
  const MemoryMask* watched = nullptr;
  std::vector<int> frames;
  bool mask_empty_at_every_frame = true;
  std::vector<Message> messages;
};

// A workbench over a memory mask, with the user's actions.
class MemoryBench {
 public:
  explicit MemoryBench(std::span<const wb::Family* const> families);
  MemoryBench(const MemoryBench&) = delete;
  MemoryBench& operator=(const MemoryBench&) = delete;

  wb::Workbench& workbench() { return workbench_; }
  const wb::Mask& mask() const { return controls.mask(); }

  // A double-click on a title of a subject list.
  void choose(int group, const std::string& title) { workbench_.select_formula(group, title); }
  // Types a UTF-8 text into box k character by character, as the user would: each character
  // passes the key filter and the typing limit, and each one taken is a change of its own.
  void type(int box, std::string_view text);
  // The user empties box k.
  void clear(int box);
  // A click on option button k checks it (the buttons are one group), then runs its handler.
  void click_option(int option);

  MemoryMask controls;
  RecordingHost host;

 private:
  wb::FormulaTable table_;
  wb::Workbench workbench_;
};

}  // namespace memory_mask
