#pragma once
// The menu bar of a window: popups of command items, each item with its text, an optional
// hint and an optional Ctrl+letter accelerator that works wherever the focus is in the window.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace platform {

class Window;

class MenuItem {
 public:
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;
  ~MenuItem();

  int command() const { return command_; }
  const std::string& text() const { return text_; }
  void set_text(std::string_view text);
  const std::string& hint() const { return hint_; }
  void set_hint(std::string_view hint);
  // The letter of the item's Ctrl accelerator, 0 when it has none.
  char accelerator() const { return accelerator_; }

  // Runs the item's command as a click on it does.
  void click();
  std::function<void()> on_click;

  QAction* action() const { return action_; }

 private:
  friend class Popup;
  friend class MenuBar;
  MenuItem(QMenu& menu, int command, std::string_view text);
  int command_;
  char accelerator_ = 0;
  std::string text_;
  std::string hint_;
  QAction* action_;
};

class Popup {
 public:
  Popup(const Popup&) = delete;
  Popup& operator=(const Popup&) = delete;
  ~Popup();

  const std::string& text() const { return text_; }
  void set_text(std::string_view text);
  MenuItem& add_item(int command, std::string_view text);
  void add_separator();
  const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }
  MenuItem* find(int command) const;

  QMenu* menu() const { return menu_; }

 private:
  friend class MenuBar;
  Popup(QMenuBar& bar, std::string_view text);
  std::string text_;
  QMenu* menu_;
  std::vector<std::unique_ptr<MenuItem>> items_;
};

class MenuBar {
 public:
  // Becomes the menu bar of the window.
  explicit MenuBar(Window& window);
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;
  ~MenuBar();

  Popup& add_popup(std::string_view text);
  // Popup by position from 0; null beyond the last.
  Popup* popup(int position) const;
  int popup_count() const { return static_cast<int>(popups_.size()); }
  // The item of a command in any popup; null when none has it.
  MenuItem* find(int command) const;
  // Ctrl+letter (A to Z) runs the item, also while a text box of the window has the focus.
  void set_accelerator(MenuItem& item, char letter);

  QMenuBar* widget() const { return bar_; }

 private:
  Window& window_;
  QMenuBar* bar_;
  std::vector<std::unique_ptr<Popup>> popups_;
  std::string letters_;
};

}  // namespace platform
