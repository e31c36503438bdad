// The settings and history files under faults: a save that fails at any of its steps (as on
// a full disk), two instances in one folder, damaged bytes, and texts a box must not take.
// Each case says what is on disk before, what the user does, what is on disk after and what
// the user sees.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <chrono>
#include <functional>
#include <vector>

#include "app/history.h"
#include "app/options_window.h"
#include "app/settings.h"
#include "app/subjects.h"
#include "catalogue/catalogue.h"
#include "encoding/utf8.h"
#include "store/file_lock.h"
#include "store/ini_store.h"
#include "store/text_file.h"
#include "tests/app/app_test_support.h"
#include "tests/store/child_process.h"
#include "tests/store/save_hooks.h"
#include "workbench/workbench.h"

namespace {

using app_test::read_file;
using app_test::write_file;
using store_test::FailingStep;
using store_test::HeldLock;

const std::string percent(txt("Kaufmännisches Rechnen - Prozentrechnung"));
const std::string rule_of_three(txt("Kaufmännisches Rechnen - Dreisatz"));
const std::string weight(txt("Mechanik - Kraft - Gewichtskraft"));
const std::string log_file(txt("qv_log.log"));
const std::string ini_file(txt("qv.ini"));

std::string entries(int n, const std::string& title) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "[" + std::to_string(i) + "]\nOButton=1\nName=" + title + "\nGruppe=1\n\n";
  return text;
}

// No temporary file of a save stays behind.
void expect_no_leftovers() {
  const QStringList left = QDir::current().entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden);
  EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class Safety : public app_test::MainWindowTest {
 protected:
  platform::TextBox& box(int k) { return *form->textb_parameter[static_cast<std::size_t>(k - 1)]; }
  void type(int k, const char* text) { QTest::keyClicks(box(k).widget(), QString::fromUtf8(text)); }
  void paste(int k, const QString& text) {
    QApplication::clipboard()->setText(text);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    QApplication::sendEvent(box(k).widget(), &key);
  }
  // The key as the file holds it once the writer has written what the window handed it.
  std::string entry(int n, const char* key) {
    if (form) form->history().wait_for_background();
    return app_test::read_key(log_file, store::history_section(n), key);
  }
};

// --- a save that fails at one of its steps ------------------------------------------------

class FailedSave : public Safety, public ::testing::WithParamInterface<store::SaveStep> {};

TEST_P(FailedSave, OfTheSettingsKeepsTheFileAndTheOptionsWindowSaysSo) {
  const std::string before = "[KOMMA]\nparameter=4\nergebnis=3\n";  // 31 bytes
  write_file(ini_file, before);
  form->menu_options();
  form->options_form->textb_nachkomma_parameter->set_text("5");
  {
    FailingStep full(GetParam());
    form->options_form->accept_options();
  }
  EXPECT_EQ(read_file(ini_file), before);
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].caption, std::string(txt("Fehler")));
  EXPECT_TRUE(form->options_form->is_open());
  expect_no_leftovers();
  // With room on the disk again, the same OK saves and closes.
  form->options_form->accept_options();
  EXPECT_NE(read_file(ini_file).find("parameter=5"), std::string::npos);
  EXPECT_FALSE(form->options_form->is_open());
}

// A choice made while the disk is full is shown, kept in memory, and written with the inputs
// typed after the disk has room again, by the next write.
TEST_P(FailedSave, OfAChoiceKeepsTheHistoryAndTheEntryComesWithTheNextWrite) {
  const std::string before = entries(15, rule_of_three);
  write_file(log_file, before);
  {
    FailingStep full(GetParam());
    choose(app::mathematik, percent);
    form->history().wait_for_background();
    EXPECT_EQ(read_file(log_file), before);
    expect_no_leftovers();
  }
  EXPECT_EQ(form->workbench().formula_title, percent);
  EXPECT_TRUE(form->cb_zurueck->enabled());
  EXPECT_EQ(form->history().index(), 16);
  type(1, "200");
  type(2, "5");
  form->history().flush();
  EXPECT_EQ(entry(16, "Name="), percent);
  EXPECT_EQ(entry(16, "Parameter1="), "200");
  EXPECT_EQ(entry(16, "Parameter2="), "5");
  EXPECT_EQ(entry(15, "Name="), rule_of_three);
}

// ... and, without a further write, by the end.
TEST_P(FailedSave, OfAChoiceIsMadeGoodByTheEnd) {
  {
    FailingStep full(GetParam());
    choose(app::mathematik, percent);
    type(1, "200");
    type(2, "5");
    form->history().flush();
    EXPECT_EQ(read_file(log_file), "<missing>");
  }
  form.reset();
  EXPECT_EQ(entry(1, "Name="), percent);
  EXPECT_EQ(entry(1, "Parameter1="), "200");
}

