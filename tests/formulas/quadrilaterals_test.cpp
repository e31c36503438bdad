// Trapezoids, parallelograms and cyclic quadrilaterals: results, icons and the borrowed
// perimeter variants.
#include "tests/formulas/formula_case.h"

#include "workbench/family.h"
#include "workbench/formula_table.h"

namespace formula_tests {
namespace {

// The midline is m = (a + c)/2. Option 2 takes m and c and gives a = 2·m − c, so 4 and 5 give 3.
// Option 3 takes m and a and gives c in the same way.
const char* const midline = "Vierecke Trapez - Mittelparallele";
// The perimeter is the sum of four sides. Options 2 to 5 put u in the row of the side sought and
// subtract the other three, so 20, 4, 5, 6 give 5 for a.
const char* const trapezoid_perimeter = "Vierecke Trapez - Umfang";
// The rows are a, h and c, and the area is (a + c)/2·h. Option 2 gives a = 2·A/h − c, so 8, 2, 5
// give 3. Option 4 gives h = 2·A / (a + c), so 8, 3, 5 give 2. In option 2, h = 0 gives inf before
// c is subtracted.
const char* const trapezoid_area = "Vierecke Trapez - Fläche (geg.:Seiten a, c und Höhe h)";
// The area is A = m·h; options 2 and 3 divide A by the other row.
const char* const midline_area = "Vierecke Trapez - Fläche (geg.:Mittelparallele, Höhe)";
// The diagonal is e = √(2·a² + 2·b² − f²), and f is found the same way. Options 3 and 4 give a
// side as √((e² + f²)/2 − other side²), so 5, 4, 5 give √(25 − 16) = 3. A negative radicand prints
// -nan, and the sign of a side drops out when squared.
const char* const parallelogram_diagonals = "Vierecke Parallelogramm - Diagonalen";
// The perimeter is u = 2·(a + b). Option 2 gives a = u/2 − b, so 20 and 4 give 6. Option 3 gives b
// = u/2 − a.
const char* const parallelogram_perimeter = "Vierecke Parallelogramm - Umfang";
// The area is A = a·ha; options 2 and 3 divide A by the other row.
const char* const parallelogram_area = "Vierecke Parallelogramm - Fläche (geg.:Seite a, Höhe h)";
// The area is a·b·sin α with α in degrees: 30 gives 3·4·0.5 = 6, 150 gives the same, and -90 gives
// -12. Options 2 and 3 divide A by the other side times sin α, so α = 0 gives inf with the sign of
// A.
const char* const angle_area = "Vierecke Parallelogramm - Fläche (geg.:2Seiten,1Winkel)";
// Its options run the trapezoid perimeter's own variants, as the last test checks.
const char* const cyclic_perimeter = "Vierecke Sehnenviereck - Umfang";
// The relation e·f = a·c + b·d is solved for each of six quantities. Option 1 gives e = (a·c +
// b·d)/f. Option 3 takes f, b, c, d, e and gives a = (e·f − b·d)/c, so 5, 4, 3, 4, 5 give (25 −
// 16)/3 = 3. The trailing space is part of the name, as in the choose commands below.
const char* const ptolemy = "Vierecke Sehnenviereck - Diagonalen ";
// The area is √((s − a)(s − b)(s − c)(s − d)), where s is half the perimeter, so 3, 4, 5, 6 give s
// = 9 and √360 ≈ 18.97. A negative product, as for 10, 1, 1, 1 with s = 6.5, prints -nan. Four
// sides of -2 give s = -4 and a product of 16, so the result is 4.
const char* const brahmagupta = "Vierecke Sehnenviereck - Fläche ";

// This fixture takes the same FormulaCase fields as the pyramid cases.
class Quadrilaterals : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(Quadrilaterals, ShowsTheResult) { check(GetParam()); }

// Both 2.5 and 0.125 are exact in binary, so these two cases test the tie rule itself and not a
// representation error. Four sides of 3e+9 sum to 1.2e10, which shows in %e form.
INSTANTIATE_TEST_SUITE_P(
    QuadrilateralTrapezoidMidlineAndPerimeter, Quadrilaterals,
    ::testing::Values(
        FormulaCase{midline, 1, {{1, "3"}, {2, "5"}}, "4,00"},
        FormulaCase{midline, 2, {{1, "4"}, {2, "5"}}, "3,00"},
        FormulaCase{midline, 3, {{1, "4"}, {2, "3"}}, "5,00"},
        FormulaCase{midline, 1, {{1, "2,5"}, {2, "3,7"}}, "3,10"},
        FormulaCase{midline, 2, {{1, "1"}, {2, "5"}}, "-3,00"},
        FormulaCase{midline, 1, {{1, "0"}, {2, "0"}}, "0,00"},
        FormulaCase{midline, 1, {{1, "0"}, {2, "0"}}, "0,000000", 2, 8, {}, "zero keeps the six places of %f"},
        FormulaCase{midline, 1, {{1, "2"}, {2, "3"}}, "3", 2, 0, {}, "2.5 rounds away from zero"},
        FormulaCase{midline, 1, {{1, "0,25"}, {2, "0"}}, "0,13", 2, 2, {}, "0.125 rounds away from zero"},
        FormulaCase{trapezoid_perimeter, 1, {{1, "3"}, {2, "4"}, {3, "5"}, {4, "6"}}, "18,00"},
        FormulaCase{trapezoid_perimeter, 1, {{1, "2,5"}, {2, "1,25"}, {3, "3"}, {4, "4,1"}}, "10,85"},
        FormulaCase{trapezoid_perimeter, 2, {{1, "20"}, {2, "4"}, {3, "5"}, {4, "6"}}, "5,00"},
        FormulaCase{trapezoid_perimeter, 2, {{1, "10"}, {2, "4"}, {3, "5"}, {4, "6"}}, "-5,00"},
        FormulaCase{trapezoid_perimeter, 3, {{1, "3"}, {2, "10"}, {3, "3"}, {4, "4"}}, "0,00"},
        FormulaCase{trapezoid_perimeter, 4, {{1, "1"}, {2, "2"}, {3, "12"}, {4, "3"}}, "6,00"},
        FormulaCase{trapezoid_perimeter, 5, {{1, "1"}, {2, "2"}, {3, "3"}, {4, "12"}}, "6,00"},
        FormulaCase{trapezoid_perimeter, 1, {{1, "3e+9"}, {2, "3e+9"}, {3, "3e+9"}, {4, "3e+9"}}, "1,200000e+010"}));

// A division by zero takes the sign of the dividend: 8 gives inf and -8 gives -inf. In option 2,
// 0/0 stays -nan even after c is subtracted.
INSTANTIATE_TEST_SUITE_P(
    QuadrilateralTrapezoidArea, Quadrilaterals,
    ::testing::Values(
        FormulaCase{trapezoid_area, 1, {{1, "3"}, {2, "2"}, {3, "5"}}, "8,00"},
        FormulaCase{trapezoid_area, 2, {{1, "8"}, {2, "2"}, {3, "5"}}, "3,00"},
        FormulaCase{trapezoid_area, 3, {{1, "8"}, {2, "2"}, {3, "3"}}, "5,00"},
        FormulaCase{trapezoid_area, 4, {{1, "8"}, {2, "3"}, {3, "5"}}, "2,00"},
        FormulaCase{trapezoid_area, 1, {{1, "2,5"}, {2, "4"}, {3, "3,5"}}, "12,00"},
        FormulaCase{trapezoid_area, 4, {{1, "10"}, {2, "1"}, {3, "2"}}, "6,67"},
        FormulaCase{trapezoid_area, 4, {{1, "10"}, {2, "1"}, {3, "2"}}, "7", 2, 0},
        FormulaCase{trapezoid_area, 2, {{1, "4"}, {2, "2"}, {3, "5"}}, "-1,00"},
        FormulaCase{trapezoid_area, 2, {{1, "5"}, {2, "2"}, {3, "5"}}, "0,000000", 2, 8},
        FormulaCase{trapezoid_area, 1, {{1, "3"}, {2, "0"}, {3, "5"}}, "0,00"},
        FormulaCase{trapezoid_area, 2, {{1, "8"}, {2, "0"}, {3, "5"}}, "inf"},
        FormulaCase{trapezoid_area, 4, {{1, "8"}, {2, "0"}, {3, "0"}}, "inf"},
        FormulaCase{trapezoid_area, 4, {{1, "-8"}, {2, "0"}, {3, "0"}}, "-inf"},
        FormulaCase{trapezoid_area, 2, {{1, "0"}, {2, "0"}, {3, "5"}}, "-nan"},
        FormulaCase{trapezoid_area, 1, {{1, "100000"}, {2, "100000"}, {3, "100000"}}, "1,000000e+010"},
        FormulaCase{midline_area, 1, {{1, "3"}, {2, "5"}}, "15,00"},
        FormulaCase{midline_area, 2, {{1, "20"}, {2, "3"}}, "6,67"},
        FormulaCase{midline_area, 3, {{1, "7"}, {2, "2"}}, "3,50"},
        FormulaCase{midline_area, 1, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{midline_area, 2, {{1, "12"}, {2, "0"}}, "inf"},
        FormulaCase{midline_area, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{midline_area, 3, {{1, "-7"}, {2, "0"}}, "-inf"}));

// The case 1, 1, 2 is a flat parallelogram with e = √(2 + 2 − 4) = 0. The -3 case gives 5 because
// the side is squared.
INSTANTIATE_TEST_SUITE_P(
    QuadrilateralParallelogramDiagonalsAndPerimeter, Quadrilaterals,
    ::testing::Values(
        FormulaCase{parallelogram_diagonals, 1, {{1, "3"}, {2, "4"}, {3, "5"}}, "5,00"},
        FormulaCase{parallelogram_diagonals, 2, {{1, "3"}, {2, "4"}, {3, "5"}}, "5,00"},
        FormulaCase{parallelogram_diagonals, 3, {{1, "5"}, {2, "4"}, {3, "5"}}, "3,00"},
        FormulaCase{parallelogram_diagonals, 4, {{1, "5"}, {2, "3"}, {3, "5"}}, "4,00"},
        FormulaCase{parallelogram_diagonals, 1, {{1, "5"}, {2, "3"}, {3, "4"}}, "7,21"},
        FormulaCase{parallelogram_diagonals, 1, {{1, "2,5"}, {2, "1,5"}, {3, "3"}}, "2,83"},
        FormulaCase{parallelogram_diagonals, 3, {{1, "8"}, {2, "3"}, {3, "6"}}, "6,40"},
        FormulaCase{parallelogram_diagonals, 1, {{1, "1"}, {2, "1"}, {3, "2"}}, "0,00"},
        FormulaCase{parallelogram_diagonals, 1, {{1, "1"}, {2, "1"}, {3, "5"}}, "-nan"},
        FormulaCase{parallelogram_diagonals, 3, {{1, "2"}, {2, "3"}, {3, "2"}}, "-nan"},
        FormulaCase{parallelogram_diagonals, 1, {{1, "-3"}, {2, "4"}, {3, "5"}}, "5,00"},
        FormulaCase{parallelogram_perimeter, 1, {{1, "3"}, {2, "5"}}, "16,00"},
        FormulaCase{parallelogram_perimeter, 1, {{1, "2,5"}, {2, "4,25"}}, "13,50"},
        FormulaCase{parallelogram_perimeter, 2, {{1, "20"}, {2, "4"}}, "6,00"},
        FormulaCase{parallelogram_perimeter, 2, {{1, "10"}, {2, "7"}}, "-2,00"},
        FormulaCase{parallelogram_perimeter, 3, {{1, "3"}, {2, "20"}}, "7,00"},
        FormulaCase{parallelogram_perimeter, 3, {{1, "1,25"}, {2, "7"}}, "2,25"},
        FormulaCase{parallelogram_perimeter, 3, {{1, "5"}, {2, "10"}}, "0,00"},
        FormulaCase{parallelogram_perimeter, 1, {{1, "3e+9"}, {2, "3e+9"}}, "1,200000e+010"}));

// 10000005000 is exactly representable, so 1.0000005e10 is a true tie at the sixth decimal of %e,
// and the case pins rounding away from zero. At 180°, sin returns about 1.22e-16, so 3·4 times it
// is a tiny nonzero result, shown in %e form.
INSTANTIATE_TEST_SUITE_P(
    QuadrilateralParallelogramArea, Quadrilaterals,
    ::testing::Values(
        FormulaCase{parallelogram_area, 1, {{1, "6"}, {2, "2,5"}}, "15,00"},
        FormulaCase{parallelogram_area, 2, {{1, "15"}, {2, "2,5"}}, "6,00"},
        FormulaCase{parallelogram_area, 3, {{1, "15"}, {2, "4"}}, "3,75"},
        FormulaCase{parallelogram_area, 1, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{parallelogram_area, 3, {{1, "12"}, {2, "0"}}, "inf"},
        FormulaCase{parallelogram_area, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{parallelogram_area, 2, {{1, "-15"}, {2, "0"}}, "-inf"},
        FormulaCase{parallelogram_area, 1, {{1, "4"}, {2, "1"}}, "4,0000000000", 2, 10},
        FormulaCase{parallelogram_area, 1, {{1, "-0"}, {2, "5"}}, "0,00", 2, 2, {}, "a negative zero shows no minus"},
        FormulaCase{parallelogram_area, 1, {{1, "10000005000"}, {2, "1"}}, "1,000001e+010", 2, 2, {},
                    "%e rounds half away from zero"},
        FormulaCase{parallelogram_area, 1, {{1, "5"}, {2, "1"}}, "", 2, -1, {}, "no fixed-point text below 0 places"},
        FormulaCase{angle_area, 1, {{1, "3"}, {2, "4"}, {3, "90"}}, "12,00"},
        FormulaCase{angle_area, 1, {{1, "3"}, {2, "4"}, {3, "30"}}, "6,00"},
        FormulaCase{angle_area, 1, {{1, "3"}, {2, "4"}, {3, "150"}}, "6,00"},
        FormulaCase{angle_area, 1, {{1, "3"}, {2, "4"}, {3, "-90"}}, "-12,00"},
        FormulaCase{angle_area, 1, {{1, "3"}, {2, "4"}, {3, "0"}}, "0,00"},
        FormulaCase{angle_area, 1, {{1, "2,5"}, {2, "4"}, {3, "90"}}, "10,00"},
        FormulaCase{angle_area, 1, {{1, "3"}, {2, "4"}, {3, "180"}}, "1,469576e-015", 2, 2, {},
                    "the sine of pi in doubles is not 0"},
        FormulaCase{angle_area, 2, {{1, "6"}, {2, "4"}, {3, "30"}}, "3,00"},
        FormulaCase{angle_area, 2, {{1, "10"}, {2, "3"}, {3, "90"}}, "3,33"},
        FormulaCase{angle_area, 3, {{1, "12"}, {2, "3"}, {3, "90"}}, "4,00"},
        FormulaCase{angle_area, 2, {{1, "10"}, {2, "4"}, {3, "0"}}, "inf"},
        FormulaCase{angle_area, 2, {{1, "-10"}, {2, "4"}, {3, "0"}}, "-inf"},
        FormulaCase{angle_area, 2, {{1, "0"}, {2, "4"}, {3, "0"}}, "-nan"},
        FormulaCase{angle_area, 3, {{1, "12"}, {2, "0"}, {3, "90"}}, "inf"}));

// Options 3 and 5 go negative when e·f is below the subtracted product. With f = 1, e = 1 and b·d
// = 16, option 3 gives (1 − 16)/3 = -5. Option 4 divides by a, so a = 0 gives inf.
INSTANTIATE_TEST_SUITE_P(
    QuadrilateralCyclic, Quadrilaterals,
    ::testing::Values(
        FormulaCase{cyclic_perimeter, 1, {{1, "3"}, {2, "4"}, {3, "5"}, {4, "6"}}, "18,00"},
        FormulaCase{cyclic_perimeter, 2, {{1, "10"}, {2, "4"}, {3, "5"}, {4, "6"}}, "-5,00"},
        FormulaCase{cyclic_perimeter, 3, {{1, "3"}, {2, "10"}, {3, "3"}, {4, "4"}}, "0,00"},
        FormulaCase{cyclic_perimeter, 4, {{1, "1"}, {2, "2"}, {3, "12"}, {4, "3"}}, "6,00"},
        FormulaCase{cyclic_perimeter, 5, {{1, "1"}, {2, "2"}, {3, "3"}, {4, "12"}}, "6,00"},
        FormulaCase{ptolemy, 1, {{1, "3"}, {2, "4"}, {3, "3"}, {4, "4"}, {5, "5"}}, "5,00"},
        FormulaCase{ptolemy, 2, {{1, "3"}, {2, "4"}, {3, "3"}, {4, "4"}, {5, "5"}}, "5,00"},
        FormulaCase{ptolemy, 3, {{1, "5"}, {2, "4"}, {3, "3"}, {4, "4"}, {5, "5"}}, "3,00"},
        FormulaCase{ptolemy, 4, {{1, "3"}, {2, "4"}, {3, "5"}, {4, "4"}, {5, "5"}}, "3,00"},
        FormulaCase{ptolemy, 5, {{1, "3"}, {2, "3"}, {3, "5"}, {4, "4"}, {5, "5"}}, "4,00"},
        FormulaCase{ptolemy, 6, {{1, "3"}, {2, "4"}, {3, "5"}, {4, "3"}, {5, "5"}}, "4,00"},
        FormulaCase{ptolemy, 1, {{1, "3"}, {2, "4"}, {3, "5"}, {4, "6"}, {5, "7"}}, "5,57"},
        FormulaCase{ptolemy, 1, {{1, "3"}, {2, "4"}, {3, "5"}, {4, "6"}, {5, "7"}}, "6", 2, 0},
        FormulaCase{ptolemy, 3, {{1, "1"}, {2, "4"}, {3, "3"}, {4, "4"}, {5, "1"}}, "-5,00"},
        FormulaCase{ptolemy, 5, {{1, "3"}, {2, "3"}, {3, "1"}, {4, "2"}, {5, "1"}}, "-4,00"},
        FormulaCase{ptolemy, 6, {{1, "3"}, {2, "2"}, {3, "5"}, {4, "1"}, {5, "5"}}, "11,00"},
        FormulaCase{ptolemy, 1, {{1, "3"}, {2, "4"}, {3, "3"}, {4, "4"}, {5, "0"}}, "inf"},
        FormulaCase{ptolemy, 1, {{1, "0"}, {2, "0"}, {3, "3"}, {4, "4"}, {5, "0"}}, "-nan"},
        FormulaCase{ptolemy, 4, {{1, "0"}, {2, "4"}, {3, "5"}, {4, "4"}, {5, "5"}}, "inf"},
        FormulaCase{ptolemy, 2, {{1, "-3"}, {2, "4"}, {3, "3"}, {4, "4"}, {5, "0"}}, "inf"},
        FormulaCase{brahmagupta, 1, {{1, "2"}, {2, "2"}, {3, "2"}, {4, "2"}}, "4,00"},
        FormulaCase{brahmagupta, 1, {{1, "3"}, {2, "4"}, {3, "5"}, {4, "6"}}, "18,97"},
        FormulaCase{brahmagupta, 1, {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}}, "4,90"},
        FormulaCase{brahmagupta, 1, {{1, "3"}, {2, "4"}, {3, "5"}, {4, "0"}}, "6,00", 2, 2, {}, "Heron"},
        FormulaCase{brahmagupta, 1, {{1, "6"}, {2, "3"}, {3, "2"}, {4, "1"}}, "0,00"},
        FormulaCase{brahmagupta, 1, {{1, "10"}, {2, "1"}, {3, "1"}, {4, "1"}}, "-nan"},
        FormulaCase{brahmagupta, 1, {{1, "100000"}, {2, "100000"}, {3, "100000"}, {4, "100000"}}, "1,000000e+010"},
        FormulaCase{brahmagupta, 1, {{1, "-2"}, {2, "-2"}, {3, "-2"}, {4, "-2"}}, "4,00"}));

// A result that no fixed-point range holds, with every row filled: all rows get the tick.
TEST_F(FormulaFixture, QuadrilateralDivisionByZeroTicksEveryRow) {
  // With f typed as 0 in row 5, option 1 computes e = 25 / 0.
  run("choose Mathematik \"Vierecke Sehnenviereck - Diagonalen \"");
  const char* const typed[] = {"3", "4", "3", "4", "0"};
  for (int k = 1; k <= 5; ++k) run("type " + std::to_string(k) + " \"" + typed[k - 1] + "\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "inf");
  // inf counts as a result, so every typed row gets the tick.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(mask().icon(k).icon(), wb::icon_tick) << k;
  // This family has five input rows, so icons 6 and 7 stay hidden.
  for (int k = 6; k <= 7; ++k) EXPECT_FALSE(mask().icon(k).shown()) << k;
  // An infinite result raises no message to the host.
  EXPECT_TRUE(host().messages.empty());
}

TEST_F(FormulaFixture, QuadrilateralNoCyclicAreaTicksEveryRow) {
  // With s = 6.5, s − a = -3.5 is the only negative factor, so the root prints -nan, which also
  // counts as a result.
  run("choose Mathematik \"Vierecke Sehnenviereck - Fläche \"");
  const char* const typed[] = {"10", "1", "1", "1"};
  for (int k = 1; k <= 4; ++k) run("type " + std::to_string(k) + " \"" + typed[k - 1] + "\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "-nan");
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(mask().icon(k).icon(), wb::icon_tick) << k;
  // The family has four rows, so box 5 stays hidden.
  EXPECT_FALSE(mask().box(5).shown());
  EXPECT_TRUE(host().messages.empty());
}

// An empty row withholds the result; emptying a row again takes the result away.
TEST_F(FormulaFixture, QuadrilateralEmptyRowWithholdsTheResult) {
  run("choose Mathematik \"Vierecke Sehnenviereck - Diagonalen \"");
  // Option 3 solves for a from f, b, c, d and e.
  run("option 3");
  const char* const typed[] = {"5", "4", "3", "4"};
  for (int k = 1; k <= 4; ++k) run("type " + std::to_string(k) + " \"" + typed[k - 1] + "\"");
  // Row 5 is still empty, so the result is withheld.
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(5).icon(), wb::icon_cross);
  run("type 5 \"5\"");
  // The values give (5·5 − 4·4)/3 = 3.
  EXPECT_EQ(mask().textb_ergebnis->text(), "3,00");
  run("clear 2");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
}

// The angle row is set once after each mask reset and keeps its alpha through recomputations.
TEST_F(FormulaFixture, QuadrilateralAngleRowKeepsItsSymbol) {
  run("choose Mathematik \"Vierecke Parallelogramm - Fläche (geg.:2Seiten,1Winkel)\"");
  // The α is drawn by the separate symbol widget, and the label holds spaces in its place.
  auto expect_angle_row = [this] {
    EXPECT_TRUE(mask().symbol(3).shown());
    EXPECT_EQ(mask().symbol(3).shown_text(), "α");
    EXPECT_EQ(mask().label(3).text(), "   - Winkel ( ° Grad )");
  };
  expect_angle_row();
  run("type 1 \"3\"");
  run("type 2 \"4\"");
  run("type 3 \"90\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "12,00");
  run("clear 3");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  // At 0° the result is 3·4·0 = 0, a real result, so the angle row must still look the same
  // afterwards.
  run("type 3 \"0\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "0,00");
  expect_angle_row();
  EXPECT_FALSE(workbench().labels_pending);

  // Option 2 solves for a: row 1 becomes A and the result label takes a's text, with no symbol on
  // either, while row 3 keeps α.
  run("option 2");
  expect_angle_row();
  EXPECT_EQ(mask().label(1).text(), "A - Fläche ( cm² )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "a - Seitenlänge ( cm )");
  EXPECT_FALSE(mask().symbol(1).shown());
  EXPECT_FALSE(mask().label_symbol_ergebnis->shown());

  // Option 4 is the picture option, and it hides the angle symbol.
  run("option 4");
  EXPECT_FALSE(mask().symbol(3).shown());
}

// The cyclic quadrilateral's perimeter runs the trapezoid's own variants, not copies of them;
// only the picture option differs.
TEST(QuadrilateralFamilies, CyclicPerimeterBorrowsTheTrapezoidVariants) {
  // The table is built from wb::enrolled_families() and looked up by category and name.
  const wb::FormulaTable table(wb::enrolled_families());
  const wb::Family* trapezoid = table.find(wb::mathematik, trapezoid_perimeter);
  const wb::Family* cyclic = table.find(wb::mathematik, cyclic_perimeter);
  ASSERT_NE(trapezoid, nullptr);
  ASSERT_NE(cyclic, nullptr);
  // The two families are distinct, so any equality below comes from shared variants and not from
  // one family being found twice.
  ASSERT_NE(trapezoid, cyclic);
  // Indices 0 to 4 are the five perimeter variants; index 5 is the sixth caption, the picture
  // option.
  for (int k = 0; k < 5; ++k) {
    EXPECT_NE(cyclic->options[k].variant, nullptr) << k;
    // Equal pointers mean the cyclic family runs the trapezoid's variant objects themselves.
    EXPECT_EQ(cyclic->options[k].variant, trapezoid->options[k].variant) << k;
    EXPECT_EQ(cyclic->options[k].caption, trapezoid->options[k].caption) << k;
  }
  // The picture at index 5 is the only option that tells the two families apart.
  EXPECT_EQ(trapezoid->options[5].picture, "m_74_bild");
  EXPECT_EQ(cyclic->options[5].picture, "m_84_bild");
}

}  // namespace
}  // namespace formula_tests
