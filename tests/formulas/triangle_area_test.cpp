// Triangle area and perimeter: general triangles and the equilateral triangle.
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

const char* const base_height = "Dreieck allgem. - Fläche (gegeben: Grundseite, Höhe)";
const char* const height_title = "Dreieck allgem. - Höhe (gegeben: Fläche, Grundseite)";
const char* const sides_angle = "Dreieck allgem. - Fläche (gegeben: 2 Seiten,1 Winkel)";
const char* const heron = "Dreieck allgem. - Fläche (gegeben: 3 Seiten)";
const char* const perimeter = "Dreieck allgem. - Umfang (gegeben: 3 Seiten)";
const char* const circumradius = "Dreieck allgem. - Umkreisradius (geg.: 3 Seiten, Fläche)";
const char* const heights = "Dreieck allgem. - Höhen (geg.: 2 Seiten, Umkreisradius)";
const char* const equilateral_area = "Dreieck gleichseitig - Fläche";
const char* const equilateral_height = "Dreieck gleichseitig - Höhe";
const char* const equilateral_perimeter = "Dreieck gleichseitig - Umfang";

// All triangle cases run through one check body; the title, option and typed rows select and feed
// the formula.
class TriangleArea : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(TriangleArea, ShowsTheResult) { check(GetParam()); }

