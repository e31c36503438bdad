/*
 * Binds a Control to its Qt widget. The Control deletes the widget and forwards texts, fonts,
 * colours and geometry to it. An event filter installed at construction turns mouse and key events
 * into the on_ handlers. Texts pass through clean_text and the Symbol mapping before apply_text.
 */
#include "platform/control.h"

#include "encoding/symbol_font.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/key_mapping.h"
#include "platform/qt_bridge.h"
#include "platform/window.h"

namespace platform {

// Turns the widget's mouse and key events into the control's handlers.
class ControlEvents : public QObject {
 public:
  // The filter's Qt parent is the widget, so Qt deletes the filter with the widget, and its
  // destructor then clears widget_.
  explicit ControlEvents(Control& c) : QObject(c.widget_), control_(c) {}
  // Dies with the widget: the control then knows its widget is gone.
  ~ControlEvents() override { control_.widget_ = nullptr; }

  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && control_.on_left_button_down)
          control_.on_left_button_down();
        break;
      case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && control_.on_double_click)
          control_.on_double_click();
        break;
      case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(e);
        // Escape with no modifier presses the window's cancel button. The key is consumed only
        // when that returns true; otherwise it still reaches on_key_down.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && control_.window_->press_cancel_button())
          return true;
        if (control_.on_key_down) control_.on_key_down(key_event_of(*key));
        break;
      }
      default: break;
    }
    // Returning false lets the widget handle every event as usual after the handlers have run.
    return false;
  }

 private:
  Control& control_;
};

Control::Control(Window& window, QWidget* widget) : widget_(widget), window_(&window) {
  widget_->installEventFilter(new ControlEvents(*this));
}

Control::~Control() { delete widget_; }

void Control::set_name(std::string_view name) {
  name_ = std::string(name);
  widget_->setObjectName(qstr(name));
}

void Control::set_text(std::string_view text) {
  text_ = std::string(text);
  // clean_text runs before the text is applied, so text() never holds what the control drops.
  clean_text(text_);
  apply_text(shown_text());
}

std::string Control::shown_text() const { return font_.symbol ? encoding::symbol_to_greek(text_) : text_; }

void Control::refresh_text() { apply_text(shown_text()); }

// isHidden reads the widget's own flag, whereas isVisible would also be false while the window is
// off screen.
bool Control::shown() const { return !widget_->isHidden(); }
void Control::set_shown(bool shown) { widget_->setVisible(shown); }

bool Control::enabled() const { return widget_->isEnabled(); }
void Control::set_enabled(bool enabled) { widget_->setEnabled(enabled); }

void Control::set_font(std::string_view descriptor) {
  const bool was_symbol = font_.symbol;
  font_ = FontDescriptor::parse(descriptor);
  const QWidget* parent = widget_->parentWidget();
  // An inherited descriptor takes the parent widget's font, or the application font when the
  // widget has no parent.
  widget_->setFont(to_qfont(font_, parent ? parent->font() : QApplication::font()));
  // Only a change of the Symbol flag alters the shown text, since a Symbol font shows the same
  // text as Greek letters.
  if (font_.symbol != was_symbol) refresh_text();
}

void Control::set_text_colour(Colour colour) {
  QPalette p = widget_->palette();
  const QColor c = to_qcolor(colour);
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::Text, c);
  p.setColor(QPalette::ButtonText, c);
  widget_->setPalette(p);
}

void Control::set_background(Colour colour) {
  QPalette p = widget_->palette();
  const QColor c = to_qcolor(colour);
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::Base, c);
  p.setColor(QPalette::Button, c);
  widget_->setPalette(p);
  // Without auto-fill a widget such as a label does not paint its Window role, so the background
  // would not show.
  widget_->setAutoFillBackground(true);
}

Rect Control::geometry() const {
  const QRect g = widget_->geometry();
  return {g.x(), g.y(), g.width(), g.height()};
}

void Control::set_geometry(Rect r) { widget_->setGeometry(r.x, r.y, r.width, r.height); }
void Control::move(int left, int top) { widget_->move(left, top); }
void Control::set_size(int width, int height) { widget_->resize(width, height); }
void Control::set_left(int left) { widget_->move(left, widget_->y()); }
void Control::set_top(int top) { widget_->move(widget_->x(), top); }
void Control::set_width(int width) { widget_->resize(width, widget_->height()); }
void Control::set_height(int height) { widget_->resize(widget_->width(), height); }

void Control::set_tooltip(std::string_view text) { widget_->setToolTip(qstr(text)); }
void Control::set_focus() { widget_->setFocus(Qt::OtherFocusReason); }
bool Control::has_focus() const { return widget_->hasFocus(); }
void Control::repaint() { widget_->update(); }

}  // namespace platform
