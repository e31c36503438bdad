// The menu: its texts with their runs of blanks, the 13 Ctrl keys wherever the focus is in
// the main window, and the commands that start pages and the calculator.

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTest>

#include "app/help_window.h"
#include "app/info_window.h"
#include "app/legend_window.h"
#include "app/options_window.h"
#include "app/find_window.h"
#include "app/subjects.h"
#include "catalogue/catalogue.h"
#include "tests/app/app_test_support.h"

namespace {

using app_test::write_file;

// Waits until the window is exposed and then active before each test, because the Ctrl key clicks
// below only arrive as menu shortcuts in an active window. An ASSERT in SetUp stops the test if
// either wait times out.
class Menu : public app_test::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->widget()));
    form->activate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->widget()));
  }
};

// Each pair is a popup's caption and its item texts in menu order. The runs of blanks inside the
// item texts are part of the expected text and must match exactly.
TEST_F(Menu, HasItsTextsInItsOrder) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
      {std::string(txt("Programm")),
       {std::string(txt("Hilfe       Strg+H")), std::string(txt("Tutorial                       Strg+T")), std::string(txt("Komplettliste               Strg+K")),
        std::string(txt("Legende                     Strg+L")), std::string(txt("Optionen                    Strg+O")), std::string(txt("Rechner                     Strg+R")),
        std::string(txt("Beenden                    Strg+Q"))}},
      {std::string(txt("Suchen")),
       {std::string(txt("Mathematik     Strg+M")), std::string(txt("Physik             Strg+P")), std::string(txt("Chemie            Strg+E")), std::string(txt("Informatik         Strg+I")),
        std::string(txt("Biologie            Strg+B"))}},
      {std::string(txt("Impressum")), {std::string(txt("Info              Strg+F"))}},
  };
  ASSERT_EQ(form->main_menu->popup_count(), 3);
  for (int p = 0; p < 3; ++p) {
    const platform::Popup& popup = *form->main_menu->popup(p);
    EXPECT_EQ(popup.text(), expected[static_cast<std::size_t>(p)].first);
    std::vector<std::string> items;
    for (const auto& item : popup.items()) {
      items.push_back(item->text());
      // The item's own text and the toolkit action's text must agree, so the blanks reach the
      // shown menu unchanged.
      EXPECT_EQ(item->action()->text().toStdString(), item->text());
    }
    EXPECT_EQ(items, expected[static_cast<std::size_t>(p)].second);
  }
  EXPECT_EQ(form->menuitem_mathe->hint(), "Formel Suchen");
  // Separators after Legende, Optionen and Rechner.
  const QList<QAction*> actions = form->popup_programm->menu()->actions();
  // Seven items plus three separators give ten actions. The order is Hilfe 0, Tutorial 1,
  // Komplettliste 2, Legende 3, separator 4, Optionen 5, separator 6, Rechner 7, separator 8 and
  // Beenden 9.
  ASSERT_EQ(actions.size(), 10);
  EXPECT_TRUE(actions[4]->isSeparator());
  EXPECT_TRUE(actions[6]->isSeparator());
  EXPECT_TRUE(actions[8]->isSeparator());
}

TEST_F(Menu, TheCaptionAndHeadingsHaveTheirTexts) {
  EXPECT_EQ(form->caption(), std::string(txt("Quintor 1.0 ")));
  EXPECT_EQ(form->label_formel_umstellen->text(), std::string(txt("Formel umstellen")));
  EXPECT_EQ(form->label_parametereingabe->text(), std::string(txt("Parametereingabe")));
  EXPECT_EQ(form->cb_zurueck->widget()->toolTip().toStdString(), std::string(txt("1 Formel zurück")));
  EXPECT_EQ(form->lb_physik->widget()->toolTip().toStdString(), std::string(txt("Wähle eine Berechnung")));
}

// Where the keyboard focus is when a Ctrl key is pressed.
enum class Focus { list, parameter_box, result_box, window };

struct ShortcutCase {
  const char* name;
  Qt::Key key;
  Focus focus;
};

class Shortcuts : public Menu, public ::testing::WithParamInterface<ShortcutCase> {
 protected:
  // For the two box cases a formula is chosen first, since the boxes only show once a formula is
  // chosen. The trailing nullptr is reached only by a value outside the four enumerators.
  QWidget* focus_widget() {
    switch (GetParam().focus) {
      case Focus::list: return form->lb_mathematik->widget();
      case Focus::parameter_box: {
        // A chosen formula shows its boxes.
        choose(app::mathematik, std::string(txt("Kaufmännisches Rechnen - Prozentrechnung")));
        return form->textb_parameter[0]->widget();
      }
      case Focus::result_box:
        choose(app::mathematik, std::string(txt("Kaufmännisches Rechnen - Prozentrechnung")));
        return form->textb_ergebnis->widget();
      case Focus::window: return form->widget();
    }
    return nullptr;
  }
};

