#include "platform/list_box.h"

#include <QCollator>
#include <QEvent>
#include <QListWidget>
#include <QLocale>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "platform/qt_bridge.h"
#include "platform/window.h"

namespace platform {

namespace {

const QCollator& german_order() {
  static const QCollator collator = [] {
    QCollator c{QLocale(QLocale::German, QLocale::Germany)};
    c.setCaseSensitivity(Qt::CaseSensitive);  // case only breaks ties at the last level
    c.setNumericMode(false);
    return c;
  }();
  return collator;
}

// Mouse presses and double-clicks land on the list's viewport, not on the list itself.
class ViewportEvents : public QObject {
 public:
  ViewportEvents(ListBox& owner, QListWidget* list) : QObject(list), owner_(owner), list_(list) {}

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::ToolTip) return show_cut_row(static_cast<QHelpEvent*>(e));
    if (e->type() == QEvent::MouseButtonPress) {
      if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && owner_.on_left_button_down)
        owner_.on_left_button_down();
    } else if (e->type() == QEvent::MouseButtonDblClick) {
      if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && owner_.on_double_click)
        owner_.on_double_click();
    }
    return false;
  }

 private:
  // A row too long for the list shows its whole text as its tool tip.
  bool show_cut_row(QHelpEvent* e) {
    const QListWidgetItem* item = list_->itemAt(e->pos());
    if (!item) return false;
    const QRect row = list_->visualItemRect(item);
    const int needed = list_->fontMetrics().horizontalAdvance(item->text()) + 2 * list_->spacing() + 6;
    if (needed <= row.width()) return false;
    QToolTip::showText(e->globalPos(), item->text(), list_->viewport(), row);
    return true;
  }

  ListBox& owner_;
  QListWidget* list_;
};

// A list without selection still takes the keyboard focus, so that a keyboard user can read
// all of it: the arrow and page keys move the view, not a current row.
class ListWidget : public QListWidget {
 public:
  using QListWidget::QListWidget;
  bool scroll_only = false;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (!scroll_only || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
      QListWidget::keyPressEvent(e);
      return;
    }
    QScrollBar* bar = verticalScrollBar();
    switch (e->key()) {
      case Qt::Key_Up: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
      case Qt::Key_Down: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
      case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); break;
      case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
      case Qt::Key_Home: bar->triggerAction(QAbstractSlider::SliderToMinimum); break;
      case Qt::Key_End: bar->triggerAction(QAbstractSlider::SliderToMaximum); break;
      // There is no row to choose: Enter must not reach a default button either.
      case Qt::Key_Return:
      case Qt::Key_Enter: break;
      default: QListWidget::keyPressEvent(e); return;
    }
    e->accept();
  }
};

// The view keeps a current row even without selection (the first, once it has the focus);
// here it shows no focus mark, so that no row ever looks chosen.
class UnmarkedRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus;
  }
};

ListWidget* list_of(QWidget* w) { return static_cast<ListWidget*>(w); }

}  // namespace

ListBox::ListBox(Window& window) : Control(window, new ListWidget(window.client())) {
  QListWidget* list = list_of(widget_);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->viewport()->installEventFilter(new ViewportEvents(*this, list));
}

ListBox::~ListBox() = default;

void ListBox::set_sorted(bool sorted) { sorted_ = sorted; }

void ListBox::set_selectable(bool selectable) {
  ListWidget* list = list_of(widget_);
  list->clearSelection();
  list->setSelectionMode(selectable ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
  list->scroll_only = !selectable;
  QAbstractItemDelegate* old = list->itemDelegate();
  list->setItemDelegate(selectable ? new QStyledItemDelegate(list) : new UnmarkedRows(list));
  delete old;
}

void ListBox::set_scroll_bar_always_shown() {
  QListWidget* list = list_of(widget_);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QScrollBar* bar = list->verticalScrollBar();
  bar->setEnabled(bar->maximum() > bar->minimum());
  QObject::connect(bar, &QScrollBar::rangeChanged, bar, [bar](int low, int high) { bar->setEnabled(high > low); });
}

int ListBox::add(std::string_view text) {
  QListWidget* list = list_of(widget_);
  const QString row = qstr(text);
  int at = list->count();
  if (sorted_) {
    // After every row that sorts before or equal to it: equal rows keep their adding order.
    const QCollator& order = german_order();
    int low = 0;
    int high = list->count();
    while (low < high) {
      const int mid = (low + high) / 2;
      if (order.compare(list->item(mid)->text(), row) <= 0)
        low = mid + 1;
      else
        high = mid;
    }
    at = low;
  }
  list->insertItem(at, row);
  return at;
}

void ListBox::add_in_order(const std::vector<std::string_view>& rows) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(rows.size()));
  for (std::string_view row : rows) texts.append(qstr(row));
  list_of(widget_)->addItems(texts);
}

void ListBox::clear() {
  QListWidget* list = list_of(widget_);
  list->clear();
  // An emptied list starts again at its first row: the view would otherwise keep its scroll
  // position for the rows added next.
  list->verticalScrollBar()->setValue(0);
}

int ListBox::count() const { return list_of(widget_)->count(); }

std::string ListBox::item(int index) const {
  const QListWidgetItem* i = list_of(widget_)->item(index);
  return i ? ustr(i->text()) : std::string();
}

int ListBox::selected() const {
  const QList<QListWidgetItem*> chosen = list_of(widget_)->selectedItems();
  return chosen.isEmpty() ? -1 : list_of(widget_)->row(chosen.front());
}

std::string ListBox::selected_text() const { return item(selected()); }

void ListBox::select(int index) {
  QListWidget* list = list_of(widget_);
  QListWidgetItem* i = list->item(index);
  if (!i) {
    list->clearSelection();
    return;
  }
  if (list->selectionMode() != QAbstractItemView::NoSelection)
    list->setCurrentItem(i, QItemSelectionModel::ClearAndSelect);
  list->scrollToItem(i);
}

int ListBox::top_index() const {
  const QListWidget* list = list_of(widget_);
  const QListWidgetItem* i = list->itemAt(2, 2);
  return i ? list->row(i) : 0;
}

}  // namespace platform
