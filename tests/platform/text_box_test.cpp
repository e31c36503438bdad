// A parameter box as the user types into it: what the key filter sees of each key, what the
// box then takes, the typing limit and the change events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/window.h"
#include "workbench/key_filters.h"

namespace {

// Bits of the key state the filter receives, combined with | as in the cases below.
constexpr int none = 0, shift = 1, ctrl = 2, alt = 4;

// Input modes handed to wb::filter_for_mode.
constexpr int binary_mode = 2, decimal_mode = 4;

// A box with the filter of an input mode (the decimal number's unless told) that records
// every character it judges.
struct Box {
  // Every box gets a typing limit of 16. on_char records each CharEvent and returns the filter's
  // verdict on it, computed from the mode, the character, the key state and the text the box holds
  // before it.
  explicit Box(int mode = decimal_mode) {
    box.set_limit(16);
    box.on_char = [this, mode](const platform::CharEvent& c) {
      seen.push_back(c);
      return wb::filter_for_mode(mode, c.character, c.key_state, box.text());
    };
    // Counts change events, which only edits by the user raise.
    box.on_change = [this] { ++changes; };
    window.show();
  }
  void key(int key, Qt::KeyboardModifiers mods, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(box.widget(), &press);
  }
  // Sends an input method commit, the path for characters composed outside a single key press; the
  // box hands each of its characters to on_char separately.
  void compose(const QString& commit) {
    QInputMethodEvent e;
    e.setCommitString(commit);
    QApplication::sendEvent(box.widget(), &e);
  }
  // A program write raises no change, and the caret moves to the end so the keys sent next append.
  void write(const std::string& text) {
    box.set_text(text);
    box.caret_to_end();
  }

  platform::Window window;
  platform::TextBox box{window};
  std::vector<platform::CharEvent> seen;
  int changes = 0;
};

struct KeyCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers mods;
  QString text;
  std::optional<int> character;  // what the filter is given; none for a key that types nothing
  int state;
  std::string after;  // the box's text after the key, typed into "5"
};

void PrintTo(const KeyCase& k, std::ostream* os) { *os << k.name; }

class KeyToCharacter : public ::testing::TestWithParam<KeyCase> {};

// Every case starts from 5; one change is expected exactly when the key altered the text.
TEST_P(KeyToCharacter, FilterSeesTheWindowsCharacterAndKeyState) {
  const KeyCase& k = GetParam();
  Box b;
  b.write("5");
  b.key(k.key, k.mods, k.text);
  if (k.character) {
    ASSERT_EQ(b.seen.size(), 1u);
    EXPECT_EQ(b.seen[0].character, *k.character);
    EXPECT_EQ(b.seen[0].key_state, k.state);
  } else {
    EXPECT_TRUE(b.seen.empty());
  }
  EXPECT_EQ(b.box.text(), k.after);
  EXPECT_EQ(b.changes, k.after == "5" ? 0 : 1);
}

