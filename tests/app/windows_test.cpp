// The options, help, info and legend windows: which menu command closes which, and what
// each window shows, reads and writes.

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCollator>
#include <QImage>
#include <QListWidget>
#include <QTest>

#include "app/help_window.h"
#include "app/info_window.h"
#include "app/internet_shortcut.h"
#include "app/legend_window.h"
#include "app/options_window.h"
#include "catalogue/catalogue.h"
#include "tests/app/app_test_support.h"

namespace {

using app_test::read_file;
using app_test::write_file;

// Fixture for the four secondary windows; the main form it provides opens them through its menu
// commands.
class Windows : public app_test::MainWindowTest {
 protected:
  // Open state of options, help, info and legend.
  std::array<bool, 4> open() {
    return {form->options_form->is_open(), form->help_form->is_open(), form->info_form->is_open(),
            form->legend_form->is_open()};
  }
  void open_all() {
    // All four are opened directly from their templates with the main form, so the commands can
    // then be checked against a state where everything is open.
    for (app::SecondaryWindow* w : std::initializer_list<app::SecondaryWindow*>{
             form->options_form.get(), form->help_form.get(), form->info_form.get(), form->legend_form.get()})
      w->create_from_template(form.get());
  }
};

// One menu command as a member pointer, with the open state of the four windows it must leave when
// all four were open before.
struct RuleCase {
  const char* name;
  void (app::Form1_Quintor::*command)();
  std::array<bool, 4> after;  // options, help, info, legend
};

class WindowRules : public Windows, public ::testing::WithParamInterface<RuleCase> {};

// With all four open, running the command must close exactly the windows of its set and leave its
// own window open.
TEST_P(WindowRules, CloseTheirSetAndOpenTheirWindow) {
  open_all();
  (form.get()->*GetParam().command)();
  EXPECT_EQ(open(), GetParam().after);
}

// From the table: help closes only info, legend closes options and info, options closes the other
// three, and info closes options and help.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowRules,
    ::testing::Values(RuleCase{"help", &app::Form1_Quintor::menu_help, {true, true, false, true}},
                      RuleCase{"legend", &app::Form1_Quintor::menu_legend, {false, true, false, true}},
                      RuleCase{"options", &app::Form1_Quintor::menu_options, {true, false, false, false}},
                      RuleCase{"info", &app::Form1_Quintor::menu_info, {false, false, true, true}}),
    [](const ::testing::TestParamInfo<RuleCase>& i) { return std::string(i.param.name); });

// Opened one after another from nothing. Legend keeps help open, info closes help but keeps
// legend, and options closes all the rest.
TEST_F(Windows, EachCommandOpensItsWindowFromNothing) {
  form->menu_help();
  EXPECT_EQ(open(), (std::array<bool, 4>{false, true, false, false}));
  form->menu_legend();
  EXPECT_EQ(open(), (std::array<bool, 4>{false, true, false, true}));
  form->menu_info();
  EXPECT_EQ(open(), (std::array<bool, 4>{false, false, true, true}));
  form->menu_options();
  EXPECT_EQ(open(), (std::array<bool, 4>{true, false, false, false}));
}

// A second help command on the open window recentres it, so its frame returns exactly to the first
// centred rectangle after being moved by (50, 40).
TEST_F(Windows, HelpAgainMovesTheMovedWindowBackToTheCentre) {
  form->menu_help();
  const platform::Rect centred = form->help_form->frame_geometry();
  form->help_form->widget()->move(centred.x + 50, centred.y + 40);
  form->menu_help();
  EXPECT_EQ(form->help_form->frame_geometry(), centred);
}

TEST_F(Windows, ClosingTheMainWindowClosesThemAll) {
  open_all();
  form->close();
  // Closing the main window closes all four.
  EXPECT_EQ(open(), (std::array<bool, 4>{}));
}

