// UTF-8 decoded strictly wherever the program reads it, Windows-1252 for old files and typed
// characters, and the Symbol font's Greek letters.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "encoding/cp1252.h"
#include "encoding/symbol_font.h"
#include "encoding/utf8.h"

namespace {

// One case: the bytes, whether strict UTF-8 decoding accepts them, and how many characters
// length_of counts.
struct Bytes {
  const char* name;
  std::string_view bytes;
  bool valid;
  int characters;  // code points as the decoder counts them (a broken byte counts as one)
};

class Utf8 : public ::testing::TestWithParam<Bytes> {};

// Validity and length are checked separately, so a broken sequence must still be counted. Each bad
// byte counts as one, so the three bytes of an encoded surrogate give 3.
TEST_P(Utf8, DecodesStrictly) {
  const Bytes& b = GetParam();
  EXPECT_EQ(encoding::is_valid_utf8(b.bytes), b.valid);
  EXPECT_EQ(encoding::length_of(b.bytes), b.characters);
}

// The cases cover every sequence length and a written replacement character, then overlong forms,
// an encoded surrogate, a code point past Unicode, a sequence cut at the end, a lone continuation
// byte and Windows-1252 text. The lambda turns each name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8,
    ::testing::Values(Bytes{"ascii", "abc", true, 3}, Bytes{"umlauts", "Straße Ä", true, 8},
                      Bytes{"three_bytes", "\xE2\x82\xAC", true, 1}, Bytes{"four_bytes", "\xF0\x9F\x98\x80", true, 1},
                      Bytes{"replacement_written", "\xEF\xBF\xBD", true, 1}, Bytes{"overlong_slash", "\xC0\xAF", false, 2},
                      Bytes{"overlong_three", "\xE0\x80\xAF", false, 3}, Bytes{"surrogate", "\xED\xA0\x80", false, 3},
                      Bytes{"beyond_unicode", "\xF4\x90\x80\x80", false, 4}, Bytes{"cut_short", "a\xC3", false, 2},
                      Bytes{"lone_continuation", "\x80z", false, 2}, Bytes{"windows_1252", "\xC4rger", false, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts are in characters, not bytes: 2 gives the two umlauts, which are four bytes, and a count
// past the end returns the whole text.
TEST(Utf8, FirstCharactersNeverCutASequence) {
  const std::string_view text = "äöü€x";
  EXPECT_EQ(encoding::first_characters(text, 0), "");
  EXPECT_EQ(encoding::first_characters(text, 2), "äö");
  EXPECT_EQ(encoding::first_characters(text, 4), "äöü€");
  EXPECT_EQ(encoding::first_characters(text, 99), text);
}

TEST(Utf8, AppendsEveryLength) {
  std::string out;
  // One character of each UTF-8 length, from one byte to four.
  for (char32_t c : {U'a', U'ä', U'€', U'😀'}) encoding::append_utf8(out, c);
  EXPECT_EQ(out, "aä€😀");
}

TEST(Cp1252, MapsTheHighBlockBothWays) {
  EXPECT_EQ(encoding::cp1252_to_utf8("\x80\xC4\x9F\x81"), "€ÄŸ\xEF\xBF\xBD") << "undefined codes become U+FFFD";
  EXPECT_EQ(encoding::to_cp1252(U'€'), 0x80);
  EXPECT_EQ(encoding::to_cp1252(U'ä'), 0xE4);
  // A character the code page cannot hold gives -1 rather than a byte.
  EXPECT_EQ(encoding::to_cp1252(U'ω'), -1);
}

TEST(SymbolFont, LatinLettersBecomeGreek) {
  EXPECT_EQ(encoding::symbol_to_greek("w"), "ω");
  EXPECT_EQ(encoding::symbol_to_greek("FÚ"), "Φ∨") << "byte 0xDA of the Symbol encoding";
  // Only letters are mapped; digits and blanks pass through unchanged.
  EXPECT_EQ(encoding::symbol_to_greek("a1 2"), "α1 2") << "digits and blanks stay";
}

}  // namespace
