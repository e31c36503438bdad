// Commercial arithmetic and interest.
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

// Each case names a family, picks an option and types the listed rows. The given text is the
// expected result, with a comma before the decimals. Where a case carries two more numbers, the
// second sets the result decimals, as the factor case shows with 10 and 5,0000000000.
class Commercial : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(Commercial, ShowsTheResult) { check(GetParam()); }

// Option 1 divides row 1 by row 2 (150 / 100 = 1,50) and option 2 multiplies them over 100 (150 ·
// 200 / 100 = 300,00). A zero divisor is expected as inf and 0 / 0 as -nan.
const char* const currency = "Kaufmännisches Rechnen - Währungsrechnen";
// Option 1, direct, is row 2 · row 3 / row 1: 6 · 10 / 4 = 15. Option 2, inverse, is row 1 · row 3
// / row 2: 4 · 10 / 5 = 8. So a zero in row 1 gives inf under option 1, and zeros in rows 1 and 2
// give -nan under option 2.
const char* const rule_of_three = "Kaufmännisches Rechnen - Dreisatz";
// Option 1 is G · p / 100 (200 · 15 / 100 = 30). Option 2 is P · 100 / G (30 · 100 / 200 = 15).
// Option 3 is P · 100 / p with p in row 1 and P in row 2 (30 · 100 / 15 = 200).
const char* const percentages = "Kaufmännisches Rechnen - Prozentrechnung";
// Option 1 adds row 1 percent to row 2 (100 · 1,19 = 119). Option 2 takes it off (250 · 0,8 =
// 200). So option 1 with −20 matches option 2 with 20, and taking 150 % off 200 gives −100.
const char* const base_value = "Kaufmännisches Rechnen - Grundwert (Zu-/Abschlag)";

