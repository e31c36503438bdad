// Straight lines, the quadratic function, factorials, combinations and variations, angle
// measures.
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

// Titles as the catalogue lists them; subject_of and the choose command match them whole, umlauts
// included.
const char* const origin_line = "Funktionen - Gerade durch den Ursprung";
const char* const linear = "Funktionen - Geradengleichung (lineare Funktion)";
const char* const slope = "Funktionen - Steigung durch 2 Punkte";
const char* const parabola = "Funktionen - Parabel (quadratische Funktion)";
const char* const factorial = "Kombinatorik - Fakultät";
const char* const binomial = "Kombinatorik - Binominalkoeffizient";
const char* const permutation = "Kombinatorik - Permutation von n Elementen";
const char* const combination = "Kombinatorik - Kombination ohne Anordn.,ohne Wiederh.";
const char* const combination_rep = "Kombinatorik - Kombination ohne Anordn.,mit Wiederh.";
const char* const variation = "Kombinatorik - Variation mit Anordn.,ohne Wiederh.";
const char* const variation_rep = "Kombinatorik - Variation mit Anordn.,mit Wiederh.";
const char* const angle = "Winkelmaße - Umrechnung (Grad - Bogenmaß)";

// Every instantiation below feeds its FormulaCase values to this fixture; a case's note appears in
// the failure messages through the case printer.
class FunctionsCombinatorics : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(FunctionsCombinatorics, ShowsTheResult) { check(GetParam()); }