TEST_P(Shortcuts, RunTheirCommand) {
  // Both pages are created under the current directory so that T and K find them. Exactly one
  // program is put on the fake path so that R has something to start.
  QDir().mkdir("Tutorial");
  write_file("Tutorial/tutorial_start.html", "<html></html>");
  write_file("quintor_alle_formeln.html", "<html></html>");
  fakes.launcher.programs_on_path = {"galculator"};
  QWidget* target = focus_widget();
  target->setFocus();
  // Focus on the window itself may land on a child, so hasFocus is required only for the list and
  // box cases.
  ASSERT_TRUE(target->hasFocus() || GetParam().focus == Focus::window);
  QTest::keyClick(target, GetParam().key, Qt::ControlModifier);
  switch (GetParam().key) {
    case Qt::Key_H: EXPECT_TRUE(form->help_form->is_open()); break;
    case Qt::Key_T:
      EXPECT_EQ(fakes.launcher.opened,
                (std::vector<std::string>{QDir::currentPath().toStdString() + "/Tutorial/tutorial_start.html"}));
      break;
    case Qt::Key_K:
      EXPECT_EQ(fakes.launcher.opened, (std::vector<std::string>{QDir::currentPath().toStdString() + "/quintor_alle_formeln.html"}));
      break;
    case Qt::Key_L: EXPECT_TRUE(form->legend_form->is_open()); break;
    case Qt::Key_O: EXPECT_TRUE(form->options_form->is_open()); break;
    case Qt::Key_R: EXPECT_EQ(fakes.launcher.started, (std::vector<std::string>{"/usr/bin/galculator"})); break;
    case Qt::Key_Q: EXPECT_EQ(quits, (std::vector<int>{1})); break;
    case Qt::Key_M: EXPECT_EQ(form->search_flags, (std::array<int, 5>{1, 0, 0, 0, 0})); break;
    case Qt::Key_P: EXPECT_EQ(form->search_flags, (std::array<int, 5>{0, 1, 0, 0, 0})); break;
    case Qt::Key_E: EXPECT_EQ(form->search_flags, (std::array<int, 5>{0, 0, 1, 0, 0})); break;
    case Qt::Key_I: EXPECT_EQ(form->search_flags, (std::array<int, 5>{0, 0, 0, 1, 0})); break;
    case Qt::Key_B: EXPECT_EQ(form->search_flags, (std::array<int, 5>{0, 0, 0, 0, 1})); break;
    case Qt::Key_F: EXPECT_TRUE(form->info_form->is_open()); break;
    default: FAIL();
  }
  // No case may show a message, whichever key and focus it uses.
  EXPECT_TRUE(fakes.messages.shown.empty());
  // The key reached the menu, not the box.
  if (GetParam().focus == Focus::parameter_box) {
    // An empty parameter box shows that the Ctrl key went to the menu and typed nothing into the
    // box.
    EXPECT_EQ(form->textb_parameter[0]->text(), "");
  }
}

// Builds 13 keys times 4 focus places, which is 52 cases, with names such as ctrl_H_in_list.
std::vector<ShortcutCase> shortcut_cases() {
  const std::pair<const char*, Qt::Key> keys[] = {
      {"H", Qt::Key_H}, {"T", Qt::Key_T}, {"K", Qt::Key_K}, {"L", Qt::Key_L}, {"O", Qt::Key_O},
      {"R", Qt::Key_R}, {"Q", Qt::Key_Q}, {"M", Qt::Key_M}, {"P", Qt::Key_P}, {"E", Qt::Key_E},
      {"I", Qt::Key_I}, {"B", Qt::Key_B}, {"F", Qt::Key_F}};
  // The names are static so the c_str pointers kept in each case stay valid after return. Short
  // names can sit inside the string object itself, so a reallocation would move them. Reserving
  // 64, which is at least 52, keeps every earlier pointer in place while the cases are built.
  static std::vector<std::string> names;
  std::vector<ShortcutCase> cases;
  names.reserve(64);
  for (const auto& [letter, key] : keys)
    for (const auto& [where, focus] : {std::pair{"list", Focus::list}, std::pair{"box", Focus::parameter_box},
                                       std::pair{"result", Focus::result_box}, std::pair{"window", Focus::window}}) {
      names.push_back(std::string("ctrl_") + letter + "_in_" + where);
      cases.push_back({names.back().c_str(), key, focus});
    }
  return cases;
}