TEST_P(FailedSave, OfTypedInputsKeepsTheHistoryAndTriesAgainLater) {
  choose(app::mathematik, percent);
  form->history().wait_for_background();
  const std::string before = read_file(log_file);
  type(1, "200");
  type(2, "5");
  {
    FailingStep full(GetParam());
    form->history().flush();
  }
  EXPECT_EQ(read_file(log_file), before);
  expect_no_leftovers();
  form->history().flush();
  EXPECT_EQ(entry(1, "Parameter1="), "200");
  EXPECT_EQ(entry(1, "Parameter2="), "5");
}

std::string step_name(const ::testing::TestParamInfo<store::SaveStep>& i) {
  constexpr const char* names[] = {"create", "write", "sync", "link", "close", "rename"};
  return names[static_cast<int>(i.param)];
}

INSTANTIATE_TEST_SUITE_P(Steps, FailedSave,
                         ::testing::Values(store::SaveStep::create, store::SaveStep::write, store::SaveStep::sync,
                                           store::SaveStep::link, store::SaveStep::close, store::SaveStep::rename),
                         step_name);

// --- the permissions of a file replaced by a save -------------------------------------------

struct ModeCase {
  const char* name;
  const std::string& file;
  mode_t mode;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class SavedFile : public Safety, public ::testing::WithParamInterface<ModeCase> {
 protected:
  // A new file would get 0644 of its own, unlike each mode below.
  void SetUp() override {
    umask_ = ::umask(022);
    Safety::SetUp();
  }
  void TearDown() override {
    Safety::TearDown();
    ::umask(umask_);
  }

 private:
  mode_t umask_ = 0;
};

// The settings saved by the options window and the history saved by a choice and its inputs
// keep the mode the file had: one that only its owner may read stays so.
TEST_P(SavedFile, KeepsItsPermissions) {
  write_file(ini_file, "[KOMMA]\nparameter=4\n");
  write_file(log_file, entries(3, rule_of_three));
  ASSERT_EQ(::chmod(GetParam().file.c_str(), GetParam().mode), 0);
  form->menu_options();
  form->options_form->textb_nachkomma_parameter->set_text("5");
  form->options_form->accept_options();
  choose(app::mathematik, percent);
  type(1, "200");
  type(2, "5");
  form->history().flush();
  EXPECT_EQ(store::ini_read(ini_file, app::section_komma, app::key_parameter), "5");
  EXPECT_EQ(entry(4, "Parameter1="), "200");
  struct stat st {};
  ASSERT_EQ(::stat(GetParam().file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, GetParam().mode) << std::oct << (st.st_mode & 07777);
}

INSTANTIATE_TEST_SUITE_P(Modes, SavedFile,
                         ::testing::Values(ModeCase{"settings_owner_only", ini_file, 0600},
                                           ModeCase{"history_owner_only", log_file, 0600},
                                           ModeCase{"history_group_writable", log_file, 0664}),
                         [](const ::testing::TestParamInfo<ModeCase>& i) { return std::string(i.param.name); });

// --- two instances in one folder ------------------------------------------------------------

struct TwoInstancesCase {
  const char* name;
  int entries_before;
};

class TwoInstances : public Safety, public ::testing::WithParamInterface<TwoInstancesCase> {};

// A chooses, B chooses, A types, B types: each instance's inputs land in its own entry, and
// no entry is lost or doubled, also when B's choice drops the oldest entry and so renumbers
// A's.
TEST_P(TwoInstances, KeepTheirEntriesApart) {
  write_file(log_file, entries(GetParam().entries_before, rule_of_three));
  app::Form1_Quintor& a = *form;
  const auto second = app_test::new_main_window();
  app::Form1_Quintor& b = *second;
  // Each choice written before the next, as when they are a moment apart.
  auto choose_in = [](app::Form1_Quintor& w, const std::string& title) {
    ASSERT_TRUE(app_test::choose_in(w, app::mathematik, title)) << title;
    w.history().wait_for_background();
  };
  auto type_in = [](app::Form1_Quintor& w, int k, const char* text) {
    QTest::keyClicks(w.textb_parameter[static_cast<std::size_t>(k - 1)]->widget(), QString::fromUtf8(text));
  };
  choose_in(a, percent);
  choose_in(b, percent);
  type_in(a, 1, "111");
  type_in(b, 1, "222");
  type_in(a, 2, "112");
  b.history().flush();
  a.history().flush();
  type_in(b, 2, "223");
  a.history().flush();
  b.history().flush();

  const store::IniDocument d = store::IniDocument::load(log_file);
  const int n = store::history_count(d);
  EXPECT_EQ(n, std::min(GetParam().entries_before + 2, store::history_length));
  EXPECT_FALSE(d.section_exists(store::history_section(n + 1)));
  EXPECT_EQ(d.read(store::history_section(n - 1), "Parameter1="), "111");
  EXPECT_EQ(d.read(store::history_section(n - 1), "Parameter2="), "112");
  EXPECT_EQ(d.read(store::history_section(n), "Parameter1="), "222");
  EXPECT_EQ(d.read(store::history_section(n), "Parameter2="), "223");
  for (int i = 1; i <= n; ++i) EXPECT_FALSE(d.read(store::history_section(i), "Name=").empty()) << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoInstances,
                         ::testing::Values(TwoInstancesCase{"empty_history", 0}, TwoInstancesCase{"five_entries", 5},
                                           TwoInstancesCase{"full_history", 20}),
                         [](const ::testing::TestParamInfo<TwoInstancesCase>& i) { return std::string(i.param.name); });

// When every entry has the same title, the entries before ours tell nothing: our entry, moved
// down by the other instance's choice, is known by the inputs written into it, and the other
// instance's new entry behind it takes none of ours.
TEST_F(Safety, AnEntryAmongEntriesOfItsTitleIsKnownByItsInputs) {
  write_file(log_file, entries(20, percent));
  choose(app::mathematik, percent);  // our entry is [20]
  type(1, "200");
  type(2, "5");
  form->history().flush();
  const auto other = app_test::new_main_window();
  ASSERT_TRUE(app_test::choose_in(*other, app::mathematik, percent));  // ours is [19] now
  other->history().wait_for_background();
  type(2, "0");
  form->history().flush();
  EXPECT_EQ(entry(19, "Parameter1="), "200");
  EXPECT_EQ(entry(19, "Parameter2="), "50");
  EXPECT_EQ(entry(20, "Parameter1="), "<missing>");
  EXPECT_EQ(entry(20, "Parameter2="), "<missing>");
}

// An entry dropped by the other instance's choices is not written into its successor.
TEST_F(Safety, InputsForAnEntryAnotherInstanceDroppedGoNowhere) {
  write_file(log_file, entries(20, rule_of_three));
  choose(app::mathematik, percent);  // our entry is [20]
  form->history().wait_for_background();
  app::Form1_Quintor other;
  other.quit = [](int) {};
  ASSERT_EQ(other.create(), app::Form1_Quintor::Created::shown);
  platform::ListBox& list = other.subject_list(app::mathematik);
  for (int i = 0; i < 20; ++i) {
    list.select(i);
    other.select_formula(app::mathematik);
  }
  other.history().wait_for_background();
  const std::string before = read_file(log_file);
  type(1, "999");
  type(2, "5");
  form->history().flush();
  EXPECT_EQ(read_file(log_file), before);
}

// --- damaged bytes ----------------------------------------------------------------------------

TEST_F(Safety, OneLineThatIsNotUtf8IsTheOnlyLineReadAsWindows1252) {
  // Entry 1 stands in UTF-8; entry 2 holds one Windows-1252 byte (0xE4, "ä") of an old file.
  const std::string before = "[1]\nOButton=1\nName=" + percent + "\nGruppe=1\n\n[2]\nOButton=1\nName=Gr\xE4" "fe\nGruppe=1\n";
  write_file(log_file, before);
  choose(app::mathematik, rule_of_three);
  form->history_back();  // [2], a title no list has
  form->history_back();  // [1]
  EXPECT_EQ(form->workbench().formula_title, percent);
  EXPECT_EQ(form->label_formelname->text(), percent);
  EXPECT_EQ(entry(1, "Name="), percent);
  EXPECT_EQ(entry(2, "Name="), "Gr\xC3\xA4" "fe");  // written back as UTF-8
}

// Line ends of several CRs before the LF (a file converted more than once) are line ends as
// CR LF is: the entries stay as they were, and the new entry takes its inputs.
struct CrCase {
  const char* name;
  std::string title_end;  // after each title
  std::string line_end;   // after every other line
};

void PrintTo(const CrCase& c, std::ostream* os) { *os << c.name; }

class SeveralCrs : public Safety, public ::testing::WithParamInterface<CrCase> {};

TEST_P(SeveralCrs, LoseNoEntryAndNoInput) {
  const CrCase& c = GetParam();
  std::string before;
  for (int i = 1; i <= 3; ++i)
    before += "[" + std::to_string(i) + "]" + c.line_end + "OButton=1" + c.line_end + "Name=" + rule_of_three +
              c.title_end + "Gruppe=1" + c.line_end + c.line_end;
  write_file(log_file, before);
  choose(app::mathematik, percent);
  type(1, "200");
  type(2, "5");
  form->history().flush();
  type(2, "0");
  form->history().flush();
  EXPECT_EQ(form->history().count(), 4);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(entry(i, "Name="), rule_of_three) << i;
  EXPECT_EQ(entry(4, "Name="), percent);
  EXPECT_EQ(entry(4, "Parameter1="), "200");
  EXPECT_EQ(entry(4, "Parameter2="), "50");
}

INSTANTIATE_TEST_SUITE_P(Cases, SeveralCrs,
                         ::testing::Values(CrCase{"two_after_every_line", "\r\r\n", "\r\r\n"},
                                           CrCase{"four_after_the_titles", "\r\r\r\r\n", "\n"}),
                         [](const ::testing::TestParamInfo<CrCase>& i) { return std::string(i.param.name); });

// --- texts a box must not take ----------------------------------------------------------------

TEST_F(Safety, PastedControlCharactersReachNeitherTheBoxNorTheFile) {
  choose(app::mathematik, percent);
  paste(1, QStringLiteral("2\t0\x1B" "0\x07\x7F\u0085"));
  type(2, "5");
  EXPECT_EQ(box(1).text(), "200");
  form->history().flush();
  EXPECT_EQ(entry(1, "Parameter1="), "200");
}

TEST_F(Safety, ThePasteLimitNeverSplitsACharacter) {
  choose(app::mathematik, percent);
  // 15 digits and a character outside the basic plane, which takes two UTF-16 units.
  paste(1, QStringLiteral("123456789012345") + QString::fromUcs4(U"\U0001D7D9"));
  EXPECT_EQ(box(1).text(), "123456789012345");
  type(2, "5");
  form->history().flush();
  EXPECT_EQ(entry(1, "Parameter1="), "123456789012345");
}

// --- a history too big to keep -----------------------------------------------------------------

TEST_F(Safety, AHundredThousandSectionsShrinkToTwentyAtTheFirstChoice) {
  std::string sections;
  for (int i = 1; i <= 128000; ++i) sections += "[" + std::to_string(i) + "]\n";
  ASSERT_LT(sections.size(), static_cast<std::size_t>(store::largest_text_file));
  write_file(log_file, sections);
  choose(app::mathematik, percent);
  EXPECT_EQ(form->history().count(), 20);
  EXPECT_EQ(form->history().index(), 20);
  EXPECT_EQ(entry(20, "Name="), percent);
  EXPECT_TRUE(store::ini_section_exists(log_file, "[19]"));
  EXPECT_FALSE(store::ini_section_exists(log_file, "[21]"));
}

// --- lock files that are not what they should be ---------------------------------------------

// Trouble with the lock file beside a file: set up before the program touches the file, or
// while it runs (after a choice); then what must hold besides the file's own content.
struct LockTrouble {
  const char* name;
  std::function<void(const std::string& lock)> before;
  std::function<void(const std::string& lock)> while_running;
  std::function<void()> check;
  bool needs_permissions = false;  // the superuser may open any file
};

const LockTrouble lock_troubles[] = {
    {"link_to_a_file",
     [](const std::string& lock) {
       write_file("other.txt", "kept\n");
       ASSERT_EQ(::symlink("other.txt", lock.c_str()), 0);
     },
     {}, [] { EXPECT_EQ(read_file("other.txt"), "kept\n"); }},
    {"link_to_nowhere", [](const std::string& lock) { ASSERT_EQ(::symlink("made_by_link", lock.c_str()), 0); }, {},
     [] { EXPECT_FALSE(app_test::file_exists("made_by_link")); }},
    {"folder", [](const std::string& lock) { ASSERT_EQ(::mkdir(lock.c_str(), 0755), 0); }, {}, {}},
    {"pipe", [](const std::string& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); }, {}, {}},
    {"not_permitted",
     [](const std::string& lock) {
       write_file(lock, "");
       ASSERT_EQ(::chmod(lock.c_str(), 0), 0);
     },
     {}, {}, true},
    {"deleted_while_running", {}, [](const std::string& lock) { ::unlink(lock.c_str()); }, {}},
    {"replaced_by_a_link_while_running", {},
     [](const std::string& lock) {
       write_file("other.txt", "kept\n");
       ::unlink(lock.c_str());
       ASSERT_EQ(::symlink("other.txt", lock.c_str()), 0);
     },
     [] { EXPECT_EQ(read_file("other.txt"), "kept\n"); }},
};

std::string trouble_name(const ::testing::TestParamInfo<LockTrouble>& i) { return i.param.name; }
void PrintTo(const LockTrouble& t, std::ostream* os) { *os << t.name; }

class LockFileTrouble : public Safety, public ::testing::WithParamInterface<LockTrouble> {
 protected:
  void SetUp() override {
    if (GetParam().needs_permissions && ::geteuid() == 0) GTEST_SKIP() << "the superuser may open any file";
    Safety::SetUp();
  }
};

// A lock file is only ever locked: the program follows no link with it, writes nothing into
// it, and no trouble with it loses a typed input, also when the choice drops the oldest entry.
TEST_P(LockFileTrouble, LosesNoInputOfTheHistory) {
  const std::string lock = log_file + ".lock";
  write_file(log_file, entries(20, rule_of_three));
  if (GetParam().before) GetParam().before(lock);
  choose(app::mathematik, percent);
  if (GetParam().while_running) GetParam().while_running(lock);
  type(1, "4711");
  type(2, "5");
  form->history().flush();
  EXPECT_EQ(entry(20, "Name="), percent);
  EXPECT_EQ(entry(20, "Parameter1="), "4711");
  EXPECT_EQ(entry(20, "Parameter2="), "5");
  EXPECT_EQ(entry(19, "Name="), rule_of_three);
  if (GetParam().check) GetParam().check();
  struct stat st {};
  if (::lstat(lock.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    EXPECT_EQ(st.st_size, 0) << "the lock file holds data";
  }
}

TEST_P(LockFileTrouble, KeepsTheSettingsSaving) {
  const std::string lock = ini_file + ".lock";
  if (GetParam().before) GetParam().before(lock);
  form->menu_options();
  if (GetParam().while_running) GetParam().while_running(lock);
  form->options_form->textb_nachkomma_parameter->set_text("5");
  form->options_form->accept_options();
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_FALSE(form->options_form->is_open());
  EXPECT_EQ(store::ini_read(ini_file, app::section_komma, app::key_parameter), "5");
  if (GetParam().check) GetParam().check();
}

INSTANTIATE_TEST_SUITE_P(Cases, LockFileTrouble, ::testing::ValuesIn(lock_troubles), trouble_name);

// --- a lock another instance keeps -----------------------------------------------------------

// Choices, inputs and steps while another instance holds the history's lock: the window
// answers at once, and every entry reaches the file once the lock is free.
TEST_F(Safety, AHeldHistoryLockNeitherFreezesTheWindowNorLosesAChoice) {
  const std::string before = entries(3, rule_of_three);
  write_file(log_file, before);
  HeldLock held(log_file);
  const auto start = std::chrono::steady_clock::now();
  choose(app::mathematik, percent);
  type(1, "200");
  type(2, "5");
  choose(app::physik, weight);
  choose(app::mathematik, rule_of_three);
  form->history_back();
  EXPECT_LT(seconds_since(start), 1.5) << "the window waited for the lock";
  EXPECT_EQ(read_file(log_file), before);
  // The step shows the entry of the second choice, written or not.
  EXPECT_EQ(form->workbench().formula_title, weight);
  EXPECT_EQ(form->history().index(), 5);
  EXPECT_TRUE(form->cb_zurueck->enabled());
  EXPECT_TRUE(form->cb_vor->enabled());
  form->history_back();
  EXPECT_EQ(form->workbench().formula_title, percent);
  EXPECT_EQ(box(1).text(), "200");
  EXPECT_EQ(form->textb_ergebnis->text(), "10,00");

  held.release();
  form->history().flush();
  EXPECT_EQ(form->history().count(), 6);
  EXPECT_EQ(entry(4, "Name="), percent);
  EXPECT_EQ(entry(4, "Parameter1="), "200");
  EXPECT_EQ(entry(4, "Parameter2="), "5");
  EXPECT_EQ(entry(5, "Name="), weight);
  EXPECT_EQ(entry(6, "Name="), rule_of_three);
}

// The writer waits for a held lock on its own: once the other instance lets go, the choice
// reaches the file without a flush or any further action.
TEST_F(Safety, AChoiceMadeWhileTheLockIsHeldIsWrittenOnceTheLockIsFree) {
  write_file(log_file, entries(3, rule_of_three));
  HeldLock held(log_file);
  choose(app::mathematik, percent);
  held.release();
  const bool written = QTest::qWaitFor(
      [] { return app_test::read_key(log_file, store::history_section(4), "Name=") == percent; }, 3000);
  EXPECT_TRUE(written) << read_file(log_file);
}

// On a slow disk (every save waits at its sync) the window's thread writes nothing: choices,
// the options window and the steps answer at once, from the history as it will be.
TEST_F(Safety, ASlowDiskNeitherFreezesTheWindowNorLosesAChoice) {
  write_file(log_file, entries(3, rule_of_three));
  store_test::StalledStep slow_disk;
  choose(app::mathematik, percent);
  slow_disk.wait_until_stalled();
  type(1, "200");
  type(2, "5");
  choose(app::physik, weight);
  form->menu_options();
  EXPECT_TRUE(form->options_form->is_open());
  form->options_form->cancel_options();
  form->history_back();
  EXPECT_EQ(form->workbench().formula_title, percent);
  EXPECT_EQ(form->history().index(), 4);
  EXPECT_TRUE(form->cb_vor->enabled());
  EXPECT_EQ(read_file(log_file), entries(3, rule_of_three));
  slow_disk.release();
  form->history().flush();
  EXPECT_EQ(slow_disk.steps_on_maker(), 0) << "the window's thread saved";
  EXPECT_EQ(entry(4, "Parameter1="), "200");
  EXPECT_EQ(entry(5, "Name="), weight);
}

// What saves killed between their write and their rename left goes when the program starts;
// a temporary file of a process still running stays.
TEST_F(Safety, TemporaryFilesOfKilledSavesGoAtTheStart) {
  const pid_t ended = store_test::start_child({.arguments = {"/bin/true"}});
  ASSERT_GT(ended, 0);
  ::waitpid(ended, nullptr, 0);
  const std::string gone = "." + std::to_string(ended) + ".0.tmp";
  const std::vector<std::string> left = {"." + log_file + gone, "." + ini_file + gone, ".internet.url" + gone};
  const std::string running = "." + log_file + "." + std::to_string(::getppid()) + ".0.tmp";
  for (const std::string& name : left) write_file(name, "left\n");
  write_file(running, "under way\n");
  rebuild();
  const bool removed = QTest::qWaitFor([&] {
    return std::none_of(left.begin(), left.end(), [](const std::string& name) { return app_test::file_exists(name); });
  }, 3000);
  EXPECT_TRUE(removed);
  EXPECT_TRUE(app_test::file_exists(running));
}

TEST_F(Safety, AHeldSettingsLockMakesTheOptionsWindowSayFehlerAtOnce) {
  const std::string before = "[KOMMA]\nparameter=4\nergebnis=3\n";
  write_file(ini_file, before);
  form->menu_options();
  form->options_form->textb_nachkomma_parameter->set_text("5");
  {
    HeldLock held(ini_file);
    const auto start = std::chrono::steady_clock::now();
    form->options_form->accept_options();
    EXPECT_LT(seconds_since(start), 0.5) << "the window waited for the lock";
  }
  EXPECT_EQ(read_file(ini_file), before);
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].caption, std::string(txt("Fehler")));
  EXPECT_TRUE(form->options_form->is_open());
  form->options_form->accept_options();
  EXPECT_EQ(store::ini_read(ini_file, app::section_komma, app::key_parameter), "5");
  EXPECT_FALSE(form->options_form->is_open());
}

