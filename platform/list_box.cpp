#include "platform/list_box.h"

#include <QCollator>
#include <QEvent>
#include <QListWidget>
#include <QLocale>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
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

QListWidget* list_of(QWidget* w) { return static_cast<QListWidget*>(w); }

}  // namespace

ListBox::ListBox(Window& window) : Control(window, new QListWidget(window.client())) {
  QListWidget* list = list_of(widget_);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->viewport()->installEventFilter(new ViewportEvents(*this, list));
}

ListBox::~ListBox() = default;

void ListBox::set_sorted(bool sorted) { sorted_ = sorted; }

void ListBox::set_selectable(bool selectable) {
  QListWidget* list = list_of(widget_);
  list->clearSelection();
  list->setSelectionMode(selectable ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
  list->setFocusPolicy(selectable ? Qt::StrongFocus : Qt::NoFocus);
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
