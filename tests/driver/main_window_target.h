#pragma once
// The driver's target: the real main window, built offscreen in the current directory.

#include <memory>
#include <vector>

#include "app/main_window.h"
#include "tests/driver/driver_target.h"
#include "tests/support/fake_services.h"

class QWidget;

namespace driver {

class MainWindowTarget : public Target {
 public:
  // The message boxes are those the fake services record.
  explicit MainWindowTarget(const testing_support::FakeMessageBoxes& messages);
  ~MainWindowTarget() override;

  wb::Workbench& workbench() override { return form_->workbench(); }
  bool choose(int group, const std::string& title) override;
  bool back() override;
  bool forward() override;
  void settings(int parameter_decimals, int result_decimals) override;
  void type(int box, const std::string& text) override;
  void clear(int box) override;
  void click_option(int option) override;
  std::vector<Message> messages() const override;

  app::Form1_Quintor& form() { return *form_; }
  // Exit statuses the window asked for ("Beenden", closing).
  const std::vector<int>& quits() const { return quits_; }

 private:
  bool click(platform::CommandButton& button);
  platform::TextBox& box(int k) const;

  const testing_support::FakeMessageBoxes& messages_;
  std::unique_ptr<app::Form1_Quintor> form_;
  std::vector<int> quits_;
};

// Sends a text to a widget key by key, as typing would.
void type_into(QWidget* widget, const std::string& utf8_text);

}  // namespace driver
