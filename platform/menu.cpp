#include "platform/menu.h"

#include <QAction>
#include <QGuiApplication>
#include <QPalette>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "platform/key_mapping.h"
#include "platform/qt_bridge.h"
#include "platform/window.h"

namespace platform {

namespace {

// An item text is shown as written: "&" is no mnemonic mark.
QString shown(std::string_view text) {
  QString t = qstr(text);
  t.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return t;
}

}  // namespace

MenuItem::MenuItem(QMenu& menu, int command, std::string_view text)
    : command_(command), text_(text), action_(menu.addAction(shown(text))) {
  QObject::connect(action_, &QAction::triggered, action_, [this] {
    if (on_click) on_click();
  });
}

MenuItem::~MenuItem() = default;

void MenuItem::set_text(std::string_view text) {
  text_ = std::string(text);
  action_->setText(shown(text));
}

void MenuItem::set_hint(std::string_view hint) {
  hint_ = std::string(hint);
  action_->setStatusTip(qstr(hint));
}

void MenuItem::click() { action_->trigger(); }

Popup::Popup(QMenuBar& bar, std::string_view text) : text_(text), menu_(bar.addMenu(shown(text))) {
  // A popup is a window of its own: it takes the menu bar's font only when told.
  menu_->setFont(bar.font());
}

Popup::~Popup() = default;

void Popup::set_text(std::string_view text) {
  text_ = std::string(text);
  menu_->setTitle(shown(text));
}

MenuItem& Popup::add_item(int command, std::string_view text) {
  items_.push_back(std::unique_ptr<MenuItem>(new MenuItem(*menu_, command, text)));
  return *items_.back();
}

void Popup::add_separator() { menu_->addSeparator(); }

MenuItem* Popup::find(int command) const {
  for (const auto& i : items_)
    if (i->command() == command) return i.get();
  return nullptr;
}

MenuBar::MenuBar(Window& window) : window_(window), bar_(new QMenuBar(window.widget())) {
  bar_->setNativeMenuBar(false);
  bar_->setFont(window.widget()->font());
  // The menu bar keeps the desktop's colours whatever background the window is given.
  QPalette desktop = QGuiApplication::palette();
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::WindowText, QPalette::ButtonText})
    desktop.setColor(role, desktop.color(role));  // set, so that the window's colours do not reach it
  bar_->setPalette(desktop);
  window.set_menu_widget(bar_);
}

MenuBar::~MenuBar() = default;

Popup& MenuBar::add_popup(std::string_view text) {
  popups_.push_back(std::unique_ptr<Popup>(new Popup(*bar_, text)));
  return *popups_.back();
}

Popup* MenuBar::popup(int position) const {
  return position >= 0 && position < popup_count() ? popups_[static_cast<std::size_t>(position)].get() : nullptr;
}

MenuItem* MenuBar::find(int command) const {
  for (const auto& p : popups_)
    if (MenuItem* i = p->find(command)) return i;
  return nullptr;
}

void MenuBar::set_accelerator(MenuItem& item, char letter) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z') return;
  item.accelerator_ = letter;
  // A shortcut of the window, not of the action: the item text already names the key.
  auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_A + (letter - 'A'))),
                                 window_.widget(), nullptr, nullptr, Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, item.action(), [&item] { item.click(); });
  if (letters_.find(letter) == std::string::npos) letters_ += letter;
  set_menu_shortcut_letters(letters_);
}

}  // namespace platform
