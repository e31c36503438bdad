/*
 * Wraps a vertical QScrollBar as a Control that turns Qt's slider actions into the desktop scroll
 * codes and hands each to on_scroll, whose handler may rewrite the code. Page moves use
 * page_step_, applied by hand since Qt's page step stays 0; scroll() replays an action from code,
 * and releasing a dragged thumb raises thumb-position and then scroll_end.
 */
#include "platform/scroll_bar.h"

#include <QScrollBar>
#include <algorithm>

#include "platform/window.h"

namespace platform {

namespace {

QScrollBar* bar_of(QWidget* w) { return static_cast<QScrollBar*>(w); }

// Any other action gives -1, which raises no event.
int code_of(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return scroll_line_up;
    case QAbstractSlider::SliderSingleStepAdd: return scroll_line_down;
    case QAbstractSlider::SliderPageStepSub: return scroll_page_up;
    case QAbstractSlider::SliderPageStepAdd: return scroll_page_down;
    case QAbstractSlider::SliderToMinimum: return scroll_top;
    case QAbstractSlider::SliderToMaximum: return scroll_bottom;
    case QAbstractSlider::SliderMove: return scroll_thumb_track;
    default: return -1;
  }
}

}  // namespace

ScrollBar::ScrollBar(Window& window) : Control(window, new QScrollBar(Qt::Vertical, window.client())) {
  QScrollBar* bar = bar_of(widget_);
  bar->setFocusPolicy(Qt::TabFocus);
  // The thumb keeps the desktop's small fixed size: Qt would size it by the page step,
  // which this bar applies itself.
  bar->setPageStep(0);
  // Qt has already moved the slider by its own rule when it reports the action; a rewritten
  // code moves it again before the value is taken.
  QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [this, bar](int action) {
    const int code = code_of(action);
    if (code < 0 || !on_scroll) return;
    ScrollEvent e{code, code == scroll_thumb_track ? bar->sliderPosition() : bar->value()};
    on_scroll(e);
    // Qt's page step is 0, so page moves are made here: at 40 with page_step_ 10, page down goes
    // to 50.
    if (e.code == scroll_page_up) bar->setSliderPosition(bar->value() - page_step_);
    if (e.code == scroll_page_down) bar->setSliderPosition(bar->value() + page_step_);
    // An unchanged code keeps Qt's move (or the page move above); for a rewritten code only top
    // and bottom are redone.
    if (e.code == code) return;
    if (e.code == scroll_top) bar->setSliderPosition(bar->minimum());
    if (e.code == scroll_bottom) bar->setSliderPosition(bar->maximum());
  });
  QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [this, bar] {
    if (!on_scroll) return;
    // A finished drag reports its final value first, then the end of the scroll.
    ScrollEvent done{scroll_thumb_position, bar->value()};
    on_scroll(done);
    ScrollEvent end{scroll_end, bar->value()};
    on_scroll(end);
  });
}

ScrollBar::~ScrollBar() = default;

void ScrollBar::set_range(int minimum, int maximum) { bar_of(widget_)->setRange(minimum, maximum); }
int ScrollBar::minimum() const { return bar_of(widget_)->minimum(); }
int ScrollBar::maximum() const { return bar_of(widget_)->maximum(); }

void ScrollBar::set_steps(int line, int page) {
  bar_of(widget_)->setSingleStep(line);
  page_step_ = page;
}

int ScrollBar::line_step() const { return bar_of(widget_)->singleStep(); }
int ScrollBar::page_step() const { return page_step_; }
int ScrollBar::position() const { return bar_of(widget_)->value(); }

void ScrollBar::set_position(int position) {
  QScrollBar* bar = bar_of(widget_);
  const QSignalBlocker quiet(bar);
  bar->setValue(position);
}

// The handler runs first and may rewrite the code; the target is then taken from the thumb as it
// stands after the handler and clamped into the range: at 95 of 0..100 with a line step of 10,
// line down ends at 100. scroll_end and unknown codes leave the thumb where it is.
void ScrollBar::scroll(int code, int position) {
  ScrollEvent e{code, code == scroll_thumb_track || code == scroll_thumb_position ? position : this->position()};
  if (on_scroll) on_scroll(e);
  const int now = this->position();
  int to = now;
  switch (e.code) {
    case scroll_line_up: to = now - line_step(); break;
    case scroll_line_down: to = now + line_step(); break;
    case scroll_page_up: to = now - page_step(); break;
    case scroll_page_down: to = now + page_step(); break;
    case scroll_thumb_position:
    case scroll_thumb_track: to = position; break;
    case scroll_top: to = minimum(); break;
    case scroll_bottom: to = maximum(); break;
    default: break;
  }
  set_position(std::clamp(to, minimum(), maximum()));
}

}  // namespace platform
