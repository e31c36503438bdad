#pragma once
// Shared pieces of the shell's tests: a fresh current folder per test, whole-file reads and
// writes, and a main window built offscreen with fake services.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "tests/store/scratch_folder.h"
#include "tests/support/fake_services.h"

namespace app_test {

// The current folder and file helpers of the file tests serve the shell's tests too.
using CurrentDirectory = store_test::ScratchFolder;
using store_test::file_exists;
using store_test::read_file;
using store_test::read_key;
using store_test::write_file;

// A main window built and shown offscreen, one more instance in the current directory.
std::unique_ptr<app::Form1_Quintor> new_main_window();
// Selects a title in the list of a subject of window `w` and chooses it as a double-click
// does; false when the list has no such title.
bool choose_in(app::Form1_Quintor& w, int subject, const std::string& title);

// A test in its own current directory with recording services.
class ShellTest : public ::testing::Test {
 protected:
  CurrentDirectory cwd;
  testing_support::FakeServices fakes;
};

// ... and with the main window built and shown offscreen.
class MainWindowTest : public ShellTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Builds a second main window from scratch (after changing files or the work area).
  void rebuild();
  // Selects a title in the list of a subject and chooses it as a double-click does.
  void choose(int subject, const std::string& title);
  int row_of(int subject, const std::string& title) const;

  std::unique_ptr<app::Form1_Quintor> form;
  std::vector<int> quits;
};

}  // namespace app_test