// An instance that never lets go of the lock (stopped, hung) does not keep the program from
// ending, nor the inputs from the history: after a short wait the end keeps its entry aside,
// and the next start after the other instance let go writes it once.
TEST_F(Safety, ALockThatNeverFreesDelaysTheEndOnlyBrieflyAndTheNextStartWritesTheEntry) {
  const std::string before = entries(3, rule_of_three);
  write_file(log_file, before);
  const store::LockPatience patience = store::set_lock_patience({std::chrono::milliseconds(2), std::chrono::milliseconds(50)});
  HeldLock held(log_file);
  choose(app::mathematik, percent);
  type(1, "200");
  type(2, "5");
  const auto start = std::chrono::steady_clock::now();
  form.reset();
  EXPECT_LT(seconds_since(start), 1.0);
  store::set_lock_patience(patience);
  EXPECT_EQ(read_file(log_file), before);
  const std::vector<std::string> kept = store_test::kept_files(log_file);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_NE(read_file(kept[0]).find("Parameter1=200\n"), std::string::npos);

  held.release();
  rebuild();
  const bool merged = QTest::qWaitFor([] { return app_test::read_key(log_file, store::history_section(4), "Name=") == percent; }, 3000);
  ASSERT_TRUE(merged) << read_file(log_file);
  EXPECT_EQ(entry(4, "Parameter1="), "200");
  EXPECT_EQ(entry(4, "Parameter2="), "5");
  EXPECT_EQ(form->history().count(), 4) << read_file(log_file);
  EXPECT_TRUE(store_test::kept_files(log_file).empty());
}

