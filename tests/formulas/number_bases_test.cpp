// Informatik: the six number-base conversions, their readings, clamps and key filters.
#include "formulas/computer_science/computer_science.h"
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

class NumberBases : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(NumberBases, ShowsTheResult) { check(GetParam()); }

// The titles are passed to choose() as the menu text and are also checked against label_formelname
// below, so each must match the formula name exactly.
const char* const dec_bin = "Umrechnung - Dezimal zu Binär";
const char* const hex_bin = "Umrechnung - Hexadezimal zu Binär";
const char* const dec_hex = "Umrechnung - Dezimal zu Hexadezimal";
const char* const hex_dec = "Umrechnung - Hexadezimal zu Dezimal";
const char* const bin_dec = "Umrechnung - Binär zu Dezimal";
const char* const bin_hex = "Umrechnung - Binär zu Hexadezimal";

// Sixteen 1 digits give 65535, the largest value of the 16-bit binary rows and the length limit of
// a binary box. In the first suite, 13 gives 1101, padded to four groups of four. A decimal above
// 65535, such as 65536, is clamped and the box is rewritten to 65535, while 007 stays as typed.
// Decimal to hexadecimal clamps to the signed 32-bit range instead: 2147483648 becomes 7fffffff
// and -2147483649 becomes 80000000. A lone minus reads as 0 while the box keeps it.
const std::string ones_16(16, '1');

// Each case: typed text, result, and the box text after the run.
INSTANTIATE_TEST_SUITE_P(
    IntoBinaryAndHexadecimal, NumberBases,
    ::testing::Values(
        FormulaCase{dec_bin, 1, {{1, "13"}}, "0000 0000 0000 1101", 2, 2, {{1, "13"}}},
        FormulaCase{dec_bin, 1, {{1, "65536"}}, "1111 1111 1111 1111", 2, 2, {{1, "65535"}}},
        FormulaCase{dec_bin, 1, {{1, "0"}}, "0000 0000 0000 0000", 2, 2, {{1, "0"}}},
        FormulaCase{dec_bin, 1, {{1, "65535"}}, "1111 1111 1111 1111", 2, 2, {{1, "65535"}}},
        FormulaCase{dec_bin, 1, {{1, "9999999999999999"}}, "1111 1111 1111 1111", 2, 2, {{1, "65535"}}},
        FormulaCase{dec_bin, 1, {{1, "007"}}, "0000 0000 0000 0111", 2, 2, {{1, "007"}}},
        FormulaCase{hex_bin, 1, {{1, "d5a"}}, "0000 1101 0101 1010", 2, 2, {{1, "d5a"}}},
        FormulaCase{hex_bin, 1, {{1, "D5A"}}, "0000 1101 0101 1010", 2, 2, {{1, "D5A"}}},
        FormulaCase{hex_bin, 1, {{1, "FFFF"}}, "1111 1111 1111 1111", 2, 2, {{1, "FFFF"}}},
        FormulaCase{dec_hex, 1, {{1, "2832"}}, "b10", 2, 2, {{1, "2832"}}},
        FormulaCase{dec_hex, 1, {{1, "255"}}, "ff", 2, 2, {{1, "255"}}},
        FormulaCase{dec_hex, 1, {{1, "-1"}}, "ffffffff", 2, 2, {{1, "-1"}}},
        FormulaCase{dec_hex, 1, {{1, "2147483647"}}, "7fffffff", 2, 2, {{1, "2147483647"}}},
        FormulaCase{dec_hex, 1, {{1, "2147483648"}}, "7fffffff", 2, 2, {{1, "2147483647"}},
                    "above the range: the upper end"},
        FormulaCase{dec_hex, 1, {{1, "99999999999"}}, "7fffffff", 2, 2, {{1, "2147483647"}}},
        FormulaCase{dec_hex, 1, {{1, "-2147483649"}}, "80000000", 2, 2, {{1, "-2147483648"}}},
        FormulaCase{dec_hex, 1, {{1, "-2147483648"}}, "80000000", 2, 2, {{1, "-2147483648"}}},
        FormulaCase{dec_hex, 1, {{1, "-"}}, "0", 2, 2, {{1, "-"}}}));

