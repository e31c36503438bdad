// Paging of the subject lists by the scroll bar: the page state, the thumb, and the lists
// and labels each page shows where.

#include <QAbstractSlider>

#include "app/list_paging.h"
#include "app/main_window_layout.h"
#include "app/subjects.h"
#include "tests/app/app_test_support.h"

namespace {

using platform::ScrollEvent;

// code and position make up the event fed to scroll. The other fields are checked after each step.
struct PagingStep {
  int code;
  int position;
  int page;        // list_page afterwards
  int thumb;       // scroll_thumb afterwards
  int shown;       // page shown by the event, -1 none
  int code_after;  // the code as the handler leaves it
};

struct PagingCase {
  const char* name;
  int start_page;
  int start_thumb;
  std::vector<PagingStep> steps;
};

class Paging : public ::testing::TestWithParam<PagingCase> {};

// Steps run in order on one ListPaging, so page and thumb carry from step to step. The event is
// passed by reference because scroll may rewrite its code.
TEST_P(Paging, FollowsTheScrollBar) {
  app::ListPaging p;
  p.list_page = GetParam().start_page;
  p.scroll_thumb = GetParam().start_thumb;
  for (const PagingStep& s : GetParam().steps) {
    ScrollEvent e{s.code, s.position};
    EXPECT_EQ(p.scroll(e), s.shown);
    EXPECT_EQ(p.list_page, s.page);
    EXPECT_EQ(p.scroll_thumb, s.thumb);
    EXPECT_EQ(e.code, s.code_after);
  }
}

using namespace platform;

// For example, page_down from page 0 jumps to page 2 and rewrites the code to scroll_bottom.
// line_down on page 2 changes nothing and shows -1. A drag to 7 keeps thumb 7 but clamps the page
// to 2. A drag to the current page shows nothing. thumb_position, end and top leave page 1
// untouched.
INSTANTIATE_TEST_SUITE_P(
    Cases, Paging,
    ::testing::Values(
        PagingCase{"line_down_on_last_page", 2, 1, {{scroll_line_down, 0, 2, 2, -1, scroll_line_down}}},
        PagingCase{"line_up_on_first_page", 0, 1, {{scroll_line_up, 0, 0, 0, -1, scroll_line_up}}},
        PagingCase{"lines", 0, 0,
                   {{scroll_line_down, 0, 1, 1, 1, scroll_line_down},
                    {scroll_line_down, 1, 2, 2, 2, scroll_line_down},
                    {scroll_line_up, 2, 1, 1, 1, scroll_line_up}}},
        PagingCase{"page_down_becomes_bottom", 0, 0, {{scroll_page_down, 0, 2, 2, 2, scroll_bottom}}},
        PagingCase{"page_up_becomes_top", 1, 1, {{scroll_page_up, 1, 0, 0, 0, scroll_top}}},
        // The page follows the thumb however far it is dragged, never outside 0 to 2.
        PagingCase{"drag_two_pages", 0, 0, {{scroll_thumb_track, 2, 2, 2, 2, scroll_thumb_track}}},
        PagingCase{"drag_back_and_forth", 0, 0,
                   {{scroll_thumb_track, 2, 2, 2, 2, scroll_thumb_track},
                    {scroll_thumb_track, 1, 1, 1, 1, scroll_thumb_track},
                    {scroll_thumb_track, 0, 0, 0, 0, scroll_thumb_track},
                    {scroll_thumb_track, 0, 0, 0, -1, scroll_thumb_track},
                    {scroll_line_down, 0, 1, 1, 1, scroll_line_down}}},
        PagingCase{"drag_beyond_the_range", 1, 1,
                   {{scroll_thumb_track, 7, 2, 7, 2, scroll_thumb_track},
                    {scroll_thumb_track, -4, 0, -4, 0, scroll_thumb_track}}},
        PagingCase{"end_of_drag_changes_nothing", 1, 1,
                   {{scroll_thumb_position, 2, 1, 1, -1, scroll_thumb_position},
                    {scroll_end, 2, 1, 1, -1, scroll_end},
                    {scroll_top, 0, 1, 1, -1, scroll_top}}}),
    [](const ::testing::TestParamInfo<PagingCase>& i) { return std::string(i.param.name); });

// The thumb goes from 0 to 1, which gives 1. Staying at 1 gives 2. Moving back to 0 gives 0.
TEST(PagingDirection, RecordsHowTheThumbMoved) {
  app::ListPaging p;
  ScrollEvent down{scroll_thumb_track, 1};
  p.scroll(down);
  EXPECT_EQ(p.scroll_direction, 1);
  ScrollEvent same{scroll_thumb_track, 1};
  p.scroll(same);
  EXPECT_EQ(p.scroll_direction, 2);
  ScrollEvent up{scroll_thumb_track, 0};
  p.scroll(up);
  EXPECT_EQ(p.scroll_direction, 0);
}

class ListPages : public app_test::MainWindowTest {
 protected:
  // The subjects shown, top to bottom, checking the places of labels and lists.
  std::vector<int> shown_subjects() {
    std::vector<int> shown;
    // A subject's label must be shown exactly when its list is.
    for (int s = app::first_subject; s <= app::last_subject; ++s) {
      const bool list = form->subject_list(s).shown();
      EXPECT_EQ(form->subject_label(s).shown(), list) << s;
      if (list) shown.push_back(s);
    }
    // Sorting by the lists' y coordinates turns the shown set into top-to-bottom order.
    std::sort(shown.begin(), shown.end(), [this](int a, int b) {
      return form->subject_list(a).geometry().y < form->subject_list(b).geometry().y;
    });
    // Each shown label sits at top, with its list label_to_list below it. The next label then
    // starts label_to_list plus list_to_next_label further down.
    int top = app::first_label_top;
    for (int s : shown) {
      EXPECT_EQ(form->subject_label(s).geometry().y, top);
      EXPECT_EQ(form->subject_label(s).geometry().x, app::list_left);
      EXPECT_EQ(form->subject_list(s).geometry(),
                (platform::Rect{app::list_left, top + app::label_to_list, app::list_width, app::list_height}));
      top += app::label_to_list + app::list_to_next_label;
    }
    return shown;
  }
};

// Page 0 shows the first three subjects.
TEST_F(ListPages, StartOnPageZero) {
  EXPECT_EQ(shown_subjects(), (std::vector<int>{app::mathematik, app::physik, app::chemie}));
  EXPECT_EQ(form->paging.list_page, 0);
}

TEST_F(ListPages, FollowTheScrollBarsActions) {
  struct Case {
    int code;
    int position;
    std::vector<int> shown;
    int thumb;
  };
  // The steps run in order on one form. line_down on the last page leaves it there, and a thumb
  // track to 0 jumps straight back to page 0. The range stays 0 to 2 throughout.
  const Case cases[] = {
      {scroll_line_down, 0, {app::physik, app::chemie, app::informatik}, 1},
      {scroll_page_down, 0, {app::chemie, app::informatik, app::biologie}, 2},
      {scroll_line_down, 0, {app::chemie, app::informatik, app::biologie}, 2},
      {scroll_thumb_track, 0, {app::mathematik, app::physik, app::chemie}, 0},
      {scroll_page_down, 0, {app::chemie, app::informatik, app::biologie}, 2},
      {scroll_page_up, 0, {app::mathematik, app::physik, app::chemie}, 0},
  };
  for (const Case& c : cases) {
    form->vscroll_1->scroll(c.code, c.position);
    EXPECT_EQ(shown_subjects(), c.shown) << c.code;
    EXPECT_EQ(form->vscroll_1->position(), c.thumb) << c.code;
    EXPECT_EQ(form->vscroll_1->minimum(), 0);
    EXPECT_EQ(form->vscroll_1->maximum(), 2);
  }
}

TEST_F(ListPages, FollowTheToolkitsScrollActions) {
  auto* bar = static_cast<QAbstractSlider*>(form->vscroll_1->widget());
  // A toolkit page step goes straight to the last page, the same as scroll_page_down.
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(shown_subjects(), (std::vector<int>{app::chemie, app::informatik, app::biologie}));
  EXPECT_EQ(bar->value(), 2);
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(shown_subjects(), (std::vector<int>{app::physik, app::chemie, app::informatik}));
  EXPECT_EQ(bar->value(), 1);
  // Setting the slider position stands for a drag and must bring back page 0.
  bar->setSliderPosition(0);  // a drag to the top
  EXPECT_EQ(shown_subjects(), (std::vector<int>{app::mathematik, app::physik, app::chemie}));
  EXPECT_EQ(bar->value(), 0);
}

}  // namespace
