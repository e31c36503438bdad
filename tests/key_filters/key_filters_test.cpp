// The character filters of the five input modes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "workbench/key_filters.h"

namespace {

using wb::filter_for_mode;

// Modifier bits of the key state, combined with |; the cases treat ctrl | alt as AltGr.
constexpr int none = 0, shift = 1, ctrl = 2, alt = 4, left_button = 8;

// One key press: the input mode, the box text before the key, the character as a single byte, the
// modifier state and whether the filter must refuse the key.
struct Case {
  int mode;
  std::string box;  // text before the character
  unsigned char c;
  int state;
  bool rejected;
};

// Lets gtest print a failing case readably; the character is printed as a number because many are
// control or non-ASCII bytes.
void PrintTo(const Case& k, std::ostream* os) {
  *os << "mode " << k.mode << " \"" << k.box << "\" + " << int(k.c) << " state " << k.state;
}

class KeyFilter : public ::testing::TestWithParam<Case> {};

TEST_P(KeyFilter, JudgesTheCharacter) {
  const Case& k = GetParam();
  // filter_for_mode returns true for a refused key.
  EXPECT_EQ(filter_for_mode(k.mode, k.c, k.state, k.box), k.rejected);
}

// Mode numbers passed to filter_for_mode; 0 means no mode is chosen yet.
constexpr int hex = 1, bin = 2, digits = 3, dec = 4, sig = 5;

// The decimal mode keeps a number shape. A minus may come only at the start or right after e, and
// only one comma is allowed, never after e. A sign must follow e before any digit, and a lone
// leading zero takes no second zero. Backspace passes, while Enter, Tab and Escape are refused.
// With Ctrl alone, control codes, Enter and non-ASCII bytes pass but a letter is still refused;
// Ctrl with any other modifier keeps the usual rules.
INSTANTIATE_TEST_SUITE_P(
    Decimal, KeyFilter,
    ::testing::Values(
        Case{dec, "", '-', none, false}, Case{dec, "-", '5', none, false}, Case{dec, "-5", ',', none, false},
        Case{dec, "-5,", '2', none, false}, Case{dec, "5,2", ',', none, true}, Case{dec, "5", '.', none, true},
        Case{dec, "", ',', none, true}, Case{dec, "-", ',', none, false}, Case{dec, "1e", '5', none, true},
        Case{dec, "1e", '-', none, false}, Case{dec, "1e-", '5', none, false}, Case{dec, "1e-5", 'e', none, true},
        Case{dec, "1e-5", ',', none, true}, Case{dec, "1", 'E', shift, false}, Case{dec, "0", '0', none, true},
        Case{dec, "0", '5', none, false}, Case{dec, "0", ',', none, false}, Case{dec, "-0", '0', none, true},
        Case{dec, "12", '-', none, true}, Case{dec, "", 'e', none, true}, Case{dec, "5", ' ', none, true},
        Case{dec, "5", 'a', none, true}, Case{dec, "5", 8, none, false}, Case{dec, "5", 13, none, true},
        Case{dec, "5", 9, none, true}, Case{dec, "5", 27, none, true}, Case{dec, "5", 0xB2 /* ² */, none, true},
        Case{dec, "5", 0xE4 /* ä */, none, true}, Case{dec, "5", 0xE4, ctrl, false},
        Case{dec, "5", 0x16 /* Ctrl+V */, ctrl, false}, Case{dec, "5", 0x16, ctrl | shift, true},
        Case{dec, "5", 0x16, ctrl | alt, true}, Case{dec, "5", 0x16, ctrl | left_button, true},
        Case{dec, "5", 13, ctrl, false}, Case{dec, "5", 'a', ctrl, true}, Case{dec, "5", 0xB2, ctrl | alt, true},
        Case{dec, "5", 0xE4, ctrl | alt, true}, Case{dec, "5", '5', ctrl | alt, false},
        // A text that already breaks the shape refuses every printable character.
        Case{dec, "1.5", '2', none, true}, Case{dec, "1.5", 8, none, false}));

// Hexadecimal takes 0 to 9 and a to f in either case, but not a leading zero, and a text that
// already starts with 0 refuses further digits. Ctrl alone lets a control code or a non-ASCII byte
// through, but not a letter beyond f.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, KeyFilter,
    ::testing::Values(Case{hex, "", '0', none, true}, Case{hex, "A", '0', none, false}, Case{hex, "", 'f', none, false},
                      Case{hex, "", 'F', shift, false}, Case{hex, "", 'g', none, true}, Case{hex, "", 'x', none, true},
                      Case{hex, "", ' ', none, true}, Case{hex, "0A", '1', none, true}, Case{hex, "A", 8, none, false},
                      Case{hex, "A", 13, none, true}, Case{hex, "A", 0x03, ctrl, false}, Case{hex, "A", 'g', ctrl, true},
                      // AltGr (Ctrl with Alt) and Ctrl with Shift are no Ctrl alone.
                      Case{hex, "A", 0x03, ctrl | alt, true}, Case{hex, "A", 0xE4, ctrl | alt, true},
                      Case{hex, "A", 0xE4, ctrl, false}, Case{hex, "A", 0x03, ctrl | shift, true},
                      Case{hex, "A", '1', ctrl | alt, false}));

