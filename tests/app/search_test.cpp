// The search in a subject list: caption, hits in list order, the wrap with its message, a
// text found nowhere, a second start and the end of the search.

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTest>

#include "app/find_window.h"
#include "app/subjects.h"
#include "catalogue/catalogue.h"
#include "tests/app/app_test_support.h"

namespace {

// Fixture whose helpers work the find dialog as a user does and read back which title of a subject
// list ends up selected.
class Search : public app_test::MainWindowTest {
 protected:
  // The text is entered again before every find_next, so each call repeats the same request; the
  // tests call it in a loop to walk from hit to hit.
  void find(const char* text) {
    form->find_dialog().enter_text(text);
    form->find_dialog().find_next();
  }
  std::string selected(int subject) { return form->subject_list(subject).selected_text(); }
  // Titles of a subject's list, in list order, that hold a text in any letter case.
  std::vector<std::string> titles_with(int subject, const QString& text) {
    std::vector<std::string> out;
    const platform::ListBox& list = form->subject_list(subject);
    for (int i = 0; i < list.count(); ++i) {
      const QString title = QString::fromStdString(list.item(i));
      // The title is pushed once per occurrence, starting the next look one character after the
      // last hit, so "Kreis am Kreis" gives two entries. Two finds in a row are then expected to
      // keep that same title selected.
      for (qsizetype at = title.indexOf(text, 0, Qt::CaseInsensitive); at >= 0;
           at = title.indexOf(text, at + 1, Qt::CaseInsensitive))
        out.push_back(list.item(i));
    }
    return out;
  }
};

// Starting a physics search names it in the caption, opens the dialog, moves to list page 1 and
// scroll position 1, and raises only the second of the five search flags.
TEST_F(Search, StartingNamesTheSearchInTheCaption) {
  form->start_subject_search(app::physik);
  EXPECT_EQ(form->caption(), "Quintor 1.0   Suchen - Physik");
  EXPECT_TRUE(form->find_dialog().is_open());
  EXPECT_EQ(form->paging.list_page, 1);
  EXPECT_EQ(form->vscroll_1->position(), 1);
  EXPECT_EQ(form->search_flags, (std::array<int, 5>{0, 1, 0, 0, 0}));
}

TEST_F(Search, HitsFollowTheListAndWrapWithTheMessage) {
  form->restart_subject_search(app::mathematik);
  const std::vector<std::string> hits = titles_with(app::mathematik, QStringLiteral("kreis"));
  // At least two hits are needed for the list order and the return to the first hit to be tested
  // at all.
  ASSERT_GE(hits.size(), 2u);
  for (const std::string& title : hits) {
    find("Kreis");
    EXPECT_EQ(selected(app::mathematik), title);
  }
  // Every hit up to the last one is shown without a message.
  EXPECT_TRUE(fakes.messages.shown.empty());
  // One find past the last hit wraps. It shows exactly one message, titled with the search's
  // caption, and the same find already selects the first hit again.
  find("Kreis");
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].caption, std::string(txt("Suchen - Mathematik")));
  EXPECT_EQ(fakes.messages.shown[0].text, "Die Listbox Mathematik wurde vollständig durchsucht !");
  EXPECT_EQ(selected(app::mathematik), hits.front());
}

TEST_F(Search, ATextFoundNowhereSelectsNothing) {
  form->restart_subject_search(app::chemie);
  find("Stöchiometrie");
  // A hit is selected first, so the later check shows that a failed find clears an existing
  // selection.
  EXPECT_FALSE(selected(app::chemie).empty());
  find("Quantenschaum");
  EXPECT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(form->subject_list(app::chemie).selected(), -1);
  // The position drops to 0, so the next find starts from the first title. Repeating the failing
  // text reports again each time.
  EXPECT_EQ(form->search_position, 0);
  find("Quantenschaum");
  EXPECT_EQ(fakes.messages.shown.size(), 2u);
  EXPECT_EQ(form->subject_list(app::chemie).selected(), -1);
}

TEST_F(Search, OnlyTheSearchedSubjectsTitlesCount) {
  form->restart_subject_search(app::biologie);
  // The text matches a title in another subject only, so neither that list nor the searched one
  // gets a selection.
  find("Kinetik");  // a chemistry title only
  EXPECT_EQ(form->subject_list(app::biologie).selected(), -1);
  EXPECT_EQ(form->subject_list(app::chemie).selected(), -1);
}

