#pragma once
// The driver's target: the real main window, built offscreen in the current directory.

#include <memory>
#include <vector>

#include "app/main_window.h"
#include "tests/driver/driver_target.h"

namespace driver {

class MainWindowTarget : public Target {
 public:
  MainWindowTarget();
  ~MainWindowTarget() override;

  wb::Workbench& workbench() override { return form_->workbench(); }
  bool choose(int group, const std::string& title) override;
  bool back() override;
  bool forward() override;
  void settings(int parameter_decimals, int result_decimals) override;

  app::Form1_Quintor& form() { return *form_; }
  // Exit statuses the window asked for ("Beenden", closing).
  const std::vector<int>& quits() const { return quits_; }

 private:
  bool click(platform::CommandButton& button);

  std::unique_ptr<app::Form1_Quintor> form_;
  std::vector<int> quits_;
};

}  // namespace driver
