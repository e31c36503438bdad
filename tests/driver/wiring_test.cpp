// The formula tables run on a memory mask; here a few titles of each kind of row, option and
// departure run through the real main window too, and the user must see there exactly what
// the memory mask shows after every step.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <ostream>
#include <string>
#include <vector>

#include "tests/driver/driver.h"
#include "tests/driver/main_window_target.h"
#include "tests/driver/memory_target.h"
#include "tests/support/fake_services.h"

namespace {

// A named command script: feature names the test instance, and each command is given in turn to
// both targets.
struct Script {
  std::string feature;
  std::vector<std::string> commands;
};

// Prints only the feature, so a failing instance is shown by its name.
std::ostream& operator<<(std::ostream& os, const Script& s) { return os << s.feature; }

class Wiring : public ::testing::TestWithParam<Script> {
 protected:
  // The constructor enters a fresh temporary directory before the test body builds any window, so
  // the window's files land there; the destructor returns to the previous directory.
  Wiring() : previous_(QDir::currentPath()) { QDir::setCurrent(directory_.path()); }
  ~Wiring() override { QDir::setCurrent(previous_); }

  // Declared before previous_, so the directory exists when the constructor body switches into it.
  // Members are destroyed after the destructor body restores the old directory, so the temporary
  // one is left before it is removed.
  QTemporaryDir directory_;
  QString previous_;
  // Records the message boxes of the windows each test builds.
  testing_support::FakeServices services_;
};

TEST_P(Wiring, TheWindowShowsWhatTheMemoryMaskShows) {
  driver::MainWindowTarget window(services_.messages);
  driver::MemoryTarget memory;
  driver::Driver on_window(window);
  driver::Driver on_memory(memory);
  for (const std::string& command : GetParam().commands) {
    SCOPED_TRACE(command);
    // Each command must give the same answer on both targets and must not answer with an error.
    // The assertions stop the script at the first command where they fail, so a difference shows
    // where it begins.
    const std::string answer = on_window.execute(command);
    ASSERT_EQ(answer, on_memory.execute(command));
    ASSERT_EQ(answer.find("\"error\""), std::string::npos) << answer;
    // Dumps are compared after every step, not just at the end, so a passing state that diverged
    // and later converged still fails.
    EXPECT_EQ(on_window.dump(), on_memory.dump());
  }
}

// Each script exercises one kind of row, option or departure named by its feature. Commands use
// the driver's text form: a verb followed by numbers or quoted titles and texts, with a comma as
// the decimal sign.
INSTANTIATE_TEST_SUITE_P(
    EveryKindOfRowAndOption, Wiring,
    ::testing::Values(
        Script{"fixed constant row",
               {"choose Physik \"Mechanik - Kraft - Gewichtskraft\"", "type 1 \"10\"", "option 2", "type 1 \"98,1\""}},
        Script{"note row behind a gap",
               {"choose Mathematik \"Kaufmännisches Rechnen - Dreisatz\"", "type 1 \"2\"", "type 2 \"3\"",
                "type 3 \"4,567\"", "option 2"}},
        Script{"Symbol rows and a Greek caption",
               {"choose Physik \"Mechanik - Kraft - Radialkraft (Winkelgeschwindigkeit)\"", "option 3",
                "type 1 \"27\"", "type 2 \"2\"", "type 3 \"1,5\""}},
        Script{"borrowed variants",
               {"choose Chemie \"Stöchiometrie - relative Atommasse\"", "type 1 \"1e-26\"", "option 2"}},
        Script{"equation-only option", {"choose Mathematik \"Umformungen nach x - Variante:  a * x = b\"", "option 2",
                                        "type 1 \"2\"", "type 2 \"3\"", "option 1"}},
        Script{"validity check without a message",
               {"choose Mathematik \"Zinsrechnung - Zinseszinsformel\"", "option 4", "type 1 \"1000\"",
                "type 2 \"2000\"", "type 3 \"10\"", "clear 2", "type 2 \"-2000\""}},
        Script{"entry hook opening on the equation",
               {"choose Chemie \"Stöchiometrie - Verhältnisse (Masse/Volumen)\"", "option 1", "type 1 \"2\""}},
        Script{"a runner of its own, with its key filter and limit",
               {"choose Informatik \"Umrechnung - Hexadezimal zu Binär\"", "type 1 \"fg1a2b3\"",
                "choose Informatik \"Umrechnung - Dezimal zu Hexadezimal\"", "type 1 \"-12x,5\""}},
        Script{"picture option", {"choose Mathematik \"Planimetrie - gleichliegende Strahlenabschnitte\"", "type 1 \"2\"",
                                  "option 4", "option 1"}},
        Script{"validity check with a message and a hidden row",
               {"choose Mathematik \"Funktionen - Parabel (quadratische Funktion)\"", "option 3", "type 1 \"0\"",
                "type 1 \",5\"", "type 2 \"1\"", "type 3 \"-1\""}},
        Script{"hook that empties its box and recomputes",
               {"choose Mathematik \"Kombinatorik - Permutation von n Elementen\"", "type 1 \"17\"", "type 1 \"1\""}},
        Script{"decimal settings and exponent texts",
               {"settings 0 4", "choose Physik \"Mechanik - Kraft - Reibungskraft\"", "type 1 \"0,3\"",
                "type 2 \"1e300\"", "clear 2", "type 2 \"0\"", "option 2"}}));

// The history lives in the main window: a step back restores the option the entry holds.
class WindowHistory : public Wiring {};

// Only the window target is used here, because the memory target cannot step back or forward.
TEST_F(WindowHistory, MassToVolumeStepsThroughTheHistory) {
  driver::MainWindowTarget window(services_.messages);
  driver::Driver drive(window);
  const wb::Workbench& w = window.workbench();
  const wb::Mask& m = w.mask();
  // Each command must answer with the empty string; a failure names the command.
  auto run = [&](const std::string& command) { EXPECT_EQ(drive.execute(command), "") << command; };
  const std::string mass_volume = "Stöchiometrie - Verhältnisse (Masse/Volumen)";
  // Two choices make two history entries, so a single step back lands on the chemistry title.
  run("choose Chemie \"" + mass_volume + "\"");
  run("choose Physik \"Mechanik - Kraft - Gewichtskraft\"");

  // Back to the entry of the list choice, which holds option 1: a step shows that option,
  // not the equation of a first choice.
  run("back");
  // The restored entry brings back the title, sought quantity 1, its checked option, its picture
  // and its fifth box, with box 1 empty again.
  EXPECT_EQ(w.formula_title, mass_volume);
  EXPECT_EQ(w.sought_quantity, 1);
  EXPECT_TRUE(m.option(1).checked());
  EXPECT_EQ(w.picture_id, "c_6_2");
  EXPECT_TRUE(m.box(5).shown());
  EXPECT_EQ(m.box(1).text(), "");

  // Forward returns to the physics title, and box 2 again shows its fixed constant.
  run("forward");
  EXPECT_EQ(w.picture_id, "p_1_1");
  EXPECT_EQ(m.box(2).text(), "9,806650");
}

}  // namespace