TEST_F(Windows, TheirButtonsCloseThem) {
  open_all();
  form->options_form->cb_abbrechen->widget()->setFocus();
  QTest::mouseClick(form->options_form->cb_abbrechen->widget(), Qt::LeftButton);
  QTest::mouseClick(form->help_form->cb_abbrechen->widget(), Qt::LeftButton);
  QTest::mouseClick(form->info_form->cb_abbrechen->widget(), Qt::LeftButton);
  QTest::mouseClick(form->legend_form->cb_abbrechen->widget(), Qt::LeftButton);
  // Each window's own close or cancel button closes only that window; together they leave all four
  // closed.
  EXPECT_EQ(open(), (std::array<bool, 4>{}));
}

// Escape closes each window as its own close or cancel button does; Enter and the keypad's
// Enter press the focused button.
struct KeyCase {
  const char* name;
  void (app::Form1_Quintor::*command)();
  // Reads the window under test from the form, which exists only once the test runs.
  app::SecondaryWindow* (*window)(app::Form1_Quintor&);
  platform::CommandButton* (*focus)(app::Form1_Quintor&);  // null: the focus the window gives itself
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  // Whether the settings file exists after the key. It is true only when Return or keypad Enter
  // presses OK in the options window.
  bool settings_written;
};

class DialogKeys : public Windows, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DialogKeys, CloseTheWindowAsItsButtonDoes) {
  (form.get()->*GetParam().command)();
  app::SecondaryWindow& w = *GetParam().window(*form);
  ASSERT_TRUE(w.is_open());
  // Key clicks reach only an active window, so the test waits for activation before setting focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.widget()));
  if (GetParam().focus) GetParam().focus(*form)->set_focus();
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  // The focused widget must belong to the window under test, so the key goes to that window and
  // not to the main form.
  ASSERT_EQ(focused->window(), w.widget());
  QTest::keyClick(focused, GetParam().key, GetParam().modifiers);
  EXPECT_FALSE(w.is_open());
  EXPECT_EQ(app_test::file_exists(std::string(txt("qv.ini"))), GetParam().settings_written);
}

// Free functions without captures, so the table can store them as plain function pointers.
app::SecondaryWindow* options_window(app::Form1_Quintor& f) { return f.options_form.get(); }
app::SecondaryWindow* help_window(app::Form1_Quintor& f) { return f.help_form.get(); }
app::SecondaryWindow* info_window(app::Form1_Quintor& f) { return f.info_form.get(); }
app::SecondaryWindow* legend_window(app::Form1_Quintor& f) { return f.legend_form.get(); }
platform::CommandButton* options_ok(app::Form1_Quintor& f) { return f.options_form->cb_ok.get(); }
platform::CommandButton* options_cancel(app::Form1_Quintor& f) { return f.options_form->cb_abbrechen.get(); }
platform::CommandButton* help_close(app::Form1_Quintor& f) { return f.help_form->cb_abbrechen.get(); }
platform::CommandButton* info_close(app::Form1_Quintor& f) { return f.info_form->cb_abbrechen.get(); }
platform::CommandButton* legend_close(app::Form1_Quintor& f) { return f.legend_form->cb_abbrechen.get(); }

using F = app::Form1_Quintor;
// Escape never writes the settings, even with OK focused. Enter writes only when OK has the focus;
// on cancel or close it just closes the window.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogKeys,
    ::testing::Values(KeyCase{"escape_options", &F::menu_options, options_window, nullptr, Qt::Key_Escape, {}, false},
                      KeyCase{"escape_options_on_ok", &F::menu_options, options_window, options_ok, Qt::Key_Escape, {}, false},
                      KeyCase{"escape_help", &F::menu_help, help_window, nullptr, Qt::Key_Escape, {}, false},
                      KeyCase{"escape_info", &F::menu_info, info_window, nullptr, Qt::Key_Escape, {}, false},
                      KeyCase{"escape_legend", &F::menu_legend, legend_window, nullptr, Qt::Key_Escape, {}, false},
                      KeyCase{"enter_options_ok", &F::menu_options, options_window, options_ok, Qt::Key_Return, {}, true},
                      KeyCase{"keypad_enter_options_ok", &F::menu_options, options_window, options_ok, Qt::Key_Enter,
                              Qt::KeypadModifier, true},
                      KeyCase{"enter_options_cancel", &F::menu_options, options_window, options_cancel, Qt::Key_Return, {}, false},
                      KeyCase{"enter_help", &F::menu_help, help_window, help_close, Qt::Key_Return, {}, false},
                      KeyCase{"keypad_enter_info", &F::menu_info, info_window, info_close, Qt::Key_Enter, Qt::KeypadModifier, false},
                      KeyCase{"enter_legend", &F::menu_legend, legend_window, legend_close, Qt::Key_Return, {}, false}),
    [](const ::testing::TestParamInfo<KeyCase>& i) { return std::string(i.param.name); });

