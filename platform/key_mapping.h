#pragma once
// What the program sees of a key press: the virtual key code, the key state and, for a key
// that types a character, that character as a Windows-1252 byte.

#include <optional>
#include <string_view>

#include "platform/control.h"

class QKeyEvent;

namespace platform {

int key_state_of(const QKeyEvent& e);
KeyEvent key_event_of(const QKeyEvent& e);
// The character the key types, or nothing for keys that type none (arrows, Delete, F-keys).
std::optional<CharEvent> char_event_of(const QKeyEvent& e);

}  // namespace platform

namespace platform {

// The Ctrl+letter shortcuts of the windows' menus: text boxes let them through to the menu
// instead of using them as editing keys.
void set_menu_shortcut_letters(std::string_view letters);
bool is_menu_shortcut(const QKeyEvent& e);

}  // namespace platform