// Hexadecimal and binary texts are taken as 32-bit patterns and shown as signed decimal, so
// 80000000 gives -2147483648 and ffffffff gives -1. For d5a, 13·256 + 5·16 + 10 = 3418. The case
// with 0, 0 in place of 2, 2 expects the same 13 for 1101, so those two numbers do not change
// these results. Binary to hexadecimal groups from the right: 1001 1101 0111 is 9d7.
INSTANTIATE_TEST_SUITE_P(
    IntoDecimalAndFromBinary, NumberBases,
    ::testing::Values(
        FormulaCase{hex_dec, 1, {{1, "d5a"}}, "3418", 2, 2, {{1, "d5a"}}},
        FormulaCase{hex_dec, 1, {{1, "ff"}}, "255"},
        FormulaCase{hex_dec, 1, {{1, "FF"}}, "255"},
        FormulaCase{hex_dec, 1, {{1, "7fffffff"}}, "2147483647"},
        FormulaCase{hex_dec, 1, {{1, "80000000"}}, "-2147483648"},
        FormulaCase{hex_dec, 1, {{1, "ffffffff"}}, "-1"},
        FormulaCase{bin_dec, 1, {{1, "1101"}}, "13", 2, 2, {{1, "1101"}}},
        FormulaCase{bin_dec, 1, {{1, ones_16}}, "65535"},
        FormulaCase{bin_dec, 1, {{1, "0000000000000101"}}, "5", 2, 2, {{1, "0000000000000101"}}},
        FormulaCase{bin_dec, 1, {{1, "0"}}, "0"},
        FormulaCase{bin_dec, 1, {{1, "1101"}}, "13", 0, 0, {{1, "1101"}}, "decimal settings do not matter"},
        FormulaCase{bin_hex, 1, {{1, "100111010111"}}, "9d7"},
        FormulaCase{bin_hex, 1, {{1, ones_16}}, "ffff"},
        FormulaCase{bin_hex, 1, {{1, "1010"}}, "a"},
        FormulaCase{bin_hex, 1, {{1, "0"}}, "0"}));

// Drives one conversion title by hand rather than through FormulaCase, to check the mask, the key
// filters and the length limit of the single input box.
class Conversion : public FormulaFixture {
 protected:
  // Each call reselects the title and leaves box 1 empty. The later tests rely on this when they
  // type into a box that had text under the previous title.
  void choose(const char* title) { run(std::string("choose Informatik \"") + title + "\""); }
  std::string box() { return mask().box(1).text(); }
  std::string result() { return mask().textb_ergebnis->text(); }
  // A text pasted over the box's text (it arrives without the key filter).
  void paste(const std::string& text) {
    // boxes[0] is the control behind mask().box(1). Writing it directly skips the key filter, so
    // recompute_formula(1) must follow or the result would still show the old text.
    target_.bench().controls.boxes[0].set_text(text);
    workbench().recompute_formula(1);
  }
};

TEST_F(Conversion, ChoosingShowsOneRowWithoutOptions) {
  choose(hex_dec);
  EXPECT_EQ(workbench().picture_id, "i_1_4");
  EXPECT_EQ(workbench().input_mode, 1);
  EXPECT_EQ(mask().label(1).text(), "hexadezimal (32 bit)");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "dezimal (-2147483648 bis 2147483647)");
  EXPECT_TRUE(mask().box(1).shown());
  EXPECT_EQ(box(), "");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_cross);
  EXPECT_EQ(result(), "");
  // Only row 1 is used: rows 2 to 7 and all six options stay hidden.
  for (int k = 2; k <= 7; ++k) EXPECT_FALSE(mask().box(k).shown()) << k;
  for (int k = 1; k <= 6; ++k) EXPECT_FALSE(mask().option(k).shown()) << k;
  EXPECT_FALSE(mask().label_formel_umstellen->shown());
  EXPECT_TRUE(mask().cb_zurueck->shown());
  EXPECT_EQ(mask().label_formelname->text(), hex_dec);

  // Each title sets its own input_mode value, and bin_dec and bin_hex share 2. The loop ends on
  // bin_hex, so the picture and labels checked after it belong to binary to hexadecimal.
  const std::pair<const char*, int> modes[] = {{dec_bin, 3}, {hex_bin, 1}, {dec_hex, 5}, {bin_dec, 2}, {bin_hex, 2}};
  for (const auto& [title, mode] : modes) {
    choose(title);
    EXPECT_EQ(workbench().input_mode, mode) << title;
  }
  EXPECT_EQ(workbench().picture_id, "i_1_6");
  EXPECT_EQ(mask().label(1).text(), "binär (16 bit)");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "hexadezimal (16 bit)");
}

