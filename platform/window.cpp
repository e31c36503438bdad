#include "platform/window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QEvent>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/controls.h"
#include "platform/font.h"
#include "platform/qt_bridge.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "platform/window_manager.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace platform {

class WindowWidget : public QWidget {
 public:
  explicit WindowWidget(Window& owner) : owner_(owner) {}

  // Escape presses this button; it goes with the controls of the window's last opening.
  QPointer<QAbstractButton> cancel_button;

 protected:
  void closeEvent(QCloseEvent* e) override {
    if (owner_.on_close && owner_.on_close()) {
      e->ignore();
      return;
    }
    owner_.open_ = false;
    e->accept();
    // An owned window that closes while active hands the activation back to its owner, as
    // the desktop the program was made for does: the owner's activation handler then runs
    // (the main window takes a colour design just saved). Queued, so that it follows the hide.
    if (isActiveWindow() && owner_.owner_) {
      QPointer<QWidget> back(owner_.owner_->widget());
      QTimer::singleShot(0, back, [back] {
        if (back && back->isVisible() && !QApplication::activeWindow()) {
          back->raise();
          back->activateWindow();
        }
      });
    }
  }

  void changeEvent(QEvent* e) override {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && owner_.on_activate) owner_.on_activate();
  }

  void paintEvent(QPaintEvent* e) override {
    QWidget::paintEvent(e);
    if (std::exchange(owner_.frame_unsettled_, false)) QTimer::singleShot(0, this, [this] { owner_.settle_frame(); });
    // Queued, so that it follows the painting of the whole window and its flush to the screen.
    if (owner_.after_first_paint) QTimer::singleShot(0, this, std::exchange(owner_.after_first_paint, nullptr));
  }

 private:
  Window& owner_;
};