// Results show with a decimal comma and two decimals: y = m·x gives 2 · 3 = 6,00. A zero divisor
// gives inf and 0 / 0 gives -nan. 100000 · 1000000 = 1e11 switches to exponent form with six
// decimals and a three-digit exponent. The slope reads x1, x2, y1, y2: (6 - 2) / (3 - 1) = 2, and
// the same holds with both points exchanged. (2 - 2) / (1 - 3) is -0 yet shows 0,00. A missing row
// leaves the result empty.
INSTANTIATE_TEST_SUITE_P(
    Lines, FunctionsCombinatorics,
    ::testing::Values(
        FormulaCase{origin_line, 1, {{1, "2"}, {2, "3"}}, "6,00"},
        FormulaCase{origin_line, 2, {{1, "2"}, {2, "6"}}, "3,00"},
        FormulaCase{origin_line, 3, {{1, "6"}, {2, "3"}}, "2,00"},
        FormulaCase{origin_line, 2, {{1, "0"}, {2, "5"}}, "inf"},
        FormulaCase{origin_line, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{origin_line, 3, {{1, "5"}, {2, "0"}}, "inf"},
        FormulaCase{origin_line, 1, {{1, "100000"}, {2, "1000000"}}, "1,000000e+011"},
        FormulaCase{linear, 1, {{1, "2"}, {2, "3"}, {3, "-1"}}, "5,00"},
        FormulaCase{linear, 2, {{1, "5"}, {2, "3"}, {3, "-1"}}, "2,00"},
        FormulaCase{linear, 3, {{1, "5"}, {2, "2"}, {3, "-1"}}, "3,00"},
        FormulaCase{linear, 4, {{1, "5"}, {2, "2"}, {3, "3"}}, "-1,00"},
        FormulaCase{linear, 2, {{1, "5"}, {2, "0"}, {3, "-1"}}, "inf"},
        FormulaCase{linear, 3, {{1, "-1"}, {2, "0"}, {3, "-1"}}, "-nan"},
        FormulaCase{slope, 1, {{1, "1"}, {2, "3"}, {3, "2"}, {4, "6"}}, "2,00"},
        FormulaCase{slope, 1, {{1, "3"}, {2, "1"}, {3, "6"}, {4, "2"}}, "2,00", 2, 2, {}, "points exchanged"},
        FormulaCase{slope, 1, {{1, "3"}, {2, "1"}, {3, "2"}, {4, "2"}}, "0,00", 2, 2, {}, "negative zero"},
        FormulaCase{slope, 1, {{1, "1"}, {2, "1"}, {3, "0"}, {4, "1"}}, "inf"},
        FormulaCase{slope, 1, {{1, "1"}, {2, "1"}, {3, "0"}, {4, "-1"}}, "-inf"},
        FormulaCase{slope, 1, {{1, "1"}, {2, "1"}, {3, "0"}, {4, "0"}}, "-nan"},
        FormulaCase{slope, 1, {{1, "1"}, {2, "3"}, {4, "6"}}, "", 2, 2, {}, "one row empty"}));

// For f(x) the boxes hold x, a, b, c, so 1 - 3 + 2 = 0 at x = 1. For the zeros they hold a, b, c,
// and option 2 gives (-b + √D) / 2a. a = 1, b = -3, c = 2 gives (3 + 1) / 2 = 2, and option 3
// gives 1. A negative a makes x1 the smaller zero. With a zero a, b = 2 gives (-2 + 2) / 0 = -nan
// and b = -2 gives 4 / 0 = inf. x2 for 0,5, -3, 2 is (3 - √5) / 1 ≈ 0,76.
INSTANTIATE_TEST_SUITE_P(
    QuadraticFunction, FunctionsCombinatorics,
    ::testing::Values(
        FormulaCase{parabola, 1, {{1, "1"}, {2, "1"}, {3, "-3"}, {4, "2"}}, "0,00"},
        FormulaCase{parabola, 1, {{1, "2"}, {2, "1"}, {3, "-3"}, {4, "2"}}, "0,00"},
        FormulaCase{parabola, 1, {{1, "3"}, {2, "1"}, {3, "-3"}, {4, "2"}}, "2,00"},
        FormulaCase{parabola, 1, {{1, "0,5"}, {2, "4"}, {3, "2"}, {4, "-1"}}, "1,00"},
        FormulaCase{parabola, 2, {{1, "1"}, {2, "-3"}, {3, "2"}}, "2,00"},
        FormulaCase{parabola, 3, {{1, "1"}, {2, "-3"}, {3, "2"}}, "1,00"},
        FormulaCase{parabola, 2, {{1, "1"}, {2, "2"}, {3, "1"}}, "-1,00"},
        FormulaCase{parabola, 3, {{1, "1"}, {2, "2"}, {3, "1"}}, "-1,00"},
        FormulaCase{parabola, 2, {{1, "-1"}, {2, "0"}, {3, "4"}}, "-2,00", 2, 2, {}, "negative a: x1 the smaller"},
        FormulaCase{parabola, 3, {{1, "-1"}, {2, "0"}, {3, "4"}}, "2,00"},
        FormulaCase{parabola, 2, {{1, "1"}, {2, "0"}, {3, "1"}}, "-nan", 2, 2, {}, "negative discriminant"},
        FormulaCase{parabola, 3, {{1, "1"}, {2, "0"}, {3, "1"}}, "-nan", 2, 2, {}, "negative discriminant"},
        FormulaCase{parabola, 2, {{1, "0"}, {2, "2"}, {3, "1"}}, "-nan", 2, 2, {}, "x1 divides by a zero a"},
        FormulaCase{parabola, 2, {{1, "0"}, {2, "-2"}, {3, "1"}}, "inf"},
        FormulaCase{parabola, 2, {{1, "-0"}, {2, "-2"}, {3, "1"}}, "inf", 2, 2, {}, "-0 reads as +0"},
        FormulaCase{parabola, 3, {{1, "0,5"}, {2, "-3"}, {3, "2"}}, "0,76"}));

// Factorials drop the fraction and give 1 for negatives: 2,5 gives 2! = 2. 13! still shows in
// fixed form and 14! in exponent form. Above 150 the result is emptied while the box keeps 151.
// The binomial n! / (k!(n - k)!) cuts fractions the same way, so 4 over 1,5 is 24 / (1! · 2!) = 12
// and 5 over -1 is 120 / 6! ≈ 0,17. Typing 0 after 20 appends, giving n = 200. Permutation refuses
// any n above 170, even 170,5, and empties the box.
INSTANTIATE_TEST_SUITE_P(
    FactorialBinomialPermutation, FunctionsCombinatorics,
    ::testing::Values(
        FormulaCase{factorial, 1, {{1, "0"}}, "1,00"},
        FormulaCase{factorial, 1, {{1, "5"}}, "120,00"},
        FormulaCase{factorial, 1, {{1, "2,5"}}, "2,00"},
        FormulaCase{factorial, 1, {{1, "-3"}}, "1,00"},
        FormulaCase{factorial, 1, {{1, "13"}}, "6227020800,00"},
        FormulaCase{factorial, 1, {{1, "14"}}, "8,717829e+010"},
        FormulaCase{factorial, 1, {{1, "150"}}, "5,713384e+262"},
        FormulaCase{factorial, 1, {{1, "150,5"}}, "5,713384e+262"},
        FormulaCase{factorial, 1, {{1, "151"}}, "", 2, 2, {{1, "151"}}, "check empties the result"},
        FormulaCase{binomial, 1, {{1, "5"}, {2, "2"}}, "10,00"},
        FormulaCase{binomial, 1, {{1, "10"}, {2, "3"}}, "120,00"},
        FormulaCase{binomial, 1, {{1, "10"}, {2, "0"}}, "1,00"},
        FormulaCase{binomial, 1, {{1, "10"}, {2, "10"}}, "1,00"},
        FormulaCase{binomial, 1, {{1, "150"}, {2, "75"}}, "9,282607e+043"},
        FormulaCase{binomial, 1, {{1, "4"}, {2, "1,5"}}, "12,00"},
        FormulaCase{binomial, 1, {{1, "5"}, {2, "-1"}}, "0,17"},
        FormulaCase{binomial, 1, {{1, "5"}, {2, "-200"}}, "0,00", 2, 2, {}, "(n - k)! infinite"},
        FormulaCase{binomial, 1, {{1, "5"}, {2, "6"}}, "", 2, 2, {}, "k > n"},
        FormulaCase{binomial, 1, {{1, "151"}, {2, "2"}}, "", 2, 2, {}, "n too large"},
        FormulaCase{binomial, 1, {{1, "20"}, {2, "2"}, {1, "0"}}, "", 2, 2, {{1, "200"}}, "n = 200 after 20"},
        FormulaCase{permutation, 1, {{1, "5"}}, "120,00"},
        FormulaCase{permutation, 1, {{1, "0"}}, "1,00"},
        FormulaCase{permutation, 1, {{1, "170"}}, "7,257416e+306"},
        FormulaCase{permutation, 1, {{1, "171"}}, "", 2, 2, {{1, ""}}, "box emptied"},
        FormulaCase{permutation, 1, {{1, "170,5"}}, "", 2, 2, {{1, ""}}, "box emptied"}));

// k is compared with n before fractions are cut: 5,5 over 2 counts as 5 over 2, but 5 over 5,5 is
// refused. 5 over -2 is 120 / (1 · 7!) ≈ 0,0238, cut to 0,02 unless four result decimals are set.
// With repetition the count is (n + k - 1) over k, so 7 over 3 = 35. For 100 and 100, 199! and
// 100! · 99! both overflow, and inf / inf gives -nan. Variations divide n! by (n - k)!, 120 / 6 =
// 20. With repetition, n to the k has no bound on n, and (-2)^-2 = 0,25.
INSTANTIATE_TEST_SUITE_P(
    CombinationsAndVariations, FunctionsCombinatorics,
    ::testing::Values(
        FormulaCase{combination, 1, {{1, "5"}, {2, "2"}}, "10,00"},
        FormulaCase{combination, 1, {{1, "5"}, {2, "0"}}, "1,00"},
        FormulaCase{combination, 1, {{1, "5"}, {2, "5"}}, "1,00"},
        FormulaCase{combination, 1, {{1, "150"}, {2, "75"}}, "9,282607e+043"},
        FormulaCase{combination, 1, {{1, "150,5"}, {2, "2"}}, "11175,00", 2, 2, {}, "150,5! counts as 150!"},
        FormulaCase{combination, 1, {{1, "151"}, {2, "2"}}, "", 2, 2, {}, "n too large"},
        FormulaCase{combination, 1, {{1, "5,5"}, {2, "2"}}, "10,00"},
        FormulaCase{combination, 1, {{1, "5"}, {2, "5,5"}}, "", 2, 2, {}, "k > n"},
        FormulaCase{combination, 1, {{1, "5"}, {2, "-2"}}, "0,02"},
        FormulaCase{combination, 1, {{1, "5"}, {2, "-2"}}, "0,0238", 2, 4},
        FormulaCase{combination, 1, {{1, "-3"}, {2, "-5"}}, "0,50"},
        FormulaCase{combination, 1, {{1, "-1e999"}, {2, "-1e999"}}, "1,00", 2, 2, {}, "(n - k)! of not-a-number is 1"},
        FormulaCase{combination_rep, 1, {{1, "5"}, {2, "3"}}, "35,00"},
        FormulaCase{combination_rep, 1, {{1, "5"}, {2, "5"}}, "126,00"},
        FormulaCase{combination_rep, 1, {{1, "3"}, {2, "5"}}, "", 2, 2, {}, "k > n refused with repetition too"},
        FormulaCase{combination_rep, 1, {{1, "100"}, {2, "72"}}, "inf"},
        FormulaCase{combination_rep, 1, {{1, "100"}, {2, "100"}}, "-nan"},
        FormulaCase{combination_rep, 1, {{1, "151"}, {2, "2"}}, "", 2, 2, {}, "n too large"},
        FormulaCase{variation, 1, {{1, "5"}, {2, "2"}}, "20,00"},
        FormulaCase{variation, 1, {{1, "150"}, {2, "150"}}, "5,713384e+262"},
        FormulaCase{variation, 1, {{1, "1"}, {2, "-200"}}, "0,00"},
        FormulaCase{variation, 1, {{1, "5"}, {2, "6"}}, "", 2, 2, {}, "k > n"},
        FormulaCase{variation, 1, {{1, "151"}, {2, "2"}}, "", 2, 2, {}, "n too large"},
        FormulaCase{variation_rep, 1, {{1, "3"}, {2, "2"}}, "9,00"},
        FormulaCase{variation_rep, 1, {{1, "2"}, {2, "3"}}, "", 2, 2, {}, "k > n"},
        FormulaCase{variation_rep, 1, {{1, "200"}, {2, "2"}}, "40000,00", 2, 2, {}, "n not bounded"},
        FormulaCase{variation_rep, 1, {{1, "150"}, {2, "150"}}, "inf"},
        FormulaCase{variation_rep, 1, {{1, "-2"}, {2, "-2"}}, "0,25"}));

// The constant row shows π with all these digits whatever the parameter decimals; the last angle
// case checks this with zero parameter decimals.
const std::string pi_text = "3,14159265358979323846";

// Option 1 turns radians into degrees, 1 · 180 / π ≈ 57,30. Option 2 turns degrees into radians,
// 90 · π / 180 ≈ 1,57. Ten result decimals show π as 3,1415926536.
INSTANTIATE_TEST_SUITE_P(
    AngleMeasure, FunctionsCombinatorics,
    ::testing::Values(
        FormulaCase{angle, 1, {{1, "1"}}, "57,30", 2, 2, {{2, pi_text}}},
        FormulaCase{angle, 1, {{1, "3,14"}}, "179,91"},
        FormulaCase{angle, 1, {{1, "200000000"}}, "1,145916e+010"},
        FormulaCase{angle, 2, {{1, "180"}}, "3,14", 2, 2, {{2, pi_text}}},
        FormulaCase{angle, 2, {{1, "90"}}, "1,57"},
        FormulaCase{angle, 2, {{1, "45"}}, "0,79"},
        FormulaCase{angle, 2, {{1, "-180"}}, "-3,14"},
        FormulaCase{angle, 2, {{1, "0"}}, "0,00"},
        FormulaCase{angle, 2, {{1, "180"}}, "3,1415926536", 0, 10, {{2, pi_text}}, "pi uncut"}));

// The messages the driver reports since its last dump, as JSON.
std::string reported_messages(driver::Driver& d) {
  const std::string state = d.dump();
  const std::string key = "\"messages\":";
  const std::size_t at = state.find(key);
  if (at == std::string::npos) return "no messages in " + state;
  // The messages array must be the dump's last member, since one final character is cut off: a
  // dump ending in "messages":[]} yields []. A missing key instead returns a text naming the
  // state, so any comparison fails and shows that state.
  return state.substr(at + key.size(), state.size() - at - key.size() - 1);
}

// Compared as exact JSON text, so key order and spacing count.
const std::string no_a_message = R"([{"caption":"Eingabefehler","text":"Es gilt:  a != 0","kind":"information"}])";

// The x2 zero tells the user that a must not be zero: on choosing the option (the boxes are
// empty, a reads 0), after a lone "0" or "-" or "0," typed, but not once a is complete.
TEST_F(FormulaFixture, QuadraticZeroX2ReportsAZeroA) {
  run("choose Mathematik \"Funktionen - Parabel (quadratische Funktion)\"");
  EXPECT_EQ(reported_messages(driver_), "[]");
  // Choosing option 3 runs the check with empty boxes, so a reads 0. The result stays empty and
  // rows 1 to 3 are crossed.
  run("option 3");
  EXPECT_EQ(reported_messages(driver_), no_a_message);
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(mask().icon(k).icon(), wb::icon_cross) << "row " << k;

  run("type 2 \"-3\"");
  run("type 3 \"2\"");
  EXPECT_EQ(reported_messages(driver_), "[]") << "no run while box 1 is empty";
  // Typing appends, so box 1 goes from 0 to 0, (both read as zero) and then to 0,5, where x2 = (3
  // - √5) / 1 ≈ 0,76.
  run("type 1 \"0\"");
  EXPECT_EQ(reported_messages(driver_), no_a_message);
  run("type 1 \",\"");
  EXPECT_EQ(reported_messages(driver_), no_a_message);
  run("type 1 \"5\"");
  EXPECT_EQ(reported_messages(driver_), "[]");
  EXPECT_EQ(mask().textb_ergebnis->text(), "0,76");

  // After clearing, a lone - reads as zero. -2 then gives D = 9 + 16 = 25 and x2 = (3 - 5) / -4 =
  // 0,50.
  run("clear 1");
  run("type 1 \"-\"");
  EXPECT_EQ(reported_messages(driver_), no_a_message);
  run("type 1 \"2\"");
  EXPECT_EQ(reported_messages(driver_), "[]");
  EXPECT_EQ(mask().textb_ergebnis->text(), "0,50");
  // A text that reads as zero takes away the result of the earlier a.
  run("type 1 \"e-999\"");
  EXPECT_EQ(reported_messages(driver_), no_a_message);
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_tick);
}

