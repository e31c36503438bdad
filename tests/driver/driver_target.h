#pragma once
// What the driver needs of the program it drives: the mask to read, and the user's actions.

#include <string>

#include "workbench/workbench.h"

namespace driver {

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
};

}  // namespace driver
