#pragma once
// What the program sees of a key press: the virtual key code, the key state and, for a key
// that types a character, that character as a Windows-1252 byte.

#include <optional>
#include <string_view>

#include "platform/control.h"

class QKeyEvent;

namespace platform {

int key_state_of(const QKeyEvent& e);
// The key state of the moment, for characters that come without a key (composed ones).
int current_key_state();
KeyEvent key_event_of(const QKeyEvent& e);
// The character the key types, or nothing for keys that type none (arrows, Delete, F-keys).
std::optional<CharEvent> char_event_of(const QKeyEvent& e);
// A character as typed with the key state; one the code page lacks arrives as an
// unprintable code.
CharEvent char_event_of(char32_t c, int key_state);

}  // namespace platform

namespace platform {

// The Ctrl+letter shortcuts of the windows' menus: text boxes let them through to the menu
// instead of using them as editing keys.
void set_menu_shortcut_letters(std::string_view letters);
bool is_menu_shortcut(const QKeyEvent& e);

}  // namespace platform