// The x1 zero has no such check, and f(x) none at all.
TEST_F(FormulaFixture, QuadraticOtherOptionsStaySilent) {
  // Option 2 with a = 0 gives (-2 + 2) / 0 = -nan, and all zeros give f(0) = 0, both without a
  // message. This test checks the host's messages directly instead of the dump.
  run("choose Mathematik \"Funktionen - Parabel (quadratische Funktion)\"");
  run("option 2");
  run("type 1 \"0\"");
  run("type 2 \"2\"");
  run("type 3 \"1\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "-nan");
  run("option 1");
  run("type 1 \"0\"");
  run("type 2 \"0\"");
  run("type 3 \"0\"");
  run("type 4 \"0\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "0,00");
  EXPECT_TRUE(host().messages.empty());
}

// Row 4 belongs to f(x): the zeros hide it, f(x) shows it again, empty.
TEST_F(FormulaFixture, QuadraticZerosHideRowFour) {
  run("choose Mathematik \"Funktionen - Parabel (quadratische Funktion)\"");
  EXPECT_TRUE(mask().box(4).shown());
  run("type 4 \"7\"");
  // Row 4 held 7 under option 1; switching to option 2 hides its label, box and icon.
  run("option 2");
  EXPECT_FALSE(mask().label(4).shown());
  EXPECT_FALSE(mask().box(4).shown());
  EXPECT_FALSE(mask().icon(4).shown());
  run("type 1 \"1\"");
  run("type 2 \"-3\"");
  run("type 3 \"2\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "2,00") << "three rows decide";
  EXPECT_FALSE(mask().box(4).shown());
  // Back on option 1, row 4 returns with an empty box, so the 7 typed earlier is gone.
  run("option 1");
  EXPECT_TRUE(mask().label(4).shown());
  EXPECT_TRUE(mask().box(4).shown());
  EXPECT_TRUE(mask().icon(4).shown());
  EXPECT_EQ(mask().box(4).text(), "");
  EXPECT_EQ(mask().label(4).text(), "c - Koeffizient");
}

// More than 170 elements: the number leaves its box, the row is crossed, the result empty,
// and no message.
TEST_F(FormulaFixture, PermutationTakesBackTooManyElements) {
  run("choose Mathematik \"Kombinatorik - Permutation von n Elementen\"");
  run("type 1 \"17\"");
  // 17! ≈ 3,556874e14 already shows in exponent form.
  EXPECT_EQ(mask().textb_ergebnis->text(), "3,556874e+014");
  // Typing 1 appends, making 171 elements, above the limit.
  run("type 1 \"1\"");
  EXPECT_EQ(mask().box(1).text(), "");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_cross);
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().label(4).text(), "Es gilt:  n < 170");
  EXPECT_TRUE(host().messages.empty());

  // A pasted 10 to the power 300 goes the same way, without a factorial.
  mask().box(1).set_text("1e300");
  workbench().recompute_formula(1);
  EXPECT_EQ(mask().box(1).text(), "");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");

  run("type 1 \"5\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "120,00");
  // The picture stays m_32_1, the id the factorial family shows too.
  EXPECT_EQ(workbench().picture_id, "m_32_1");
}

}  // namespace
}  // namespace formula_tests