// --- a history too big to read ---------------------------------------------------------------

std::string huge_entry(std::size_t size) {
  std::string text = "[1]\nParameter5=";
  const std::string rest = "\nOButton=1\nName=" + rule_of_three + "\nGruppe=1\n";
  text += std::string(size - text.size() - rest.size(), '7');
  return text + rest;
}

TEST_F(Safety, TheProgramNeverWritesAHistoryItWouldRefuseToRead) {
  // One entry with a long line of a key the program keeps, just under the limit.
  const std::string before = huge_entry(static_cast<std::size_t>(store::largest_text_file) - 40);
  write_file(log_file, before);
  choose(app::mathematik, percent);
  type(1, "200");
  type(2, "5");
  form->history().flush();
  EXPECT_LE(static_cast<std::int64_t>(read_file(log_file).size()), store::largest_text_file);
  // The old history is kept aside, and a fresh one begins with the choice.
  EXPECT_EQ(read_file(log_file + ".bak"), before);
  EXPECT_EQ(form->history().count(), 1);
  EXPECT_EQ(entry(1, "Name="), percent);
  EXPECT_EQ(entry(1, "Parameter1="), "200");
  choose(app::mathematik, rule_of_three);
  EXPECT_EQ(form->history().count(), 2);
}

// What already stands by the name the history would go aside to, and the name it takes.
struct AsideCase {
  const char* name;
  std::function<void(const std::string& bak)> before;
  std::string aside;  // after the history's own name
};

