/*
 * Checks that ScrollBar turns each QScrollBar action into the matching scroll code through
 * on_scroll. The thumb follows whatever code the handler leaves in the event, both for the user's
 * action and for scroll(). A drag reports tracking, the final position and an end, while
 * set_position calls no handler.
 */
#include "platform/scroll_bar.h"

#include <QScrollBar>

#include <gtest/gtest.h>

#include "platform/window.h"

namespace {

using namespace platform;

struct ActionCase {
  const char* name;
  QAbstractSlider::SliderAction action;
  int code;
};

class ScrollActions : public ::testing::TestWithParam<ActionCase> {};

TEST_P(ScrollActions, AreReportedWithTheDesktopsCodes) {
  Window w;
  ScrollBar bar(w);
  bar.set_range(0, 10);
  bar.set_steps(1, 4);
  bar.set_position(5);
  std::vector<ScrollEvent> seen;
  bar.on_scroll = [&](ScrollEvent& e) { seen.push_back(e); };
  static_cast<QScrollBar*>(bar.widget())->triggerAction(GetParam().action);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].code, GetParam().code);
  // The event carries 5, the position from before the action moves the thumb.
  EXPECT_EQ(seen[0].position, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollActions,
    ::testing::Values(ActionCase{"line_up", QAbstractSlider::SliderSingleStepSub, scroll_line_up},
                      ActionCase{"line_down", QAbstractSlider::SliderSingleStepAdd, scroll_line_down},
                      ActionCase{"page_up", QAbstractSlider::SliderPageStepSub, scroll_page_up},
                      ActionCase{"page_down", QAbstractSlider::SliderPageStepAdd, scroll_page_down},
                      ActionCase{"top", QAbstractSlider::SliderToMinimum, scroll_top},
                      ActionCase{"bottom", QAbstractSlider::SliderToMaximum, scroll_bottom}),
    [](const ::testing::TestParamInfo<ActionCase>& i) { return std::string(i.param.name); });

struct MoveCase {
  const char* name;
  QAbstractSlider::SliderAction action;  // the user's action on the bar
  int code;                              // the same action through scroll()
  int rewrite;                           // the handler's code, -1 keeps it
  int thumb;
};

class ThumbMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ThumbMoves, FollowTheCodeTheHandlerLeaves) {
  Window w;
  ScrollBar bar(w);
  bar.set_range(0, 10);
  bar.set_steps(1, 4);
  // The handler may change e.code; the bar then moves by the code it finds after the call.
  bar.on_scroll = [&](ScrollEvent& e) {
    if (GetParam().rewrite >= 0) e.code = GetParam().rewrite;
  };
  // set_position raises no event, so the handler does not run here.
  bar.set_position(5);
  static_cast<QScrollBar*>(bar.widget())->triggerAction(GetParam().action);
  EXPECT_EQ(bar.position(), GetParam().thumb);
  // Reset to 5 so the scroll() path starts where the user's action did.
  bar.set_position(5);
  bar.scroll(GetParam().code);
  EXPECT_EQ(bar.position(), GetParam().thumb);
}

// With range 0 to 10 and steps 1 and 4, starting from 5: page down gives 9, page up 1 and line
// down 6, and a handler that rewrites the code to bottom or top gives 10 or 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThumbMoves,
    ::testing::Values(
        MoveCase{"page_down_by_its_step", QAbstractSlider::SliderPageStepAdd, scroll_page_down, -1, 9},
        MoveCase{"page_up_by_its_step", QAbstractSlider::SliderPageStepSub, scroll_page_up, -1, 1},
        MoveCase{"page_down_rewritten_to_bottom", QAbstractSlider::SliderPageStepAdd, scroll_page_down, scroll_bottom, 10},
        MoveCase{"page_up_rewritten_to_top", QAbstractSlider::SliderPageStepSub, scroll_page_up, scroll_top, 0},
        MoveCase{"line_down", QAbstractSlider::SliderSingleStepAdd, scroll_line_down, -1, 6}),
    [](const ::testing::TestParamInfo<MoveCase>& i) { return std::string(i.param.name); });

TEST(ScrollBar, ADragReportsTheDraggedPositionAndItsEnd) {
  Window w;
  ScrollBar bar(w);
  bar.set_range(0, 2);
  std::vector<std::pair<int, int>> seen;
  bar.on_scroll = [&](ScrollEvent& e) { seen.emplace_back(e.code, e.position); };
  auto* q = static_cast<QScrollBar*>(bar.widget());
  q->setSliderDown(true);
  q->setSliderPosition(2);
  q->setSliderDown(false);
  // Pressing, moving and releasing the thumb yields three events in order: tracking at 2, the
  // position at 2 on release, then the end.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{scroll_thumb_track, 2}, {scroll_thumb_position, 2}, {scroll_end, 2}}));
}

TEST(ScrollBar, SetPositionRaisesNothing) {
  Window w;
  ScrollBar bar(w);
  bar.set_range(0, 2);
  int events = 0;
  bar.on_scroll = [&](ScrollEvent&) { ++events; };
  bar.set_position(2);
  EXPECT_EQ(bar.position(), 2);
  EXPECT_EQ(events, 0);
}

}  // namespace
