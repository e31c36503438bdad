// Equations: linear equations for x, quadratic equations, linear systems.
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

// Each parameter is one FormulaCase, and the fixture adds nothing to FormulaFixture. The title,
// option, typed rows and expected text all come from the instantiation lists below.
class Equations : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

// check gets the whole case. The expected text is compared exactly as written, with a decimal
// comma and printf-style spellings such as inf, -inf, -nan and 1,000000e+010.
TEST_P(Equations, ShowsTheResult) { check(GetParam()); }

// Each title is passed to choose exactly as written, double space after the colon included, so it
// must match the formula's name character for character. For a * x = b the result is x = b / a, so
// 2 and 7 give 3,50; a zero a divides by zero.
const char* const times = "Umformungen nach x - Variante:  a * x = b";
// x = b - a, so 3 and 10 give 7,00.
const char* const plus = "Umformungen nach x - Variante:  a + x = b";
// x = a - b, so 10 and 3 give 7,00.
const char* const minus = "Umformungen nach x - Variante:  a - x = b";
// x = a * b, so 3 and 4 give 12,00. 1e+200 times 1e+200 overflows the double range and shows as
// inf.
const char* const over = "Umformungen nach x - Variante:  x / a = b";
// x = (c - b) / a, so 2, 3, 11 give 4,00 and 2, 3, 2 give -0,50. With a = 0, c - b decides the
// sign: 11 - 3 gives inf, 3 - 11 gives -inf, 3 - 3 gives -nan.
const char* const times_plus = "Umformungen nach x - Variante:  a * x + b = c";
// x = (c + b) / a, so 2, 3, 5 give 4,00. With a = 0 and b = -3, c = 3 makes the dividend zero
// (-nan) and c = 1 makes it negative (-inf).
const char* const times_minus = "Umformungen nach x - Variante:  a * x - b = c";
// x = (b - c) / a, so 2, 11, 3 give 4,00. With a = 0, b = 3 and c = 11 give -inf, and the swapped
// values give inf.
const char* const minus_times = "Umformungen nach x - Variante:  b - a * x = c";
// x = a / b, so 6 and 3 give 2,00. A zero b yields inf, -inf or -nan by the sign of a; a = 0 with
// b = -3 is a negative zero shown as 0,00.
const char* const reciprocal = "Umformungen nach x - Variante:  a / x = b";
// x = a / (c - b), so 6, 1, 4 give 2,00. Equal b and c make the divisor zero, and then the sign of
// a picks inf, -inf or -nan.
const char* const reciprocal_plus = "Umformungen nach x - Variante:  a / x + b = c";
// Option 2 yields x1 = √a and option 3 yields x2 = -√a, so 2 gives 1,41 and -1,41. The cases also
// pin the format by size: √1e-16 = 1e-8 shows with ten decimals as 0,0000000100, while √1e-18 =
// 1e-9 is expected in exponent form.
const char* const square = "Umformungen nach x - Variante:  x² = a";
// This title has a single space after the colon, unlike the rearrangement titles. Options 2 and 3
// give x1 and x2, and in the listed cases x1 is the larger root: 1, -3, 2 gives 2 and 1, and 2, 4,
// -6 gives 1 and -3. With a = 0 the cases expect inf, -inf or -nan rather than the linear root.
const char* const quadratic = "quadratische Gleichungen nach x: a * x² + b * x + c = 0";
// The discriminant is computed as b² - 4ac. So 1, 2, 3 gives 4 - 12 = -8, and with a or c at zero
// only b² is left: 3² = 9.
const char* const discriminant = "quadratische Gleichungen - Diskriminante";
// Options 2 and 3 give x and y from the six rows that system_of lays out.
const char* const system = "lineare Gleichungssysteme - Umformung nach x und y";
// Has a single computing option. DeterminantShowsItsNoteInRowSix checks its rows, and the value is
// a * d - b * c.
const char* const determinant = "lineare Gleichungssysteme - Determinante";

