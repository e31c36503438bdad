// The subject lists: the order sorted while building is the list box's own order, every
// title fits its list whole, and the Informatik list shows its scroll bar disabled.

#include <QCoreApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>

#include "app/subjects.h"
#include "platform/list_box.h"
#include "tests/app/app_test_support.h"

namespace {

class Lists : public app_test::MainWindowTest {};

TEST_F(Lists, HoldTheirTitlesInTheOrderOfTheSortedListBox) {
  for (int s = app::first_subject; s <= app::last_subject; ++s) {
    // The titles added one by one to a sorted list box, in catalogue order.
    platform::ListBox sorted(*form);
    sorted.set_sorted(true);
    for (std::string_view title : app::list_titles(s)) sorted.add(title);
    const platform::ListBox& shown = form->subject_list(s);
    ASSERT_EQ(shown.count(), sorted.count());
    for (int i = 0; i < shown.count(); ++i) EXPECT_EQ(shown.item(i), sorted.item(i)) << "subject " << s << ", row " << i;
  }
}

TEST_F(Lists, ShowEveryTitleWhole) {
  int cut = 0;
  for (int s = app::first_subject; s <= app::last_subject; ++s) {
    auto* list = static_cast<QListWidget*>(form->subject_list(s).widget());
    ASSERT_EQ(list->width(), 295);
    const QFontMetrics metrics(list->font());
    // The item view keeps a margin of the focus frame and one pixel on each side of a text.
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    for (int i = 0; i < list->count(); ++i) {
      const QListWidgetItem* item = list->item(i);
      const int needed = metrics.horizontalAdvance(item->text()) + margins;
      const int room = list->visualItemRect(item).width();
      if (needed > room) {
        ++cut;
        ADD_FAILURE() << item->text().toStdString() << ": " << needed << " pixels in " << room;
      }
    }
  }
  EXPECT_EQ(cut, 0);
}

TEST_F(Lists, InformatikShowsItsScrollBarDisabledWhileAllRowsFit) {
  auto* list = static_cast<QListWidget*>(form->lb_informatik->widget());
  // The page that shows it.
  form->show_list_page(2);
  QCoreApplication::processEvents();
  EXPECT_TRUE(list->verticalScrollBar()->isVisibleTo(list));
  EXPECT_FALSE(list->verticalScrollBar()->isEnabled());
  EXPECT_TRUE(list->isEnabled());
  // With more rows than fit, it scrolls.
  for (int i = 0; i < 30; ++i) form->lb_informatik->add("x");
  QCoreApplication::processEvents();
  EXPECT_TRUE(list->verticalScrollBar()->isEnabled());
}

}  // namespace
