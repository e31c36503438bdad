/*
 * Translates toolkit key events into what the program sees: a virtual key code, a state word of
 * modifier and mouse-button bits, and a typed character as a Windows-1252 byte. The Ctrl-only test
 * in char_event_of is what turns letters and Backspace or Enter into control codes. A process-wide
 * string holds the menu's Ctrl+letter shortcuts: it is set by set_menu_shortcut_letters and read
 * by is_menu_shortcut, and it matches nothing until it is set.
 */
#include "platform/key_mapping.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "encoding/cp1252.h"

#include <string>

namespace platform {

namespace {

int key_state_from(Qt::KeyboardModifiers m) {
  int state = 0;
  if (m & Qt::ShiftModifier) state |= key_shift;
  if (m & Qt::ControlModifier) state |= key_ctrl;
  if (m & Qt::AltModifier) state |= key_alt;
  // X11 reports AltGr as a group switch of its own; it is Ctrl with Alt, also with Ctrl held,
  // so that the filters never take a character typed with it for a Ctrl shortcut.
  if (m & Qt::GroupSwitchModifier) state |= key_ctrl | key_alt;
  // The mouse buttons come from the application state at the moment of the call, not from the key
  // event.
  const Qt::MouseButtons b = QGuiApplication::mouseButtons();
  if (b & Qt::LeftButton) state |= key_left_button;
  if (b & Qt::MiddleButton) state |= key_middle_button;
  if (b & Qt::RightButton) state |= key_right_button;
  return state;
}

}  // namespace

int key_state_of(const QKeyEvent& e) { return key_state_from(e.modifiers()); }

int current_key_state() { return key_state_from(QGuiApplication::keyboardModifiers()); }

CharEvent char_event_of(char32_t c, int key_state) {
  const int byte = encoding::to_cp1252(c);
  // A character the code page lacks becomes 0x81, a code the page leaves undefined, so it arrives
  // as unprintable.
  return CharEvent{static_cast<unsigned char>(byte < 0 ? 0x81 : byte), key_state};
}

KeyEvent key_event_of(const QKeyEvent& e) {
  int code = 0;
  const int k = e.key();
  // The toolkit's codes for A to Z, 0 to 9 and Space are their ASCII values, the same as the
  // virtual keys.
  if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9) || k == Qt::Key_Space) {
    code = k;  // the same codes as the virtual keys
  } else {
    switch (k) {
      case Qt::Key_Backspace: code = 8; break;
      case Qt::Key_Tab: code = 9; break;
      case Qt::Key_Return:
      case Qt::Key_Enter: code = 13; break;
      case Qt::Key_Escape: code = 27; break;
      case Qt::Key_PageUp: code = 33; break;
      case Qt::Key_PageDown: code = 34; break;
      case Qt::Key_End: code = 35; break;
      case Qt::Key_Home: code = 36; break;
      case Qt::Key_Left: code = 37; break;
      case Qt::Key_Up: code = 38; break;
      case Qt::Key_Right: code = 39; break;
      case Qt::Key_Down: code = 40; break;
      case Qt::Key_Delete: code = 46; break;
      // Every other key, including the F-keys, reports code 0.
      default: code = 0; break;
    }
  }
  return {code, key_state_of(e)};
}

std::optional<CharEvent> char_event_of(const QKeyEvent& e) {
  const int state = key_state_of(e);
  const int k = e.key();
  // AltGr sets both Ctrl and Alt, so a character typed with it never counts as Ctrl.
  const bool ctrl_without_alt = (state & key_ctrl) && !(state & key_alt);
  switch (k) {
    // Ctrl+Backspace types 127 and Ctrl+Enter types 10; without Ctrl they type 8 and 13.
    case Qt::Key_Backspace: return CharEvent{static_cast<unsigned char>(ctrl_without_alt ? 127 : 8), state};
    case Qt::Key_Return:
    case Qt::Key_Enter: return CharEvent{static_cast<unsigned char>(ctrl_without_alt ? 10 : 13), state};
    case Qt::Key_Escape: return CharEvent{27, state};
    case Qt::Key_Tab: return CharEvent{9, state};
    // Delete returns before the event's text is read, so it never types a character.
    case Qt::Key_Delete: return std::nullopt;
    default: break;
  }
  // Ctrl with a letter types its control code, whatever text the toolkit reports.
  if (ctrl_without_alt && k >= Qt::Key_A && k <= Qt::Key_Z)
    return CharEvent{static_cast<unsigned char>(k - Qt::Key_A + 1), state};

  const QString text = e.text();
  if (text.isEmpty()) return std::nullopt;
  // A character outside the Basic Multilingual Plane arrives as a surrogate pair and is joined
  // into one code point.
  const char32_t c = text.at(0).isHighSurrogate() && text.size() > 1
                         ? QChar::surrogateToUcs4(text.at(0), text.at(1))
                         : text.at(0).unicode();
  return char_event_of(c, state);
}

}  // namespace platform

namespace platform {

namespace {
// A function-local static, created on first use.
std::string& menu_letters() {
  static std::string letters;
  return letters;
}
}  // namespace

void set_menu_shortcut_letters(std::string_view letters) { menu_letters() = std::string(letters); }

bool is_menu_shortcut(const QKeyEvent& e) {
  // The keypad flag is masked out, and only Ctrl alone passes: Ctrl+Shift+C is never a menu
  // shortcut.
  const Qt::KeyboardModifiers m = e.modifiers() & ~Qt::KeypadModifier;
  if (m != Qt::ControlModifier) return false;
  const int k = e.key();
  if (k < Qt::Key_A || k > Qt::Key_Z) return false;
  // Letters are looked up in upper case, so with "CX" stored Ctrl+C matches, and lower-case
  // letters in the string never match.
  return menu_letters().find(static_cast<char>('A' + (k - Qt::Key_A))) != std::string::npos;
}

}  // namespace platform