// --- options ---

TEST_F(Windows, OptionsShowTheDefaultsWithoutASettingsFile) {
  form->menu_options();
  app::Form2_QVoptionen& o = *form->options_form;
  EXPECT_EQ(o.caption(), std::string(txt("Quintor Optionen")));
  // Without a file both decimal settings show 2, sound is on and the colour design is chosen.
  EXPECT_EQ(o.textb_nachkomma_parameter->text(), "2");
  EXPECT_EQ(o.textb_nachkomma_ergebnis->text(), "2");
  EXPECT_TRUE(o.checkbox_sound->checked());
  EXPECT_TRUE(o.checkbox_color_color->checked());
  EXPECT_FALSE(o.checkbox_color_standard->checked());
  EXPECT_TRUE(o.cb_ok->enabled());
  EXPECT_EQ(o.label_nachkomma_ergebnis->text(), std::string(txt("Kommastellen des Ergebnis")));
}

TEST_F(Windows, OptionsShowTheFileAsItStands) {
  write_file(std::string(txt("qv.ini")), "[KOMMA]\nparameter=12\nergebnis=abc\n\n[SOUND]\neffekt=0\n\n[COLOR]\ncolor=2\n");
  form->menu_options();
  app::Form2_QVoptionen& o = *form->options_form;
  // The stored 12 shows as "1" because the box keeps no value above ten. The text "abc" stays as
  // it is, and design 2 checks the standard box and is kept as 2.
  EXPECT_EQ(o.textb_nachkomma_parameter->text(), "1");
  EXPECT_EQ(o.textb_nachkomma_ergebnis->text(), "abc");
  EXPECT_FALSE(o.checkbox_sound->checked());
  EXPECT_TRUE(o.checkbox_color_standard->checked());
  EXPECT_EQ(o.options_design, 2);
}

TEST_F(Windows, TypedDecimalsAreCutAboveTen) {
  form->menu_options();
  app::Form2_QVoptionen& o = *form->options_form;
  struct Case {
    const char* typed;
    const char* kept;
  };
  // Each keystroke that would lead past ten or to a non-digit is refused. "15" keeps "1" and "9x"
  // keeps "9", while "10" and "05" stay whole.
  for (const Case& c : {Case{"15", "1"}, Case{"10", "10"}, Case{"05", "05"}, Case{"9x", "9"}}) {
    o.textb_nachkomma_parameter->set_text("");
    QTest::keyClicks(o.textb_nachkomma_parameter->widget(), QString::fromUtf8(c.typed));
    EXPECT_EQ(o.textb_nachkomma_parameter->text(), c.kept) << c.typed;
  }
  QTest::keyClick(o.textb_nachkomma_ergebnis->widget(), Qt::Key_End);
  // Deleting the default "2" leaves the result box empty, which disables OK until a digit is typed
  // again.
  QTest::keyClick(o.textb_nachkomma_ergebnis->widget(), Qt::Key_Backspace);
  EXPECT_FALSE(o.cb_ok->enabled());
  QTest::keyClicks(o.textb_nachkomma_ergebnis->widget(), QStringLiteral("3"));
  EXPECT_TRUE(o.cb_ok->enabled());
}