void PrintTo(const AsideCase& c, std::ostream* os) { *os << c.name; }

class HistoryAboveTheLimit : public Safety, public ::testing::WithParamInterface<AsideCase> {};

// The old history goes aside whole under the first free name, nothing older is replaced,
// and a fresh history begins with the choice and takes its inputs.
TEST_P(HistoryAboveTheLimit, IsMovedAsideAndAFreshOneBegins) {
  const std::string before = huge_entry(static_cast<std::size_t>(store::largest_text_file) + 1);
  write_file(log_file, before);
  GetParam().before(log_file + ".bak");
  choose(app::mathematik, percent);
  EXPECT_EQ(form->history().index(), 1);
  EXPECT_FALSE(form->cb_zurueck->enabled());
  type(1, "200");
  type(2, "5");
  form->history().flush();
  EXPECT_EQ(read_file(log_file + GetParam().aside), before);
  EXPECT_EQ(read_file(log_file), "[1]\nParameter2=5\nParameter1=200\nOButton=1\nName=" + percent + "\nGruppe=1\n");
  choose(app::mathematik, rule_of_three);
  EXPECT_TRUE(form->cb_zurueck->enabled());
  EXPECT_EQ(entry(2, "Name="), rule_of_three);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryAboveTheLimit,
    ::testing::Values(AsideCase{"nothing_aside_yet", [](const std::string&) {}, ".bak"},
                      AsideCase{"an_older_copy_aside", [](const std::string& bak) { write_file(bak, "an older copy\n"); },
                                ".1.bak"},
                      AsideCase{"a_folder_by_the_name", [](const std::string& bak) { ASSERT_EQ(::mkdir(bak.c_str(), 0755), 0); },
                                ".1.bak"}),
    [](const ::testing::TestParamInfo<AsideCase>& i) { return std::string(i.param.name); });

