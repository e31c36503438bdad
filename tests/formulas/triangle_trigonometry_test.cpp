// General triangles by sides and angles. An angle from an arc sine or arc cosine beyond +-1
// (values that form no triangle, a zero divisor) is not-a-number, never a made-up angle;
// a quotient beyond 1 by rounding only still gives its angle.
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

// Law of sines: option 2 gives a = b * sin α / sin β = 10 * 0,5 / 1 = 5, and option 3 gives b = a
// * sin β / sin α. Option 4 gives α = arcsin(a * sin β / b), and option 5 gives β = arcsin(b * sin
// α / a) = arcsin(0,5) = 30. For 10, 30, 6 the quotient 0,833 yields only the acute 56,44. At β =
// 210 the sine is -0,5 plus rounding, so 2 * sin β / -1 lands just above 1 and still gives 90. At
// β = 180 sin β is near 1,2e-16, so option 2 shows 4,08e+16.
const char* const sines = "Dreieck allgemein - Sinussatz";
// Law of cosines for a side: a² = b² + c² - 2bc * cos α, so 0° gives 25 + 9 - 30 = 4, a = 2, and
// 180° gives 64, a = 8. A negative angle or a negative side changes nothing in these cases, since
// cos is even, the sides are squared, and at 90° the product term is near zero.
const char* const cosines_side = "Dreieck allgemein - Kosinussatz (gesucht: a,b,c)";
// Angle from three sides: α = arccos((b² + c² - a²) / (2bc)). For 3, 4, 5 the quotient is 32 / 40
// = 0,8, giving 36,87°, and γ uses (9 + 16 - 25) / 24 = 0, giving 90°. With c = a + b the quotient
// is exactly -1 or 1, giving 180° or 0°. The sides 0,1, 0,3, 0,4 miss -1 by 4e-16 and still give
// 180°. A quotient beyond ±1, such as -87 / 12 for 10, 2, 3, or a zero b in the divisor gives
// -nan.
const char* const cosines_angle = "Dreieck allgem. - Kosinussatz (ges.: alpha,beta,gamma)";
// Area from one side and three angles: option 1 computes a² * sin β * sin γ / (2 sin α), so 60°,
// 60°, 60° with a = 2 gives 3 / 1,732 = 1,73. Angles that do not sum to 180° are used as typed. α
// = 0 divides by zero, and α = 180 divides by about 2,4e-16.
const char* const area = "Dreieck allgemein - Fläche (geg.: 1 Seite, 3 Winkel)";
// Heights: option 1 gives ha = b * sin γ = 4 * 0,5 = 2, option 2 gives hb = a * sin γ, and option
// 3 gives hc = b * sin α. At 180° a rounding residue remains, and 270° gives a negative height.
const char* const heights = "Dreieck allgemein - Höhe (geg.: 1 Seite, 1 Winkel)";
// Medians: sa = sqrt(b² + c² + 2bc * cos α) / 2, so 90° with 3 and 4 gives 5 / 2, and 0° gives 7 /
// 2. The angles -60° and 300° share cos 60° and so share the result.
const char* const medians = "Dreieck allgem. - Seitenhalb. (geg.: 2 Seiten, 1 Winkel)";
// Bisectors: wα = 2bc * cos(α / 2) / (b + c), so 120° with 3 and 6 gives 36 * 0,5 / 9 = 2. At 360°
// cos 180° = -1 gives -4, and b = 1, c = -1 divides by zero. Options 2 and 3 read their angle from
// rows 2 and 3.
const char* const bisectors = "Dreieck allgem. - Winkelhalbierende(geg:2Seiten,1Winkel)";
// Incircle: option 1 gives ρ = (s - a) * tan(α / 2), with s the half perimeter; 3, 4, 5 and 90° in
// option 3 give 1 * tan 45° = 1. For 10, 2, 3, s - a = -2,5, so 30° gives -2,5 * tan 15° = -0,67.
// At 180° the tangent of nearly 90° blows the result up.
const char* const incircle = "Dreieck allgem. - Inkreisradius (geg:3 Seiten, 1 Winkel)";
// Projection: option 1 gives a = b * cos γ + c * cos β from the rows b, c, β, γ, so row 1 pairs
// with the angle in row 4; 1, 1, 120°, 120° gives -1.
const char* const projection = "Dreieck allgem. - Projektionssatz (geg:2 Seiten,2 Winkel)";
// Circumradius: r = a / (2 sin α), so 30° and 150° give 10, 210° gives -10, and 0° divides by
// zero.
const char* const circumradius = "Dreieck allgem. - Umkreisradius (geg:1 Seite, 1 Winkel)";

