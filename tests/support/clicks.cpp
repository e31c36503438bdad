/*
 * Builds left-button press and release events and delivers them straight to the widget with
 * sendEvent, so the widget need not be on screen. click_button_mark aims at the style's click
 * rectangle for a check box or an option button.
 */
#include "tests/support/clicks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionButton>

namespace testing_support {

void click_at(QWidget* w, int x, int y) {
  const QPoint at(x, y);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
  QApplication::sendEvent(w, &release);
}

void click_button_mark(QWidget* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  const bool check_box = qobject_cast<QCheckBox*>(button) != nullptr;
  const QRect r = button->style()->subElementRect(
      check_box ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect, &option, button);
  // An invalid style rectangle falls back to the widget's centre.
  const QPoint c = r.isValid() ? r.center() : button->rect().center();
  click_at(button, c.x(), c.y());
}

}  // namespace testing_support