// In the decimal mode the point is refused, but the keypad's decimal key arrives as a comma and is
// taken. Backspace passes and empties the box. With Ctrl, A becomes 1 and V 22 whatever text Qt
// gives, and Return becomes 10. AltGr arrives as Ctrl with Alt whether Qt reports it as such or as
// the group switch. Delete, arrows and function keys reach no filter.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyToCharacter,
    ::testing::Values(
        KeyCase{"digit", Qt::Key_3, Qt::NoModifier, "3", '3', none, "53"},
        KeyCase{"comma", Qt::Key_Comma, Qt::NoModifier, ",", ',', none, "5,"},
        KeyCase{"point", Qt::Key_Period, Qt::NoModifier, ".", '.', none, "5"},
        KeyCase{"keypad decimal types the comma", Qt::Key_Period, Qt::KeypadModifier, ".", ',', none, "5,"},
        KeyCase{"keypad digit", Qt::Key_7, Qt::KeypadModifier, "7", '7', none, "57"},
        KeyCase{"shift E", Qt::Key_E, Qt::ShiftModifier, "E", 'E', shift, "5E"},
        KeyCase{"backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", 8, none, ""},
        KeyCase{"enter", Qt::Key_Return, Qt::NoModifier, "\r", 13, none, "5"},
        KeyCase{"keypad enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 13, none, "5"},
        KeyCase{"ctrl enter", Qt::Key_Return, Qt::ControlModifier, "\r", 10, ctrl, "5"},
        KeyCase{"escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", 27, none, "5"},
        KeyCase{"ctrl tab", Qt::Key_Tab, Qt::ControlModifier, "\t", 9, ctrl, "5"},
        KeyCase{"ctrl A is code 1 whatever the text", Qt::Key_A, Qt::ControlModifier, "a", 1, ctrl, "5"},
        KeyCase{"ctrl shift V", Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, "V", 22, ctrl | shift, "5"},
        KeyCase{"ctrl digit types nothing", Qt::Key_5, Qt::ControlModifier, "5", '5', ctrl, "5"},
        KeyCase{"AltGr as ctrl alt", Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, "€", 0x80, ctrl | alt, "5"},
        KeyCase{"AltGr as group switch", Qt::Key_Q, Qt::GroupSwitchModifier, "@", '@', ctrl | alt, "5"},
        KeyCase{"ctrl with AltGr as group switch", Qt::Key_Q, Qt::ControlModifier | Qt::GroupSwitchModifier, "@", '@',
                ctrl | alt, "5"},
        KeyCase{"AltGr backspace", Qt::Key_Backspace, Qt::GroupSwitchModifier, "\b", 8, ctrl | alt, ""},
        KeyCase{"umlaut", Qt::Key_unknown, Qt::NoModifier, "ä", 0xE4, none, "5"},
        KeyCase{"outside the code page", Qt::Key_unknown, Qt::NoModifier, "Ω", 0x81, none, "5"},
        KeyCase{"delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", std::nullopt, none, "5"},
        KeyCase{"left arrow", Qt::Key_Left, Qt::NoModifier, "", std::nullopt, none, "5"},
        KeyCase{"function key", Qt::Key_F5, Qt::NoModifier, "", std::nullopt, none, "5"}));

// AltGr is Ctrl with Alt: the binary box judges what it types by its rules, as it does with
// Ctrl and Shift or a mouse button held; only Ctrl alone passes everything.
TEST(ParameterBox, TheBinaryBoxTakesOnlyItsDigitsUnlessCtrlAloneIsHeld) {
  struct Case {
    const char* name;
    int key;
    Qt::KeyboardModifiers mods;
    QString text;
    const char* after;  // typed into "1"
  };
  const Case cases[] = {
      {"digit", Qt::Key_0, Qt::NoModifier, "0", "10"},
      {"other digit", Qt::Key_2, Qt::NoModifier, "2", "1"},
      {"AltGr as ctrl alt", Qt::Key_2, Qt::ControlModifier | Qt::AltModifier, "²", "1"},
      {"AltGr as ctrl alt, a printable character", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "@", "1"},
      {"AltGr as group switch", Qt::Key_Q, Qt::GroupSwitchModifier, "@", "1"},
      {"ctrl with AltGr as group switch", Qt::Key_Q, Qt::ControlModifier | Qt::GroupSwitchModifier, "@", "1"},
      {"ctrl shift", Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier, "\"", "1"},
      {"alt", Qt::Key_2, Qt::AltModifier, "2", "1"},
      {"AltGr digit by its rules", Qt::Key_1, Qt::GroupSwitchModifier, "1", "11"},
  };
  // A fresh box per case holding 1; only 0 with no modifier and 1 through the group switch are
  // taken, and every other combination is refused.
  for (const Case& c : cases) {
    Box b(binary_mode);
    b.write("1");
    b.key(c.key, c.mods, c.text);
    EXPECT_EQ(b.box.text(), c.after) << c.name;
  }

  // Ctrl alone: the box's own shortcuts work.
  Box b(binary_mode);
  b.write("1");
  // Ctrl+V with 01 on the clipboard pastes through the box's own shortcut, giving 101.
  QApplication::clipboard()->setText(QStringLiteral("01"));
  b.key(Qt::Key_V, Qt::ControlModifier, "\x16");
  EXPECT_EQ(b.box.text(), "101");
}

