#include "platform/controls.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

#include "platform/qt_bridge.h"
#include "platform/window.h"

namespace platform {

namespace {

// A group box as the desktop the program was made for draws it: an etched line around the
// group with the title set into its top, and nothing inside, so that the group shows its
// window's colour in every design. The toolkit's styles shade the inside instead.
class GroupBoxWidget : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QFontMetrics metrics = fontMetrics();
    // The top line runs through the middle of the title's line, with or without a title.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
    QRect text;
    if (!title().isEmpty()) {
      text = QRect(metrics.averageCharWidth(), 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
      p.setClipRegion(QRegion(rect()).subtracted(text));
    }
    qDrawShadeRect(&p, frame, palette(), true, 1, 0);
    if (!text.isNull()) {
      p.setClipping(false);
      style()->drawItemText(&p, text, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
                            QPalette::WindowText);
    }
  }
};

}  // namespace

GroupBox::GroupBox(Window& window) : Control(window, new GroupBoxWidget(window.client())) {}
void GroupBox::apply_text(const std::string& shown) { static_cast<QGroupBox*>(widget_)->setTitle(qstr(shown)); }

}  // namespace platform