// Binary takes 0 and 1, digits mode takes only 0 to 9, and signed mode takes a leading minus and
// digits but no comma. In these modes Ctrl alone passes each character the cases try.
INSTANTIATE_TEST_SUITE_P(
    BinaryDigitsSigned, KeyFilter,
    ::testing::Values(Case{bin, "", '0', none, false}, Case{bin, "0", '0', none, false}, Case{bin, "", '1', none, false},
                      Case{bin, "", '2', none, true}, Case{bin, "", 8, none, false}, Case{bin, "", '2', ctrl, false},
                      Case{digits, "", '7', none, false}, Case{digits, "", 'a', none, true},
                      Case{digits, "", '-', none, true}, Case{digits, "", 'a', ctrl, false},
                      Case{sig, "", '-', none, false}, Case{sig, "5", '-', none, true}, Case{sig, "-", '5', none, false},
                      Case{sig, "5", ',', none, true}, Case{sig, "5", 8, none, false},
                      // Every character passes with Ctrl alone; with AltGr (Ctrl with Alt), Ctrl
                      // and Shift, Alt or a mouse button held the rules apply.
                      Case{bin, "", '2', ctrl | alt, true}, Case{bin, "", '@', ctrl | alt, true},
                      Case{bin, "", 0xB2 /* ² */, ctrl | alt, true}, Case{bin, "", '1', ctrl | alt, false},
                      Case{bin, "", '2', ctrl | shift, true}, Case{bin, "", '2', alt, true},
                      Case{bin, "", '2', ctrl | left_button, true}, Case{bin, "", 0x16, ctrl, false},
                      Case{digits, "", 'a', ctrl | alt, true}, Case{digits, "", '7', ctrl | alt, false},
                      Case{digits, "", 'a', ctrl | shift, true}, Case{digits, "", 0xB2, ctrl, false},
                      Case{sig, "5", '-', ctrl, false}, Case{sig, "5", '-', ctrl | alt, true},
                      Case{sig, "", 'x', ctrl | alt, true}, Case{sig, "", 'x', ctrl | left_button, true},
                      // No mode chosen yet: nothing is filtered.
                      Case{0, "", 'x', none, false}));

// clean_number_text cuts a text to its longest start that fits the decimal shape: "1,2,3" keeps
// "1,2" and "12a3" keeps "12". A digit right after e does not fit, so "1e5" keeps "1e". A comma or
// e at the very start fits nothing and leaves an empty text, but after a minus both are allowed,
// as "-,5" and "-e+1" show.
TEST(CleanNumberText, KeepsTheLongestStartOfTheNumberShape) {
  const std::pair<std::string, std::string> cases[] = {
      {"-12,5e+3", "-12,5e+3"}, {"-,5", "-,5"}, {"-e+1", "-e+1"}, {",5", ""}, {"e5", ""},
      {"1e5", "1e"},            {"1,2,3", "1,2"}, {"1e-5e", "1e-5"}, {"1-", "1"}, {"1e+-", "1e+"},
      {"12a3", "12"},           {"", ""},         {"1e,", "1e"},      {"1,e+2", "1,e+2"}};
  for (const auto& [text, kept] : cases) EXPECT_EQ(wb::clean_number_text(text), kept) << text;
}

}  // namespace