// A zero divisor gives inf or -inf by the sign of the dividend, -nan with a zero dividend;
// a typed -0 reads as +0, and a negative zero result shows without a sign.
INSTANTIATE_TEST_SUITE_P(
    LinearEquations, Equations,
    ::testing::Values(
        FormulaCase{times, 2, {{1, "2"}, {2, "7"}}, "3,50"},
        FormulaCase{times, 2, {{1, "0"}, {2, "5"}}, "inf"},
        FormulaCase{times, 2, {{1, "0"}, {2, "-5"}}, "-inf"},
        FormulaCase{times, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{times, 2, {{1, "-4"}, {2, "0"}}, "0,00", 2, 2, {}, "negative zero"},
        FormulaCase{times, 2, {{1, "-0"}, {2, "5"}}, "inf", 2, 2, {}, "-0 reads as +0"},
        FormulaCase{times, 2, {{1, "-0"}, {2, "-5"}}, "-inf", 2, 2, {}, "-0 reads as +0"},
        FormulaCase{times, 2, {{1, "-4"}, {2, "0"}}, "0", 2, 0},
        FormulaCase{times, 2, {{1, "-4"}, {2, "0"}}, "0,000000", 2, 8},
        FormulaCase{plus, 2, {{1, "3"}, {2, "10"}}, "7,00"},
        FormulaCase{minus, 2, {{1, "10"}, {2, "3"}}, "7,00"},
        FormulaCase{over, 2, {{1, "3"}, {2, "4"}}, "12,00"},
        FormulaCase{over, 2, {{1, "1e+200"}, {2, "1e+200"}}, "inf"},
        FormulaCase{times_plus, 2, {{1, "2"}, {2, "3"}, {3, "11"}}, "4,00"},
        FormulaCase{times_plus, 2, {{1, "2"}, {2, "3"}, {3, "2"}}, "-0,50"},
        FormulaCase{times_plus, 2, {{1, "0"}, {2, "3"}, {3, "11"}}, "inf"},
        FormulaCase{times_plus, 2, {{1, "0"}, {2, "11"}, {3, "3"}}, "-inf"},
        FormulaCase{times_plus, 2, {{1, "0"}, {2, "3"}, {3, "3"}}, "-nan"},
        FormulaCase{times_minus, 2, {{1, "2"}, {2, "3"}, {3, "5"}}, "4,00"},
        FormulaCase{times_minus, 2, {{1, "0"}, {2, "-3"}, {3, "3"}}, "-nan"},
        FormulaCase{times_minus, 2, {{1, "0"}, {2, "-3"}, {3, "1"}}, "-inf"},
        FormulaCase{minus_times, 2, {{1, "2"}, {2, "11"}, {3, "3"}}, "4,00"},
        FormulaCase{minus_times, 2, {{1, "0"}, {2, "3"}, {3, "11"}}, "-inf"},
        FormulaCase{minus_times, 2, {{1, "0"}, {2, "11"}, {3, "3"}}, "inf"},
        FormulaCase{reciprocal, 2, {{1, "6"}, {2, "3"}}, "2,00"},
        FormulaCase{reciprocal, 2, {{1, "5"}, {2, "0"}}, "inf"},
        FormulaCase{reciprocal, 2, {{1, "-5"}, {2, "0"}}, "-inf"},
        FormulaCase{reciprocal, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{reciprocal, 2, {{1, "0"}, {2, "-3"}}, "0,00", 2, 2, {}, "negative zero"},
        FormulaCase{reciprocal_plus, 2, {{1, "6"}, {2, "1"}, {3, "4"}}, "2,00"},
        FormulaCase{reciprocal_plus, 2, {{1, "5"}, {2, "2"}, {3, "2"}}, "inf"},
        FormulaCase{reciprocal_plus, 2, {{1, "-5"}, {2, "2"}, {3, "2"}}, "-inf"},
        FormulaCase{reciprocal_plus, 2, {{1, "0"}, {2, "2"}, {3, "2"}}, "-nan"}));

// A negative radicand gives -nan; only x2 of x² = a inverts its sign bit to nan.
INSTANTIATE_TEST_SUITE_P(
    QuadraticEquations, Equations,
    ::testing::Values(
        FormulaCase{square, 2, {{1, "2"}}, "1,41"},
        FormulaCase{square, 3, {{1, "2"}}, "-1,41"},
        FormulaCase{square, 2, {{1, "0"}}, "0,00"},
        FormulaCase{square, 3, {{1, "0"}}, "0,00", 2, 2, {}, "negative zero"},
        FormulaCase{square, 2, {{1, "-4"}}, "-nan"},
        FormulaCase{square, 3, {{1, "-4"}}, "nan"},
        FormulaCase{square, 2, {{1, "1e+20"}}, "1,000000e+010"},
        FormulaCase{square, 3, {{1, "1e+20"}}, "-10000000000,00"},
        FormulaCase{square, 2, {{1, "1e-16"}}, "0,0000000100", 2, 10},
        FormulaCase{square, 3, {{1, "1e-16"}}, "-0,0000000100", 2, 10},
        FormulaCase{square, 2, {{1, "1e-18"}}, "1,000000e-009"},
        FormulaCase{square, 3, {{1, "1e-18"}}, "-1,000000e-009"},
        FormulaCase{quadratic, 2, {{1, "1"}, {2, "-3"}, {3, "2"}}, "2,00"},
        FormulaCase{quadratic, 3, {{1, "1"}, {2, "-3"}, {3, "2"}}, "1,00"},
        FormulaCase{quadratic, 2, {{1, "2"}, {2, "4"}, {3, "-6"}}, "1,00"},
        FormulaCase{quadratic, 3, {{1, "2"}, {2, "4"}, {3, "-6"}}, "-3,00"},
        FormulaCase{quadratic, 2, {{1, "1"}, {2, "2"}, {3, "1"}}, "-1,00", 2, 2, {}, "double"},
        FormulaCase{quadratic, 3, {{1, "1"}, {2, "2"}, {3, "1"}}, "-1,00", 2, 2, {}, "double"},
        FormulaCase{quadratic, 2, {{1, "1"}, {2, "0"}, {3, "0"}}, "0,00"},
        FormulaCase{quadratic, 3, {{1, "1"}, {2, "0"}, {3, "0"}}, "0,00", 2, 2, {}, "-0"},
        FormulaCase{quadratic, 2, {{1, "1"}, {2, "1"}, {3, "1"}}, "-nan", 2, 2, {}, "no real"},
        FormulaCase{quadratic, 3, {{1, "1"}, {2, "1"}, {3, "1"}}, "-nan", 2, 2, {}, "no real"},
        FormulaCase{quadratic, 2, {{1, "0"}, {2, "-2"}, {3, "1"}}, "inf"},
        FormulaCase{quadratic, 2, {{1, "0"}, {2, "0"}, {3, "1"}}, "-nan"},
        FormulaCase{quadratic, 2, {{1, "0"}, {2, "2"}, {3, "1"}}, "-nan"},
        FormulaCase{quadratic, 3, {{1, "0"}, {2, "2"}, {3, "1"}}, "-inf"},
        FormulaCase{quadratic, 3, {{1, "0"}, {2, "-2"}, {3, "1"}}, "-nan"},
        FormulaCase{quadratic, 2, {{1, "1"}, {2, "-1e+11"}, {3, "0"}}, "1,000000e+011"},
        FormulaCase{quadratic, 3, {{1, "1"}, {2, "-1e+11"}, {3, "0"}}, "0,00"},
        FormulaCase{discriminant, 1, {{1, "1"}, {2, "2"}, {3, "3"}}, "-8,00"},
        FormulaCase{discriminant, 1, {{1, "0"}, {2, "3"}, {3, "5"}}, "9,00"},
        FormulaCase{discriminant, 1, {{1, "2"}, {2, "3"}, {3, "0"}}, "9,00"}));

// The system's rows: a1, b1, c1, a2, b2, c2.
std::vector<Typed> system_of(const char* a1, const char* b1, const char* c1, const char* a2,
                             const char* b2, const char* c2) {
  // Rows 1 to 3 hold the first equation and rows 4 to 6 the second. For example,
  // system_of("2","3","8","1","-1","-1") is 2x + 3y = 8 and x - y = -1, whose solution x = 1, y =
  // 2 the first two cases expect.
  return {{1, a1}, {2, b1}, {3, c1}, {4, a2}, {5, b2}, {6, c2}};
}

// For 1, 2 over 2, 4 the determinant is 1 * 4 - 2 * 2 = 0, so both degenerate systems divide by
// zero. Right sides 3 and 5 (parallel lines) give inf for x and -inf for y. Right sides 3 and 6
// (one line) make the dividends zero too, so both give -nan. For the determinant title, 1, 2, 3, 4
// gives 1 * 4 - 2 * 3 = -2, and 1e+5 squared reaches 1e+10, which shows in exponent form.
INSTANTIATE_TEST_SUITE_P(
    LinearSystems, Equations,
    ::testing::Values(
        FormulaCase{system, 2, system_of("2", "3", "8", "1", "-1", "-1"), "1,00"},
        FormulaCase{system, 3, system_of("2", "3", "8", "1", "-1", "-1"), "2,00"},
        FormulaCase{system, 2, system_of("1", "2", "3", "2", "4", "5"), "inf", 2, 2, {}, "parallel"},
        FormulaCase{system, 3, system_of("1", "2", "3", "2", "4", "5"), "-inf", 2, 2, {}, "parallel"},
        FormulaCase{system, 2, system_of("1", "2", "3", "2", "4", "6"), "-nan", 2, 2, {}, "one line"},
        FormulaCase{system, 3, system_of("1", "2", "3", "2", "4", "6"), "-nan", 2, 2, {}, "one line"},
        FormulaCase{determinant, 1, {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}}, "-2,00"},
        FormulaCase{determinant, 1, {{1, "1e+5"}, {2, "0"}, {3, "0"}, {4, "1e+5"}}, "1,000000e+010"}));

// One parameter per title that has an equation-only option 1. It lists which option buttons must
// show, with their captions, and which picture option 1 must display.
struct EquationOnly {
  const char* title;
  std::vector<std::string> captions;  // every shown option button, option 1 first
  // The picture id expected while option 1 is checked. Each listed id ends in _1.
  const char* picture;
};

// GoogleTest prints a parameter with this operator when a case fails, so the failure names the
// title.
std::ostream& operator<<(std::ostream& os, const EquationOnly& e) { return os << e.title; }

// Parameterised over all twelve equation titles. The shared check keeps the hidden-row rules in
// one place, and the test runs it both on choosing the title and after returning to option 1.
class EquationOnlyOption : public FormulaFixture,
                           public ::testing::WithParamInterface<EquationOnly> {
 protected:
  // Option 1 shows the equation alone: its picture, the note in row 1, no box, no result row.
  void expect_equation_only(const EquationOnly& e) {
    EXPECT_EQ(workbench().picture_id, e.picture);
    EXPECT_TRUE(mask().label(1).shown());
    EXPECT_EQ(mask().label(1).text(), "Berechnung nur nach Umformung ! ");
    // Each row from 1 to wb::row_count is checked, not only the rows the formula uses. A box, icon
    // or extra label left over from a computing option in any row therefore fails here.
    for (int k = 1; k <= wb::row_count; ++k) {
      EXPECT_EQ(mask().label(k).shown(), k == 1) << "label " << k;
      EXPECT_FALSE(mask().box(k).shown()) << "box " << k;
      EXPECT_FALSE(mask().icon(k).shown()) << "icon " << k;
    }
    // The result label and result box must be hidden as well, since option 1 computes nothing.
    EXPECT_FALSE(mask().label_ergebnis_2->shown());
    EXPECT_FALSE(mask().textb_ergebnis->shown());
  }
};

TEST_P(EquationOnlyOption, ShowsTheEquationAlone) {
  const EquationOnly& e = GetParam();
  // The title is quoted inside the command because every title contains spaces.
  run(std::string("choose Mathematik \"") + e.title + "\"");
  for (int k = 1; k <= wb::option_count; ++k) {
    // Buttons beyond the caption count must be hidden. For example, square lists three captions,
    // so option 4 onward must not show.
    const bool shown = k <= static_cast<int>(e.captions.size());
    EXPECT_EQ(mask().option(k).shown(), shown) << "option " << k;
    if (shown) {
      // Captions are stored from index 0 while options count from 1, hence k - 1.
      EXPECT_EQ(mask().option(k).shown_text(), e.captions[k - 1]) << "option " << k;
    }
  }
  expect_equation_only(e);

  // A computing option brings its rows back; option 1 hides them again.
  run("option 2");
  EXPECT_TRUE(mask().box(1).shown());
  EXPECT_TRUE(mask().textb_ergebnis->shown());
  // A value is typed before returning to option 1, so the check covers rows that hold text, not
  // only empty ones.
  run("type 1 \"1\"");
  run("option 1");
  expect_equation_only(e);
  // None of the choose, option and type commands may raise a host message.
  EXPECT_TRUE(host().messages.empty());
}

// Option 1's caption is the equation's right-hand side as written in the title: b, c, a or 0, with
// c1,c2 for the system. The later captions are the unknowns. m_25 is absent because the
// discriminant's only option computes.
INSTANTIATE_TEST_SUITE_P(
    AllTwelve, EquationOnlyOption,
    ::testing::Values(
        EquationOnly{times, {"b", "x"}, "m_14_1"}, EquationOnly{plus, {"b", "x"}, "m_15_1"},
        EquationOnly{minus, {"b", "x"}, "m_16_1"}, EquationOnly{over, {"b", "x"}, "m_17_1"},
        EquationOnly{times_plus, {"c", "x"}, "m_18_1"},
        EquationOnly{times_minus, {"c", "x"}, "m_19_1"},
        EquationOnly{minus_times, {"c", "x"}, "m_20_1"},
        EquationOnly{reciprocal, {"b", "x"}, "m_21_1"},
        EquationOnly{reciprocal_plus, {"c", "x"}, "m_22_1"},
        EquationOnly{square, {"a", "x1", "x2"}, "m_23_1"},
        EquationOnly{quadratic, {"0", "x1", "x2"}, "m_24_1"},
        EquationOnly{system, {"c1,c2", "x", "y"}, "m_26_1"}));

// Option 2 of a * x + b = c asks for x from three inputs. Every input starts empty and crossed,
// and a fourth box must not appear.
TEST_F(FormulaFixture, ComputingOptionStartsWithEmptyCrossedRows) {
  run("choose Mathematik \"Umformungen nach x - Variante:  a * x + b = c\"");
  run("option 2");
  EXPECT_EQ(workbench().picture_id, "m_18_2");
  EXPECT_EQ(mask().label(1).text(), "a - Zahl");
  EXPECT_EQ(mask().label(2).text(), "b - Zahl");
  EXPECT_EQ(mask().label(3).text(), "c - Zahl");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "x - gesuchte Variable");
  for (int k = 1; k <= 3; ++k) {
    EXPECT_TRUE(mask().box(k).shown());
    EXPECT_EQ(mask().box(k).text(), "");
    // A cross marks a row that still lacks a value.
    EXPECT_EQ(mask().icon(k).icon(), wb::icon_cross);
  }
  EXPECT_FALSE(mask().box(4).shown());
  // Nothing is computed until all inputs are typed, so the result box starts empty.
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
}