class TriangleTrigonometry : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(TriangleTrigonometry, ShowsTheResult) { check(GetParam()); }

// Law of sines: options 2 and 3 read alpha, beta and a side; 4 and 5 a side, an angle, a side.
INSTANTIATE_TEST_SUITE_P(
    LawOfSines, TriangleTrigonometry,
    ::testing::Values(
        FormulaCase{sines, 2, {{1, "30"}, {2, "90"}, {3, "10"}}, "5,00"},
        FormulaCase{sines, 3, {{1, "30"}, {2, "90"}, {3, "5"}}, "10,00"},
        FormulaCase{sines, 5, {{1, "10"}, {2, "90"}, {3, "5"}}, "30,00"},
        FormulaCase{sines, 4, {{1, "5"}, {2, "90"}, {3, "5"}}, "90,00"},
        FormulaCase{sines, 4, {{1, "10"}, {2, "30"}, {3, "6"}}, "56,44", 2, 2, {}, "the acute angle only"},
        FormulaCase{sines, 4, {{1, "5,01"}, {2, "90"}, {3, "5"}}, "-nan", 2, 2, {}, "sine above 1"},
        FormulaCase{sines, 5, {{1, "5"}, {2, "90"}, {3, "10"}}, "-nan", 2, 2, {}, "sine 2"},
        FormulaCase{sines, 5, {{1, "-5"}, {2, "90"}, {3, "10"}}, "-nan", 2, 2, {}, "sine -2"},
        FormulaCase{sines, 4, {{1, "5"}, {2, "90"}, {3, "0"}}, "-nan", 2, 2, {}, "zero side in the divisor"},
        FormulaCase{sines, 4, {{1, "2"}, {2, "210"}, {3, "-1"}}, "90,00", 2, 2, {}, "sine 1 + 2e-16"},
        FormulaCase{sines, 4, {{1, "2"}, {2, "210"}, {3, "1"}}, "-90,00", 2, 2, {}, "sine -1 - 2e-16"},
        FormulaCase{sines, 2, {{1, "30"}, {2, "0"}, {3, "10"}}, "inf"},
        FormulaCase{sines, 2, {{1, "-30"}, {2, "0"}, {3, "10"}}, "-inf"},
        FormulaCase{sines, 2, {{1, "0"}, {2, "0"}, {3, "10"}}, "-nan"},
        FormulaCase{sines, 3, {{1, "0"}, {2, "90"}, {3, "5"}}, "inf"},
        FormulaCase{sines, 2, {{1, "30"}, {2, "180"}, {3, "10"}}, "4,082810e+016"}));

