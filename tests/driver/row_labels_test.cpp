// Every row label and result label of every formula, as the real window shows it, fits its
// label whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTemporaryDir>

#include "catalogue/catalogue.h"
#include "tests/driver/driver.h"
#include "tests/driver/main_window_target.h"
#include "tests/support/fake_services.h"

namespace {

bool fits(const platform::Label& label) {
  const auto* w = static_cast<const QLabel*>(label.widget());
  return QFontMetrics(w->font()).horizontalAdvance(w->text()) <= w->contentsRect().width();
}

// The real main window, started in a directory of its own for its files.
class RowLabels : public testing::Test {
 protected:
  struct InDirectory {
    QTemporaryDir directory;
    const QString previous = QDir::currentPath();
    InDirectory() { QDir::setCurrent(directory.path()); }
    ~InDirectory() { QDir::setCurrent(previous); }
  } in_directory;
  testing_support::FakeServices services;
  driver::MainWindowTarget window{services.messages};
  app::Form1_Quintor& form = window.form();
};

TEST_F(RowLabels, FitTheirRowsInEveryOptionOfEveryTitle) {
  const wb::Mask& m = window.workbench().mask();
  int checked = 0;
  using catalogue::Group;
  const Group lists[] = {Group::mathematics_titles, Group::physics_titles, Group::chemistry_titles,
                         Group::computer_science_titles, Group::biology_titles};
  for (int group = wb::first_subject; group <= wb::last_subject; ++group) {
    for (std::string_view title : catalogue::texts_of(lists[group - 1])) {
      ASSERT_TRUE(window.choose(group, std::string(title)));
      for (int k = 1; k <= wb::option_count; ++k) {
        if (!m.option(k).shown()) continue;
        window.click_option(k);
        for (int row = 1; row <= wb::row_count; ++row) {
          if (m.label(row).shown()) {
            EXPECT_TRUE(fits(*form.label_parameter[static_cast<std::size_t>(row - 1)]))
                << title << ", option " << k << ", row " << row << ": " << m.label(row).text();
          }
        }
        if (m.label_ergebnis_2->shown()) {
          EXPECT_TRUE(fits(*form.label_ergebnis_2)) << title << ", option " << k << ": " << m.label_ergebnis_2->text();
        }
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 400);
}

// A label's baseline in its window.
int baseline(const platform::Label& label) {
  const auto* w = static_cast<const QLabel*>(label.widget());
  return w->y() + w->contentsRect().top() + QFontMetrics(w->font()).ascent();
}

// An over-long row label drawn in a smaller font stays on the line of the Greek letter in
// front of it.
TEST_F(RowLabels, DrawnSmallerKeepTheBaselineOfTheirLetter) {
  ASSERT_TRUE(window.choose(wb::physik, std::string(txt("Elektrizitätslehre - magnet. Feld - magnetische Fluß"))));
  const platform::Label& label = *form.label_parameter[2];
  const platform::Label& letter = *form.label_symbol[2];
  ASSERT_EQ(label.text(), "   - Winkel zwischen Flächennormale u. Flußdichte ( ° Grad )");
  ASSERT_TRUE(letter.shown());
  ASSERT_LT(QFontInfo(label.widget()->font()).pixelSize(), QFontInfo(letter.widget()->font()).pixelSize()) << "the label is not drawn smaller";
  EXPECT_EQ(baseline(label), baseline(letter));
}

}  // namespace
