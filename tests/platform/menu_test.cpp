/*
 * Checks the menu wrappers against the Qt objects under them. An item keeps its text as written
 * while its QAction carries a doubled ampersand, and items are found by id and popups by index,
 * with null for unknown ones. An accelerator runs its item even while a text box has the focus,
 * and other Ctrl keys stay with the box. click() reaches on_click and set_hint reaches the status
 * tip.
 */
#include "platform/menu.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/window.h"

namespace {

TEST(Menu, ItemTextsAreShownAsWritten) {
  platform::Window w;
  platform::MenuBar bar(w);
  platform::Popup& p = bar.add_popup("Datei");
  platform::MenuItem& item = p.add_item(1001, "Neu     Strg+N");
  item.set_text("A & B    Strg+X");
  EXPECT_EQ(item.text(), "A & B    Strg+X");
  // Qt reads a lone & in an action text as a mnemonic marker, so it is doubled to show literally.
  EXPECT_EQ(item.action()->text(), QStringLiteral("A && B    Strg+X"));
  EXPECT_EQ(bar.find(1001), &item);
  EXPECT_EQ(bar.find(1002), nullptr);
  EXPECT_EQ(bar.popup(0), &p);
  EXPECT_EQ(bar.popup(1), nullptr);
}

TEST(Menu, AcceleratorsWorkAlsoWithTheFocusInATextBox) {
  platform::Window w;
  platform::MenuBar bar(w);
  platform::Popup& p = bar.add_popup("P");
  int runs = 0;
  platform::MenuItem& item = p.add_item(1, "Ende");
  item.on_click = [&] { ++runs; };
  bar.set_accelerator(item, 'e');
  EXPECT_EQ(item.accelerator(), 'E');
  platform::TextBox box(w);
  w.set_client_size(200, 100);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.widget()));
  w.activate();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.widget()));
  box.set_focus();
  QTest::keyClick(box.widget(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(runs, 1);
  // Other Ctrl keys stay editing keys of the box.
  box.set_text("abc");
  QTest::keyClick(box.widget(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(box.text(), "abc");
}

TEST(Menu, ClickRunsTheItem) {
  platform::Window w;
  platform::MenuBar bar(w);
  int runs = 0;
  platform::MenuItem& item = bar.add_popup("P").add_item(7, "x");
  item.on_click = [&] { ++runs; };
  item.click();
  EXPECT_EQ(runs, 1);
  item.set_hint("Formel Suchen");
  EXPECT_EQ(item.action()->statusTip(), QStringLiteral("Formel Suchen"));
}

}  // namespace
