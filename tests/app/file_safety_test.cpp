// The settings and history files under faults: a save that fails at any of its steps (as on
// a full disk), two instances in one folder, damaged bytes, and texts a box must not take.
// Each case says what is on disk before, what the user does, what is on disk after and what
// the user sees.

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>

#include "app/history.h"
#include "app/ini_store.h"
#include "app/options_window.h"
#include "app/settings.h"
#include "app/subjects.h"
#include "app/text_file.h"
#include "catalogue/catalogue.h"
#include "tests/app/app_test_support.h"
#include "workbench/workbench.h"

namespace {

using app_test::read_file;
using app_test::write_file;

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

// Makes every save fail at one step, as long as it lives.
class FailingStep {
 public:
  explicit FailingStep(app::SaveStep failing) {
    app::set_save_step_hook([failing](app::SaveStep s) { return s != failing; });
  }
  ~FailingStep() { app::set_save_step_hook({}); }
};

// No temporary file of a save stays behind.
void expect_no_leftovers() {
  const QStringList left = QDir::current().entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden);
  EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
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
  std::string entry(int n, const char* key) { return app::ini_read(log_file, app::history_section(n), key); }
};

// --- a save that fails at one of its steps ------------------------------------------------

class FailedSave : public Safety, public ::testing::WithParamInterface<app::SaveStep> {};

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

TEST_P(FailedSave, OfAChoiceKeepsTheHistoryAndTheFormulaIsShown) {
  const std::string before = entries(15, rule_of_three);
  write_file(log_file, before);
  {
    FailingStep full(GetParam());
    choose(app::mathematik, percent);
  }
  EXPECT_EQ(read_file(log_file), before);
  EXPECT_EQ(form->workbench().formula_title, percent);
  EXPECT_TRUE(form->cb_zurueck->enabled());
  expect_no_leftovers();
}

TEST_P(FailedSave, OfTypedInputsKeepsTheHistoryAndTriesAgainLater) {
  choose(app::mathematik, percent);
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

std::string step_name(const ::testing::TestParamInfo<app::SaveStep>& i) {
  constexpr const char* names[] = {"create", "write", "sync", "link", "close", "rename"};
  return names[static_cast<int>(i.param)];
}

INSTANTIATE_TEST_SUITE_P(Steps, FailedSave,
                         ::testing::Values(app::SaveStep::create, app::SaveStep::write, app::SaveStep::sync,
                                           app::SaveStep::link, app::SaveStep::close, app::SaveStep::rename),
                         step_name);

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
  app::Form1_Quintor b;
  b.quit = [](int) {};
  ASSERT_EQ(b.create(), app::Form1_Quintor::Created::shown);
  auto choose_in = [](app::Form1_Quintor& w, const std::string& title) {
    platform::ListBox& list = w.subject_list(app::mathematik);
    for (int i = 0; i < list.count(); ++i)
      if (list.item(i) == title) list.select(i);
    w.select_formula(app::mathematik);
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

  const app::IniDocument d = app::IniDocument::load(log_file);
  const int n = app::history_count(d);
  EXPECT_EQ(n, std::min(GetParam().entries_before + 2, app::history_length));
  EXPECT_FALSE(d.section_exists(app::history_section(n + 1)));
  EXPECT_EQ(d.read(app::history_section(n - 1), "Parameter1="), "111");
  EXPECT_EQ(d.read(app::history_section(n - 1), "Parameter2="), "112");
  EXPECT_EQ(d.read(app::history_section(n), "Parameter1="), "222");
  EXPECT_EQ(d.read(app::history_section(n), "Parameter2="), "223");
  for (int i = 1; i <= n; ++i) EXPECT_FALSE(d.read(app::history_section(i), "Name=").empty()) << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoInstances,
                         ::testing::Values(TwoInstancesCase{"empty_history", 0}, TwoInstancesCase{"five_entries", 5},
                                           TwoInstancesCase{"full_history", 20}),
                         [](const ::testing::TestParamInfo<TwoInstancesCase>& i) { return std::string(i.param.name); });

// An entry dropped by the other instance's choices is not written into its successor.
TEST_F(Safety, InputsForAnEntryAnotherInstanceDroppedGoNowhere) {
  write_file(log_file, entries(20, rule_of_three));
  choose(app::mathematik, percent);  // our entry is [20]
  app::Form1_Quintor other;
  other.quit = [](int) {};
  ASSERT_EQ(other.create(), app::Form1_Quintor::Created::shown);
  platform::ListBox& list = other.subject_list(app::mathematik);
  for (int i = 0; i < 20; ++i) {
    list.select(i);
    other.select_formula(app::mathematik);
  }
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

TEST(DecodeLines, TakesEachLineAsItIs) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  const Case cases[] = {
      {"Name=K\xC3\xA4se\n", "Name=K\xC3\xA4se\n"},
      {"a=\xE4\nb=\xC3\xA4", "a=\xC3\xA4\nb=\xC3\xA4"},
      {"\xEF\xBB\xBF[1]\r\nx=\x80\r\n", "[1]\r\nx=\xE2\x82\xAC\r\n"},
      {"x=\xC3", "x=\xC3\x83"},  // a sequence cut off at the end of the file
  };
  for (const Case& c : cases) EXPECT_EQ(app::decode_lines(c.bytes), c.text);
}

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

TEST(IniLines, AreWrittenWithoutControlCharacters) {
  EXPECT_EQ(app::IniDocument::clean_line("Parameter1=1\t2\x1B\r\n3\x7F\xC2\x85"), "Parameter1=123");
  EXPECT_EQ(app::IniDocument::clean_line("Name=Gr\xC3\xB6\xC3\x9F" "e"), "Name=Gr\xC3\xB6\xC3\x9F" "e");
  // A line that is not UTF-8 is written as a read takes it: as Windows-1252.
  EXPECT_EQ(app::IniDocument::clean_line("Parameter1=22,5\xC2"), "Parameter1=22,5\xC3\x82");
}

// --- a history too big to keep -----------------------------------------------------------------

TEST_F(Safety, AHundredThousandSectionsShrinkToTwentyAtTheFirstChoice) {
  std::string sections;
  for (int i = 1; i <= 128000; ++i) sections += "[" + std::to_string(i) + "]\n";
  ASSERT_LT(sections.size(), static_cast<std::size_t>(app::largest_text_file));
  write_file(log_file, sections);
  choose(app::mathematik, percent);
  EXPECT_EQ(form->history().count(), 20);
  EXPECT_EQ(form->history().index(), 20);
  EXPECT_EQ(entry(20, "Name="), percent);
  EXPECT_TRUE(app::ini_section_exists(log_file, "[19]"));
  EXPECT_FALSE(app::ini_section_exists(log_file, "[21]"));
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
