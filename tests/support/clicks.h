#pragma once
// Clicks as the user makes them, sent to a widget whether or not it is on screen.

class QWidget;

namespace testing_support {

// A left click at a point of the widget.
void click_at(QWidget* widget, int x, int y);
// A left click where an option button or check box takes clicks (its mark, which is all
// there is to click on a button without caption).
void click_button_mark(QWidget* button);

}  // namespace testing_support
