/*
 * Tests platform::Window and its controls. It checks the flags left by a window without a close
 * box, and the centring of an owned window over its owner inside the work area that FakeServices
 * provides. It also covers placing a window by its frame with a menu widget above the client area,
 * the dialog keys Enter, Space and Escape, and a label that grows with its text or draws a
 * too-wide text smaller without moving its baseline.
 */
#include "platform/window.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/list_box.h"
#include "tests/support/fake_services.h"

namespace {

TEST(Window, WithoutCloseBoxHasATitleAndNoButtons) {
  platform::Window w;
  w.set_close_box(false);
  const Qt::WindowFlags f = w.widget()->windowFlags();
  // CustomizeWindowHint makes Qt take the listed hints literally, so the title stays while every
  // title bar button is off.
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
  // The fake desktop supplies the work area that centre_over_owner clamps to.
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

// For a 200 x 100 window over an owner at 100,100 of 600 x 400, x is 100+(600-200)/2 = 300 and y
// is 100+(400-100)/2 = 250. An owner at x 900 would put it at 1100, so it is pulled back to
// 1024-200 = 824. An owner at y -300 gives -150, raised to the work area's top of 20.
INSTANTIATE_TEST_SUITE_P(Cases, Centre,
                         ::testing::Values(CentreCase{"centred", {100, 100, 600, 400}, {0, 0, 1024, 768}, 300, 250},
                                           CentreCase{"kept_inside_right", {900, 0, 600, 400}, {0, 0, 1024, 768}, 824, 150},
                                           CentreCase{"kept_inside_top", {100, -300, 600, 400}, {0, 20, 1024, 748}, 300, 20}),
                         [](const ::testing::TestParamInfo<CentreCase>& i) { return std::string(i.param.name); });

// Every opening of an owned window, the first one too, centres its frame (title bar and
// borders) over its owner's frame: the first does not wait to learn the frame's size.
TEST(Window, EveryOpeningCentresItsFrameOverTheOwner) {
  testing_support::FakeServices fakes;
  fakes.desktop.area = {0, 0, 1024, 768};
  platform::Window owner;
  owner.set_frame_geometry({100, 80, 600, 400});
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(owner.widget()));
  platform::Window owned;
  owned.set_owner(&owner);
  owned.set_client_size(200, 100);
  std::vector<platform::Rect> openings;
  // Two rounds of centre, show, record the frame and close: both must land at the same place.
  for (int opening = 0; opening < 2; ++opening) {
    owned.centre_over_owner();
    owned.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(owned.widget()));
    openings.push_back(owned.frame_geometry());
    owned.close();
  }
  const platform::Rect frame = openings[0];
  // A frame no wider than the 200-wide client would mean no borders to account for, and the
  // comparison below would prove nothing.
  ASSERT_GT(frame.width, 200) << "the platform draws no frame";
  // The frame's own size centred over the owner's 600 x 400 frame at 100,80.
  const platform::Rect centred{100 + (600 - frame.width) / 2, 80 + (400 - frame.height) / 2, frame.width, frame.height};
  EXPECT_EQ(openings, (std::vector<platform::Rect>{centred, centred}));
}

// A window placed by its outer rectangle: the frame gets the rectangle, the client area
// below the menu bar what the frame and the menu leave.
TEST(Window, IsPlacedByItsFrame) {
  testing_support::FakeServices fakes;
  platform::Window w;
  w.set_client_size(200, 100);
  // A plain widget 20 pixels high is set as the menu widget.
  auto* menu = new QWidget;
  menu->setFixedHeight(20);
  w.set_menu_widget(menu);
  w.set_frame_geometry({50, 60, 400, 300});
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.widget()));
  EXPECT_EQ(w.frame_geometry(), (platform::Rect{50, 60, 400, 300}));
  const QRect inner = w.widget()->geometry();
  // The client area is the window's inner rectangle less the 20 pixels of the menu.
  EXPECT_EQ(w.client()->size(), QSize(inner.width(), inner.height() - 20));
}

// The desktop's dialog keys: Enter and the keypad's Enter press the focused button as Space
// does; Escape presses the window's cancel button wherever the focus is.
struct DialogKeyCase {
  const char* name;
  const char* focus;  // "ok", "box" or "list"
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int ok_clicks;
  int cancel_clicks;
};

class DialogKeys : public ::testing::TestWithParam<DialogKeyCase> {};