// --- cuts of a box text ------------------------------------------------------------------------

// The decimal cut counts characters: a character after the decimals stays whole, in the box
// and in the file, and the entry keeps taking later inputs.
TEST_F(Safety, TheDecimalCutNeverSplitsACharacter) {
  choose(app::mathematik, percent);
  paste(1, QStringLiteral("22,5°"));
  EXPECT_EQ(box(1).text(), "22,5°");
  type(2, "5");
  form->history().flush();
  EXPECT_TRUE(encoding::is_valid_utf8(read_file(log_file)));
  EXPECT_EQ(entry(1, "Parameter1="), "22,5°");
  type(2, "0");
  form->history().flush();
  EXPECT_EQ(entry(1, "Parameter2="), "50");

  write_file(log_file, "[1]\nParameter2=5\nParameter1=22,5°C\nOButton=1\nName=" + percent + "\nGruppe=1\n");
  choose(app::mathematik, rule_of_three);
  form->history_back();
  EXPECT_EQ(box(1).text(), "22,5°");
  EXPECT_EQ(form->textb_ergebnis->text(), "1,13");
}

// --- a damaged entry ---------------------------------------------------------------------------

struct DamagedEntry {
  const char* name;
  std::string keys;  // the keys of entry [2]
};

const DamagedEntry damaged_entries[] = {
    {"unknown_title", "OButton=1\nName=Keine solche Formel\nGruppe=1"},
    {"empty_title", "OButton=1\nName=\nGruppe=1"},
    {"group_outside", "OButton=1\nName=" + percent + "\nGruppe=7"},
    {"group_missing", "OButton=1\nName=" + percent},
    {"title_of_another_subject", "OButton=1\nName=" + weight + "\nGruppe=1"},
    {"option_the_formula_lacks", "OButton=5\nName=" + percent + "\nGruppe=1"},
    {"option_outside", "OButton=9\nName=" + percent + "\nGruppe=1"},
    {"no_option", "OButton=0\nName=" + percent + "\nGruppe=1"},
};