// One option, no equation-only one; a note in row 6 with no box, row 5 empty between.
TEST_F(FormulaFixture, DeterminantShowsItsNoteInRowSix) {
  run("choose Mathematik \"lineare Gleichungssysteme - Determinante\"");
  EXPECT_TRUE(mask().option(1).shown());
  EXPECT_EQ(mask().option(1).shown_text(), "D");
  EXPECT_FALSE(mask().option(2).shown());
  EXPECT_EQ(workbench().picture_id, "m_27_1");
  EXPECT_EQ(mask().label(4).text(), "d - Zahl");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "D - Determinante");
  EXPECT_FALSE(mask().label(5).shown());
  EXPECT_FALSE(mask().box(5).shown());
  EXPECT_TRUE(mask().label(6).shown());
  EXPECT_EQ(mask().label(6).text(), "Berechnung: D = (a * d) - (b * c)");
  EXPECT_FALSE(mask().box(6).shown());
  EXPECT_FALSE(mask().icon(6).shown());

  // Rows 1, 2 and 4 are typed first. While row 3 is still empty the result stays blank and row 3
  // keeps its cross.
  run("type 1 \"1\"");
  run("type 2 \"2\"");
  run("type 4 \"4\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(3).icon(), wb::icon_cross);
  run("type 3 \"3\"");
  // With a = 1, b = 2, c = 3, d = 4 the result is 1 * 4 - 2 * 3 = -2, shown as -2,00.
  EXPECT_EQ(mask().textb_ergebnis->text(), "-2,00");
  // Once the result is shown, all four input rows carry a tick.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(mask().icon(k).icon(), wb::icon_tick);
}