// All four controls share the window, and only the cancel button is registered as such, so Escape
// reaches it from any focus.
TEST_P(DialogKeys, PressTheirButton) {
  platform::Window w;
  w.set_client_size(300, 200);
  platform::TextBox box(w);
  platform::ListBox list(w);
  platform::CommandButton ok(w);
  platform::CommandButton cancel(w);
  box.set_geometry({10, 10, 100, 20});
  list.set_geometry({10, 40, 100, 60});
  list.add("eins");
  ok.set_geometry({10, 150, 80, 25});
  cancel.set_geometry({100, 150, 80, 25});
  int ok_clicks = 0, cancel_clicks = 0;
  ok.on_click = [&] { ++ok_clicks; };
  cancel.on_click = [&] { ++cancel_clicks; };
  w.set_cancel_button(cancel);
  w.show();
  w.activate();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.widget()));
  const std::string focus = GetParam().focus;
  platform::Control& focused = focus == "ok" ? static_cast<platform::Control&>(ok)
                               : focus == "box" ? static_cast<platform::Control&>(box)
                                                : static_cast<platform::Control&>(list);
  focused.set_focus();
  QTest::keyClick(focused.widget(), GetParam().key, GetParam().modifiers);
  EXPECT_EQ(ok_clicks, GetParam().ok_clicks);
  EXPECT_EQ(cancel_clicks, GetParam().cancel_clicks);
}

// Enter in a text box presses nothing: no default button is set, and Enter acts only on a focused
// button.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogKeys,
    ::testing::Values(DialogKeyCase{"enter_on_a_button", "ok", Qt::Key_Return, Qt::NoModifier, 1, 0},
                      DialogKeyCase{"keypad_enter_on_a_button", "ok", Qt::Key_Enter, Qt::KeypadModifier, 1, 0},
                      DialogKeyCase{"space_on_a_button", "ok", Qt::Key_Space, Qt::NoModifier, 1, 0},
                      DialogKeyCase{"escape_on_a_button", "ok", Qt::Key_Escape, Qt::NoModifier, 0, 1},
                      DialogKeyCase{"escape_in_a_box", "box", Qt::Key_Escape, Qt::NoModifier, 0, 1},
                      DialogKeyCase{"escape_in_a_list", "list", Qt::Key_Escape, Qt::NoModifier, 0, 1},
                      DialogKeyCase{"enter_in_a_box_presses_nothing", "box", Qt::Key_Return, Qt::NoModifier, 0, 0}),
    [](const ::testing::TestParamInfo<DialogKeyCase>& i) { return std::string(i.param.name); });

TEST(Label, AutoSizeFollowsTheText) {
  platform::Window w;
  platform::Label l(w);
  l.set_auto_size(true);
  l.set_text("a");
  const int narrow = l.geometry().width;
  l.set_text("aaaaaaaaaa");
  EXPECT_GT(l.geometry().width, narrow);
}

// A text too wide for its label is drawn smaller on the baseline of the label's own font,
// also while the label keeps room for a letter over its leading blanks.
TEST(Label, DrawnSmallerKeepsItsBaseline) {
  platform::Window w;
  platform::Label letter(w);
  platform::Label l(w);
  l.set_geometry({0, 0, 120, 16});
  l.set_font("8.Arial");
  // The letter label has another font and auto size and lies over l, so l keeps room at its left
  // for it.
  letter.set_font("8.Symbol.CharSet=2");
  letter.set_auto_size(true);
  letter.set_text("a");
  letter.lie_over(l);
  l.set_shrink_to_fit(true);
  // The baseline is the top of the contents rectangle plus the ascent of the widget's current
  // font, so a smaller font must move the contents down to keep it.
  auto baseline = [&l] {
    const QWidget* q = l.widget();
    return q->contentsRect().top() + QFontMetrics(q->font()).ascent();
  };
  l.set_text("   - kurz");
  const int own_size = QFontInfo(l.widget()->font()).pixelSize();
  const int own_baseline = baseline();
  const int room = l.widget()->contentsRect().left();
  l.set_text("   - Winkel zwischen Flächennormale u. Flußdichte");
  // The long text must have been drawn in a smaller pixel size, or the baseline checks would show
  // nothing.
  ASSERT_LT(QFontInfo(l.widget()->font()).pixelSize(), own_size);
  EXPECT_EQ(baseline(), own_baseline);
  EXPECT_GT(l.widget()->contentsRect().left(), 0);
  // Back on the short text, both the baseline and the left room return to their first values.
  l.set_text("   - kurz");
  EXPECT_EQ(baseline(), own_baseline);
  EXPECT_EQ(l.widget()->contentsRect().left(), room);
}

}  // namespace
