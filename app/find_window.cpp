/*
 * Builds the find window's controls and routes its events. Enter in the field and the default
 * button both call find_next, which calls on_find_next only while the field holds text. Any way of
 * closing the window calls on_end. The button's enabled state follows the field's text through
 * update_button, both on each change and after enter_text.
 */
#include "app/find_window.h"

#include "catalogue/catalogue.h"
#include "encoding/utf8.h"

namespace app {

namespace {
constexpr int longest_search_text = 99;
constexpr const char* prompt_text = "Suchen nach:";
constexpr const char* find_next_text = "Weitersuchen";
constexpr unsigned char enter = 13;

}  // namespace

FindWindow::FindWindow(platform::Window& owner) {
  set_close_box(true);
  set_owner(&owner);
  set_client_size(372, 74);
  set_font("8.MS Sans Serif");
  set_caption(txt("Suchen"));

  prompt_ = std::make_unique<platform::Label>(*this);
  field_ = std::make_unique<platform::TextBox>(*this);
  find_button_ = std::make_unique<platform::CommandButton>(*this);
  cancel_button_ = std::make_unique<platform::CommandButton>(*this);

  prompt_->set_geometry({10, 14, 80, 18});
  prompt_->set_text(prompt_text);
  field_->set_name("find_text");
  field_->set_geometry({92, 10, 170, 22});
  field_->set_limit(longest_search_text);
  find_button_->set_name("find_next");
  find_button_->set_geometry({272, 9, 90, 25});
  find_button_->set_text(find_next_text);
  find_button_->set_default(true);
  cancel_button_->set_name("find_cancel");
  cancel_button_->set_geometry({272, 40, 90, 25});
  cancel_button_->set_text(txt("Abbrechen"));

  // Returning true marks Enter as handled; every other character goes on to the field.
  field_->on_char = [this](const platform::CharEvent& c) {
    if (c.character == enter) {
      find_next();
      return true;
    }
    return false;
  };
  field_->on_change = [this] { update_button(); };
  set_cancel_button(*cancel_button_);
  find_button_->on_click = [this] { find_next(); };
  cancel_button_->on_click = [this] { end(); };
  on_close = [this] {
    if (on_end) on_end();
    return false;
  };
  update_button();
}

FindWindow::~FindWindow() = default;

void FindWindow::update_button() { find_button_->set_enabled(!field_->text().empty()); }

void FindWindow::show_window() {
  if (!is_open()) {
    // The window is centred over the owner only on its first showing, so a window the user has
    // moved stays where it was left.
    if (!placed_) {
      centre_over_owner();
      placed_ = true;
    }
    show();
  }
  activate();
  field_->set_focus();
  // Selects the whole text, counted in characters rather than bytes, so that typing replaces it.
  field_->select(0, encoding::length_of(field_->text()));
}

void FindWindow::enter_text(std::string_view text) {
  // The text is cut to the same 99 characters that the field limits typing to, and the button
  // follows as it would after a keystroke.
  field_->set_text(encoding::first_characters(text, longest_search_text));
  update_button();
}

void FindWindow::find_next() {
  if (field_->text().empty() || !on_find_next) return;
  on_find_next();
}

void FindWindow::end() {
  if (is_open()) close();
}

}  // namespace app
