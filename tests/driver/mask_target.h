#pragma once
// A driver target over a bare formula mask with every family of the program; the subject
// lists are the catalogue's list titles.

#include <memory>

#include "tests/driver/driver_target.h"
#include "tests/support/mask_window.h"

namespace driver {

class MaskTarget : public Target {
 public:
  MaskTarget();
  wb::Workbench& workbench() override { return window_.workbench(); }
  bool choose(int group, const std::string& title) override;
  bool back() override { return false; }
  bool forward() override { return false; }
  void settings(int parameter_decimals, int result_decimals) override;

  testing_support::MaskWindow& window() { return window_; }

 private:
  testing_support::MaskWindow window_;
};

}  // namespace driver