// Each test takes the case's name, for example ctrl_T_in_window.
INSTANTIATE_TEST_SUITE_P(All, Shortcuts, ::testing::ValuesIn(shortcut_cases()),
                         [](const ::testing::TestParamInfo<ShortcutCase>& i) { return std::string(i.param.name); });

TEST_F(Menu, TheTutorialIsAskedForBelowTheCurrentDirectory) {
  QDir().mkdir("Tutorial");
  write_file("Tutorial/tutorial_start.html", "<html></html>");
  // The tutorial is opened by its absolute path, built from the current directory.
  form->menuitem_tutorials->click();
  EXPECT_EQ(fakes.launcher.opened, (std::vector<std::string>{QDir::currentPath().toStdString() + "/Tutorial/tutorial_start.html"}));
}

// page_there writes both pages before the command runs. desktop_opens and fails_later are copied
// into the fake launcher. command is the menu handler that is called directly on the form.
struct LaunchFailure {
  const char* name;
  bool page_there;
  bool desktop_opens;
  bool fails_later;  // the opener starts, then finds no program for pages
  void (app::Form1_Quintor::*command)();
  std::string message;
};

// Derives from MainWindowTest rather than Menu because the commands are called directly, so no
// window activation is needed.
class LaunchFailures : public app_test::MainWindowTest, public ::testing::WithParamInterface<LaunchFailure> {};

// Every failure must produce exactly one information box captioned Fehler, carrying the case's
// text.
TEST_P(LaunchFailures, AreReported) {
  if (GetParam().page_there) {
    QDir().mkdir("Tutorial");
    write_file("Tutorial/tutorial_start.html", "x");
    write_file("quintor_alle_formeln.html", "x");
  }
  fakes.launcher.open_succeeds = GetParam().desktop_opens;
  fakes.launcher.page_fails_later = GetParam().fails_later;
  (form.get()->*GetParam().command)();
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].kind, "information");
  EXPECT_EQ(fakes.messages.shown[0].caption, std::string(txt("Fehler")));
  EXPECT_EQ(fakes.messages.shown[0].text, GetParam().message);
}

// A missing page, an opener that fails at once and an opener that fails later all give the same
// browser message for both pages. no_calculator leaves programs_on_path as the fixture set it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaunchFailures,
    ::testing::Values(
        LaunchFailure{"tutorial_missing", false, true, false, &app::Form1_Quintor::menu_tutorial,
                      std::string(txt("Ein Internetbrowser muss eingerichtet sein !"))},
        LaunchFailure{"tutorial_no_browser", true, false, false, &app::Form1_Quintor::menu_tutorial,
                      std::string(txt("Ein Internetbrowser muss eingerichtet sein !"))},
        LaunchFailure{"tutorial_no_program_for_pages", true, true, true, &app::Form1_Quintor::menu_tutorial,
                      std::string(txt("Ein Internetbrowser muss eingerichtet sein !"))},
        LaunchFailure{"full_list_missing", false, true, false, &app::Form1_Quintor::menu_full_list,
                      std::string(txt("Ein Internetbrowser muss eingerichtet sein !"))},
        LaunchFailure{"full_list_no_browser", true, false, false, &app::Form1_Quintor::menu_full_list,
                      std::string(txt("Ein Internetbrowser muss eingerichtet sein !"))},
        LaunchFailure{"full_list_no_program_for_pages", true, true, true, &app::Form1_Quintor::menu_full_list,
                      std::string(txt("Ein Internetbrowser muss eingerichtet sein !"))},
        LaunchFailure{"no_calculator", true, true, false, &app::Form1_Quintor::menu_calculator,
                      std::string(txt("Der Windows Rechner ist nicht installiert !"))}),
    [](const ::testing::TestParamInfo<LaunchFailure>& i) { return std::string(i.param.name); });

// With two programs listed, the one expected to start is the second entry. The second call fails
// to start, and that failure alone accounts for the single message, which also shows that the
// first call showed none.
TEST_F(Menu, TheFirstCalculatorOnThePathIsStarted) {
  fakes.launcher.programs_on_path = {"xcalc", "kcalc"};
  form->menu_calculator();
  EXPECT_EQ(fakes.launcher.started, (std::vector<std::string>{"/usr/bin/kcalc"}));
  fakes.launcher.start_succeeds = false;
  form->menu_calculator();
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].text, std::string(txt("Der Windows Rechner ist nicht installiert !")));
}

// Beenden records an exit status of 1 in quits but leaves the window open.
TEST_F(Menu, BeendenAsksForStatusOneAndLeavesTheWindowAlone) {
  form->menuitem_beenden->click();
  EXPECT_EQ(quits, (std::vector<int>{1}));
  EXPECT_TRUE(form->is_open());
}

}  // namespace
