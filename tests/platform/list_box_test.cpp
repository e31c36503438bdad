/*
 * Tests platform::ListBox on a platform::Window: German alphabetical sorting, adding order when
 * unsorted, selection that fires no callbacks but scrolls, a refill that returns to the top, the
 * order of mouse reports, key codes and a list that cannot select. Each test builds its own window
 * and list. Tests that check scrolling or click positions show the window and wait until it is
 * exposed, because only then does the list have a real size and row rectangles.
 */
#include "platform/list_box.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/window.h"

namespace {

// Collects the shown rows through count() and item(), so a test can compare the whole order in one
// check.
std::vector<std::string> rows(const platform::ListBox& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.count(); ++i) out.push_back(list.item(i));
  return out;
}

// The name becomes the test's name through the lambda in the instantiation; `added` is the call
// order, `shown` the expected row order.
struct SortCase {
  const char* name;
  std::vector<std::string> added;
  std::vector<std::string> shown;
};

class SortedList : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortedList, ShowsGermanAlphabeticalOrder) {
  platform::Window w;
  platform::ListBox list(w);
  list.set_sorted(true);
  for (const auto& row : GetParam().added) list.add(row);
  EXPECT_EQ(rows(list), GetParam().shown);
}

// Umlauts sort beside their base letter, lower case comes before upper case on a tie, and "ß"
// places Straße between Strahl and Strom.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortedList,
    ::testing::Values(
        SortCase{"umlauts_with_their_base_letters", {"Zylinder", "Äquator", "Apfel", "Öl", "Ofen"},
                 {"Apfel", "Äquator", "Ofen", "Öl", "Zylinder"}},
        SortCase{"case_does_not_separate", {"b", "A", "a", "B"}, {"a", "A", "b", "B"}},
        SortCase{"whatever_the_adding_order",
                 {"Dreieck - Umfang (3 Seiten)", "Dreieck - Fläche (3 Seiten)"},
                 {"Dreieck - Fläche (3 Seiten)", "Dreieck - Umfang (3 Seiten)"}},
        SortCase{"sharp_s", {"Strom", "Straße", "Strahl"}, {"Strahl", "Straße", "Strom"}}),
    [](const ::testing::TestParamInfo<SortCase>& i) { return std::string(i.param.name); });

TEST(ListBox, UnsortedKeepsTheAddingOrder) {
  platform::Window w;
  platform::ListBox list(w);
  list.add("b");
  list.add("a");
  EXPECT_EQ(rows(list), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(list.item(5), "");
}

TEST(ListBox, SelectingRaisesNothingAndScrollsTheRowIntoView) {
  platform::Window w;
  platform::ListBox list(w);
  // At 60 pixels high, row 40 cannot be visible while the top index is 0, so a top index above 30
  // shows that select() scrolled.
  list.set_geometry({0, 0, 200, 60});
  for (int i = 0; i < 50; ++i) list.add("row " + std::to_string(i));
  int events = 0;
  list.on_double_click = [&] { ++events; };
  list.on_left_button_down = [&] { ++events; };
  w.show();
  list.select(40);
  EXPECT_EQ(list.selected(), 40);
  EXPECT_EQ(list.selected_text(), "row 40");
  EXPECT_GT(list.top_index(), 30);
  EXPECT_EQ(events, 0);
  list.select(-1);
  EXPECT_EQ(list.selected(), -1);
  EXPECT_EQ(list.selected_text(), "");
}

TEST(ListBox, ARefilledListStartsAtItsFirstRow) {
  platform::Window w;
  w.set_client_size(200, 60);
  platform::ListBox list(w);
  list.set_geometry({0, 0, 200, 60});
  // `texts` is filled completely before any view is taken, so the string_views in `rows` never
  // point into reallocated storage.
  std::vector<std::string_view> rows;
  std::vector<std::string> texts;
  for (int i = 0; i < 50; ++i) texts.push_back("row " + std::to_string(i));
  for (const std::string& t : texts) rows.push_back(t);
  list.add_in_order(rows);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.widget()));
  list.select(40);
  ASSERT_GT(list.top_index(), 30);
  list.clear();
  list.add_in_order(rows);
  // Lets pending scroll and layout events run before top_index() is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(list.top_index(), 0);
}

TEST(ListBox, APressIsReportedBeforeTheRowIsSelectedAndADoubleClickAfter) {
  platform::Window w;
  w.set_client_size(300, 200);
  platform::ListBox list(w);
  list.set_geometry({0, 0, 200, 150});
  list.add("eins");
  list.add("zwei");
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.widget()));
  std::vector<std::string> seen;
  list.on_left_button_down = [&] { seen.push_back("down:" + list.selected_text()); };
  list.on_double_click = [&] { seen.push_back("double:" + list.selected_text()); };
  auto* view = static_cast<QListWidget*>(list.widget());
  const QPoint second = view->visualItemRect(view->item(1)).center();
  // A double-click arrives as a press, a release and the double-click.
  QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, second);
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, second);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, second);
  // The press is reported while nothing is selected yet, hence "down:"; the double-click comes
  // after the press has selected "zwei".
  EXPECT_EQ(seen, (std::vector<std::string>{"down:", "double:zwei"}));
}

TEST(ListBox, KeysAreReportedWithTheirCode) {
  platform::Window w;
  platform::ListBox list(w);
  list.add("eins");
  int code = 0;
  list.on_key_down = [&](const platform::KeyEvent& k) { code = k.key_code; };
  QTest::keyClick(list.widget(), Qt::Key_Space);
  // Qt::Key_Space is reported as key code 32.
  EXPECT_EQ(code, 32);
}

TEST(ListBox, WithoutSelectionOnlyScrolls) {
  platform::Window w;
  platform::ListBox list(w);
  list.set_selectable(false);
  list.add("eins");
  list.select(0);
  EXPECT_EQ(list.selected(), -1);
}

}  // namespace
