#pragma once
// Formula tests as tables: a list title, the option, the texts typed box by box, the decimal
// settings, and the texts the user then sees.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/driver/driver.h"
#include "tests/driver/driver_target.h"
#include "tests/support/fake_services.h"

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

// The program's main window with its driver, fresh for each test.
class FormulaFixture : public ::testing::Test {
 protected:
  FormulaFixture();
  ~FormulaFixture() override;

  // Runs a command line; fails the test on an error answer.
  void run(const std::string& command);
  // Chooses the case's title, its option, the settings, and types its inputs.
  void enter(const FormulaCase& c);
  // enter, then checks the result and the listed boxes.
  void check(const FormulaCase& c);

  wb::Workbench& workbench() { return target_->workbench(); }
  const wb::Mask& mask() { return workbench().mask(); }

  // The real main window, in a fresh current directory for its settings and history.
  QTemporaryDir directory_;
  QString previous_directory_;
  testing_support::FakeServices services_;
  std::unique_ptr<driver::Target> target_;
  std::unique_ptr<driver::Driver> driver_;
};

// The subject whose list holds the title ("Mathematik", ...), "" when no list does.
std::string subject_of(const std::string& title);

}  // namespace formula_tests
