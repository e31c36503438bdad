// Chemistry: volume ratio, yield, reaction rate and Faraday's law.
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

class Chemistry : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

// Each chemistry case goes through the same FormulaCase check as the physics tests.
TEST_P(Chemistry, ShowsTheResult) { check(GetParam()); }

const char* const volume_ratio = "Stöchiometrie - Verhältnisse (Volumen/Volumen)";
const char* const yield = "Stöchiometrie - Ausbeute";
const char* const rate = "Kinetik - Reaktionsgeschwindigkeit";
// In the amount case typed with zero input decimals, the read-only row still shows 96485,3 while
// the typed 96485 stays whole. The ratio 96485,3/96485 ≈ 1,000003 then prints as 1.
const char* const faraday_amount = "Elektrochemie - faradaysche Gesetz (Stoffmenge)";
const char* const faraday_mass = "Elektrochemie - faradaysche Gesetz (Masse)";

// Volume ratio option 2 gives n1·V2 over the third row, so 2·3/4 = 1,50. A zero third row gives
// inf, or -nan when n1 is also 0. Yield is n real/n max (4,5/5 = 0,90) with no cap at 1, so 6/5
// gives 1,20. The rate is c/t, and option 3 solves for t as c/v (2/0,5 = 4,00).
INSTANTIATE_TEST_SUITE_P(
    VolumeRatioYieldRate, Chemistry,
    ::testing::Values(
        FormulaCase{volume_ratio, 2, {{1, "2"}, {2, "3"}, {3, "4"}}, "1,50"},
        FormulaCase{volume_ratio, 3, {{1, "2"}, {2, "3"}, {3, "4"}}, "1,50"},
        FormulaCase{volume_ratio, 2, {{1, "1"}, {2, "-2"}, {3, "4"}}, "-0,50"},
        FormulaCase{volume_ratio, 2, {{1, "1"}, {2, "2"}, {3, "0"}}, "inf"},
        FormulaCase{volume_ratio, 2, {{1, "0"}, {2, "2"}, {3, "0"}}, "-nan"},
        FormulaCase{yield, 1, {{1, "4,5"}, {2, "5"}}, "0,90"},
        FormulaCase{yield, 2, {{1, "0,9"}, {2, "5"}}, "4,50"},
        FormulaCase{yield, 3, {{1, "4,5"}, {2, "0,9"}}, "5,00"},
        FormulaCase{yield, 1, {{1, "6"}, {2, "5"}}, "1,20", 2, 2, {}, "no upper bound on the yield"},
        FormulaCase{yield, 1, {{1, "4,5"}, {2, "0"}}, "inf"},
        FormulaCase{yield, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{rate, 1, {{1, "2"}, {2, "4"}}, "0,50"},
        FormulaCase{rate, 2, {{1, "0,5"}, {2, "4"}}, "2,00"},
        FormulaCase{rate, 3, {{1, "2"}, {2, "0,5"}}, "4,00"},
        FormulaCase{rate, 1, {{1, "-2"}, {2, "4"}}, "-0,50"},
        FormulaCase{rate, 1, {{1, "2"}, {2, "0"}}, "inf"},
        FormulaCase{rate, 1, {{1, "0"}, {2, "0"}}, "-nan"}));

// Row 3 (amount) or row 5 (mass) of the Faraday families holds the constant, never typed.
INSTANTIATE_TEST_SUITE_P(
    Faraday, Chemistry,
    ::testing::Values(
        FormulaCase{faraday_amount, 2, {{1, "1"}, {2, "1"}, {4, "96485,3"}, {5, "1"}}, "1,00", 2, 2, {{3, "96485,3"}}},
        FormulaCase{faraday_amount, 3, {{1, "0,5"}, {2, "2"}, {4, "1"}, {5, "96485,3"}}, "1,00"},
        FormulaCase{faraday_amount, 4, {{1, "1"}, {2, "1"}, {4, "1"}, {5, "1"}}, "96485,30"},
        FormulaCase{faraday_amount, 5, {{1, "1"}, {2, "2"}, {3, "96485,3"}, {4, "2"}}, "1,00", 2, 2, {{5, "96485,3"}}},
        FormulaCase{faraday_amount, 5, {{1, "1"}, {2, "1"}, {3, "3600"}, {4, "1"}}, "0,04"},
        FormulaCase{faraday_amount, 5, {{1, "1"}, {2, "1"}, {3, "3600"}, {4, "1"}}, "0,0373", 2, 4},
        FormulaCase{faraday_amount, 6, {{1, "1"}, {2, "3"}, {3, "96485,3"}, {4, "1"}}, "3,00"},
        FormulaCase{faraday_amount, 2, {{1, "1"}, {2, "1"}, {4, "0"}, {5, "1"}}, "inf"},
        FormulaCase{faraday_amount, 2, {{1, "0"}, {2, "1"}, {4, "0"}, {5, "1"}}, "-nan"},
        FormulaCase{faraday_amount, 2, {{1, "1"}, {2, "1"}, {4, "96485"}, {5, "1"}}, "1", 0, 0, {{3, "96485,3"}},
                    "the constant keeps its decimals"},
        FormulaCase{faraday_mass, 2, {{2, "2"}, {3, "0,1"}, {4, "1"}, {5, "2"}, {6, "96485,3"}}, "0,10", 2, 2,
                    {{1, "96485,3"}}},
        FormulaCase{faraday_mass, 3, {{1, "0,1"}, {2, "1"}, {3, "2"}, {4, "96485,3"}, {6, "2"}}, "0,10", 2, 2,
                    {{5, "96485,3"}}},
        FormulaCase{faraday_mass, 3, {{1, "0,06355"}, {2, "1"}, {3, "1"}, {4, "3600"}, {6, "2"}}, "0,00", 5, 2},
        FormulaCase{faraday_mass, 3, {{1, "0,06355"}, {2, "1"}, {3, "1"}, {4, "3600"}, {6, "2"}}, "0,0011856", 5, 7},
        FormulaCase{faraday_mass, 4, {{2, "2"}, {3, "0,1"}, {4, "0,2"}, {5, "1"}, {6, "96485,3"}}, "1,00"},
        FormulaCase{faraday_mass, 5, {{2, "1"}, {3, "0,5"}, {4, "0,5"}, {5, "1"}, {6, "96485,3"}}, "1,00"},
        FormulaCase{faraday_mass, 6, {{2, "1"}, {3, "1"}, {4, "1"}, {5, "1"}, {6, "1"}}, "96485,30"},
        FormulaCase{faraday_mass, 2, {{2, "1"}, {3, "1"}, {4, "0"}, {5, "1"}, {6, "1"}}, "inf"},
        FormulaCase{faraday_mass, 2, {{2, "1"}, {3, "0"}, {4, "0"}, {5, "1"}, {6, "1"}}, "-nan"}));

// η is compared through shown_text, the text as drawn in the Symbol font, by several of the tests
// below.
const std::string eta = "η";

// Option 1 of this family is the equation alone. Its row 1 label asks for rearranging, no box is
// shown and the result box is hidden.
TEST_F(FormulaFixture, VolumeRatioStartsWithTheEquationOnly) {
  run(std::string("choose Chemie \"") + volume_ratio + "\"");
  EXPECT_EQ(workbench().picture_id, "c_7_1");
  EXPECT_EQ(mask().label(1).text(), "Berechnung nur nach Umformung ! ");
  EXPECT_FALSE(mask().box(1).shown());
  EXPECT_FALSE(mask().textb_ergebnis->shown());
  // Option 2 brings the input rows. Rows 1 and 2 are labelled, row 4 stays hidden and the result
  // is V1.
  run("option 2");
  EXPECT_EQ(mask().label(1).text(), "n1 - Stoffmenge (Stoff 1) ( mol )");
  EXPECT_EQ(mask().label(2).text(), "V2 - Volumen (Stoff 2) ( m³ )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "V1 - Volumen (Stoff 1) ( m³ )");
  EXPECT_FALSE(mask().box(4).shown());
}

// Option 1 solves for η. The caption and the result's Symbol label carry the letter, while the
// result label text leaves it out and begins with blanks.
TEST_F(FormulaFixture, YieldShowsEtaAsSymbolRowAndCaption) {
  run(std::string("choose Chemie \"") + yield + "\"");
  EXPECT_EQ(workbench().picture_id, "c_8_1");
  EXPECT_EQ(mask().option(1).shown_text(), eta);
  EXPECT_EQ(mask().option(2).text(), "n real");
  EXPECT_EQ(mask().option(3).text(), "n max");
  EXPECT_FALSE(mask().option(4).shown());
  EXPECT_EQ(mask().label(1).text(), "n real - real erhaltene Stoffmenge ( mol )");
  EXPECT_EQ(mask().label(2).text(), "n max - maximal erhaltene Stoffmenge ( mol )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "   - Ausbeute");
  EXPECT_TRUE(mask().label_symbol_ergebnis->shown());
  EXPECT_EQ(mask().label_symbol_ergebnis->shown_text(), eta);
  EXPECT_FALSE(mask().box(3).shown());

  // Once η becomes an input it moves to the Symbol label of row 1, and the result's Symbol label
  // is hidden. Option 3 moves it on to row 2.
  run("option 2");
  EXPECT_EQ(workbench().picture_id, "c_8_2");
  EXPECT_EQ(mask().symbol(1).shown_text(), eta);
  EXPECT_TRUE(mask().symbol(1).shown());
  EXPECT_FALSE(mask().label_symbol_ergebnis->shown());
  EXPECT_EQ(mask().label_ergebnis_2->text(), "n real - real erhaltene Stoffmenge ( mol )");
  run("option 3");
  EXPECT_TRUE(mask().symbol(2).shown());
  EXPECT_FALSE(mask().symbol(1).shown());
  EXPECT_EQ(mask().label(2).text(), "   - Ausbeute");
}

// Only the time row carries a unit. The concentration change and the rate are labelled without
// one, whichever of them is the result.
TEST_F(FormulaFixture, ReactionRateLabelsOnlyTheTimeWithAUnit) {
  run(std::string("choose Chemie \"") + rate + "\"");
  EXPECT_EQ(workbench().picture_id, "c_9_1");
  EXPECT_EQ(mask().label(1).text(), "c - Konzentrationsänderung");
  EXPECT_EQ(mask().label(2).text(), "t - Zeitspanne ( s )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "v - Reaktionsgeschwindigkeit");
  // Option 3 swaps the time into the result and the rate into row 2, with picture c_9_3.
  run("option 3");
  EXPECT_EQ(workbench().picture_id, "c_9_3");
  EXPECT_EQ(mask().label(2).text(), "v - Reaktionsgeschwindigkeit");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "t - Zeitspanne ( s )");
}

// Before an option is chosen, the family shows only the rearrange note and no boxes. The six
// captions list the options, the first one empty.
TEST_F(FormulaFixture, FaradayConstantRowIsReadOnlyAndTickedBeforeTyping) {
  run(std::string("choose Chemie \"") + faraday_amount + "\"");
  EXPECT_EQ(workbench().picture_id, "c_10_1");
  EXPECT_EQ(mask().label(1).text(), "Berechnung nur nach Umformung ! ");
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(mask().box(k).shown()) << k;
  const char* captions[] = {"", "η", "I", "t", "n", "z"};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(mask().option(k).shown_text(), captions[k - 1]) << k;

  // Option 2 fills row 3 with the constant 96485,3, read-only and ticked before anything is typed,
  // while the rows still to be typed keep their crosses. The result cases for option 2 therefore
  // type rows 1, 2, 4 and 5 only.
  run("option 2");
  EXPECT_EQ(mask().box(3).text(), "96485,3");
  EXPECT_TRUE(mask().box(3).read_only());
  EXPECT_EQ(mask().icon(3).icon(), wb::icon_tick);
  for (int k : {1, 2, 4, 5}) EXPECT_EQ(mask().icon(k).icon(), wb::icon_cross) << k;
  EXPECT_EQ(mask().label(2).text(), "z - je Formelumsatz getauschter Elektronen");
  EXPECT_EQ(mask().label(3).text(), "F - Faraday Konstante ( As/ mol )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "   - Stromausbeute (Wirkungsgrad)");
  EXPECT_EQ(mask().label_symbol_ergebnis->shown_text(), eta);

  // Option 4 puts a Greek letter in row 4's Symbol label.
  run("option 4");
  EXPECT_TRUE(mask().symbol(4).shown());
  // Option 5 moves the constant to row 5: row 3 is emptied and editable again, and η sits in row
  // 1. With 1, 1, 3600, 1 typed, the result is 3600/96485,3 = 0,0373 at four result decimals, or
  // 0,04 at two.
  run("option 5");
  EXPECT_EQ(workbench().picture_id, "c_10_5");
  EXPECT_EQ(mask().box(3).text(), "");
  EXPECT_FALSE(mask().box(3).read_only());
  EXPECT_EQ(mask().box(5).text(), "96485,3");
  EXPECT_TRUE(mask().box(5).read_only());
  EXPECT_TRUE(mask().symbol(1).shown());
  EXPECT_FALSE(mask().symbol(4).shown());
  EXPECT_EQ(mask().label(1).text(), "   - Stromausbeute (Wirkungsgrad)");
}

// The mass family puts the constant in row 1 for option 2 and in row 5 for option 3, read-only
// each time, and empties the row it leaves. In option 3, 0,06355·3600/(2·96485,3) = 0,0011856
// needs five input decimals so that 0,06355 is typed whole.
TEST_F(FormulaFixture, FaradayMassMovesTheConstantBetweenRows) {
  run(std::string("choose Chemie \"") + faraday_mass + "\"");
  EXPECT_EQ(workbench().picture_id, "c_11_1");
  EXPECT_EQ(mask().option(4).shown_text(), eta);
  EXPECT_EQ(mask().option(2).text(), "M");
  run("option 2");
  EXPECT_EQ(mask().box(1).text(), "96485,3");
  EXPECT_TRUE(mask().box(1).read_only());
  EXPECT_TRUE(mask().box(6).shown());
  EXPECT_FALSE(mask().box(7).shown());
  EXPECT_EQ(mask().label_ergebnis_2->text(), "M - molare Masse ( kg/ mol )");
  EXPECT_TRUE(mask().symbol(4).shown());
  run("option 3");
  EXPECT_EQ(workbench().picture_id, "c_11_3");
  EXPECT_FALSE(mask().box(1).read_only());
  EXPECT_EQ(mask().box(1).text(), "");
  EXPECT_EQ(mask().box(5).text(), "96485,3");
  EXPECT_TRUE(mask().box(5).read_only());
  EXPECT_TRUE(mask().symbol(2).shown());
  EXPECT_FALSE(mask().symbol(4).shown());
  EXPECT_EQ(mask().label_ergebnis_2->text(), "m - Masse ( kg )");
}

}  // namespace
}  // namespace formula_tests