void PrintTo(const DamagedEntry& e, std::ostream* os) { *os << e.name; }

class DamagedEntryStep : public Safety, public ::testing::WithParamInterface<DamagedEntry> {
 protected:
  // Nothing chosen, no picture, no row, no option: only the history buttons.
  void expect_empty_mask() {
    const std::string at = GetParam().name;
    EXPECT_FALSE(form->pictb_1->shown()) << at;
    EXPECT_EQ(form->workbench().picture_id, "") << at;
    for (int k = 0; k < wb::row_count; ++k) {
      EXPECT_FALSE(form->textb_parameter[static_cast<std::size_t>(k)]->shown()) << at << " row " << k + 1;
      EXPECT_FALSE(form->label_parameter[static_cast<std::size_t>(k)]->shown()) << at << " row " << k + 1;
      EXPECT_FALSE(form->label_symbol[static_cast<std::size_t>(k)]->shown()) << at << " row " << k + 1;
      EXPECT_FALSE(form->pictb_parameter[static_cast<std::size_t>(k)]->shown()) << at << " row " << k + 1;
    }
    EXPECT_FALSE(form->textb_ergebnis->shown()) << at;
    EXPECT_FALSE(form->label_ergebnis_2->shown()) << at;
    EXPECT_FALSE(form->label_formel_umstellen->shown()) << at;
    for (const platform::Label* heading :
         {form->label_formelname.get(), form->label_formel_.get(), form->label_parametereingabe.get(),
          form->label_ergebnis_1.get()})
      EXPECT_FALSE(heading->shown()) << at << " " << heading->name();
    for (const auto& option : form->optb_fumstellen) {
      EXPECT_FALSE(option->shown()) << at;
      EXPECT_FALSE(option->checked()) << at;
    }
    EXPECT_EQ(form->label_formelname->text(), "") << at;
    EXPECT_TRUE(form->cb_zurueck->shown()) << at;
    EXPECT_TRUE(form->cb_vor->shown()) << at;
  }
};

