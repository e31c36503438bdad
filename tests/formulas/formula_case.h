#pragma once
// Formula tests as tables: a list title, the option, the texts typed box by box, the decimal
// settings, and the texts the user then sees.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/driver/driver.h"
#include "tests/driver/memory_target.h"

namespace formula_tests {

struct Typed {
  int box;
  std::string text;
};

struct Shown {
  int row;
  std::string text;  // the box's text
};

struct FormulaCase {
  std::string title;
  int option = 1;
  std::vector<Typed> inputs;
  std::string result;                 // the result box's text afterwards
  int parameter_decimals = 2;
  int result_decimals = 2;
  std::vector<Shown> boxes{};         // further box texts to check (constants, cut inputs)
  std::string note{};                 // a note the case is known by
};

std::ostream& operator<<(std::ostream& os, const FormulaCase& c);

// The workbench over a memory mask with every enrolled family, driven as the program's main
// window is, fresh for each test.
class FormulaFixture : public ::testing::Test {
 protected:
  FormulaFixture() : driver_(target_) {}

  // Runs a command line; fails the test on an error answer.
  void run(const std::string& command);
  // Chooses the case's title, its option, the settings, and types its inputs.
  void enter(const FormulaCase& c);
  // enter, then checks the result and the listed boxes.
  void check(const FormulaCase& c);

  // A row's label as the user sees it: the Symbol letter, when shown, stands over the two
  // blanks in front of the label text.
  std::string seen(const wb::MaskLabel& symbol, const wb::MaskLabel& label);

  wb::Workbench& workbench() { return target_.workbench(); }
  const wb::Mask& mask() { return workbench().mask(); }
  memory_mask::RecordingHost& host() { return target_.bench().host; }

  driver::MemoryTarget target_;
  driver::Driver driver_;
};

// The subject whose list holds the title ("Mathematik", ...), "" when no list does.
std::string subject_of(const std::string& title);

}  // namespace formula_tests