TEST(ParameterBox, TypingStopsAtTheLimitUnlessASelectionIsReplaced) {
  Box b;
  // Fifteen characters, one short of the limit of 16.
  b.write("123456789012345");
  b.key(Qt::Key_6, Qt::NoModifier, "6");
  EXPECT_EQ(b.box.text(), "1234567890123456");
  // At the limit both the 7 and the keypad comma are refused, so the only change counted stays the
  // 6.
  b.key(Qt::Key_7, Qt::NoModifier, "7");
  b.key(Qt::Key_Period, Qt::KeypadModifier, ".");
  EXPECT_EQ(b.box.text(), "1234567890123456");
  EXPECT_EQ(b.changes, 1);
  // With the first character selected, typing replaces it and the length stays 16.
  b.box.select(0, 1);
  b.key(Qt::Key_9, Qt::NoModifier, "9");
  EXPECT_EQ(b.box.text(), "9234567890123456");

  // A program text may be longer; typing into it still adds nothing.
  b.write("3,14159265358979323846");
  b.key(Qt::Key_1, Qt::NoModifier, "1");
  EXPECT_EQ(b.box.text(), "3,14159265358979323846");
}

TEST(ParameterBox, ComposedCharactersPassTheFilterOneByOne) {
  struct Case {
    const char* box;
    QString commit;
    const char* after;
  };
  // Each commit is judged one character at a time: é is refused, the second of two commas is
  // refused, 5 after the e of 1e is refused, and the limit keeps only the 6 of 67.
  const Case cases[] = {
      {"5", "é", "5"},       {"5", "7", "57"},   {"5", ",,", "5,"},
      {"", "-0,5e", "-0,5e"}, {"1e", "5", "1e"}, {"123456789012345", "67", "1234567890123456"},
  };
  for (const Case& c : cases) {
    Box b;
    b.write(c.box);
    b.compose(c.commit);
    EXPECT_EQ(b.box.text(), c.after) << c.box << " + " << c.commit.toStdString();
    // on_char sees every committed character, taken or not.
    EXPECT_EQ(b.seen.size(), static_cast<std::size_t>(c.commit.size()));
  }

  // A compose sequence that gives several characters through one key.
  Box b;
  b.write("5");
  // One key press with the text ,x2: the comma and the 2 are taken and the x is refused.
  b.key(Qt::Key_unknown, Qt::NoModifier, ",x2");
  EXPECT_EQ(b.box.text(), "5,2");
  EXPECT_EQ(b.changes, 2) << "each character taken is a change of its own";
}

TEST(ParameterBox, OnlyTheUsersEditsRaiseAChange) {
  Box b;
  b.write("12");
  // write went through set_text too, so no change was counted before this either.
  b.box.set_text("");
  EXPECT_EQ(b.changes, 0) << "a text the program writes is no change";

  // A program text loses its line breaks: the box holds what it shows.
  b.write("5\r6\n");
  EXPECT_EQ(b.box.text(), "56");
  EXPECT_EQ(static_cast<QLineEdit*>(b.box.widget())->text(), QStringLiteral("56"));
  EXPECT_EQ(b.changes, 0);

  b.write("12");
  // A paste made only of line breaks leaves nothing to insert.
  QApplication::clipboard()->setText(QStringLiteral("\r\n"));
  b.key(Qt::Key_V, Qt::ControlModifier, "\x16");
  EXPECT_EQ(b.box.text(), "12");
  EXPECT_EQ(b.changes, 0) << "a paste of which nothing can stay changes nothing";

  // The newline inside 3\n4 is dropped and the rest appended at the caret, which write left at the
  // end.
  QApplication::clipboard()->setText(QStringLiteral("3\n4"));
  b.key(Qt::Key_V, Qt::ControlModifier, "\x16");
  EXPECT_EQ(b.box.text(), "1234");
  EXPECT_EQ(b.changes, 1);
}

}  // namespace
