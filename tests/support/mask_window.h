#pragma once
// A bare window holding the formula mask and a Workbench over it, with a host that keeps the
// settings in memory and records the history calls: for tests of the workbench and of
// formula families without the whole main window.

#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/window.h"
#include "workbench/formula_table.h"
#include "workbench/workbench.h"

namespace testing_support {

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
  platform::GreyImage formula_picture(const std::string& id) override {
    pictures.push_back(id);
    if (id.empty()) return {};
    return {4, 2, std::vector<std::uint8_t>(8, 0x40)};
  }

  struct Entry {
    int group;
    std::string title;
    int option;
  };
  int parameter_decimals = 2;
  int result_decimals = 2;
  int sound = 1;
  std::vector<Entry> appended;
  std::vector<std::string> pictures;
  int saves = 0;
};

class MaskWindow {
 public:
  explicit MaskWindow(std::span<const wb::Family* const> families);
  ~MaskWindow();

  wb::Workbench& workbench() { return *workbench_; }
  const wb::Mask& mask() const { return mask_; }
  RecordingHost host;

  // Types a text into box k character by character, as the user would.
  void type(int box, const std::string& text);
  // Clicks option button k as the user would.
  void click_option(int option);

 private:
  platform::Window window_;
  std::vector<std::unique_ptr<platform::Control>> controls_;
  wb::Mask mask_;
  wb::FormulaTable table_;
  std::unique_ptr<wb::Workbench> workbench_;
};

}  // namespace testing_support
