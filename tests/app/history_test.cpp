// The formula history: entries appended by choices, the trim at 20, the steps back and
// forward with their restore, and history files that are damaged or not writable.

#include <sys/stat.h>

#include <QTest>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>

#include "app/event_loop_timer.h"
#include "app/history.h"
#include "app/subjects.h"
#include "catalogue/catalogue.h"
#include "store/ini_store.h"
#include "tests/app/app_test_support.h"
#include "tests/support/clicks.h"
#include "workbench/workbench.h"

namespace {

using app_test::read_file;
using app_test::write_file;

const std::string percent(txt("Kaufmännisches Rechnen - Prozentrechnung"));
const std::string rule_of_three(txt("Kaufmännisches Rechnen - Dreisatz"));
const std::string weight(txt("Mechanik - Kraft - Gewichtskraft"));
// A relative name, so every read and write in these tests resolves against the process's current
// directory; the window's writer and the test's reader have to open it from the same directory.
const std::string log_file(txt("qv_log.log"));

// The fixture adds helpers around the window that MainWindowTest provides: rows are counted from
// 1, as the formula mask numbers them.
class History : public app_test::MainWindowTest {
 protected:
  wb::Workbench& bench() { return form->workbench(); }
  // k must lie in 1..row_count: box(1) reads textb_parameter[0], box(row_count) the last row.
  platform::TextBox& box(int k) { return *form->textb_parameter[static_cast<std::size_t>(k - 1)]; }
  // keyClicks sends one key event per character, so each character passes through the box's change
  // handling as a user's typing would; the result shows up without any explicit compute call.
  void type(int k, const char* text) { QTest::keyClicks(box(k).widget(), QString::fromUtf8(text)); }
  // The history file once the writer has written what the window handed it.
  std::string log() {
    // The wait comes before the read because the writer runs in the background; a bare read could
    // see the file as it was before the last hand-over.
    form->history().wait_for_background();
    return read_file(log_file);
  }
  // "<missing>" for a key the entry lacks, "" for an empty value.
  std::string entry(int n, const char* key) {
    // n is the section number as it stands in the file, after any trim has renumbered the entries.
    form->history().wait_for_background();
    return app_test::read_key(log_file, store::history_section(n), key);
  }
  // The two step buttons report whether a step in that direction exists from the current index.
  bool back_enabled() { return form->cb_zurueck->enabled(); }
  bool forward_enabled() { return form->cb_vor->enabled(); }
};

TEST_F(History, TheFirstChoiceWritesEntryOne) {
  choose(app::mathematik, percent);
  // With a single entry at index 1 there is nothing to step to, so both buttons stay off; OButton
  // is 1 because no other option was chosen, and Gruppe is 1 for mathematik.
  EXPECT_EQ(log(), "[1]\nOButton=1\nName=" + percent + "\nGruppe=1\n");
  EXPECT_EQ(form->history().index(), 1);
  EXPECT_FALSE(back_enabled());
  EXPECT_FALSE(forward_enabled());
}

TEST_F(History, TheSecondChoiceFollowsAfterAnEmptyLine) {
  choose(app::mathematik, percent);
  choose(app::physik, weight);
  // A blank line separates sections; physik gives Gruppe=2, and from index 2 only back has an
  // entry to reach.
  EXPECT_EQ(log(), "[1]\nOButton=1\nName=" + percent + "\nGruppe=1\n\n[2]\nOButton=1\nName=" + weight +
                                     "\nGruppe=2\n");
  EXPECT_TRUE(back_enabled());
  EXPECT_FALSE(forward_enabled());
}

TEST_F(History, TheTwentyFirstChoiceDropsTheOldest) {
  const std::vector<std::string_view>& titles = app::list_titles(app::mathematik);
  // Twenty-one choices of titles[0] to titles[20]: the trim drops titles[0] and renumbers, so [1]
  // holds titles[1], [20] holds titles[20], and no [21] is left behind.
  for (int i = 0; i < 21; ++i) choose(app::mathematik, std::string(titles[static_cast<std::size_t>(i)]));
  EXPECT_EQ(form->history().count(), 20);
  EXPECT_EQ(form->history().index(), 20);
  EXPECT_EQ(entry(1, "Name="), titles[1]);
  EXPECT_EQ(entry(20, "Name="), titles[20]);
  EXPECT_FALSE(store::ini_section_exists(log_file, "[21]"));
  EXPECT_TRUE(back_enabled());
}

TEST_F(History, ComputingStoresTheVisibleInputsInTheNewestEntry) {
  choose(app::mathematik, percent);
  const std::string chosen = log();
  type(1, "200");
  type(2, "5");
  // 5 percent of 200 is 10, shown with a decimal comma and two places.
  EXPECT_EQ(form->textb_ergebnis->text(), "10,00");
  // Typing waits on no disk: the inputs reach the file a little later.
  EXPECT_EQ(log(), chosen);
  form->history().flush();
  EXPECT_EQ(entry(1, "Parameter1="), "200");
  EXPECT_EQ(entry(1, "Parameter2="), "5");
  // Inputs rewrite the newest entry in place; they never open a new section.
  EXPECT_FALSE(store::ini_section_exists(log_file, "[2]"));
  // The rows the formula hides are not stored, not even empty.
  for (int k = 3; k <= wb::row_count; ++k) {
    ASSERT_FALSE(box(k).shown()) << k;
    // "<missing>" tells an absent key from an empty value, so this also fails if a hidden row is
    // written as "Parameter3=".
    EXPECT_EQ(entry(1, ("Parameter" + std::to_string(k) + "=").c_str()), "<missing>") << k;
  }
}

// Choosing the sought quantity stores the visible boxes as they are: empty ones as empty.
TEST_F(History, ChoosingAnOptionStoresTheEmptyVisibleBoxesAsEmpty) {
  choose(app::mathematik, percent);
  // optb_fumstellen[1] is option 2, so OButton becomes 2; the entry is rewritten with the rows
  // this option shows, both still empty.
  testing_support::click_button_mark(form->optb_fumstellen[1]->widget());
  ASSERT_TRUE(box(2).shown());
  ASSERT_EQ(box(2).text(), "");
  form->history().flush();
  EXPECT_EQ(entry(1, "OButton="), "2");
  EXPECT_EQ(entry(1, "Parameter1="), "");
  EXPECT_EQ(entry(1, "Parameter2="), "");
  EXPECT_EQ(entry(1, "Parameter3="), "<missing>");
}

TEST_F(History, BackAndForwardStepThroughTheEntriesAndSetTheButtons) {
  choose(app::mathematik, percent);
  choose(app::mathematik, rule_of_three);
  choose(app::physik, weight);
  // The steps run with keyboard focus on the back button, which the second step turns off.
  form->cb_zurueck->widget()->setFocus();
  // One step: which button to press and the state expected after it; title refers to the
  // file-level constants, which outlive the array.
  struct Step {
    bool back;
    const std::string& title;
    int group;
    bool back_on;
    bool forward_on;
  };
  // Three entries, starting at index 3: back to 2 (rule_of_three, both on), back to 1 (percent,
  // back off), forward to 2, forward to 3 (weight, group 2, forward off).
  const Step steps[] = {
      {true, rule_of_three, 1, true, true},
      {true, percent, 1, false, true},
      {false, rule_of_three, 1, true, true},
      {false, weight, 2, true, false},
  };
  for (const Step& s : steps) {
    if (s.back)
      form->history_back();
    else
      form->history_forward();
    EXPECT_EQ(bench().formula_title, s.title);
    EXPECT_EQ(bench().subject_group, s.group);
    EXPECT_EQ(back_enabled(), s.back_on) << s.title;
    EXPECT_EQ(forward_enabled(), s.forward_on) << s.title;
    // The flag stays false after every step, even the one that lands on the newest entry again.
    EXPECT_FALSE(bench().history_at_end);
  }
}

TEST_F(History, ARestoreBringsBackTheInputsAndTheResult) {
  choose(app::mathematik, percent);
  type(1, "200");
  type(2, "5");
  choose(app::mathematik, rule_of_three);
  // The restore refills both boxes, computes the result again and checks option 1, the OButton the
  // entry holds.
  form->history_back();
  EXPECT_EQ(bench().formula_title, percent);
  EXPECT_EQ(box(1).text(), "200");
  EXPECT_EQ(box(2).text(), "5");
  EXPECT_EQ(form->textb_ergebnis->text(), "10,00");
  EXPECT_TRUE(form->optb_fumstellen[0]->checked());
}

TEST_F(History, AfterAStepBackInputsChangeNoEntry) {
  choose(app::mathematik, percent);
  type(1, "200");
  type(2, "5");
  choose(app::mathematik, rule_of_three);
  form->history_back();
  // The baseline is taken after the restore has settled, so any later change would come from
  // typing alone.
  const std::string before = log();
  type(1, "7");
  // flush() forces out anything pending; the file must still equal the baseline, since a restored
  // entry is not the newest one.
  form->history().flush();
  EXPECT_EQ(log(), before);
}

TEST_F(History, ARestoreKeepsTheConstantOfAReadOnlyRow) {
  choose(app::physik, weight);  // chosen, never computed: the entry holds no row
  // The formula puts its own constant into read-only row 2 when chosen; the entry stores no rows,
  // so the restore must leave that constant in place rather than blank it.
  const std::string constant = box(2).text();
  ASSERT_TRUE(box(2).read_only());
  ASSERT_FALSE(constant.empty());
  choose(app::mathematik, percent);
  form->history_back();
  EXPECT_EQ(bench().formula_title, weight);
  EXPECT_EQ(box(2).text(), constant);
}

TEST_F(History, NoEntryWithoutASelectedTitle) {
  // select(-1) clears the selection, so select_formula finds no title and must not create the
  // file.
  form->subject_list(app::mathematik).select(-1);
  form->select_formula(app::mathematik);
  EXPECT_FALSE(app_test::file_exists(log_file));
}

TEST_F(History, InputsAreNotStoredBeforeTheFirstChoice) {
  // Before any choice there is no section to write inputs into, so not even an empty file appears.
  form->history_save_inputs();
  EXPECT_FALSE(app_test::file_exists(log_file));
}

TEST_F(History, AHistoryFileThatCannotBeWrittenKeepsItsBytes) {
  const std::string old = "[1]\nOButton=1\nName=" + percent + "\nGruppe=1\n";
  write_file(log_file, old);
  // 0444 removes write permission for everyone; the assert makes sure chmod succeeded, since
  // otherwise the test would run against a writable file.
  ASSERT_EQ(chmod(log_file.c_str(), 0444), 0);
  choose(app::mathematik, rule_of_three);
  type(1, "3");
  // Every write fails, the old bytes stay, yet the history still counts both entries, so back
  // reaches percent.
  EXPECT_EQ(log(), old);
  EXPECT_EQ(bench().formula_title, rule_of_three);
  form->history_back();
  EXPECT_EQ(bench().formula_title, percent);
  // Writable again, so that later tests can overwrite or remove the file.
  chmod(log_file.c_str(), 0644);
}

// name becomes the suffix of each test's name through the lambda at the end of the instantiation.
struct DamagedCase {
  const char* name;
  std::string content;
};

// Sections numbered 1 to n, each a complete percent entry followed by a blank line;
// many_sections(2) yields [1] and [2].
std::string many_sections(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i)
    text += "[" + std::to_string(i) + "]\nOButton=1\nName=" + percent + "\nGruppe=1\n\n";
  return text;
}