TEST_F(Windows, TheDesignBoxesActAsAPair) {
  form->menu_options();
  app::Form2_QVoptionen& o = *form->options_form;
  // Clicking the colour box that is already checked leaves it checked; clicking standard switches
  // the pair over, so exactly one of the two is ever checked.
  QTest::mouseClick(o.checkbox_color_color->widget(), Qt::LeftButton);
  EXPECT_TRUE(o.checkbox_color_color->checked());
  EXPECT_FALSE(o.checkbox_color_standard->checked());
  QTest::mouseClick(o.checkbox_color_standard->widget(), Qt::LeftButton);
  EXPECT_FALSE(o.checkbox_color_color->checked());
  EXPECT_TRUE(o.checkbox_color_standard->checked());
}

TEST_F(Windows, OkWritesAllFourKeysAndCloses) {
  form->menu_options();
  app::Form2_QVoptionen& o = *form->options_form;
  o.textb_nachkomma_parameter->set_text("3");
  o.checkbox_sound->set_checked(false);
  o.choose_design_standard();
  o.accept_options();
  // The first OK creates the file with all four keys, ergebnis before parameter, and no newline at
  // the end.
  EXPECT_EQ(read_file(std::string(txt("qv.ini"))), "[KOMMA]\nergebnis=2\nparameter=3\n\n[SOUND]\neffekt=0\n\n[COLOR]\ncolor=0");
  EXPECT_FALSE(o.is_open());
  form->menu_options();
  form->options_form->accept_options();
  // A second OK over the existing file writes the same keys but ends the file with a newline.
  EXPECT_EQ(read_file(std::string(txt("qv.ini"))), "[KOMMA]\nergebnis=2\nparameter=3\n\n[SOUND]\neffekt=0\n\n[COLOR]\ncolor=0\n");
}

TEST_F(Windows, CancelWritesNothing) {
  form->menu_options();
  form->options_form->cancel_options();
  EXPECT_FALSE(app_test::file_exists(std::string(txt("qv.ini"))));
  EXPECT_FALSE(form->options_form->is_open());
}

// A read-only settings file keeps its old bytes. OK then shows a single "Fehler" message and
// leaves the options window open.
TEST_F(Windows, OkOnAnUnwritableSettingsFileReportsItAndStaysOpen) {
  const std::string old = "[KOMMA]\r\nparameter=4\r\n";
  write_file(std::string(txt("qv.ini")), old);
  ASSERT_EQ(chmod(txt("qv.ini").data(), 0444), 0);
  form->menu_options();
  form->options_form->textb_nachkomma_parameter->set_text("7");
  form->options_form->accept_options();
  EXPECT_EQ(read_file(std::string(txt("qv.ini"))), old);
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].caption, std::string(txt("Fehler")));
  EXPECT_TRUE(form->options_form->is_open());
  // Makes the file writable again after the test.
  chmod(txt("qv.ini").data(), 0644);
}

TEST_F(Windows, TheMainWindowTakesANewDesignWhenActivated) {
  form->menu_options();
  form->options_form->choose_design_standard();
  form->options_form->accept_options();
  // Activation reads the design again, so the saved standard design switches the background to the
  // system colour.
  form->on_activate();
  EXPECT_EQ(form->colour_design, 0);
  EXPECT_EQ(form->widget()->palette().color(QPalette::Window),
            QColor::fromRgb(platform::Colour::index(platform::system_active_border).resolved()));
  write_file(std::string(txt("qv.ini")), "[COLOR]\ncolor=1\n");
  form->on_activate();
  EXPECT_EQ(form->widget()->palette().color(QPalette::Window), QColor(255, 255, 204));
  write_file(std::string(txt("qv.ini")), "[COLOR]\ncolor=2\n");
  form->on_activate();
  // Design 2 has no background of its own, so the yellow from the previous activation stays.
  EXPECT_EQ(form->widget()->palette().color(QPalette::Window), QColor(255, 255, 204));
}