TEST_F(Search, AFindClearsTheSelectionOfTheOtherLists) {
  form->subject_list(app::physik).select(3);
  form->restart_subject_search(app::informatik);
  find("Binär");
  EXPECT_EQ(form->subject_list(app::physik).selected(), -1);
  EXPECT_NE(form->subject_list(app::informatik).selected(), -1);
}

TEST_F(Search, AFindShowsTheRefilledListsFromTheirFirstTitles) {
  // The user scrolls the lists of page 0 down, then searches the first of them.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form->widget()));
  for (int s : {app::mathematik, app::physik, app::chemie}) {
    // The list's widget is a scroll area, which is how its scroll bar is reached to move the view
    // to the bottom.
    QScrollBar* bar = static_cast<QAbstractScrollArea*>(form->subject_list(s).widget())->verticalScrollBar();
    bar->setValue(bar->maximum());
    // Each list must be long enough to scroll; otherwise the later top_index checks of 0 would
    // prove nothing.
    ASSERT_GT(form->subject_list(s).top_index(), 0);
  }
  form->restart_subject_search(app::mathematik);
  find("Zylinder");
  // Queued events are processed before the views are read, so the refilled lists have settled at
  // their tops.
  QCoreApplication::processEvents();
  EXPECT_EQ(form->subject_list(app::physik).top_index(), 0);
  EXPECT_EQ(form->subject_list(app::chemie).top_index(), 0);
  EXPECT_NE(form->subject_list(app::mathematik).selected(), -1);
}

TEST_F(Search, ASecondStartKeepsTheCaptionFromBeforeTheFirst) {
  form->start_subject_search(app::mathematik);
  form->start_subject_search(app::physik);
  // The second start replaces the caption of the first.
  EXPECT_EQ(form->caption(), "Quintor 1.0   Suchen - Physik");
  form->find_dialog().end();
  // Ending the search restores the caption from before the first start, not the one from the first
  // search, and clears every flag.
  EXPECT_EQ(form->caption(), std::string(txt("Quintor 1.0 ")));
  EXPECT_EQ(form->search_flags, (std::array<int, 5>{}));
  EXPECT_FALSE(form->find_dialog().is_open());
}

TEST_F(Search, AStartFromTheMenuKeepsThePositionALabelStartsAtTheTop) {
  form->restart_subject_search(app::mathematik);
  find("Kreis");
  const int position = form->search_position;
  // A find must have moved the position past 0; otherwise the two checks below could not tell
  // keeping the position from resetting it.
  ASSERT_GT(position, 0);
  form->menuitem_mathe->click();
  EXPECT_EQ(form->search_position, position);
  form->label_mathematik->on_double_click();
  EXPECT_EQ(form->search_position, 0);
}

TEST_F(Search, AnEmptyTextSendsNoRequest) {
  form->restart_subject_search(app::mathematik);
  form->find_dialog().enter_text("");
  // With an empty text the find button is disabled, and even a direct find_next shows no message.
  EXPECT_FALSE(form->find_dialog().find_button().enabled());
  form->find_dialog().find_next();
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(Search, EnterFindsAndEscapeCloses) {
  form->restart_subject_search(app::chemie);
  app::FindWindow& find = form->find_dialog();
  find.enter_text("Kinetik");
  QTest::keyClick(find.field().widget(), Qt::Key_Return);
  // Return runs the find, selecting the first chemistry title that holds the text. Escape then
  // ends the search and restores the plain caption.
  EXPECT_EQ(selected(app::chemie), std::string(txt("Kinetik - Reaktionsgeschwindigkeit")));
  QTest::keyClick(find.field().widget(), Qt::Key_Escape);
  EXPECT_FALSE(find.is_open());
  EXPECT_EQ(form->caption(), std::string(txt("Quintor 1.0 ")));
}

TEST_F(Search, ClosingTheMainWindowEndsTheSearch) {
  form->start_subject_search(app::chemie);
  form->close();
  EXPECT_FALSE(form->find_dialog().is_open());
  EXPECT_EQ(form->search_flags, (std::array<int, 5>{}));
  // Closing with an open search closes the dialog, clears the flags and quits exactly once, with
  // 0.
  EXPECT_EQ(quits, (std::vector<int>{0}));
}

}  // namespace
