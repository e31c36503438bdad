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

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

#include <xcb/xcb.h>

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

void Window::set_frame_geometry(Rect r) { widget_->move(r.x, r.y); }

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
  const QSize size = widget_->frameGeometry().size().expandedTo(widget_->size());
  const Rect area = services().desktop->work_area();
  QRect around(area.x, area.y, area.width, area.height);
  if (owner_) {
    // An owner not yet on screen has not taken its size yet.
    if (owner_->widget()->isHidden()) owner_->widget()->adjustSize();
    around = owner_->widget()->frameGeometry();
  }
  int x = around.x() + (around.width() - size.width()) / 2;
  int y = around.y() + (around.height() - size.height()) / 2;
  x = std::max(std::min(x, area.right() - size.width()), area.x);
  y = std::max(std::min(y, area.bottom() - size.height()), area.y);
  widget_->move(x, y);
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

namespace {

// The title bar a window asks the window manager for, in the Motif hints that X window
// managers read: the toolkit leaves the window menu and, with no button asked for, every
// button to the manager's taste.
void ask_for_title_bar(QWidget& w) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  enum : std::uint32_t { functions_given = 1, decorations_given = 2 };
  enum : std::uint32_t { resize = 2, move = 4, minimize = 8, maximize = 16, close = 32 };
  enum : std::uint32_t { border = 2, resize_handles = 4, title = 8, menu = 16, minimize_box = 32, maximize_box = 64 };
  const Qt::WindowFlags flags = w.windowFlags();
  const bool fixed = w.minimumSize() == w.maximumSize();
  std::uint32_t hints[5] = {functions_given | decorations_given, move, border | title, 0, 0};
  if (!fixed) {
    hints[1] |= resize;
    hints[2] |= resize_handles;
  }
  if (flags & Qt::WindowSystemMenuHint) hints[2] |= menu;
  if (flags & Qt::WindowMinimizeButtonHint) {
    hints[1] |= minimize;
    hints[2] |= minimize_box;
  }
  if ((flags & Qt::WindowMaximizeButtonHint) && !fixed) {
    hints[1] |= maximize;
    hints[2] |= maximize_box;
  }
  if (flags & Qt::WindowCloseButtonHint) hints[1] |= close;
  xcb_connection_t* c = x11->connection();
  constexpr std::string_view name = "_MOTIF_WM_HINTS";
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr);
  if (!atom) return;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(w.winId()), atom->atom, atom->atom, 32, 5,
                      hints);
  std::free(atom);
}

}  // namespace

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
  widget_->show();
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