// Closing the active options window with "OK" gives the activation back to the main
// window, which then shows the design just saved.
TEST_F(Windows, OkActivatesTheMainWindowAgainWithTheNewDesign) {
  // Waits until the given window becomes the active one, since activation changes only once events
  // are processed.
  auto active = [](QWidget* w) { return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }); };
  form->activate();
  ASSERT_TRUE(active(form->widget()));
  form->menu_options();
  app::Form2_QVoptionen& o = *form->options_form;
  ASSERT_TRUE(active(o.widget()));
  QTest::mouseClick(o.checkbox_color_standard->widget(), Qt::LeftButton);
  QTest::mouseClick(o.cb_ok->widget(), Qt::LeftButton);
  EXPECT_FALSE(o.is_open());
  // Closing options with OK must hand activation back to the main window, whose activation applies
  // the design just saved.
  ASSERT_TRUE(active(form->widget()));
  EXPECT_EQ(form->colour_design, 0);
  EXPECT_EQ(form->widget()->palette().color(QPalette::Window),
            QColor::fromRgb(platform::Colour::index(platform::system_active_border).resolved()));
}

// --- help and info ---

TEST_F(Windows, HelpShowsTheUsageTextAndTheAddresses) {
  form->menu_help();
  app::Form3_QVhilfe& h = *form->help_form;
  EXPECT_EQ(h.caption(), std::string(txt("Quintor Hilfe")));
  // The help text must start with the heading and a blank line, and the box must be read-only.
  EXPECT_EQ(h.h_rtb_1->text().substr(0, 11), "BEDIENUNG\n\n");
  EXPECT_TRUE(h.h_rtb_1->read_only());
  EXPECT_EQ(h.h_label_homepage->text(), std::string(txt("https://quintor.example.org")));
  EXPECT_EQ(h.h_label_email->text(), std::string(txt("info@quintor.example.org")));
  EXPECT_EQ(h.cb_abbrechen->text(), std::string(txt("Schließen")));
}

// A click sequence, the expected content of internet.url after it, and every link the launcher was
// asked to open, in order.
struct LinkCase {
  const char* name;
  void (*click)(app::Form1_Quintor&);
  std::string shortcut;  // the file after the clicks
  std::vector<std::string> opened;
};

class Links : public Windows, public ::testing::WithParamInterface<LinkCase> {};

// Each click writes the shortcut file and then asks the launcher to open the link. No message is
// shown.
TEST_P(Links, WriteTheShortcutAndOpenTheLink) {
  GetParam().click(*form);
  EXPECT_EQ(read_file("internet.url"), GetParam().shortcut);
  EXPECT_EQ(fakes.launcher.opened, GetParam().opened);
  EXPECT_TRUE(fakes.messages.shown.empty());
}

const std::string web_shortcut =
    "[DEFAULT]\nBASEURL=https://quintor.example.org\n[InternetShortcut]\nURL=https://quintor.example.org";

INSTANTIATE_TEST_SUITE_P(
    Cases, Links,
    ::testing::Values(
        LinkCase{"help_web",
                 [](app::Form1_Quintor& f) {
                   f.menu_help();
                   f.help_form->h_label_homepage->on_left_button_down();
                 },
                 web_shortcut, {std::string(txt("https://quintor.example.org"))}},
        LinkCase{"help_mail",
                 [](app::Form1_Quintor& f) {
                   f.menu_help();
                   // Both addresses are clicked: the file holds only the shortcut of the last
                   // click, while the launcher has both requests.
                   f.help_form->h_label_homepage->on_left_button_down();
                   f.help_form->h_label_email->on_left_button_down();
                 },
                 "[InternetShortcut]\nURL=mailto:info@quintor.example.org?subject=Info - Quintor",
                 {std::string(txt("https://quintor.example.org")), "mailto:info@quintor.example.org?subject=Info - Quintor"}},
        LinkCase{"info_web",
                 [](app::Form1_Quintor& f) {
                   f.menu_info();
                   f.info_form->label_www_link->on_left_button_down();
                 },
                 web_shortcut, {std::string(txt("https://quintor.example.org"))}}),
    [](const ::testing::TestParamInfo<LinkCase>& i) { return std::string(i.param.name); });

