// Right triangles: area, altitude theorem, Pythagorean theorem and leg theorem.
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

// These are the family names used in the layout test, repeated word for word; each case selects
// its family by this text.
const char* const legs_area = "Dreieck rechtwinklig - Fläche (gegeben: 2 Seiten)";
const char* const height_area = "Dreieck rechtwinklig - Fläche (geg.: Hypothenuse, Höhe)";
const char* const altitude = "Dreieck rechtwinklig - Höhensatz";
const char* const pythagoras = "Dreieck rechtwinklig - Satz des Pythagoras";
const char* const leg_theorem = "Dreieck rechtwinklig - Kathetensatz (gesucht: a)";

// The fixture mixes the shared formula fixture with the gtest parameter interface, so every
// FormulaCase below becomes one run of ShowsTheResult.
class RightTriangles : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

// Each case gives the family, the option, the row and text pairs to type, and the expected result
// text. Some cases add two numbers, constant rows and a note. Results use a decimal comma, and the
// plain cases expect two decimals.
TEST_P(RightTriangles, ShowsTheResult) { check(GetParam()); }

// Area is a·b/2. Option 1 gives 3·4/2 = 6,00, option 2 gives a = 2A/b = 12/4 = 3,00, and option 3
// gives b = 2A/a = 12/3 = 4,00. Division by zero shows inf or -inf, and 0/0 shows -nan. The
// product 100000·200000/2 switches to exponent form, 1,000000e+010. Negative input is not
// rejected: -3·4/2 shows -6,00. The height family works the same way with c·h/2, for example
// 10·4,8/2 = 24,00.
INSTANTIATE_TEST_SUITE_P(
    Area, RightTriangles,
    ::testing::Values(
        FormulaCase{legs_area, 1, {{1, "3"}, {2, "4"}}, "6,00"},
        FormulaCase{legs_area, 1, {{1, "2,5"}, {2, "3"}}, "3,75"},
        FormulaCase{legs_area, 2, {{1, "6"}, {2, "4"}}, "3,00"},
        FormulaCase{legs_area, 3, {{1, "3"}, {2, "6"}}, "4,00"},
        FormulaCase{legs_area, 2, {{1, "6"}, {2, "0"}}, "inf"},
        FormulaCase{legs_area, 3, {{1, "0"}, {2, "-6"}}, "-inf"},
        FormulaCase{legs_area, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{legs_area, 1, {{1, "100000"}, {2, "200000"}}, "1,000000e+010"},
        FormulaCase{legs_area, 1, {{1, "0"}, {2, "4"}}, "0,00"},
        FormulaCase{legs_area, 1, {{1, "-3"}, {2, "4"}}, "-6,00"},
        FormulaCase{height_area, 1, {{1, "10"}, {2, "4,8"}}, "24,00"},
        FormulaCase{height_area, 2, {{1, "24"}, {2, "4,8"}}, "10,00"},
        FormulaCase{height_area, 3, {{1, "24"}, {2, "10"}}, "4,80"},
        FormulaCase{height_area, 2, {{1, "24"}, {2, "0"}}, "inf"},
        FormulaCase{height_area, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{height_area, 3, {{1, "-24"}, {2, "0"}}, "-inf"},
        FormulaCase{height_area, 1, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{height_area, 1, {{1, "200000"}, {2, "200000"}}, "2,000000e+010"}));

// Altitude theorem: h = √(p·q), for example √(4·9) = 6,00. Option 2 gives q = h²/p = 36/4, and
// option 3 gives p = h²/q = 36/9. A negative product shows -nan, but two negative inputs give √36
// = 6,00 again. Squaring hides the sign of h = -6 in option 2. In option 3, q = -9 passes through
// to 36/-9 = -4,00.
INSTANTIATE_TEST_SUITE_P(
    AltitudeTheorem, RightTriangles,
    ::testing::Values(
        FormulaCase{altitude, 1, {{1, "4"}, {2, "9"}}, "6,00"},
        FormulaCase{altitude, 2, {{1, "4"}, {2, "6"}}, "9,00"},
        FormulaCase{altitude, 3, {{1, "9"}, {2, "6"}}, "4,00"},
        FormulaCase{altitude, 1, {{1, "3,6"}, {2, "6,4"}}, "4,80"},
        FormulaCase{altitude, 1, {{1, "4"}, {2, "-9"}}, "-nan"},
        FormulaCase{altitude, 1, {{1, "-4"}, {2, "-9"}}, "6,00"},
        FormulaCase{altitude, 2, {{1, "4"}, {2, "-6"}}, "9,00"},
        FormulaCase{altitude, 2, {{1, "0"}, {2, "6"}}, "inf"},
        FormulaCase{altitude, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{altitude, 3, {{1, "-9"}, {2, "6"}}, "-4,00"},
        FormulaCase{altitude, 1, {{1, "0"}, {2, "9"}}, "0,00"}));

// Pythagoras: option 1 gives c = √(a²+b²) = √(9+16) = 5,00. Options 2 and 3 give √(c²−b²) and
// √(c²−a²); a hypotenuse shorter than the leg yields √(9−16), shown as -nan. Leg theorem: option 1
// gives c = a²/p = 36/4 = 9,00, option 2 gives a = √(c·p) = √36, and option 3 gives p = a²/c =
// 36/9. The inputs are not compared with each other, so c = 4 with p = 9 still shows 6,00.
INSTANTIATE_TEST_SUITE_P(
    PythagorasAndLegTheorem, RightTriangles,
    ::testing::Values(
        FormulaCase{pythagoras, 1, {{1, "3"}, {2, "4"}}, "5,00"},
        FormulaCase{pythagoras, 2, {{1, "5"}, {2, "4"}}, "3,00"},
        FormulaCase{pythagoras, 3, {{1, "5"}, {2, "4"}}, "3,00"},
        FormulaCase{pythagoras, 2, {{1, "5"}, {2, "3"}}, "4,00"},
        FormulaCase{pythagoras, 1, {{1, "1,5"}, {2, "2"}}, "2,50"},
        FormulaCase{pythagoras, 2, {{1, "4"}, {2, "4"}}, "0,00"},
        FormulaCase{pythagoras, 3, {{1, "3"}, {2, "4"}}, "-nan", 2, 2, {}, "hypotenuse shorter than the leg"},
        FormulaCase{pythagoras, 1, {{1, "-3"}, {2, "-4"}}, "5,00"},
        FormulaCase{leg_theorem, 1, {{1, "6"}, {2, "4"}}, "9,00"},
        FormulaCase{leg_theorem, 2, {{1, "9"}, {2, "4"}}, "6,00"},
        FormulaCase{leg_theorem, 3, {{1, "6"}, {2, "9"}}, "4,00"},
        FormulaCase{leg_theorem, 1, {{1, "1,5"}, {2, "0,5"}}, "4,50"},
        FormulaCase{leg_theorem, 1, {{1, "6"}, {2, "0"}}, "inf"},
        FormulaCase{leg_theorem, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{leg_theorem, 3, {{1, "6"}, {2, "0"}}, "inf"},
        FormulaCase{leg_theorem, 1, {{1, "-6"}, {2, "4"}}, "9,00"},
        FormulaCase{leg_theorem, 2, {{1, "4"}, {2, "9"}}, "6,00", 2, 2, {}, "segment longer than the hypotenuse"},
        FormulaCase{leg_theorem, 2, {{1, "-9"}, {2, "4"}}, "-nan"}));

// A list choice or an option change leaves both rows empty: crosses and no result.
TEST_F(FormulaFixture, RightTriangleEmptyRowsGiveNoResult) {
  // Right after choosing the family, neither input row holds text, so both status icons start as
  // crosses.
  run("choose Mathematik \"Dreieck rechtwinklig - Kathetensatz (gesucht: a)\"");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_cross);
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
  run("type 1 \"6\"");
  // A result appears only once both input rows are filled; one row alone leaves the result box
  // empty.
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  run("type 2 \"4\"");
  // Option 1 of this family computes c = a²/p = 6²/4 = 9,00.
  EXPECT_EQ(mask().textb_ergebnis->text(), "9,00");
  // Changing the option swaps in that option's picture, clears the result and turns both icons
  // back to crosses, because the typed rows are emptied.
  run("option 3");
  EXPECT_EQ(workbench().picture_id, "m_59_3");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_cross);
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
  // Option 4 is the shared picture variant from the layout file, and it hides the first input box
  // and the result box.
  run("option 4");
  EXPECT_EQ(workbench().picture_id, "m_55_bild");
  EXPECT_FALSE(mask().box(1).shown());
  EXPECT_FALSE(mask().textb_ergebnis->shown());
  // Returning to a computing option shows its two input boxes again, while box 3 stays hidden.
  run("option 1");
  EXPECT_TRUE(mask().box(1).shown());
  EXPECT_TRUE(mask().box(2).shown());
  EXPECT_FALSE(mask().box(3).shown());
  // Option 1's result row is c, as listed for variant 1 in the layout test.
  EXPECT_EQ(mask().label_ergebnis_2->text(), "c - Hypothenuse ( cm )");
}

}  // namespace
}  // namespace formula_tests