TEST_F(Conversion, HexadecimalLimitsAndTheLeadingZero) {
  choose(hex_bin);
  // The hexadecimal to binary box holds four digits, matching the 16-bit result, so the fifth
  // typed key, 1, is dropped.
  EXPECT_EQ(mask().box(1).limit(), 4);
  run("type 1 \"d5af1\"");
  EXPECT_EQ(box(), "d5af");
  EXPECT_EQ(result(), "1101 0101 1010 1111");

  choose(hex_dec);
  // Hexadecimal to decimal allows eight digits for 32 bits. A first key of 0 is refused, so typing
  // 0 leaves the box empty and typing 0ff gives ff.
  EXPECT_EQ(mask().box(1).limit(), 8);
  run("type 1 \"0\"");
  EXPECT_EQ(box(), "");
  run("type 1 \"0ff\"");
  EXPECT_EQ(box(), "ff");
  run("clear 1");
  // Nine digits are cut to the eight that fit, and 0x12345678 = 305419896.
  run("type 1 \"123456789\"");
  EXPECT_EQ(box(), "12345678");
  EXPECT_EQ(result(), "305419896");
  // The box is already full here, so this step only shows that these keys leave it untouched.
  run("type 1 \"gx-\"");
  EXPECT_EQ(box(), "12345678");

  // Back to a decimal title, and to a binary one after hexadecimal to decimal: 16 again.
  choose(dec_bin);
  // Decimal to binary also takes 16 characters and, unlike the hexadecimal boxes, keeps leading
  // zeros; the seventeenth key is dropped.
  EXPECT_EQ(mask().box(1).limit(), 16);
  run("type 1 \"00000000000000011\"");
  EXPECT_EQ(box(), "0000000000000001");
  choose(hex_dec);
  // Passing through hex_dec first shows that its limit of 8 does not carry over to a binary title.
  choose(bin_dec);
  EXPECT_EQ(mask().box(1).limit(), 16);
  run("type 1 \"" + ones_16 + "1\"");
  EXPECT_EQ(box(), ones_16);
}

TEST_F(Conversion, LeadingZeroReachedByDeletingIsReadAsUsual) {
  choose(hex_dec);
  run("type 1 \"a0ff\"");
  // Deleting the first character leaves "0ff"; the filter refuses any further key but backspace.
  paste("0ff");
  EXPECT_EQ(result(), "255");
  run("type 1 \"1\"");
  EXPECT_EQ(box(), "0ff");
  // A lone 0 gives the result 0, not the empty result of an empty box.
  paste("0");
  EXPECT_EQ(result(), "0");
}

TEST_F(Conversion, DecimalFilters) {
  choose(dec_bin);
  // The decimal to binary box takes digits only: the minus, the letter and the comma are refused,
  // leaving 12.
  run("type 1 \"-1a2,\"");
  EXPECT_EQ(box(), "12");
  choose(dec_hex);
  // In decimal to hexadecimal a minus is accepted only as the first character, so after 5 it is
  // refused.
  run("type 1 \"5-\"");
  EXPECT_EQ(box(), "5");
  run("clear 1");
  run("type 1 \"-5\"");
  EXPECT_EQ(box(), "-5");
  // -5 as 32-bit two's complement is 0xfffffffb.
  EXPECT_EQ(result(), "fffffffb");
  // A second minus and a letter are both refused.
  run("type 1 \"-a\"");
  EXPECT_EQ(box(), "-5");
}

TEST_F(Conversion, DeletingTheLastCharacterEmptiesTheResult) {
  choose(bin_dec);
  run("type 1 \"1\"");
  EXPECT_EQ(result(), "1");
  // The row icon follows the box: a tick while it holds text, a cross once it is cleared, together
  // with an empty result.
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_tick);
  run("clear 1");
  EXPECT_EQ(result(), "");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_cross);
  run("type 1 \"11\"");
  EXPECT_EQ(result(), "3");
  EXPECT_EQ(workbench().picture_id, "i_1_5");
  EXPECT_EQ(mask().label(1).text(), "binär (16 bit)");
}