// Like the determinant, this title has one option, and it computes. Its rows open with input boxes
// rather than the equation-only view; box 3 takes c.
TEST_F(FormulaFixture, DiscriminantHasOneComputingOption) {
  run("choose Mathematik \"quadratische Gleichungen - Diskriminante\"");
  EXPECT_EQ(mask().option(1).shown_text(), "D");
  EXPECT_FALSE(mask().option(2).shown());
  EXPECT_EQ(workbench().picture_id, "m_25_1");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "D - Diskriminante");
  EXPECT_TRUE(mask().box(3).shown());
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_cross);
}

// Option 3 asks for y from six inputs, so row 7 has no box.
TEST_F(FormulaFixture, SystemWithholdsTheResultWhileARowIsEmpty) {
  run("choose Mathematik \"lineare Gleichungssysteme - Umformung nach x und y\"");
  run("option 3");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "y - gesuchte Variable");
  EXPECT_EQ(mask().label(6).text(), "c2 - Zahl");
  EXPECT_FALSE(mask().box(7).shown());
  const char* const typed[] = {"2", "3", "8", "1", "-1"};
  // Each command has the form type k "value". The first five of the six values from
  // system_of("2","3","8","1","-1","-1") are typed here.
  for (int k = 1; k <= 5; ++k) run("type " + std::to_string(k) + " \"" + typed[k - 1] + "\"");
  // While row 6 is empty the result stays blank, even though rows 1 to 5 already carry ticks.
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(6).icon(), wb::icon_cross);
  EXPECT_EQ(mask().icon(5).icon(), wb::icon_tick);
  run("type 6 \"-1\"");
  // Typing c2 = -1 completes 2x + 3y = 8 and x - y = -1, so y = 2 shows at once.
  EXPECT_EQ(mask().textb_ergebnis->text(), "2,00");
  EXPECT_EQ(mask().icon(6).icon(), wb::icon_tick);
}

}  // namespace
}  // namespace formula_tests
