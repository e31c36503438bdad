#pragma once
// The modeless find window of the subject search: one text field, "Weitersuchen" for the
// next occurrence downwards, no choice of direction, case or whole words.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/window.h"

namespace app {

class FindWindow : public platform::Window {
 public:
  explicit FindWindow(platform::Window& owner);
  ~FindWindow() override;

  // Shows the window with the text it holds; a window already open only comes to the front.
  void show_window();
  // The user's text: at most 99 characters.
  std::string text() const { return field_->text(); }
  // Puts a text into the field as the user would type it.
  void enter_text(std::string_view text);
  // The user asks for the next occurrence (the button, or Enter in the field); nothing
  // happens while the field is empty.
  void find_next();
  // The user closes the window (its close box, "Abbrechen", Escape).
  void end();

  // A request for the next occurrence.
  std::function<void()> on_find_next;
  // The window closed.
  std::function<void()> on_end;

  platform::TextBox& field() const { return *field_; }
  platform::CommandButton& find_button() const { return *find_button_; }

 private:
  void update_button();

  std::unique_ptr<platform::Label> prompt_;
  std::unique_ptr<platform::TextBox> field_;
  std::unique_ptr<platform::CommandButton> find_button_;
  std::unique_ptr<platform::CommandButton> cancel_button_;
  bool placed_ = false;
};

}  // namespace app
