// The screen check and the window's place on work areas of many shapes, and the exit
// statuses of the application.

#include <QTimer>

#include "app/application.h"
#include "app/main_window_layout.h"
#include "catalogue/catalogue.h"
#include "tests/app/app_test_support.h"

namespace {

using platform::Rect;

// window is checked only when fits is true.
struct PlaceCase {
  const char* name;
  Rect work_area;
  bool fits;
  Rect window;
};

class Placement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(Placement, FollowsTheWorkArea) {
  EXPECT_EQ(app::screen_fits(GetParam().work_area), GetParam().fits);
  if (GetParam().fits) {
    EXPECT_EQ(app::main_window_rect(GetParam().work_area), GetParam().window);
  }
}

// The window is centred and halved toward zero. For 1024 by 738 that gives x (1024-800)/2 = 112
// and y (738-570)/2 = 84. An area with a right edge up to 850 is taken whole, and a right edge of
// 789 fails. For the left task bar, x is 100+(924-800)/2 = 162. For the low area, (541-570)/2 is
// below zero, so y stays at the area's top 0. For narrow_beyond_850, x is 100+(751-800)/2, which
// is held at the left edge 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    ::testing::Values(
        PlaceCase{"xga_with_task_bar", {0, 0, 1024, 738}, true, {112, 84, 800, 570}},
        PlaceCase{"right_edge_851_rounds_toward_zero", {0, 0, 851, 700}, true, {25, 65, 800, 570}},
        PlaceCase{"right_edge_850_takes_the_area", {0, 0, 850, 650}, true, {0, 0, 850, 650}},
        PlaceCase{"right_edge_790_passes", {0, 0, 790, 600}, true, {0, 0, 790, 600}},
        PlaceCase{"right_edge_789_fails", {0, 0, 789, 600}, false, {}},
        PlaceCase{"task_bar_on_top", {0, 28, 800, 572}, true, {0, 28, 800, 572}},
        // The left and top edges count: the window is centred in the work area itself.
        PlaceCase{"task_bar_on_the_left", {100, 0, 924, 768}, true, {162, 99, 800, 570}},
        PlaceCase{"task_bar_on_top_wide", {0, 40, 1280, 984}, true, {240, 247, 800, 570}},
        // The title bar never goes above the work area, nor the window left of it.
        PlaceCase{"low_work_area", {0, 0, 1024, 541}, true, {112, 0, 800, 570}},
        PlaceCase{"low_work_area_below_a_panel", {0, 30, 1024, 500}, true, {112, 30, 800, 570}},
        PlaceCase{"narrow_beyond_850", {100, 0, 751, 768}, true, {100, 99, 800, 570}},
        PlaceCase{"second_screen_left", {-1280, 0, 1280, 1024}, false, {}},
        PlaceCase{"wide_offset_area", {1920, 0, 1920, 1080}, true, {2480, 255, 800, 570}}),
    [](const ::testing::TestParamInfo<PlaceCase>& i) { return std::string(i.param.name); });

class Start : public app_test::ShellTest {};

// The same left task bar area as the placement case gives the same frame of 162, 99, 800 by 570.
TEST_F(Start, APlaceOnTheWorkAreaIsTaken) {
  fakes.desktop.area = {100, 0, 924, 768};
  app::Form1_Quintor form;
  ASSERT_EQ(form.create(), app::Form1_Quintor::Created::shown);
  EXPECT_EQ(form.frame_geometry(), (Rect{162, 99, 800, 570}));
  EXPECT_EQ(form.caption(), std::string(txt("Quintor 1.0 ")));
}

// Up to a right edge of 850 the window takes the whole work area, frame and all.
TEST_F(Start, ANarrowScreenIsFilled) {
  fakes.desktop.area = {0, 0, 800, 600};
  app::Form1_Quintor form;
  ASSERT_EQ(form.create(), app::Form1_Quintor::Created::shown);
  EXPECT_EQ(form.frame_geometry(), (Rect{0, 0, 800, 600}));
}

// An area too small for the window gives one error box captioned with the template's name. The
// window is not opened and the settings file is not written.
TEST_F(Start, ATooSmallScreenIsReportedWithTheTemplatesCaption) {
  fakes.desktop.area = {0, 0, 640, 480};
  app::Form1_Quintor form;
  EXPECT_EQ(form.create(), app::Form1_Quintor::Created::screen_too_small);
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].kind, "error");
  EXPECT_EQ(fakes.messages.shown[0].caption, "QV_Hauptfenster");
  EXPECT_EQ(fakes.messages.shown[0].text, std::string(txt("Bildschirmauflösung\nminimal 800 x 600")));
  EXPECT_FALSE(form.is_open());
  EXPECT_FALSE(app_test::file_exists(std::string(txt("qv.ini"))));
}

// The form is never created, so run returns exit_quit and main_form stays null.
TEST_F(Start, ATooSmallScreenEndsWithStatusOneWithoutALoop) {
  fakes.desktop.area = {0, 0, 789, 600};
  app::ApplicationClass application;
  EXPECT_EQ(application.run(), app::exit_quit);
  EXPECT_EQ(app::main_form, nullptr);
}

TEST_F(Start, ClosingTheMainWindowEndsWithStatusZero) {
  app::ApplicationClass application;
  // A zero-delay timer fires only once run has started the event loop, so main_form exists by
  // then.
  QTimer::singleShot(0, [] {
    ASSERT_NE(app::main_form, nullptr);
    app::main_form->close();
  });
  EXPECT_EQ(application.run(), app::exit_closed);
  EXPECT_EQ(app::main_form, nullptr);
}

// Beenden during the loop ends run with exit_quit, and main_form is cleared as it is on close.
TEST_F(Start, BeendenEndsWithStatusOne) {
  app::ApplicationClass application;
  QTimer::singleShot(0, [] {
    ASSERT_NE(app::main_form, nullptr);
    app::main_form->menuitem_beenden->click();
  });
  EXPECT_EQ(application.run(), app::exit_quit);
  EXPECT_EQ(app::main_form, nullptr);
}

}  // namespace