// Stepping onto a damaged entry shows the empty mask, not the formula shown before with the
// damaged entry's inputs; the steps on either side work as ever.
TEST_P(DamagedEntryStep, ShowsTheEmptyMask) {
  write_file(log_file, "[1]\nParameter2=5\nParameter1=200\nOButton=1\nName=" + percent + "\nGruppe=1\n\n[2]\n" +
                           GetParam().keys + "\n");
  choose(app::physik, weight);
  form->history_back();
  expect_empty_mask();
  EXPECT_TRUE(form->cb_zurueck->enabled());
  EXPECT_TRUE(form->cb_vor->enabled());

  form->history_back();
  EXPECT_EQ(form->workbench().formula_title, percent);
  EXPECT_EQ(form->label_formelname->text(), percent);
  EXPECT_TRUE(form->pictb_1->shown());
  EXPECT_EQ(form->workbench().picture_id, "m_3_1");
  EXPECT_TRUE(form->optb_fumstellen[0]->checked());
  EXPECT_TRUE(box(1).shown());
  EXPECT_EQ(box(1).text(), "200");
  EXPECT_EQ(box(2).text(), "5");
  EXPECT_EQ(form->textb_ergebnis->text(), "10,00");
  EXPECT_FALSE(form->cb_zurueck->enabled());

  form->history_forward();
  expect_empty_mask();
  form->history_forward();
  EXPECT_EQ(form->workbench().formula_title, weight);
  EXPECT_TRUE(form->pictb_1->shown());
  EXPECT_TRUE(box(1).shown());
  EXPECT_TRUE(box(2).read_only());
  EXPECT_FALSE(box(2).text().empty());
  EXPECT_FALSE(form->cb_vor->enabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedEntryStep, ::testing::ValuesIn(damaged_entries),
                         [](const ::testing::TestParamInfo<DamagedEntry>& i) { return std::string(i.param.name); });

}  // namespace
