// The driver's commands on the real main window, the history steps through them, and input
// a user should never be able to break the mask with.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>

#include "app/history.h"
#include "tests/driver/driver.h"
#include "tests/driver/main_window_target.h"
#include "tests/support/fake_services.h"

namespace {

// Each test makes a fresh temporary directory the current one, so the qv.ini and qv_log.log files
// the window reads and writes start absent and stay apart from other tests.
class DriverTest : public ::testing::Test {
 protected:
  DriverTest() : previous_(QDir::currentPath()) {
    QDir::setCurrent(directory_.path());
    target_ = std::make_unique<driver::MainWindowTarget>(services_.messages);
    driver_ = std::make_unique<driver::Driver>(*target_);
  }
  ~DriverTest() override {
    // The driver holds a reference to the target, so it goes first; the old directory is restored
    // only after both are gone.
    driver_.reset();
    target_.reset();
    QDir::setCurrent(previous_);
  }

  std::string run(const std::string& line) { return driver_->execute(line); }
  const wb::Mask& mask() { return target_->workbench().mask(); }
  // Box numbers start at 1 as in the commands, the widget array at 0.
  QWidget* box_widget(int box) { return target_->form().textb_parameter[static_cast<std::size_t>(box - 1)]->widget(); }
  std::string history_file() {
    // Flushing first makes the history's deferred writes reach the file before it is read; a file
    // that cannot be opened reads as empty.
    target_->form().history().flush();
    QFile f(QStringLiteral("qv_log.log"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
  }
  void paste(int box, const QString& text) {
    QApplication::clipboard()->setText(text);
    // The clipboard is filled first, then Ctrl+V, with the control character 0x16 it produces as
    // text, goes straight to the box widget, as a user's paste would.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    QApplication::sendEvent(box_widget(box), &key);
  }

  QTemporaryDir directory_;
  QString previous_;
  testing_support::FakeServices services_;
  std::unique_ptr<driver::MainWindowTarget> target_;
  std::unique_ptr<driver::Driver> driver_;
};

const char* const percent = "choose Mathematik \"Kaufmännisches Rechnen - Prozentrechnung\"";
const char* const weight = "choose Physik \"Mechanik - Kraft - Gewichtskraft\"";

TEST_F(DriverTest, AnswersErrorsAndGoesOn) {
  for (const char* bad : {"fly away", "choose Mathematik \"no such title\"", "choose Astrologie \"x\"",
                          "option 7", "type 1 \"5\"", "type 1 \"unclosed", "settings two 2", "back"}) {
    // Every refused command must answer an object that starts with "error"; the two commands after
    // the loop show the driver still works afterwards.
    const std::string answer = run(bad);
    EXPECT_EQ(answer.rfind("{\"error\":", 0), 0u) << bad << " -> " << answer;
  }
  EXPECT_EQ(run(percent), "");
  EXPECT_EQ(run("type 1 \"200\""), "");
}

TEST_F(DriverTest, DumpHoldsTheMaskAsTheUserSeesIt) {
  // Box 1 gets 2 and the read-only constant row holds 9,806650, so the result is 2 × 9,80665 =
  // 19,6133, shown as 19,61.
  run(weight);
  run("type 1 \"2\"");
  const std::string d = run("dump");
  for (const char* part :
       {"\"title\":\"Mechanik - Kraft - Gewichtskraft\"", "\"sought\":1", "\"picture\":\"p_1_1\"",
        "{\"caption\":\"Fg\",\"shown\":true,\"checked\":true}",
        "\"label\":\"g - Fallbeschleunigung ( m/ s²)\",\"label_shown\":true",
        "\"text\":\"9,806650\",\"box_shown\":true,\"readonly\":true,\"icon\":\"tick\"",
        "\"result\":{\"label\":\"Fg - Gewichtskraft ( N )\",\"label_shown\":true", "\"text\":\"19,61\",\"shown\":true",
        "\"messages\":[]"})
    EXPECT_NE(d.find(part), std::string::npos) << part << "\n" << d;
}

TEST_F(DriverTest, HistoryStepsBringBackInputsAndResult) {
  run(percent);
  run("type 1 \"200\"");
  run("type 2 \"15\"");
  run("option 2");
  run("type 1 \"200\"");
  run("type 2 \"30\"");
  ASSERT_EQ(mask().textb_ergebnis->text(), "15,00");
  run(weight);
  run("type 1 \"3\"");

  // Back leaves the weight entry and must bring back the percent entry as it ended: option 2
  // checked, 200 and 30 in the boxes, result 15,00.
  EXPECT_EQ(run("back"), "");
  EXPECT_EQ(target_->workbench().formula_title, "Kaufmännisches Rechnen - Prozentrechnung");
  EXPECT_EQ(target_->workbench().sought_quantity, 2);
  EXPECT_TRUE(mask().option(2).checked());
  EXPECT_EQ(mask().box(1).text(), "200");
  EXPECT_EQ(mask().box(2).text(), "30");
  EXPECT_EQ(mask().textb_ergebnis->text(), "15,00");

  EXPECT_EQ(run("forward"), "");
  EXPECT_EQ(target_->workbench().picture_id, "p_1_1");
  EXPECT_EQ(mask().box(1).text(), "3");
  EXPECT_EQ(mask().box(2).text(), "9,806650") << "a restore never empties a constant row";
  // Forward gives back 3 in box 1, so the result is 3 × 9,80665 = 29,41995, shown as 29,42.
  EXPECT_EQ(mask().textb_ergebnis->text(), "29,42");
}

TEST_F(DriverTest, NoTypedOrPastedTextBreaksTheMask) {
  run(percent);
  run("type 1 \"200\"");
  run("type 2 \"15\"");
  ASSERT_EQ(mask().textb_ergebnis->text(), "30,00");

  // Typed: the key filter keeps the number shape.
  run("type 2 \"--1,,2\nabcäöü²µ\t\"");
  // Typed after the 15 already in the box, only "1", the first comma and "2" get through, giving
  // 151,2 and a result of 200 × 151,2 / 100 = 302,40.
  EXPECT_EQ(mask().box(2).text(), "151,2");
  EXPECT_EQ(mask().textb_ergebnis->text(), "302,40");
  run("clear 2");
  EXPECT_EQ(mask().textb_ergebnis->text(), "") << "no result of earlier inputs stays";
  run("type 2 \"" + std::string(10000, '9') + "\"");
  // Ten thousand typed digits are cut off at the box's limit of 16.
  EXPECT_EQ(mask().box(2).text(), std::string(16, '9'));

  // Pasted: line breaks never arrive, the limit holds, any text computes as a number.
  run("clear 2");
  // The CR and LF are dropped, so "15" computes 30,00 as it did when typed.
  paste(2, QStringLiteral("1\r\n5"));
  EXPECT_EQ(mask().box(2).text(), "15");
  EXPECT_EQ(mask().textb_ergebnis->text(), "30,00");
  run("clear 2");
  paste(2, QString(10000, QLatin1Char('7')));
  EXPECT_EQ(mask().box(2).text(), std::string(16, '7'));
  run("clear 2");
  // Pasted letters skip the key filter, stay in the box and compute as zero, hence 0,00.
  paste(2, QStringLiteral("äö\nxyz"));
  EXPECT_EQ(mask().box(2).text(), "äöxyz");
  EXPECT_EQ(mask().textb_ergebnis->text(), "0,00");

  const std::string log = history_file();
  // No blank CRLF line and no CR without a following LF may reach the file, or a pasted line break
  // would split an entry. The pasted text itself is stored exactly as it stands in the box.
  EXPECT_EQ(log.find("\r\n\r\n"), std::string::npos);
  EXPECT_NE(log.find("Parameter2=äöxyz"), std::string::npos) << log;
  for (std::size_t at = log.find('\r'); at != std::string::npos; at = log.find('\r', at + 1))
    EXPECT_EQ(log[at + 1], '\n') << "a lone CR in the history file";
}

TEST_F(DriverTest, SettingsAreWrittenAsTheOptionsWindowWritesThem) {
  struct Case {
    const char* before;  // qv.ini before the command
    const char* command;
    std::vector<const char*> lines;  // qv.ini after it holds these lines
  };
  const Case cases[] = {
      {"", "settings 3 4", {"[KOMMA]", "parameter=3", "ergebnis=4", "[SOUND]", "effekt=1", "[COLOR]", "color=1"}},
      {"[SOUND]\neffekt=5\n[COLOR]\ncolor=2\n", "settings 0 10", {"parameter=0", "ergebnis=10", "effekt=1", "color=0"}},
      {"[SOUND]\neffekt=0\n[COLOR]\ncolor=\n", "settings 2 2", {"effekt=0", "color=1"}},
      {"[SOUND]\neffekt=abc\n[COLOR]\ncolor=0\n", "settings -1 11", {"parameter=-1", "ergebnis=11", "effekt=0", "color=0"}},
  };
  // Each case first rewrites qv.ini with its before state, then runs the command and reads the
  // file back.
  for (const Case& c : cases) {
    QFile f(QStringLiteral("qv.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.before);
    f.close();
    EXPECT_EQ(run(c.command), "");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Lines are split at LF; an expected line counts when found bare or with a trailing CR, so LF
    // and CRLF files both pass.
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    f.close();
    for (const char* line : c.lines)
      EXPECT_TRUE(lines.contains(QString::fromUtf8(line).trimmed()) || lines.contains(QString::fromUtf8(line) + "\r"))
          << c.before << " / " << c.command << ": " << line;
  }
  run("settings 1 3");
  run(percent);
  run("type 1 \"2,55\"");
  // With one parameter decimal stored, typing "2,55" keeps only the first digit after the comma.
  EXPECT_EQ(mask().box(1).text(), "2,5") << "the decimals are read again on the next change";
}

}  // namespace