// Texts that only a paste (or a history step) brings into the box.
TEST_F(Conversion, PastedTextsAreReadAsFarAsTheyFit) {
  choose(dec_bin);
  // The pasted -5 is written back as 65535, the same as a decimal above the range.
  paste("-5");
  EXPECT_EQ(box(), "65535");
  EXPECT_EQ(result(), "1111 1111 1111 1111");
  // Reading skips the leading blank and the plus and stops at x, so 12 gives 1100.
  paste(" +12x");
  EXPECT_EQ(result(), "0000 0000 0000 1100");

  choose(dec_hex);
  // Reading stops at the comma, so 12,7 is 12 (c) and -2,5e3 is -2 (fffffffe). Without a comma the
  // exponent counts, so 1e3 is 1000 = 0x3e8.
  paste("12,7");
  EXPECT_EQ(result(), "c");
  paste("-2,5e3");
  EXPECT_EQ(result(), "fffffffe");
  paste("1e3");
  EXPECT_EQ(result(), "3e8");
  // -0.9 gives 0. 1e999 is clamped to the top of the signed range and written back into the box.
  paste("-0.9");
  EXPECT_EQ(result(), "0");
  paste("1e999");
  EXPECT_EQ(box(), "2147483647");
  EXPECT_EQ(result(), "7fffffff");

  choose(hex_dec);
  // Here a pasted -5 gives 0. Reading stops at the first character that is not a hexadecimal
  // digit, so ffzz gives ff = 255.
  paste("-5");
  EXPECT_EQ(result(), "0");
  paste("ffzz");
  EXPECT_EQ(result(), "255");

  choose(bin_hex);
  // A text that starts with a character that is not a binary digit reads as 0.
  paste("x101");
  EXPECT_EQ(result(), "0");
}

TEST_F(Conversion, ATextBeyond32BitsReadsAsAllOnes) {
  choose(bin_dec);
  // A key is typed first, then a longer text is set directly past the 16-character limit. 33 or
  // more ones exceed 32 bits and read as all ones, shown as -1 signed or as ffffffff.
  run("type 1 \"1\"");
  mask().box(1).set_text(std::string(33, '1'));
  workbench().recompute_formula(1);
  EXPECT_EQ(result(), "-1");
  choose(bin_hex);
  run("type 1 \"1\"");
  mask().box(1).set_text(std::string(40, '1'));
  workbench().recompute_formula(1);
  EXPECT_EQ(result(), "ffffffff");
}

TEST(NumberBaseTexts, ReadingAndFormatting) {
  using namespace formulas::number_bases;
  // read_unsigned skips blanks and a plus sign. A minus negates modulo 2^32, so -1 is all ones and
  // -10 in base 2 (two) is 0xfffffffe.
  EXPECT_EQ(read_unsigned("  +101", 2), 5u);
  EXPECT_EQ(read_unsigned("-1", 2), 0xffffffffu);
  EXPECT_EQ(read_unsigned("-10", 2), 0xfffffffeu);
  // The 0x or 0X prefix counts only in base 16; a bare 0x reads as 0, and in base 2 the text 0x1
  // stops after its 0.
  EXPECT_EQ(read_unsigned("0xFf", 16), 255u);
  EXPECT_EQ(read_unsigned("0X10", 16), 16u);
  EXPECT_EQ(read_unsigned("0x", 16), 0u);
  EXPECT_EQ(read_unsigned("0x1", 2), 0u);
  // A magnitude past 32 bits gives all ones even with a minus, so 0x100000000 does not wrap to 0.
  // Reading stops at the first character that is not a digit of the base, so 1g is 1.
  EXPECT_EQ(read_unsigned("-100000000", 16), 0xffffffffu);
  EXPECT_EQ(read_unsigned("ffffffff", 16), 0xffffffffu);
  EXPECT_EQ(read_unsigned("1g", 16), 1u);
  // binary_16_bit keeps only the low 16 bits, so 0x12345 prints as 0x2345 in four groups.
  // hexadecimal prints lowercase without leading zeros, and signed_decimal reads the 32 bits as
  // signed.
  EXPECT_EQ(binary_16_bit(0x12345u), "0010 0011 0100 0101");
  EXPECT_EQ(hexadecimal(0u), "0");
  EXPECT_EQ(hexadecimal(0xabcdef01u), "abcdef01");
  EXPECT_EQ(signed_decimal(0x80000000u), "-2147483648");
  EXPECT_EQ(signed_decimal(0u), "0");
  EXPECT_EQ(signed_decimal(1234567u), "1234567");
}

}  // namespace
}  // namespace formula_tests