// The shortcut is the program's own scratch file: a link by its name, even one of the user's,
// is replaced, and the file it leads to keeps its bytes.
TEST_P(Links, NeverWriteTheShortcutThroughALink) {
  write_file("elsewhere.txt", "kept\n");
  // A link with the shortcut's name points at another file before the click.
  ASSERT_EQ(::symlink("elsewhere.txt", "internet.url"), 0);
  GetParam().click(*form);
  EXPECT_EQ(read_file("elsewhere.txt"), "kept\n");
  struct stat st {};
  // lstat looks at the name itself, so the check fails if the link is still in place; the name
  // must now be a regular file.
  ASSERT_EQ(::lstat("internet.url", &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(read_file("internet.url"), GetParam().shortcut);
}

TEST_F(Windows, AClickedLinkTurnsPurpleAndANewOpeningShowsItBlue) {
  form->menu_info();
  form->info_form->label_www_link->on_left_button_down();
  // A clicked link turns purple; closing and reopening info shows it blue again.
  EXPECT_EQ(form->info_form->label_www_link->widget()->palette().color(QPalette::WindowText), QColor(128, 0, 128));
  form->info_form->close_info_window();
  form->menu_info();
  EXPECT_EQ(form->info_form->label_www_link->widget()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

// As with the shell and its shortcut: the link is written and asked for, a refusal is silent.
TEST_P(Links, ThatTheDesktopRefusesAreNotReported) {
  // With the launcher refusing, the shortcut is still written and the request recorded, and no
  // message appears.
  fakes.launcher.open_succeeds = false;
  GetParam().click(*form);
  EXPECT_EQ(read_file("internet.url"), GetParam().shortcut);
  EXPECT_EQ(fakes.launcher.opened, GetParam().opened);
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(Windows, InfoShowsProductVersionMakerAndAddress) {
  form->menu_info();
  app::Form4_QVinfo& i = *form->info_form;
  EXPECT_EQ(i.caption(), std::string(txt("Quintor Info")));
  EXPECT_EQ(i.label_1->text() + i.label_2->text(), "Quintor");
  // The second label starts exactly where the first ends, so the two parts read as one word.
  EXPECT_EQ(i.label_2->geometry().x, i.label_1->geometry().right());
  EXPECT_EQ(i.label_3->text(), "1.0");
  EXPECT_EQ(i.label_6->text(), std::string(txt("Quintor\nPostfach 1000\n12345 Musterstadt")));
  EXPECT_TRUE(i.label_www_link->shown());
  EXPECT_EQ(i.cb_abbrechen->text(), std::string(txt("Schließen")));
}

struct DesignCase {
  const char* name;
  std::string file;
  int design;
};

class WindowDesigns : public Windows, public ::testing::WithParamInterface<DesignCase> {};

TEST_P(WindowDesigns, FollowTheSettingsFile) {
  if (!GetParam().file.empty()) write_file(std::string(txt("qv.ini")), GetParam().file);
  form->menu_info();
  form->menu_legend();
  // The info and legend windows read the design from the file the same way. Missing or empty gives
  // 1, a text without a leading number gives 0, and 2 is kept.
  EXPECT_EQ(form->info_form->colour_design, GetParam().design);
  EXPECT_EQ(form->legend_form->colour_design, GetParam().design);
  const QColor info = form->info_form->widget()->palette().color(QPalette::Window);
  // The background is checked only for designs 0 and 1, the two with a colour of their own.
  if (GetParam().design == 1) {
    EXPECT_EQ(info, QColor(255, 255, 204));
  } else if (GetParam().design == 0) {
    EXPECT_EQ(info, QColor::fromRgb(platform::Colour::index(30).resolved()));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowDesigns,
                         ::testing::Values(DesignCase{"missing", "", 1}, DesignCase{"empty", "[COLOR]\ncolor=\n", 1},
                                           DesignCase{"standard", "[COLOR]\ncolor=0\n", 0},
                                           DesignCase{"not_a_number", "[COLOR]\ncolor=blau\n", 0},
                                           DesignCase{"other", "[COLOR]\ncolor=2\n", 2}),
                         [](const ::testing::TestParamInfo<DesignCase>& i) { return std::string(i.param.name); });

// --- legend ---

TEST_F(Windows, TheLegendShowsItsLinesSortedOnceAtEveryOpening) {
  // Done over two openings so that a reopened legend still holds 77 rows and is still sorted, not
  // sorted or filled twice.
  for (int opening = 0; opening < 2; ++opening) {
    form->menu_legend();
    const platform::ListBox& list = *form->legend_form->lb_legende;
    ASSERT_EQ(list.count(), 77);
    std::vector<std::string> rows;
    for (int i = 0; i < list.count(); ++i) rows.push_back(list.item(i));
    std::vector<std::string> lines;
    for (std::string_view l : catalogue::texts_of(catalogue::Group::legend_lines)) lines.emplace_back(l);
    // The rows are exactly the catalogue's legend lines, each once, in any order.
    EXPECT_TRUE(std::is_permutation(rows.begin(), rows.end(), lines.begin(), lines.end()));
    // German order, letter case aside: "cd" after "C/m²", "g" before "W".
    QCollator german{QLocale(QLocale::German, QLocale::Germany)};
    german.setCaseSensitivity(Qt::CaseInsensitive);
    for (int i = 1; i < list.count(); ++i)
      EXPECT_LE(german.compare(QString::fromStdString(rows[i - 1]), QString::fromStdString(rows[i])), 0)
          << "row " << i - 1 << " \"" << rows[i - 1] << "\" before \"" << rows[i] << '"';
    // Signs before digits before letters; capitals and small letters interleaved.
    const std::pair<int, const char*> placed[] = {{0, " %  "},   {1, " °  "},    {2, " 1/H "}, {14, " C  "},
                                                  {15, " C/m²"}, {16, " cd  "}, {18, " cm  "}, {76, " Ws  "}};
    // rfind with a start of 0 checks only for a prefix, pinning the rows where a sort by plain
    // byte value would place them differently.
    for (const auto& [row, start] : placed) EXPECT_EQ(rows[row].rfind(start, 0), 0u) << row << ": " << rows[row];
    form->legend_form->close_legend_window();
  }
}

TEST_F(Windows, LegendAgainLeavesItsListAlone) {
  form->menu_legend();
  // Reopening keeps the same list object with its 77 rows, so the list is not rebuilt.
  const platform::ListBox* before = form->legend_form->lb_legende.get();
  form->menu_legend();
  EXPECT_EQ(form->legend_form->lb_legende.get(), before);
  EXPECT_EQ(before->count(), 77);
}

// The legend's list takes the keys from the opening on: a keyboard user reads all of it, no
// row ever looks chosen, Tab leads to "Schließen" and back, Enter changes nothing.
TEST_F(Windows, TheLegendListHasTheFocusAndMarksNoRow) {
  form->menu_legend();
  app::Form5_QVlegende& l = *form->legend_form;
  ASSERT_TRUE(QTest::qWaitForWindowActive(l.widget()));
  QListWidget* list = static_cast<QListWidget*>(l.lb_legende->widget());
  EXPECT_TRUE(l.lb_legende->has_focus());
  // Grabs of the viewport compare how the rows look with focus, after a click and without focus.
  const QImage focused = list->viewport()->grab().toImage();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
  // A click on a row selects nothing.
  EXPECT_EQ(l.lb_legende->selected(), -1);
  const QImage clicked = list->viewport()->grab().toImage();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(l.cb_abbrechen->has_focus());
  // With the focus elsewhere the rows look as they did with it in the list.
  const QImage unfocused = list->viewport()->grab().toImage();
  EXPECT_TRUE(focused == unfocused);
  // All three grabs match, so neither focus nor the click ever draws a marked row.
  EXPECT_TRUE(clicked == unfocused);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(l.lb_legende->has_focus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_TRUE(l.cb_abbrechen->has_focus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  ASSERT_TRUE(l.lb_legende->has_focus());
  // Return and keypad Enter both leave the legend open with no row selected, and Escape then
  // closes it.
  for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(list, enter);
  EXPECT_TRUE(l.is_open());
  EXPECT_EQ(l.lb_legende->selected(), -1);
  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_FALSE(l.is_open());
}

// The expected top row is the start (0, or the top row of the last page) plus whole pages plus
// single rows.
struct ScrollCase {
  const char* name;
  std::vector<Qt::Key> keys;
  bool from_end;  // counted from the top row of the last page, else from the first row
  int pages;
  int rows;
};

void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

class LegendKeys : public Windows, public ::testing::WithParamInterface<ScrollCase> {};

// The arrow, page, Home and End keys move the view of the 77 lines, not a marked row.
TEST_P(LegendKeys, ScrollTheList) {
  form->menu_legend();
  app::Form5_QVlegende& l = *form->legend_form;
  ASSERT_TRUE(QTest::qWaitForWindowActive(l.widget()));
  QListWidget* list = static_cast<QListWidget*>(l.lb_legende->widget());
  // Rows that fit the viewport whole, rounded down. With 10 rows, End puts row 67 on top and Up
  // after End gives 66.
  const int page = list->viewport()->height() / list->visualItemRect(list->item(0)).height();
  const int last_page_top = l.lb_legende->count() - page;
  for (Qt::Key key : GetParam().keys) QTest::keyClick(QApplication::focusWidget(), key);
  const int expected = (GetParam().from_end ? last_page_top : 0) + GetParam().pages * page + GetParam().rows;
  EXPECT_EQ(l.lb_legende->top_index(), expected);
  EXPECT_EQ(l.lb_legende->selected(), -1);
  EXPECT_TRUE(l.lb_legende->has_focus());
}

using K = std::vector<Qt::Key>;
// Keys stop at either end: Up at the top stays at 0, and Down or PageDown after End stay on the
// last page.
INSTANTIATE_TEST_SUITE_P(Cases, LegendKeys,
                         ::testing::Values(ScrollCase{"down", K{Qt::Key_Down, Qt::Key_Down}, false, 0, 2},
                                           ScrollCase{"up_after_down", K{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, false, 0, 1},
                                           ScrollCase{"up_at_the_top", K{Qt::Key_Up}, false, 0, 0},
                                           ScrollCase{"page_down", K{Qt::Key_PageDown}, false, 1, 0},
                                           ScrollCase{"page_up_after_two_down", K{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp},
                                                      false, 1, 0},
                                           ScrollCase{"end", K{Qt::Key_End}, true, 0, 0},
                                           ScrollCase{"down_at_the_end", K{Qt::Key_End, Qt::Key_Down, Qt::Key_PageDown}, true, 0, 0},
                                           ScrollCase{"up_after_end", K{Qt::Key_End, Qt::Key_Up}, true, 0, -1},
                                           ScrollCase{"home_after_end", K{Qt::Key_End, Qt::Key_Home}, false, 0, 0}),
                         [](const ::testing::TestParamInfo<ScrollCase>& i) { return std::string(i.param.name); });

// End shows the last of the 77 lines whole.
TEST_F(Windows, EndShowsTheLegendsLastLine) {
  form->menu_legend();
  app::Form5_QVlegende& l = *form->legend_form;
  ASSERT_TRUE(QTest::qWaitForWindowActive(l.widget()));
  QListWidget* list = static_cast<QListWidget*>(l.lb_legende->widget());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
  // After End the last row lies wholly inside the viewport, and the first row no longer fits
  // there.
  EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(76))));
  EXPECT_FALSE(list->viewport()->rect().contains(list->visualItemRect(list->item(0))));
}

TEST_F(Windows, TheLegendSelectsNothing) {
  form->menu_legend();
  platform::ListBox& list = *form->legend_form->lb_legende;
  // Even a direct select leaves the legend without a selected row.
  list.select(3);
  EXPECT_EQ(list.selected(), -1);
}

}  // namespace
