#pragma once
// Controls of our windows: a small, toolkit-free face over the toolkit's widgets. The program
// sees texts (UTF-8), shown/hidden flags, fonts by descriptor, colours and pixel geometry,
// and receives the user's actions through the on_... handlers.

#include <functional>
#include <string>
#include <string_view>

#include "platform/colour.h"
#include "platform/font.h"
#include "platform/geometry.h"

class QWidget;

namespace platform {

class Window;

// Flags of the key state that come with a typed character or a key.
enum KeyState : int {
  key_shift = 1,
  key_ctrl = 2,
  key_alt = 4,
  key_left_button = 8,
  key_middle_button = 16,
  key_right_button = 32,
};

// A typed character: its byte in the Windows-1252 code page (backspace 8, enter 13,
// a Ctrl+letter combination the control code 1 to 26) and the key state.
struct CharEvent {
  unsigned char character = 0;
  int key_state = 0;
};

// A pressed key: its virtual key code (letters and digits as their capital ASCII code,
// space 32, enter 13, ...) and the key state.
struct KeyEvent {
  int key_code = 0;
  int key_state = 0;
};

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  const std::string& name() const { return name_; }
  void set_name(std::string_view name);

  // The text as the program wrote it (for a Symbol font: the Latin letters).
  const std::string& text() const { return text_; }
  // Writing a text never raises a change event.
  void set_text(std::string_view text);
  // The text as the user sees it (Symbol letters already Greek).
  std::string shown_text() const;

  // The control's own shown flag, whether or not its window is on screen.
  bool shown() const;
  void set_shown(bool shown);
  void show() { set_shown(true); }
  void hide() { set_shown(false); }

  bool enabled() const;
  void set_enabled(bool enabled);

  const FontDescriptor& font() const { return font_; }
  void set_font(std::string_view descriptor);
  void set_text_colour(Colour colour);
  void set_background(Colour colour);

  Rect geometry() const;
  void set_geometry(Rect r);
  void move(int left, int top);
  void set_size(int width, int height);
  void set_left(int left);
  void set_top(int top);
  void set_width(int width);
  void set_height(int height);

  void set_tooltip(std::string_view text);
  void set_focus();
  bool has_focus() const;
  void repaint();

  std::function<void()> on_click;
  std::function<void()> on_double_click;
  std::function<void()> on_left_button_down;
  std::function<void(const KeyEvent&)> on_key_down;

  QWidget* widget() const { return widget_; }
  Window* window() const { return window_; }

 protected:
  Control(Window& window, QWidget* widget);
  // Puts the shown text into the widget.
  virtual void apply_text(const std::string& shown) = 0;
  // Drops from a text the program writes what the control cannot hold, so that text() is
  // what the control shows.
  virtual void clean_text(std::string&) const {}
  // Lets a control react to a font change (the Symbol mapping depends on it).
  void refresh_text();
  // Records a text the user typed, which the widget already shows.
  void store_text(std::string text) { text_ = std::move(text); }

  QWidget* widget_;

 private:
  Window* window_;
  std::string name_;
  std::string text_;
  FontDescriptor font_;
  friend class ControlEvents;
};

}  // namespace platform
