#pragma once
// The driver's target without a window: the workbench over a memory mask, with every
// enrolled family. There is no history: back and forward cannot be clicked.

#include "tests/driver/driver_target.h"
#include "tests/mask/memory_mask.h"

namespace driver {

class MemoryTarget : public Target {
 public:
  MemoryTarget();

  wb::Workbench& workbench() override { return bench_.workbench(); }
  bool choose(int group, const std::string& title) override;
  bool back() override { return false; }
  bool forward() override { return false; }
  void settings(int parameter_decimals, int result_decimals) override;
  void type(int box, const std::string& text) override { bench_.type(box, text); }
  void clear(int box) override { bench_.clear(box); }
  void click_option(int option) override { bench_.click_option(option); }
  std::vector<Message> messages() const override;

  memory_mask::MemoryBench& bench() { return bench_; }

 private:
  memory_mask::MemoryBench bench_;
};

}  // namespace driver
