#include "platform/window.h"

#include <QWidget>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "tests/support/fake_services.h"

namespace {

TEST(Window, WithoutCloseBoxHasATitleAndNoButtons) {
  platform::Window w;
  w.set_close_box(false);
  const Qt::WindowFlags f = w.widget()->windowFlags();
  EXPECT_TRUE(f & Qt::CustomizeWindowHint);
  EXPECT_TRUE(f & Qt::WindowTitleHint);
  EXPECT_FALSE(f & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
}

struct CentreCase {
  const char* name;
  platform::Rect owner;
  platform::Rect work_area;
  int x;
  int y;
};

class Centre : public ::testing::TestWithParam<CentreCase> {};

// An owned window of 200 x 100 centred over its owner, kept inside the work area.
TEST_P(Centre, OverTheOwnerInsideTheWorkArea) {
  testing_support::FakeServices fakes;
  fakes.desktop.area = GetParam().work_area;
  platform::Window owner;
  owner.set_client_size(GetParam().owner.width, GetParam().owner.height);
  owner.widget()->move(GetParam().owner.x, GetParam().owner.y);
  platform::Window owned;
  owned.set_owner(&owner);
  owned.set_client_size(200, 100);
  owned.centre_over_owner();
  EXPECT_EQ(owned.frame_geometry().x, GetParam().x);
  EXPECT_EQ(owned.frame_geometry().y, GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Cases, Centre,
                         ::testing::Values(CentreCase{"centred", {100, 100, 600, 400}, {0, 0, 1024, 768}, 300, 250},
                                           CentreCase{"kept_inside_right", {900, 0, 600, 400}, {0, 0, 1024, 768}, 824, 150},
                                           CentreCase{"kept_inside_top", {100, -300, 600, 400}, {0, 20, 1024, 748}, 300, 20}),
                         [](const ::testing::TestParamInfo<CentreCase>& i) { return std::string(i.param.name); });

TEST(Label, AutoSizeFollowsTheText) {
  platform::Window w;
  platform::Label l(w);
  l.set_auto_size(true);
  l.set_text("a");
  const int narrow = l.geometry().width;
  l.set_text("aaaaaaaaaa");
  EXPECT_GT(l.geometry().width, narrow);
}

}  // namespace