Window::Window() : widget_(std::make_unique<WindowWidget>(*this)) {
  auto* layout = new QVBoxLayout(widget_.get());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  client_ = new QWidget(widget_.get());
  layout->addWidget(client_);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

Window::~Window() = default;

void Window::set_caption(std::string_view caption) {
  caption_ = std::string(caption);
  widget_->setWindowTitle(qstr(caption));
}

void Window::set_client_size(int width, int height) {
  client_->setFixedSize(width, height);
}

Rect Window::frame_geometry() const {
  const QRect f = widget_->frameGeometry();
  return {f.x(), f.y(), f.width(), f.height()};
}

void Window::set_frame_geometry(Rect r) {
  outer_ = r;
  centre_pending_ = false;
  // Until the window manager tells, the frame counts as none: a window that has none (the
  // tests' offscreen windows, a display without a manager) is placed right at once.
  place_inside_frame(placed_with_.value_or(FrameExtents{}));
}

void Window::place_inside_frame(const FrameExtents& frame) {
  const Rect r = *outer_;
  const int width = std::max(1, r.width - frame.left - frame.right);
  const int height = std::max(1, r.height - frame.top - frame.bottom);
  // The window keeps the size it is given; the client area below the menu bar takes the rest.
  if (QLayout* layout = widget_->layout()) layout->setSizeConstraint(QLayout::SetDefaultConstraint);
  client_->setMinimumSize(0, 0);
  client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  widget_->setFixedSize(width, height);
  widget_->setGeometry(r.x + frame.left, r.y + frame.top, width, height);
  placed_with_ = frame;
}

void Window::set_background(Colour colour) {
  QPalette p = widget_->palette();
  p.setColor(QPalette::Window, to_qcolor(colour));
  widget_->setPalette(p);
  widget_->setAutoFillBackground(true);
}

void Window::set_icon(int resource) { widget_->setWindowIcon(QIcon(resource_icon(resource))); }

void Window::set_resizable(bool) {}

void Window::set_font(std::string_view descriptor) {
  widget_->setFont(to_qfont(FontDescriptor::parse(descriptor), QApplication::font()));
}

void Window::set_owner(Window* owner) {
  owner_ = owner;
  Qt::WindowFlags flags = widget_->windowFlags() & ~Qt::WindowType_Mask;
  widget_->setWindowFlags(flags | (owner ? Qt::Dialog : Qt::Window));
}

void Window::set_close_box(bool close_box) {
  // The hints are spelt out: the toolkit's defaults would bring minimise and maximise too.
  const Qt::WindowFlags type = widget_->windowFlags() & Qt::WindowType_Mask;
  Qt::WindowFlags flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (close_box) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  widget_->setWindowFlags(flags);
}

void Window::centre_over_owner() {
  widget_->adjustSize();
  if (!widget_->isHidden() && !centre_pending_) {
    centre_in_frame(current_frame());
    return;
  }
  // Hidden, or shown but not yet framed on screen: the frame that the window manager told of
  // last, until show() or the first paint learns it anew.
  centre_pending_ = true;
  centre_in_frame(placed_with_.value_or(FrameExtents{}));
}

void Window::centre_in_frame(const FrameExtents& frame) {
  const QSize inner = widget_->size();
  const int width = inner.width() + frame.left + frame.right;
  const int height = inner.height() + frame.top + frame.bottom;
  const Rect area = services().desktop->work_area();
  QRect around(area.x, area.y, area.width, area.height);
  if (owner_) {
    // An owner not yet on screen has not taken its size yet.
    if (owner_->widget()->isHidden()) owner_->widget()->adjustSize();
    around = owner_->widget()->frameGeometry();
  }
  int x = around.x() + (around.width() - width) / 2;
  int y = around.y() + (around.height() - height) / 2;
  x = std::max(std::min(x, area.x + area.width - width), area.x);
  y = std::max(std::min(y, area.y + area.height - height), area.y);
  widget_->setGeometry(x + frame.left, y + frame.top, inner.width(), inner.height());
  placed_with_ = frame;
}

FrameExtents Window::current_frame() const {
  const QWindow* handle = widget_->windowHandle();
  if (!handle) return {};
  const QMargins m = handle->frameMargins();
  return {m.left(), m.right(), m.top(), m.bottom()};
}

void Window::set_cancel_button(CommandButton& button) {
  widget_->cancel_button = static_cast<QAbstractButton*>(button.widget());
}

bool Window::press_cancel_button() {
  QAbstractButton* button = widget_->cancel_button;
  if (!button) return false;
  button->click();
  return true;
}

void Window::show() {
  open_ = true;
  widget_->winId();
  if (owner_) {
    // Transient for the owner without making the owner's widget our parent, which would
    // also make it delete us.
    owner_->widget()->winId();
    if (QWindow* mine = widget_->windowHandle()) mine->setTransientParent(owner_->widget()->windowHandle());
  }
  // Laid out first, so that a window of fixed size is known as one.
  if (QLayout* layout = widget_->layout()) layout->activate();
  ask_for_title_bar(*widget_);
  // The frame's size depends on the title bar just asked for.
  if ((outer_ || centre_pending_) && widget_->isHidden()) {
    if (const auto frame = request_frame_extents(*widget_)) place_in_frame(*frame);
    frame_unsettled_ = true;
  }
  widget_->show();
}

void Window::place_in_frame(const FrameExtents& frame) {
  if (centre_pending_)
    centre_in_frame(frame);
  else if (outer_)
    place_inside_frame(frame);
}

void Window::settle_frame() {
  if (!widget_->windowHandle()) return;
  const FrameExtents frame = current_frame();
  if (frame != placed_with_) place_in_frame(frame);
  // A centred window stays where the user moves it, until it is centred again.
  centre_pending_ = false;
}

void Window::close() { widget_->close(); }
bool Window::is_open() const { return open_ && !widget_->isHidden(); }

void Window::activate() {
  widget_->raise();
  widget_->activateWindow();
}

QWidget* Window::widget() const { return widget_.get(); }
QWidget* Window::client() const { return client_; }

void Window::set_menu_widget(QWidget* menu) {
  auto* layout = static_cast<QVBoxLayout*>(widget_->layout());
  layout->setMenuBar(menu);
}

}  // namespace platform
