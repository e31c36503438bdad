#pragma once
// What the driver needs of the program it drives: the mask to read, and the user's actions.
// The real main window is one target, a workbench over a memory mask the other.

#include <string>
#include <vector>

#include "workbench/workbench.h"

namespace driver {

struct Message {
  std::string kind;  // "information" or "error"
  std::string caption;
  std::string text;
};

class Target {
 public:
  virtual ~Target() = default;
  virtual wb::Workbench& workbench() = 0;
  // Double-clicks a title in the list of a subject (1 to 5); false when the list lacks it.
  virtual bool choose(int group, const std::string& title) = 0;
  // Clicks a history button; false when the button cannot be clicked.
  virtual bool back() = 0;
  virtual bool forward() = 0;
  // Stores the decimal places as the options window does.
  virtual void settings(int parameter_decimals, int result_decimals) = 0;
  // The user's edits; the driver has made sure the control is there to be used.
  virtual void type(int box, const std::string& text) = 0;
  virtual void clear(int box) = 0;
  virtual void click_option(int option) = 0;
  // Every message box shown so far, oldest first.
  virtual std::vector<Message> messages() const = 0;
};

}  // namespace driver