// Law of cosines: a side from the enclosed angle, an angle from three sides.
INSTANTIATE_TEST_SUITE_P(
    LawOfCosines, TriangleTrigonometry,
    ::testing::Values(
        FormulaCase{cosines_side, 1, {{1, "90"}, {2, "3"}, {3, "4"}}, "5,00"},
        FormulaCase{cosines_side, 1, {{1, "0"}, {2, "5"}, {3, "3"}}, "2,00"},
        FormulaCase{cosines_side, 1, {{1, "180"}, {2, "5"}, {3, "3"}}, "8,00"},
        FormulaCase{cosines_side, 1, {{1, "60"}, {2, "1"}, {3, "1"}}, "1,00"},
        FormulaCase{cosines_side, 1, {{1, "120"}, {2, "1"}, {3, "1"}}, "1,73"},
        FormulaCase{cosines_side, 1, {{1, "-90"}, {2, "3"}, {3, "4"}}, "5,00"},
        FormulaCase{cosines_side, 1, {{1, "90"}, {2, "-3"}, {3, "4"}}, "5,00"},
        FormulaCase{cosines_side, 1, {{1, "0"}, {2, "1"}, {3, "1"}}, "0,00"},
        FormulaCase{cosines_side, 2, {{1, "90"}, {2, "3"}, {3, "4"}}, "5,00"},
        FormulaCase{cosines_side, 3, {{1, "90"}, {2, "3"}, {3, "4"}}, "5,00"},
        FormulaCase{cosines_angle, 3, {{1, "3"}, {2, "4"}, {3, "5"}}, "90,00"},
        FormulaCase{cosines_angle, 1, {{1, "3"}, {2, "4"}, {3, "5"}}, "36,87"},
        FormulaCase{cosines_angle, 2, {{1, "3"}, {2, "4"}, {3, "5"}}, "53,13"},
        FormulaCase{cosines_angle, 1, {{1, "1"}, {2, "1"}, {3, "1"}}, "60,00"},
        FormulaCase{cosines_angle, 2, {{1, "1"}, {2, "1"}, {3, "1"}}, "60,00"},
        FormulaCase{cosines_angle, 3, {{1, "1"}, {2, "1"}, {3, "1"}}, "60,00"},
        FormulaCase{cosines_angle, 3, {{1, "1"}, {2, "2"}, {3, "3"}}, "180,00", 2, 2, {}, "c = a + b"},
        FormulaCase{cosines_angle, 1, {{1, "1"}, {2, "2"}, {3, "3"}}, "0,00", 2, 2, {}, "c = a + b"},
        FormulaCase{cosines_angle, 3, {{1, "0,1"}, {2, "0,3"}, {3, "0,4"}}, "180,00", 2, 2, {},
                    "quotient -1 - 4e-16"},
        FormulaCase{cosines_angle, 1, {{1, "10"}, {2, "2"}, {3, "3"}}, "-nan", 2, 2, {}, "a > b + c"},
        FormulaCase{cosines_angle, 3, {{1, "1"}, {2, "2"}, {3, "4"}}, "-nan", 2, 2, {}, "c > a + b"},
        FormulaCase{cosines_angle, 2, {{1, "3"}, {2, "0,5"}, {3, "2"}}, "-nan", 2, 2, {}, "b < a - c"},
        FormulaCase{cosines_angle, 1, {{1, "3"}, {2, "0"}, {3, "3"}}, "-nan", 2, 2, {}, "0 / 0"},
        FormulaCase{cosines_angle, 1, {{1, "3"}, {2, "0"}, {3, "4"}}, "-nan", 2, 2, {}, "7 / 0"}));

// Option 2 with b = 1 gives 0,5 * 1 / (2 * 0,866) = 0,29. Option 3 with c = 1 gives 0,5 * 0,866 /
// 2 = 0,22.
INSTANTIATE_TEST_SUITE_P(
    AreaAndHeights, TriangleTrigonometry,
    ::testing::Values(
        FormulaCase{area, 1, {{1, "60"}, {2, "60"}, {3, "60"}, {4, "2"}}, "1,73"},
        FormulaCase{area, 1, {{1, "90"}, {2, "45"}, {3, "45"}, {4, "2"}}, "1,00"},
        FormulaCase{area, 1, {{1, "30"}, {2, "60"}, {3, "90"}, {4, "1"}}, "0,87"},
        FormulaCase{area, 2, {{1, "30"}, {2, "60"}, {3, "90"}, {4, "1"}}, "0,29"},
        FormulaCase{area, 3, {{1, "30"}, {2, "60"}, {3, "90"}, {4, "1"}}, "0,22"},
        FormulaCase{area, 1, {{1, "10"}, {2, "20"}, {3, "30"}, {4, "1"}}, "0,49", 2, 2, {}, "angle sum 60"},
        FormulaCase{area, 1, {{1, "0"}, {2, "60"}, {3, "60"}, {4, "2"}}, "inf"},
        FormulaCase{area, 1, {{1, "0"}, {2, "0"}, {3, "60"}, {4, "2"}}, "-nan"},
        FormulaCase{area, 1, {{1, "180"}, {2, "60"}, {3, "60"}, {4, "2"}}, "1,224843e+016"},
        FormulaCase{area, 1, {{1, "-60"}, {2, "60"}, {3, "60"}, {4, "2"}}, "-1,73"},
        FormulaCase{heights, 1, {{1, "30"}, {2, "4"}}, "2,00"},
        FormulaCase{heights, 2, {{1, "90"}, {2, "5"}}, "5,00"},
        FormulaCase{heights, 3, {{1, "150"}, {2, "2"}}, "1,00"},
        FormulaCase{heights, 1, {{1, "0"}, {2, "4"}}, "0,00"},
        FormulaCase{heights, 1, {{1, "180"}, {2, "4"}}, "4,898587e-016"},
        FormulaCase{heights, 1, {{1, "270"}, {2, "4"}}, "-4,00"}));