// Built on ShellTest rather than MainWindowTest: the file has to exist before the window is made,
// so each test writes it first and then builds its own window.
class DamagedHistory : public app_test::ShellTest, public ::testing::WithParamInterface<DamagedCase> {};

// The program starts with the file, a choice works, and stepping back and forth through
// whatever the file holds never crashes.
TEST_P(DamagedHistory, KeepsTheProgramWorking) {
  write_file(log_file, GetParam().content);
  const auto window = app_test::new_main_window();
  app::Form1_Quintor& form = *window;
  ASSERT_TRUE(app_test::choose_in(form, app::mathematik, percent));
  EXPECT_EQ(form.workbench().formula_title, percent);
  // Each loop is capped at 25 steps, above the 20 entries the history keeps, so a button that
  // never turns off cannot make the test hang.
  for (int i = 0; i < 25 && form.cb_zurueck->enabled(); ++i) form.history_back();
  for (int i = 0; i < 25 && form.cb_vor->enabled(); ++i) form.history_forward();
  // Whatever the file held, the steps leave a formula the program can run.
  EXPECT_TRUE(wb::is_subject(form.workbench().subject_group)) << form.workbench().subject_group;
  EXPECT_GE(form.workbench().sought_quantity, 1);
  EXPECT_LE(form.workbench().sought_quantity, wb::option_count);
  // A fresh choice in another subject still works afterwards: row 0 of physik sets group 2.
  form.subject_list(app::physik).select(0);
  form.select_formula(app::physik);
  EXPECT_EQ(form.workbench().subject_group, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedHistory,
    ::testing::Values(
        DamagedCase{"empty", ""},
        DamagedCase{"binary", std::string("\x00\x01\x02\xFF\xFE[1]\x00\nName=\x80\x81\n", 18)},
        DamagedCase{"ten_megabytes", "[1]\nOButton=1\nName=x\nGruppe=1\n\n" + std::string(10 << 20, 'z')},
        DamagedCase{"thousand_sections", many_sections(1000)},
        DamagedCase{"crlf", "[1]\r\nOButton=1\r\nName=" + percent + "\r\nGruppe=1\r\n\r\n[2]\r\nOButton=2\r\nName=" +
                                rule_of_three + "\r\nGruppe=1\r\n"},
        DamagedCase{"keys_missing", "[1]\n\n[2]\nName=" + percent + "\n\n[3]\nGruppe=1\n"},
        DamagedCase{"option_out_of_range", "[1]\nOButton=9\nName=" + percent + "\nGruppe=1\n\n[2]\nOButton=-3\nName=" +
                                               percent + "\nGruppe=1\n"},
        DamagedCase{"group_out_of_range", "[1]\nOButton=1\nName=" + percent + "\nGruppe=7\n\n[2]\nOButton=1\nName=" +
                                              percent + "\nGruppe=-2147483649\n"},
        DamagedCase{"unknown_title", "[1]\nOButton=1\nName=Keine solche Formel\nGruppe=1\n"},
        DamagedCase{"gap", "[1]\nOButton=1\nName=" + percent + "\nGruppe=1\n\n[3]\nOButton=1\nName=" + percent +
                               "\nGruppe=1\n"},
        DamagedCase{"huge_texts", "[1]\nOButton=1\nName=" + percent + "\nGruppe=1\nParameter1=" +
                                      std::string(100000, '9') + "\nParameter2=" + std::string(5000, ',') + "\n"}),
    [](const ::testing::TestParamInfo<DamagedCase>& i) { return std::string(i.param.name); });

TEST_F(History, AThousandEntriesShrinkToTwentyAtTheNextChoice) {
  write_file(log_file, many_sections(1000));
  // The trim to 20 happens on this choice, and the new title lands in section 20.
  choose(app::mathematik, rule_of_three);
  EXPECT_EQ(form->history().count(), 20);
  EXPECT_EQ(entry(20, "Name="), rule_of_three);
}

TEST_F(History, AGapEndsTheCountAndTheNextChoiceFillsIt) {
  // Counting stops at the first missing number, so the history starts with one entry; the choice
  // then writes [2], and with the gap closed the count reaches the old [3].
  write_file(log_file, "[1]\nOButton=1\nName=a\nGruppe=1\n\n[3]\nOButton=1\nName=c\nGruppe=1\n");
  choose(app::mathematik, percent);
  EXPECT_EQ(form->history().index(), 2);
  EXPECT_EQ(entry(2, "Name="), percent);
  EXPECT_EQ(form->history().count(), 3);
}

TEST_F(History, AnOptionOutOfRangeChecksNoButton) {
  write_file(log_file, "[1]\nOButton=9\nName=" + percent + "\nGruppe=1\n");
  choose(app::mathematik, rule_of_three);
  form->history_back();
  // The restore keeps 9 as the sought quantity, but no option button has that number, so none is
  // checked.
  EXPECT_EQ(bench().sought_quantity, 9);
  for (const auto& option : form->optb_fumstellen) EXPECT_FALSE(option->checked());
}

// The event loop's own timer: an input due at once is written at the loop's next pass.
TEST(HistoryFileTimer, OfTheEventLoopWritesAtItsNextPass) {
  // The directory guard lives for the whole test, so timed.log is written and read in the same
  // directory.
  app_test::CurrentDirectory cwd;
  // A zero delay makes the input due at once, yet the write still waits for the event loop to run
  // its timer.
  store::set_history_write_delay(std::chrono::milliseconds(0));
  {
    // The inner scope destroys the file object before the delay is set back.
    store::HistoryFile file("timed.log", std::make_unique<app::EventLoopTimer>());
    ASSERT_EQ(file.append(1, "Titel", 1).index, 1);
    file.write_key("Parameter1=2");
    // Nothing has run the event loop yet, so the key is not in the file.
    EXPECT_EQ(app_test::read_key("timed.log", "[1]", "Parameter1="), "<missing>");
    // processEvents fires the timer, which hands the write to the background; wait_for_background
    // then makes sure it has reached the disk.
    QCoreApplication::processEvents();
    file.wait_for_background();
    EXPECT_EQ(app_test::read_key("timed.log", "[1]", "Parameter1="), "2");
  }
  // Back to one second, so tests that follow see the delay that the earlier tests rely on.
  store::set_history_write_delay(std::chrono::seconds(1));
}

}  // namespace