// Option 1 is A = g * h / 2 (6 * 4 / 2 = 12,00), option 2 is g = 2A / h (24 / 4 = 6,00) and option
// 3 is h = 2A / g (24 / 6 = 4,00). The height title gives the same 4,00 as option 3. 200000 *
// 200000 / 2 = 2e10 leaves the fixed range.
INSTANTIATE_TEST_SUITE_P(
    BaseAndHeight, TriangleArea,
    ::testing::Values(
        FormulaCase{base_height, 1, {{1, "6"}, {2, "4"}}, "12,00"},
        FormulaCase{base_height, 2, {{1, "12"}, {2, "4"}}, "6,00"},
        FormulaCase{base_height, 3, {{1, "12"}, {2, "6"}}, "4,00"},
        FormulaCase{height_title, 1, {{1, "12"}, {2, "6"}}, "4,00", 2, 2, {}, "the borrowed height variant"},
        FormulaCase{base_height, 1, {{1, "2,5"}, {2, "3"}}, "3,75"},
        FormulaCase{base_height, 1, {{1, "-6"}, {2, "4"}}, "-12,00"},
        FormulaCase{base_height, 2, {{1, "12"}, {2, "0"}}, "inf"},
        FormulaCase{base_height, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{height_title, 1, {{1, "12"}, {2, "0"}}, "inf"},
        FormulaCase{base_height, 1, {{1, "200000"}, {2, "200000"}}, "2,000000e+010"}));

// Area is half the two sides times the sine of the angle, typed in degrees: 4 * 5 * sin 90° / 2 =
// 10,00. Option 2 takes the angle from row 2 (4 * 5 * sin 30° / 2 = 5,00), and option 3 takes it
// from row 1 (6 * 8 * sin 150° / 2 = 12,00). Beyond 180° the sine turns negative, so 270° gives
// -10,00.
INSTANTIATE_TEST_SUITE_P(
    TwoSidesAndAngle, TriangleArea,
    ::testing::Values(
        FormulaCase{sides_angle, 1, {{1, "4"}, {2, "5"}, {3, "90"}}, "10,00"},
        FormulaCase{sides_angle, 2, {{1, "4"}, {2, "30"}, {3, "5"}}, "5,00"},
        FormulaCase{sides_angle, 3, {{1, "150"}, {2, "6"}, {3, "8"}}, "12,00"},
        FormulaCase{sides_angle, 1, {{1, "4"}, {2, "5"}, {3, "0"}}, "0,00"},
        FormulaCase{sides_angle, 1, {{1, "10"}, {2, "10"}, {3, "180"}}, "6,123234e-015", 2, 2, {},
                    "the sine of pi is not 0"},
        FormulaCase{sides_angle, 1, {{1, "4"}, {2, "5"}, {3, "270"}}, "-10,00"},
        FormulaCase{sides_angle, 1, {{1, "4"}, {2, "5"}, {3, "22,5"}}, "3,83", 2, 2, {{3, "22,5"}},
                    "the angle box keeps its degrees"},
        FormulaCase{sides_angle, 3, {{1, "30"}, {2, "-6"}, {3, "8"}}, "-12,00"}));

// The perimeter adds three rows (3 + 4 + 5 = 12,00), and its other options subtract two rows from
// the given perimeter, which may go negative (5 - 3 - 4 = -2,00). Heron's formula uses s as half
// the sum: 3, 4, 5 gives s = 6 and √(6 * 3 * 2 * 1) = 6,00. For 1, 1, 3 one factor is negative and
// the root shows -nan. The circumradius is abc / 4A (60 / 24 = 2,50), and a zero area gives inf.
INSTANTIATE_TEST_SUITE_P(
    PerimeterHeronCircumradius, TriangleArea,
    ::testing::Values(
        FormulaCase{perimeter, 1, {{1, "3"}, {2, "4"}, {3, "5"}}, "12,00"},
        FormulaCase{perimeter, 2, {{1, "12"}, {2, "4"}, {3, "5"}}, "3,00"},
        FormulaCase{perimeter, 3, {{1, "3"}, {2, "12"}, {3, "5"}}, "4,00"},
        FormulaCase{perimeter, 4, {{1, "3"}, {2, "4"}, {3, "12"}}, "5,00"},
        FormulaCase{perimeter, 1, {{1, "2,5"}, {2, "3,25"}, {3, "4"}}, "9,75"},
        FormulaCase{perimeter, 2, {{1, "5"}, {2, "3"}, {3, "4"}}, "-2,00"},
        FormulaCase{perimeter, 2, {{1, "12"}, {2, "7"}, {3, "5"}}, "0,00"},
        FormulaCase{heron, 1, {{1, "3"}, {2, "4"}, {3, "5"}}, "6,00"},
        FormulaCase{heron, 1, {{1, "2,5"}, {2, "2,5"}, {3, "3"}}, "3,00"},
        FormulaCase{heron, 1, {{1, "1"}, {2, "2"}, {3, "3"}}, "0,00", 2, 2, {}, "degenerate"},
        FormulaCase{heron, 1, {{1, "1"}, {2, "1"}, {3, "3"}}, "-nan", 2, 2, {}, "no triangle"},
        FormulaCase{heron, 1, {{1, "2"}, {2, "3"}, {3, "4"}}, "2,9047375", 2, 7},
        FormulaCase{circumradius, 1, {{1, "3"}, {2, "4"}, {3, "5"}, {4, "6"}}, "2,50"},
        FormulaCase{circumradius, 1, {{1, "3"}, {2, "4"}, {3, "5"}, {4, "12"}}, "1,25", 2, 2, {},
                    "the area is not checked"},
        FormulaCase{circumradius, 1, {{1, "3"}, {2, "4"}, {3, "5"}, {4, "0"}}, "inf"},
        FormulaCase{circumradius, 1, {{1, "0"}, {2, "4"}, {3, "5"}, {4, "0"}}, "-nan"}));

// Each height is the product of the two sides next to it over twice the circumradius, with the
// radius in the row of the sought height's own side, so every option gives 6 * 8 / (2 * 5) = 4,80.
// A zero radius gives inf, and a zero side gives 0,00.
INSTANTIATE_TEST_SUITE_P(
    HeightsFromCircumradius, TriangleArea,
    ::testing::Values(
        FormulaCase{heights, 1, {{1, "5"}, {2, "6"}, {3, "8"}}, "4,80"},
        FormulaCase{heights, 2, {{1, "6"}, {2, "5"}, {3, "8"}}, "4,80"},
        FormulaCase{heights, 3, {{1, "6"}, {2, "8"}, {3, "5"}}, "4,80"},
        FormulaCase{heights, 1, {{1, "5"}, {2, "0"}, {3, "8"}}, "0,00"},
        FormulaCase{heights, 1, {{1, "0"}, {2, "6"}, {3, "8"}}, "inf"},
        FormulaCase{heights, 3, {{1, "-6"}, {2, "8"}, {3, "5"}}, "-4,80"}));

// Area is √3 / 4 * a² (2 gives 1,73), and its inverse is √(4A / √3) (4 gives 3,04, -4 gives -nan).
// Height is √3 / 2 * a, and a = 2h / √3 keeps the sign (3 gives 3,46). Perimeter is 3a and a = u /
// 3, where 10 decimals show 3,3333333333.
INSTANTIATE_TEST_SUITE_P(
    Equilateral, TriangleArea,
    ::testing::Values(
        FormulaCase{equilateral_area, 1, {{1, "2"}}, "1,73"},
        FormulaCase{equilateral_area, 2, {{1, "4"}}, "3,04"},
        FormulaCase{equilateral_area, 2, {{1, "-4"}}, "-nan"},
        FormulaCase{equilateral_area, 1, {{1, "0"}}, "0,00"},
        FormulaCase{equilateral_height, 1, {{1, "2"}}, "1,73"},
        FormulaCase{equilateral_height, 2, {{1, "3"}}, "3,46"},
        FormulaCase{equilateral_height, 2, {{1, "-3"}}, "-3,46"},
        FormulaCase{equilateral_perimeter, 1, {{1, "2,5"}}, "7,50"},
        FormulaCase{equilateral_perimeter, 2, {{1, "10"}}, "3,33"},
        FormulaCase{equilateral_perimeter, 2, {{1, "10"}}, "3,3333333333", 2, 10}));

// The bounds of the fixed-point output, the zero case and the decimal cuts, on u = 3 * a.
INSTANTIATE_TEST_SUITE_P(
    OutputForms, TriangleArea,
    ::testing::Values(
        FormulaCase{equilateral_perimeter, 1, {{1, "3333333333"}}, "9999999999,00"},
        FormulaCase{equilateral_perimeter, 1, {{1, "3333333334"}}, "1,000000e+010"},
        FormulaCase{equilateral_perimeter, 1, {{1, "-4000000000"}}, "-12000000000,00"},
        FormulaCase{equilateral_perimeter, 1, {{1, "-5000000000"}}, "-1,500000e+010"},
        FormulaCase{equilateral_perimeter, 2, {{1, "1,5e-8"}}, "5,000000e-009"},
        FormulaCase{equilateral_perimeter, 2, {{1, "3e-8"}}, "1,000000e-008", 2, 2, {}, "a hair below 1e-08"},
        FormulaCase{equilateral_perimeter, 1, {{1, "0"}}, "0", 2, 0},
        FormulaCase{equilateral_perimeter, 1, {{1, "0"}}, "0,000000", 2, 8},
        FormulaCase{equilateral_perimeter, 1, {{1, "1"}}, "3", 2, 0},
        FormulaCase{equilateral_perimeter, 1, {{1, "1,2399"}}, "3,69", 2, 2, {{1, "1,23"}}, "the typed side cut"}));

// The height title has two options and shows the height variant's own picture.
TEST_F(FormulaFixture, TriangleAreaHeightTitleRunsTheHeightVariant) {
  // This title opens with picture m_48_3, the same picture as option 3 of the base and height
  // family.
  run("choose Mathematik \"Dreieck allgem. - Höhe (gegeben: Fläche, Grundseite)\"");
  EXPECT_EQ(workbench().picture_id, "m_48_3");
  // Only two option buttons are shown: the variant itself and Bild.
  EXPECT_TRUE(mask().option(2).shown());
  EXPECT_FALSE(mask().option(3).shown());
  // 2 * 12 / 6 = 4,00, shown under the h label.
  run("type 1 \"12\"");
  run("type 2 \"6\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "4,00");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "h - Höhe ( cm )");
}

// The Greek angle row comes back after the picture option.
TEST_F(FormulaFixture, TriangleAreaAngleRowReturnsAfterThePicture) {
  run("choose Mathematik \"Dreieck allgem. - Fläche (gegeben: 2 Seiten,1 Winkel)\"");
  // Option 4 is this family's Bild option, which hides the angle row's Greek symbol.
  run("option 4");
  EXPECT_FALSE(mask().symbol(3).shown());
  // Back on option 1, the γ symbol returns over a label whose letter position is left as spaces,
  // and the angle box is empty with a cross.
  run("option 1");
  EXPECT_TRUE(mask().symbol(3).shown());
  EXPECT_EQ(mask().symbol(3).shown_text(), "γ");
  EXPECT_EQ(mask().label(3).text(), "   - Winkel ( ° Grad )");
  EXPECT_EQ(mask().box(3).text(), "");
  EXPECT_EQ(mask().icon(3).icon(), wb::icon_cross);
}

}  // namespace
}  // namespace formula_tests