// Division by zero is expected in the result text itself, as inf or -nan, and not as an empty box.
INSTANTIATE_TEST_SUITE_P(
    CurrencyRuleOfThreePercentages, Commercial,
    ::testing::Values(
        FormulaCase{currency, 1, {{1, "150"}, {2, "100"}}, "1,50"},
        FormulaCase{currency, 2, {{1, "150"}, {2, "200"}}, "300,00"},
        FormulaCase{currency, 1, {{1, "5"}, {2, "0"}}, "inf"},
        FormulaCase{currency, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{rule_of_three, 1, {{1, "4"}, {2, "6"}, {3, "10"}}, "15,00"},
        FormulaCase{rule_of_three, 2, {{1, "4"}, {2, "5"}, {3, "10"}}, "8,00"},
        FormulaCase{rule_of_three, 1, {{1, "0"}, {2, "6"}, {3, "4"}}, "inf"},
        FormulaCase{rule_of_three, 2, {{1, "0"}, {2, "0"}, {3, "4"}}, "-nan"},
        FormulaCase{percentages, 1, {{1, "200"}, {2, "15"}}, "30,00"},
        FormulaCase{percentages, 2, {{1, "200"}, {2, "30"}}, "15,00"},
        FormulaCase{percentages, 3, {{1, "15"}, {2, "30"}}, "200,00"},
        FormulaCase{percentages, 1, {{1, "80,5"}, {2, "10"}}, "8,05"},
        FormulaCase{percentages, 2, {{1, "0"}, {2, "30"}}, "inf"},
        FormulaCase{base_value, 1, {{1, "19"}, {2, "100"}}, "119,00"},
        FormulaCase{base_value, 2, {{1, "20"}, {2, "250"}}, "200,00"},
        FormulaCase{base_value, 2, {{1, "150"}, {2, "200"}}, "-100,00"},
        FormulaCase{base_value, 1, {{1, "-20"}, {2, "250"}}, "200,00"}));

const char* const yearly = "Zinsrechnung - Jahreszins";
const char* const monthly = "Zinsrechnung - Monatszins";
const char* const daily = "Zinsrechnung - Tageszins";
// The factor is q = 1 + p / 100 (5 gives 1,05). Option 2 is (q − 1) · 100, which still reads
// exactly 5,0000000000 at 10 result decimals.
const char* const factor = "Zinsrechnung - Zinsfaktor";
// Option 4 is p = ((K / Ko)^(1 / n) − 1) · 100 with Ko in row 1, K in row 2 and n in row 3. For
// example 2^(1 / 10) gives 7,18, and 0,5 years gives 2² − 1 = 300 %.
const char* const compound = "Zinsrechnung - Zinseszinsformel";
const char* const final_value = "Zinsrechnung - Zahlungsendwert";
const char* const growth_arrears = "Zinsrechnung - Kapitalvermehrung/minderung (nachsch.)";
const char* const growth_advance = "Zinsrechnung - Kapitalvermehrung/minderung (vorsch.)";
// Option 1 is S · qⁿ · (q − 1) / (qⁿ − 1): 1000 · 1,21 · 0,1 / 0,21 = 576,19. Option 2 inverts it.
// The rounded rate 1295,05 comes back as 10000,03 rather than 10000, and n = 0 gives inf one way
// and 0,00 the other.
const char* const repayment = "Zinsrechnung - Tilgungsrate einer Schuld";

// Yearly interest is K · p · n / 100 (1000 · 5 · 2 / 100 = 100). Options 2 to 4 solve it for p, K
// and n. Monthly interest also divides by 12: 1200 · 5 · 6 / 1200 = 30.
INSTANTIATE_TEST_SUITE_P(
    SimpleInterest, Commercial,
    ::testing::Values(
        FormulaCase{yearly, 1, {{1, "1000"}, {2, "5"}, {3, "2"}}, "100,00"},
        FormulaCase{yearly, 2, {{1, "1000"}, {2, "100"}, {3, "2"}}, "5,00"},
        FormulaCase{yearly, 3, {{1, "5"}, {2, "100"}, {3, "2"}}, "1000,00"},
        FormulaCase{yearly, 4, {{1, "5"}, {2, "100"}, {3, "1000"}}, "2,00"},
        FormulaCase{yearly, 1, {{1, "1000"}, {2, "2,5"}, {3, "2"}}, "50,00"},
        FormulaCase{yearly, 1, {{1, "1000"}, {2, "-5"}, {3, "2"}}, "-100,00"},
        FormulaCase{yearly, 2, {{1, "0"}, {2, "100"}, {3, "2"}}, "inf"},
        FormulaCase{monthly, 1, {{1, "1200"}, {2, "5"}, {3, "6"}}, "30,00"},
        FormulaCase{monthly, 2, {{1, "1200"}, {2, "30"}, {3, "6"}}, "5,00"},
        FormulaCase{monthly, 3, {{1, "5"}, {2, "30"}, {3, "6"}}, "1200,00"},
        FormulaCase{monthly, 4, {{1, "5"}, {2, "30"}, {3, "1200"}}, "6,00"},
        FormulaCase{monthly, 2, {{1, "0"}, {2, "0"}, {3, "6"}}, "-nan"}));

// Daily interest counts a 360-day year: 1000 · 5 · 90 / 36000 = 12,50, and 360 days give the full
// 50,00. Option 4 solves for days, 1 · 36000 / (700 · 3) = 17,142…, and the expected 17,14 keeps
// the fraction instead of whole days.
INSTANTIATE_TEST_SUITE_P(
    DailyInterestAndFactor, Commercial,
    ::testing::Values(
        FormulaCase{daily, 1, {{1, "1000"}, {2, "5"}, {3, "90"}}, "12,50"},
        FormulaCase{daily, 2, {{1, "1000"}, {2, "12,5"}, {3, "90"}}, "5,00"},
        FormulaCase{daily, 3, {{1, "5"}, {2, "12,5"}, {3, "90"}}, "1000,00"},
        FormulaCase{daily, 4, {{1, "5"}, {2, "12,5"}, {3, "1000"}}, "90,00"},
        FormulaCase{daily, 4, {{1, "3"}, {2, "1"}, {3, "700"}}, "17,14", 2, 2, {}, "fraction kept"},
        FormulaCase{daily, 1, {{1, "1000"}, {2, "5"}, {3, "360"}}, "50,00"},
        FormulaCase{daily, 2, {{1, "0"}, {2, "12,5"}, {3, "90"}}, "inf"},
        FormulaCase{factor, 1, {{1, "5"}}, "1,05"},
        FormulaCase{factor, 2, {{1, "1,05"}}, "5,00"},
        FormulaCase{factor, 2, {{1, "1,05"}}, "5,0000000000", 2, 10}));

// Option 1 is Ko · qⁿ with q = 1 + p / 100 and fractional years allowed (1000 · 1,05^2,5 =
// 1129,73). Option 2 divides by qⁿ, so p = −100 makes q zero and the result inf. Option 3 is ln(K
// / Ko) / ln q: ln 2 / ln 1,05 = 14,21. With p = 0 that becomes inf, or -nan when K equals Ko.
INSTANTIATE_TEST_SUITE_P(
    CompoundInterest, Commercial,
    ::testing::Values(
        FormulaCase{compound, 1, {{1, "1000"}, {2, "5"}, {3, "10"}}, "1628,89"},
        FormulaCase{compound, 1, {{1, "1000"}, {2, "5"}, {3, "2,5"}}, "1129,73"},
        FormulaCase{compound, 1, {{1, "1000"}, {2, "0"}, {3, "7"}}, "1000,00"},
        FormulaCase{compound, 2, {{1, "1628,89"}, {2, "5"}, {3, "10"}}, "1000,00"},
        FormulaCase{compound, 2, {{1, "1000"}, {2, "5"}, {3, "0"}}, "1000,00"},
        FormulaCase{compound, 2, {{1, "1000"}, {2, "-100"}, {3, "2"}}, "inf"},
        FormulaCase{compound, 3, {{1, "1000"}, {2, "5"}, {3, "2000"}}, "14,21"},
        FormulaCase{compound, 3, {{1, "1000"}, {2, "5"}, {3, "1000"}}, "0,00"},
        FormulaCase{compound, 3, {{1, "1000"}, {2, "0"}, {3, "2000"}}, "inf"},
        FormulaCase{compound, 3, {{1, "1000"}, {2, "0"}, {3, "1000"}}, "-nan"},
        FormulaCase{compound, 4, {{1, "1000"}, {2, "2000"}, {3, "10"}}, "7,18"},
        FormulaCase{compound, 4, {{1, "1000"}, {2, "2000"}, {3, "10,9"}}, "6,57", 2, 2, {},
                    "years as typed, not truncated"},
        FormulaCase{compound, 4, {{1, "1000"}, {2, "2000"}, {3, "2,9"}}, "27,00", 2, 2, {},
                    "years as typed, not truncated"},
        FormulaCase{compound, 4, {{1, "1000"}, {2, "500"}, {3, "2"}}, "-29,29"},
        FormulaCase{compound, 4, {{1, "1000"}, {2, "1000"}, {3, "3"}}, "0,00"},
        FormulaCase{compound, 4, {{1, "1000"}, {2, "2000"}, {3, "0,5"}}, "300,00", 2, 2, {},
                    "less than a year: the exact root, not an infinity"},
        FormulaCase{compound, 4, {{1, "1"}, {2, "1e+300"}, {3, "100"}}, "99900,00", 2, 2, {},
                    "a root far below its radicand: exact, no overflow to not-a-number"},
        FormulaCase{compound, 4, {{1, "1"}, {2, "1e-300"}, {3, "100"}}, "-99,90", 2, 2, {},
                    "a root of a tiny ratio"}));

// Final value option 1 is R · (qⁿ − 1) / (q − 1): 1000 · (1,06² − 1) / 0,06 = 2060. Option 2
// multiplies by q once more, giving 2183,60. With p = 0 both factors are zero, so -nan.
INSTANTIATE_TEST_SUITE_P(
    PaymentsAndRepayment, Commercial,
    ::testing::Values(
        FormulaCase{final_value, 1, {{1, "1000"}, {2, "6"}, {3, "2"}}, "2060,00"},
        FormulaCase{final_value, 2, {{1, "1000"}, {2, "6"}, {3, "2"}}, "2183,60"},
        FormulaCase{final_value, 1, {{1, "1000"}, {2, "5"}, {3, "10"}}, "12577,89"},
        FormulaCase{final_value, 2, {{1, "1000"}, {2, "5"}, {3, "10"}}, "13206,79"},
        FormulaCase{final_value, 1, {{1, "1000"}, {2, "5"}, {3, "1"}}, "1000,00"},
        FormulaCase{final_value, 2, {{1, "1000"}, {2, "5"}, {3, "1"}}, "1050,00"},
        FormulaCase{final_value, 1, {{1, "1000"}, {2, "5"}, {3, "2,5"}}, "2594,53"},
        FormulaCase{final_value, 1, {{1, "100"}, {2, "-5"}, {3, "3"}}, "285,25"},
        FormulaCase{final_value, 1, {{1, "1000"}, {2, "0"}, {3, "2"}}, "-nan"},
        FormulaCase{final_value, 2, {{1, "1000"}, {2, "5"}, {3, "0"}}, "0,00"},
        FormulaCase{repayment, 1, {{1, "1000"}, {2, "10"}, {3, "2"}}, "576,19"},
        FormulaCase{repayment, 2, {{1, "576,19"}, {2, "10"}, {3, "2"}}, "1000,00"},
        FormulaCase{repayment, 1, {{1, "10000"}, {2, "5"}, {3, "10"}}, "1295,05"},
        FormulaCase{repayment, 2, {{1, "1295,05"}, {2, "5"}, {3, "10"}}, "10000,03"},
        FormulaCase{repayment, 1, {{1, "1000"}, {2, "5"}, {3, "0"}}, "inf"},
        FormulaCase{repayment, 2, {{1, "1000"}, {2, "5"}, {3, "0"}}, "0,00"},
        FormulaCase{repayment, 2, {{1, "1000"}, {2, "0"}, {3, "4"}}, "-nan"}));

// Row 1 holds the payment, then p, n and Ko in row 4. Option 1 adds the payments' final value to
// Ko · qⁿ and option 2 subtracts it: 1628,89 ± 1257,79 gives 2886,68 and 371,11. The advance form
// first multiplies the payments by q, giving 2949,57 and 308,22. Twenty years of payments outgrow
// the capital and turn option 2 negative.
INSTANTIATE_TEST_SUITE_P(
    CapitalWithPayments, Commercial,
    ::testing::Values(
        FormulaCase{growth_arrears, 1, {{1, "100"}, {2, "5"}, {3, "10"}, {4, "1000"}}, "2886,68"},
        FormulaCase{growth_arrears, 2, {{1, "100"}, {2, "5"}, {3, "10"}, {4, "1000"}}, "371,11"},
        FormulaCase{growth_advance, 1, {{1, "100"}, {2, "5"}, {3, "10"}, {4, "1000"}}, "2949,57"},
        FormulaCase{growth_advance, 2, {{1, "100"}, {2, "5"}, {3, "10"}, {4, "1000"}}, "308,22"},
        FormulaCase{growth_arrears, 2, {{1, "100"}, {2, "5"}, {3, "20"}, {4, "1000"}}, "-653,30"},
        FormulaCase{growth_advance, 2, {{1, "100"}, {2, "5"}, {3, "20"}, {4, "1000"}}, "-818,63"},
        FormulaCase{growth_arrears, 1, {{1, "0"}, {2, "5"}, {3, "10"}, {4, "1000"}}, "1628,89"},
        FormulaCase{growth_advance, 2, {{1, "0"}, {2, "5"}, {3, "10"}, {4, "1000"}}, "1628,89"},
        FormulaCase{growth_arrears, 1, {{1, "100"}, {2, "5"}, {3, "1"}, {4, "1000"}}, "1150,00"},
        FormulaCase{growth_arrears, 2, {{1, "100"}, {2, "5"}, {3, "1"}, {4, "1000"}}, "950,00"},
        FormulaCase{growth_advance, 1, {{1, "100"}, {2, "5"}, {3, "1"}, {4, "1000"}}, "1155,00"},
        FormulaCase{growth_advance, 2, {{1, "100"}, {2, "5"}, {3, "1"}, {4, "1000"}}, "945,00"},
        FormulaCase{growth_arrears, 1, {{1, "100"}, {2, "5"}, {3, "2,5"}, {4, "1000"}}, "1389,18"},
        FormulaCase{growth_advance, 1, {{1, "100"}, {2, "7"}, {3, "0"}, {4, "1000"}}, "1000,00"},
        FormulaCase{growth_arrears, 2, {{1, "0"}, {2, "0"}, {3, "10"}, {4, "1000"}}, "-nan"}));

// The rate needs positive capitals and years. A failing check empties the result box
// without a message, and a valid input brings the result back.
TEST_F(FormulaFixture, CompoundRateCheckEmptiesTheResultSilently) {
  run("choose Mathematik \"Zinsrechnung - Zinseszinsformel\"");
  // Option 4 solves for the rate, so its label moves to the result line.
  run("option 4");
  EXPECT_EQ(mask().label(1).text(), "Ko - Grundkapital ( EUR )");
  EXPECT_EQ(mask().label(2).text(), "K - Kapital ( EUR )");
  EXPECT_EQ(mask().label(3).text(), "n - Jahre");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "p - Zinssatz ( % )");
  run("type 1 \"1000\"");
  run("type 2 \"2000\"");
  run("type 3 \"10\"");
  // (2000 / 1000)^(1 / 10) = 1,0718, so 7,18 %.
  EXPECT_EQ(mask().textb_ergebnis->text(), "7,18");

  // Each box in turn gets a text that reads as 0 (an underflowing exponent), so the box
  // stays filled and only the check stops the run.
  const char* const typed[] = {"", "1000", "2000", "10"};
  for (int box = 1; box <= 3; ++box) {
    const std::string k = std::to_string(box);
    // type adds to the box's text, as the expected 1000e-999 shows. The box is therefore never
    // empty, yet its value underflows to 0.
    run("type " + k + " \"e-999\"");
    EXPECT_EQ(mask().box(box).text(), std::string(typed[box]) + "e-999");
    EXPECT_EQ(mask().textb_ergebnis->text(), "") << "box " << box;
    // The box is emptied first because typing the old text back would otherwise be appended behind
    // e-999.
    run("clear " + k);
    run("type " + k + " \"" + typed[box] + "\"");
    EXPECT_EQ(mask().textb_ergebnis->text(), "7,18") << "box " << box;
  }
  // A negative capital fails the same check; box 2 is cleared first for the same appending reason.
  run("clear 2");
  run("type 2 \"-2000\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  // None of the failing inputs above left a host message.
  EXPECT_TRUE(host().messages.empty());
}

TEST_F(FormulaFixture, InterestFamiliesRelabelOnOptionChange) {
  run("choose Mathematik \"Zinsrechnung - Jahreszins\"");
  EXPECT_EQ(mask().label(1).text(), "K - Kapital ( EUR )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "Zn - Jahreszinsen ( EUR )");
  run("type 1 \"1000\"");
  // Changing the option empties the typed box and moves the quantity being solved into the result
  // label. The picture id ends in the option chosen.
  run("option 3");
  EXPECT_EQ(mask().box(1).text(), "");
  EXPECT_EQ(mask().label(1).text(), "p - Zinssatz ( % )");
  EXPECT_EQ(mask().label(2).text(), "Zn - Jahreszinsen ( EUR )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "K - Kapital ( EUR )");
  EXPECT_EQ(workbench().picture_id, "m_5_3");

  // A new family is chosen straight from the previous one, without a clear between.
  run("choose Mathematik \"Zinsrechnung - Tageszins\"");
  run("option 4");
  EXPECT_EQ(mask().label(1).text(), "p - Zinssatz ( % )");
  EXPECT_EQ(mask().label(2).text(), "Zt - Tageszinsen ( EUR )");
  EXPECT_EQ(mask().label(3).text(), "K - Kapital ( EUR )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "t - Tage");
  EXPECT_EQ(workbench().picture_id, "m_7_4");

  // The interest factor has a single input row.
  run("choose Mathematik \"Zinsrechnung - Zinsfaktor\"");
  EXPECT_TRUE(mask().box(1).shown());
  EXPECT_FALSE(mask().box(2).shown());
  EXPECT_EQ(mask().label(1).text(), "p - Zinssatz ( % )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "q - Zinsfaktor");

  // The repayment options are named by what they give, Rn and S. Option 2 turns the rate into the
  // input.
  run("choose Mathematik \"Zinsrechnung - Tilgungsrate einer Schuld\"");
  EXPECT_EQ(mask().option(1).text(), "Rn");
  EXPECT_EQ(mask().option(2).text(), "S");
  EXPECT_EQ(mask().label(1).text(), "S - Schuld ( EUR )");
  run("option 2");
  EXPECT_EQ(mask().label(1).text(), "Rn - Jahresrate ( EUR )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "S - Schuld ( EUR )");
}

// The advance capital family has two options and four input rows; row 5 stays hidden.
TEST_F(FormulaFixture, CapitalWithPaymentsShowsFourRowsAndWithholdsAnIncompleteResult) {
  run("choose Mathematik \"Zinsrechnung - Kapitalvermehrung/minderung (vorsch.)\"");
  EXPECT_EQ(mask().option(1).text(), "Kn (+)");
  EXPECT_EQ(mask().option(2).text(), "Kn (-)");
  EXPECT_FALSE(mask().option(3).shown());
  EXPECT_EQ(mask().label(4).text(), "Ko - Grundkapital ( EUR )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "Kn - Kapital (vorschüssig) ( EUR )");
  EXPECT_FALSE(mask().box(5).shown());
  run("type 1 \"100\"");
  run("type 2 \"5\"");
  run("type 4 \"1000\"");
  // With row 3 left empty no result is shown, and only that row carries the cross.
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(3).icon(), wb::icon_cross);
  EXPECT_EQ(mask().icon(4).icon(), wb::icon_tick);
  run("type 3 \"10\"");
  // 1000 · 1,05¹⁰ + 100 · 1,05 · (1,05¹⁰ − 1) / 0,05 = 2949,57.
  EXPECT_EQ(mask().textb_ergebnis->text(), "2949,57");
  EXPECT_EQ(mask().icon(3).icon(), wb::icon_tick);
  EXPECT_EQ(workbench().picture_id, "m_12_1");
}

TEST_F(FormulaFixture, RuleOfThreeShowsItsNoteWithoutABox) {
  run("choose Mathematik \"Kaufmännisches Rechnen - Dreisatz\"");
  // Row 5 holds only a note, whose text follows the option: direct proportionality, then inverse.
  EXPECT_TRUE(mask().label(5).shown());
  EXPECT_EQ(mask().label(5).text(), "(direkte Proportionalität)");
  EXPECT_FALSE(mask().box(5).shown());
  run("option 2");
  EXPECT_EQ(mask().label(5).text(), "(umgekehrte Proportionalität)");
  EXPECT_EQ(workbench().picture_id, "m_2_2");
}

TEST_F(FormulaFixture, PercentageOptionChangeRelabelsTheRows) {
  run("choose Mathematik \"Kaufmännisches Rechnen - Prozentrechnung\"");
  EXPECT_EQ(mask().label(1).text(), "G - Grundwert");
  run("type 1 \"200\"");
  // Option 3 drops the typed 200 and moves G to the result.
  run("option 3");
  EXPECT_EQ(mask().box(1).text(), "");
  EXPECT_EQ(mask().label(1).text(), "p - Prozentsatz ( % )");
  EXPECT_EQ(mask().label(2).text(), "P - Prozentwert");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "G - Grundwert");
  EXPECT_EQ(workbench().picture_id, "m_3_3");
}

}  // namespace
}  // namespace formula_tests
