/*
 * Exercises RichTextBox in three ways: find over a fixed three-line text with case and whole-word
 * options, selection and line lookup by character offset, and a read-only flag that every tested
 * editing key must respect. Each key is also sent to an editable box to show that it takes effect.
 */
#include "platform/rich_text_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <ostream>
#include <string>

#include "platform/window.h"

namespace {

struct FindCase {
  const char* name;
  const char* what;
  int from;
  bool match_case;
  bool whole_word;
  int found;
};

class Find : public ::testing::TestWithParam<FindCase> {};

TEST_P(Find, GivesTheFirstOccurrenceFromAPosition) {
  platform::Window w;
  platform::RichTextBox box(w);
  box.set_text("Kreis - Fläche\nKreisring - Fläche\nQuader\n");
  EXPECT_EQ(box.find(GetParam().what, GetParam().from, GetParam().match_case, GetParam().whole_word), GetParam().found);
}

// In the text the second line starts at offset 15 (14 characters plus the newline), and Fläche
// first sits at 8. The whole-word search skips Kreisring, and an empty pattern or a start past the
// end gives -1.
INSTANTIATE_TEST_SUITE_P(Cases, Find,
                         ::testing::Values(FindCase{"first", "kreis", 0, false, false, 0},
                                           FindCase{"next", "kreis", 1, false, false, 15},
                                           FindCase{"none_after", "kreis", 16, false, false, -1},
                                           FindCase{"case", "kreis", 0, true, false, -1},
                                           FindCase{"umlaut_any_case", "FLÄCHE", 0, false, false, 8},
                                           FindCase{"whole_word", "Kreis", 1, false, true, -1},
                                           FindCase{"empty", "", 0, false, false, -1},
                                           FindCase{"beyond_the_end", "Quader", 500, false, false, -1}),
                         [](const ::testing::TestParamInfo<FindCase>& i) { return std::string(i.param.name); });

TEST(RichTextBox, TheLineOfASelectionIsItsTitleIndex) {
  platform::Window w;
  platform::RichTextBox box(w);
  box.set_text("eins\nzwei\ndrei\n");
  // Offset 11 lies in drei, the third line (index 2), given the newlines at 4, 9 and 14 that make
  // 15 characters.
  box.select(11, 4);
  EXPECT_EQ(box.selection_start(), 11);
  EXPECT_EQ(box.selection_length(), 4);
  EXPECT_EQ(box.line_of(box.selection_start()), 2);
  EXPECT_EQ(box.line_of(0), 0);
  EXPECT_EQ(box.character_count(), 15);
  // A selection starting past the end leaves no characters selected.
  box.select(100, 4);
  EXPECT_EQ(box.selection_length(), 0);
}

// Each editing key on a box holding "fest" with the caret or selection given: a read-only box
// keeps its text, and the same key changes an editable box, so the key did reach the box.
struct EditKey {
  const char* name;
  int start, length;  // the selection before the key
  int key;
  Qt::KeyboardModifiers mods;
  QString text;
  const char* edited;  // the text of an editable box after the key
};

// Lets gtest print a failing parameter by its name.
void PrintTo(const EditKey& k, std::ostream* os) { *os << k.name; }

class RichTextBoxReadOnly : public ::testing::TestWithParam<EditKey> {};

TEST_P(RichTextBoxReadOnly, TextCannotBeChangedByKeys) {
  const EditKey& k = GetParam();
  // Set once before both boxes, so each paste case inserts neu.
  QApplication::clipboard()->setText(QStringLiteral("neu"));
  for (const bool read_only : {true, false}) {
    SCOPED_TRACE(read_only ? "read-only" : "editable");
    platform::Window w;
    platform::RichTextBox box(w);
    box.set_read_only(read_only);
    box.set_text("fest");
    EXPECT_EQ(box.read_only(), read_only);
    w.show();
    box.select(k.start, k.length);
    QKeyEvent press(QEvent::KeyPress, k.key, k.mods, k.text);
    QApplication::sendEvent(box.widget(), &press);
    // Reads the text from the underlying QPlainTextEdit rather than through the box.
    const QString now = static_cast<QPlainTextEdit*>(box.widget())->toPlainText();
    EXPECT_EQ(now.toStdString(), read_only ? "fest" : k.edited);
  }
}

// Shift+Delete cuts the selected es of fest (start 1, length 2), leaving ft; the paste cases rely
// on the clipboard text set in the test.
INSTANTIATE_TEST_SUITE_P(
    Keys, RichTextBoxReadOnly,
    ::testing::Values(EditKey{"typing", 4, 0, Qt::Key_X, Qt::NoModifier, "x", "festx"},
                      EditKey{"typing over a selection", 0, 4, Qt::Key_X, Qt::NoModifier, "x", "x"},
                      EditKey{"backspace", 4, 0, Qt::Key_Backspace, Qt::NoModifier, "\b", "fes"},
                      EditKey{"delete", 0, 0, Qt::Key_Delete, Qt::NoModifier, "\x7f", "est"},
                      EditKey{"enter", 4, 0, Qt::Key_Return, Qt::NoModifier, "\r", "fest\n"},
                      EditKey{"paste", 4, 0, Qt::Key_V, Qt::ControlModifier, "\x16", "festneu"},
                      EditKey{"paste with shift insert", 0, 0, Qt::Key_Insert, Qt::ShiftModifier, "", "neufest"},
                      EditKey{"cut", 0, 4, Qt::Key_X, Qt::ControlModifier, "\x18", ""},
                      EditKey{"cut with shift delete", 1, 2, Qt::Key_Delete, Qt::ShiftModifier, "", "ft"}),
    [](const ::testing::TestParamInfo<EditKey>& i) {
      // gtest parameter names allow only letters, digits and underscores, so the spaces of each
      // name become underscores.
      std::string name = i.param.name;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

}  // namespace
