#pragma once
// Shared pieces of the shell's tests: a fresh current directory per test, whole-file
// reads and writes, and a main window built offscreen with fake services.

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "tests/support/fake_services.h"

namespace app_test {

// Makes a fresh directory the current one for the life of the object.
class CurrentDirectory {
 public:
  CurrentDirectory();
  ~CurrentDirectory();
  std::string path(const std::string& name) const;

 private:
  QTemporaryDir dir_;
  QString previous_;
};

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);
// The value of a key line ("Parameter1=") in a section of a settings or history file, as the
// store reads it; "<missing>" when the file, the section or the key line is not there.
std::string read_key(const std::string& file, std::string_view section, std::string_view key);
bool file_exists(const std::string& path);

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