// At 180° with 3 and 5 the median is sqrt(9 + 25 - 30) / 2 = 1; with 2 and 2 the radicand is 0.
// The bisector at 180° with 1 and 1 leaves cos 90° as 6,1e-17, shown in exponent form.
INSTANTIATE_TEST_SUITE_P(
    MediansAndBisectors, TriangleTrigonometry,
    ::testing::Values(
        FormulaCase{medians, 1, {{1, "90"}, {2, "3"}, {3, "4"}}, "2,50"},
        FormulaCase{medians, 1, {{1, "60"}, {2, "2"}, {3, "2"}}, "1,73"},
        FormulaCase{medians, 1, {{1, "0"}, {2, "3"}, {3, "4"}}, "3,50"},
        FormulaCase{medians, 1, {{1, "180"}, {2, "3"}, {3, "5"}}, "1,00"},
        FormulaCase{medians, 1, {{1, "180"}, {2, "2"}, {3, "2"}}, "0,00"},
        FormulaCase{medians, 2, {{1, "90"}, {2, "3"}, {3, "4"}}, "2,50"},
        FormulaCase{medians, 3, {{1, "90"}, {2, "3"}, {3, "4"}}, "2,50"},
        FormulaCase{medians, 1, {{1, "-60"}, {2, "2"}, {3, "2"}}, "1,73"},
        FormulaCase{medians, 1, {{1, "300"}, {2, "2"}, {3, "2"}}, "1,73"},
        FormulaCase{bisectors, 1, {{1, "60"}, {2, "2"}, {3, "2"}}, "1,73"},
        FormulaCase{bisectors, 1, {{1, "120"}, {2, "3"}, {3, "6"}}, "2,00"},
        FormulaCase{bisectors, 1, {{1, "0"}, {2, "3"}, {3, "6"}}, "4,00"},
        FormulaCase{bisectors, 1, {{1, "90"}, {2, "4"}, {3, "4"}}, "2,83"},
        FormulaCase{bisectors, 1, {{1, "180"}, {2, "1"}, {3, "1"}}, "6,123234e-017"},
        FormulaCase{bisectors, 1, {{1, "360"}, {2, "3"}, {3, "6"}}, "-4,00"},
        FormulaCase{bisectors, 1, {{1, "60"}, {2, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{bisectors, 1, {{1, "60"}, {2, "1"}, {3, "-1"}}, "-inf"},
        FormulaCase{bisectors, 2, {{1, "2"}, {2, "60"}, {3, "2"}}, "1,73", 2, 2, {}, "angle in row 2"},
        FormulaCase{bisectors, 3, {{1, "3"}, {2, "6"}, {3, "120"}}, "2,00", 2, 2, {}, "angle in row 3"}));

// Option 2 with β = 53,1301 gives (6 - 4) * tan 26,565° = 2 * 0,5 = 1; the number after the
// expected text matches the four decimals typed in row 4. Option 2 of the projection gives b = a *
// cos γ + c * cos α = 0 + 5 * 0,8 = 4.
INSTANTIATE_TEST_SUITE_P(
    IncircleAndProjection, TriangleTrigonometry,
    ::testing::Values(
        FormulaCase{incircle, 3, {{1, "3"}, {2, "4"}, {3, "5"}, {4, "90"}}, "1,00"},
        FormulaCase{incircle, 1, {{1, "3"}, {2, "4"}, {3, "5"}, {4, "36,8699"}}, "1,00", 4, 2},
        FormulaCase{incircle, 2, {{1, "3"}, {2, "4"}, {3, "5"}, {4, "53,1301"}}, "1,00", 4, 2},
        FormulaCase{incircle, 1, {{1, "3"}, {2, "4"}, {3, "5"}, {4, "0"}}, "0,00"},
        FormulaCase{incircle, 1, {{1, "3"}, {2, "4"}, {3, "5"}, {4, "180"}}, "4,899372e+016"},
        FormulaCase{incircle, 1, {{1, "10"}, {2, "2"}, {3, "3"}, {4, "30"}}, "-0,67", 2, 2, {}, "a > b + c"},
        FormulaCase{incircle, 3, {{1, "3"}, {2, "4"}, {3, "5"}, {4, "270"}}, "-1,00"},
        FormulaCase{projection, 1, {{1, "1"}, {2, "1"}, {3, "60"}, {4, "60"}}, "1,00"},
        FormulaCase{projection, 1, {{1, "2"}, {2, "3"}, {3, "0"}, {4, "0"}}, "5,00"},
        FormulaCase{projection, 1, {{1, "1"}, {2, "1"}, {3, "90"}, {4, "90"}}, "1,224647e-016"},
        FormulaCase{projection, 1, {{1, "1"}, {2, "1"}, {3, "120"}, {4, "120"}}, "-1,00"},
        FormulaCase{projection, 2, {{1, "3"}, {2, "5"}, {3, "36,87"}, {4, "90"}}, "4,00"},
        FormulaCase{projection, 3, {{1, "3"}, {2, "4"}, {3, "36,87"}, {4, "53,13"}}, "5,00"},
        FormulaCase{projection, 1, {{1, "2"}, {2, "0"}, {3, "0"}, {4, "60"}}, "1,00", 2, 2, {},
                    "row 1 goes with the angle of row 4"}));

// At 390° the sine equals sin 30°, so the result is 10 again. For 1 and 180° the result is 1 / (2
// * 1,2e-16) = 4,08e+15.
INSTANTIATE_TEST_SUITE_P(
    Circumradius, TriangleTrigonometry,
    ::testing::Values(
        FormulaCase{circumradius, 1, {{1, "10"}, {2, "30"}}, "10,00"},
        FormulaCase{circumradius, 1, {{1, "10"}, {2, "150"}}, "10,00"},
        FormulaCase{circumradius, 1, {{1, "10"}, {2, "210"}}, "-10,00"},
        FormulaCase{circumradius, 1, {{1, "10"}, {2, "390"}}, "10,00"},
        FormulaCase{circumradius, 2, {{1, "3"}, {2, "90"}}, "1,50"},
        FormulaCase{circumradius, 2, {{1, "5"}, {2, "45"}}, "3,54"},
        FormulaCase{circumradius, 3, {{1, "7"}, {2, "120"}}, "4,04"},
        FormulaCase{circumradius, 1, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{circumradius, 2, {{1, "-10"}, {2, "0"}}, "-inf"},
        FormulaCase{circumradius, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{circumradius, 1, {{1, "1"}, {2, "180"}}, "4,082810e+015"},
        FormulaCase{circumradius, 1, {{1, "0"}, {2, "30"}}, "0,00"}));

// Choosing the title lands on the equation alone: no box, no result row, three notes.
TEST_F(FormulaFixture, TriangleLawOfSinesOpensOnItsEquation) {
  // Option 1 is the equation variant. It has sought quantity 1 and its own picture, row 1 holds a
  // fixed hint, and rows 3 and 4 hold the notes from the layout.
  run("choose Mathematik \"Dreieck allgemein - Sinussatz\"");
  EXPECT_EQ(workbench().sought_quantity, 1);
  EXPECT_EQ(workbench().picture_id, "m_174_1");
  EXPECT_TRUE(mask().option(1).checked());
  EXPECT_EQ(mask().option(1).text(), " ");
  EXPECT_TRUE(mask().option(6).shown());
  EXPECT_EQ(mask().label(1).text(), "Berechnung nur nach Umformung ! ");
  EXPECT_FALSE(mask().label(2).shown());
  EXPECT_EQ(mask().label(3).text(), "a und ´alpa´ oder b und ´beta´");
  EXPECT_EQ(mask().label(4).text(), "können ersetzt werden durch: c und ´gamma´");
  // No row offers a box, so nothing can be typed and no result appears.
  for (int k = 1; k <= wb::row_count; ++k) EXPECT_FALSE(mask().box(k).shown()) << "row " << k;
  EXPECT_FALSE(mask().textb_ergebnis->shown());
}

// An impossible triangle shows the not-a-number text where an angle would stand; the rows
// count as filled.
TEST_F(FormulaFixture, TriangleImpossibleTriangleShowsNoAngle) {
  run("choose Mathematik \"Dreieck allgemein - Sinussatz\"");
  // Option 4 reads a, β and b and seeks α.
  run("option 4");
  run("type 1 \"10\"");
  run("type 2 \"90\"");
  run("type 3 \"5\"");
  // The quotient 10 * sin 90° / 5 = 2 lies beyond 1, so the arc sine is not-a-number, shown as
  // -nan; each row still counts as filled.
  EXPECT_EQ(mask().textb_ergebnis->text(), "-nan");
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(mask().icon(k).icon(), wb::icon_tick) << "row " << k;
  EXPECT_EQ(mask().label_symbol_ergebnis->shown_text(), "α");

  // The new title opens on option 1, α from 1, 1, 3: (1 + 9 - 1) / 6 = 1,5, again beyond 1.
  run("choose Mathematik \"Dreieck allgem. - Kosinussatz (ges.: alpha,beta,gamma)\"");
  run("type 1 \"1\"");
  run("type 2 \"1\"");
  run("type 3 \"3\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "-nan");
  // Shortening c to 2 makes a degenerate triangle: angle 0 at A.
  run("clear 3");
  // Here (1 + 4 - 1) / 4 = 1, and arccos 1 = 0.
  run("type 3 \"2\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "0,00");
}

// The law of sines moves the side a from the result row to row 1 and alpha the other way.
TEST_F(FormulaFixture, TriangleLawOfSinesSwapsSideAndAngle) {
  run("choose Mathematik \"Dreieck allgemein - Sinussatz\"");
  // Option 2 seeks a. Row 1 now holds α, with its letter as a separate symbol. The result label
  // carries the letter a in its own text, so no result symbol shows.
  run("option 2");
  EXPECT_EQ(mask().symbol(1).shown_text(), "α");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "a - Seitenlänge ( cm )");
  EXPECT_FALSE(mask().label_symbol_ergebnis->shown());
  run("type 1 \"30\"");
  run("type 2 \"90\"");
  run("type 3 \"10\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "5,00");

  // Switching the option empties every row and the result and moves the labels. The side a goes to
  // row 1 without a symbol and β to row 2. The angle α goes to the result, whose label text leaves
  // spaces for the symbol.
  run("option 4");
  EXPECT_EQ(workbench().picture_id, "m_174_4");
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(mask().box(k).text(), "") << "row " << k;
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_FALSE(mask().symbol(1).shown());
  EXPECT_EQ(mask().label(1).text(), "a - Seitenlänge ( cm )");
  EXPECT_EQ(mask().symbol(2).shown_text(), "β");
  EXPECT_TRUE(mask().label_symbol_ergebnis->shown());
  EXPECT_EQ(mask().label_symbol_ergebnis->shown_text(), "α");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "   - Winkel ( ° Grad )");
}

// The angle bisector's letter stands over the result row and stays while the user types.
TEST_F(FormulaFixture, TriangleBisectorKeepsItsLettersWhileTyping) {
  run("choose Mathematik \"Dreieck allgem. - Winkelhalbierende(geg:2Seiten,1Winkel)\"");
  // Option 2 reads a, β and c, so only row 2 carries a Greek symbol, matching the β over the
  // result row.
  run("option 2");
  EXPECT_EQ(mask().symbol(2).shown_text(), "β");
  EXPECT_EQ(mask().label_symbol_ergebnis->shown_text(), "β");
  run("type 1 \"2\"");
  run("type 2 \"60\"");
  run("type 3 \"2\"");
  // The result is 2 * 2 * 2 * cos 30° / 4 = 1,73.
  EXPECT_EQ(mask().textb_ergebnis->text(), "1,73");
  EXPECT_TRUE(mask().symbol(2).shown());
  EXPECT_TRUE(mask().label_symbol_ergebnis->shown());
  EXPECT_EQ(mask().label_ergebnis_2->text(), "   - Winkelhalbierende ( cm )");
  EXPECT_FALSE(mask().symbol(1).shown());
  EXPECT_FALSE(mask().symbol(3).shown());
}

// The note row below the four inputs has no box: rows 1 to 4 alone decide the output.
TEST_F(FormulaFixture, TriangleIncircleWaitsForItsFourRows) {
  run("choose Mathematik \"Dreieck allgem. - Inkreisradius (geg:3 Seiten, 1 Winkel)\"");
  // Option 3 reads a, b, c and γ.
  run("option 3");
  run("type 1 \"3\"");
  run("type 2 \"4\"");
  run("type 3 \"5\"");
  // Three filled rows are not enough; row 4 still shows its cross.
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(4).icon(), wb::icon_cross);
  run("type 4 \"90\"");
  // Here s - c = 6 - 5 = 1 and tan 45° = 1.
  EXPECT_EQ(mask().textb_ergebnis->text(), "1,00");
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(mask().icon(k).icon(), wb::icon_tick) << "row " << k;
  // Row 6 keeps only its note label, so it cannot hold back the result.
  EXPECT_FALSE(mask().box(6).shown());
  EXPECT_FALSE(mask().icon(6).shown());
  EXPECT_EQ(mask().label(6).text(), "1 Seite oder Winkel fehlt? ->  Kosinussatz");

  // Emptying row 4 withdraws the result and brings back its cross.
  run("clear 4");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(4).icon(), wb::icon_cross);
}

// The general picture hides every row; a computing option brings rows 1 to N back, empty.
TEST_F(FormulaFixture, TriangleGeneralPictureHidesTheRows) {
  // Row 1 gets text before the picture option, which lets the later check show that the text does
  // not survive the option change.
  run("choose Mathematik \"Dreieck allgem. - Projektionssatz (geg:2 Seiten,2 Winkel)\"");
  run("type 1 \"1\"");
  // Option 4 is the shared picture variant.
  run("option 4");
  EXPECT_EQ(workbench().picture_id, "m_174_bild");
  for (int k = 1; k <= wb::row_count; ++k) {
    EXPECT_FALSE(mask().label(k).shown()) << "row " << k;
    EXPECT_FALSE(mask().box(k).shown()) << "row " << k;
    EXPECT_FALSE(mask().symbol(k).shown()) << "row " << k;
  }
  EXPECT_FALSE(mask().textb_ergebnis->shown());
  EXPECT_TRUE(mask().option(1).shown());
  // Returning to a computing option shows rows 1 to 4 again, all empty, with row 5 hidden and the
  // note in row 6.
  run("option 2");
  EXPECT_EQ(workbench().picture_id, "m_182_2");
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(mask().box(k).shown()) << "row " << k;
    EXPECT_EQ(mask().box(k).text(), "") << "row " << k;
  }
  EXPECT_FALSE(mask().box(5).shown());
  EXPECT_EQ(mask().label(6).text(), "1 Winkel fehlt? ->  Sinussatz");
}

}  // namespace
}  // namespace formula_tests
