// Rectangles, squares, rhombi and kites: results, the order of operations where it shows, and
// the borrowed square perimeter under the rhombus title.
#include "tests/formulas/formula_case.h"

#include "workbench/family.h"
#include "workbench/formula_table.h"

namespace formula_tests {
namespace {

// Family titles, passed to the choose command under Mathematik and to FormulaTable::find.
const char* const rectangle_diagonal = "Vierecke Rechteck - Diagonalen";
const char* const rectangle_perimeter = "Vierecke Rechteck - Umfang";
const char* const rectangle_area = "Vierecke Rechteck - Fläche";
const char* const square_diagonal = "Vierecke Quadrat - Diagonalen";
const char* const square_perimeter = "Vierecke Quadrat - Umfang";
const char* const square_area_side = "Vierecke Quadrat - Fläche (gegeben:Seite a)";
const char* const square_area_diagonal = "Vierecke Quadrat - Fläche (gegeben:Diagonale e/f)";
const char* const rhombus_diagonals = "Vierecke Rhombus(Raute) - Diagonalen";
const char* const rhombus_area_diagonals = "Vierecke Rhombus(Raute) - Fläche(gegeben:Diagonalen)";
const char* const rhombus_area_angle = "Vierecke Rhombus(Raute) - Fläche(geg.:Seitenl.,Winkel)";
const char* const rhombus_perimeter = "Vierecke Rhombus(Raute) - Umfang";
const char* const kite_perimeter = "Vierecke Drachenviereck - Umfang (geg:Seiten a, c)";
const char* const kite_area = "Vierecke Drachenviereck - Fläche (geg:Diagonalen e, f)";

class RectanglesRhombiKites : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(RectanglesRhombiKites, ShowsTheResult) { check(GetParam()); }

// Rectangle diagonal: e = √(a² + b²), so 3 and 4 give 5, and a = √(e² − b²), so e = 3 with b = 4
// takes the root of −7 and shows -nan. Perimeter: a = (u − 2b)/2, so 10 and 3 give 2, while 4 and
// 3 give −1. With b = 1e+308, 2b already overflows to inf, and 0 − inf halves to -inf. With a =
// 1e+308 and b = −1e+308, inf + (−inf) is nan, where adding a and b first would have given 0.
// Area: A = a·b, a = A/b, b = A/a.
INSTANTIATE_TEST_SUITE_P(
    RectangleFamilies, RectanglesRhombiKites,
    ::testing::Values(
        FormulaCase{rectangle_diagonal, 1, {{1, "3"}, {2, "4"}}, "5,00"},
        FormulaCase{rectangle_diagonal, 2, {{1, "5"}, {2, "4"}}, "3,00"},
        FormulaCase{rectangle_diagonal, 2, {{1, "4"}, {2, "4"}}, "0,00"},
        FormulaCase{rectangle_diagonal, 2, {{1, "3"}, {2, "4"}}, "-nan", 2, 2, {}, "a diagonal shorter than a side"},
        FormulaCase{rectangle_diagonal, 3, {{1, "5"}, {2, "3"}}, "4,00"},
        FormulaCase{rectangle_diagonal, 3, {{1, "2,5"}, {2, "1,5"}}, "2,00"},
        FormulaCase{rectangle_perimeter, 1, {{1, "2,5"}, {2, "4"}}, "13,00"},
        FormulaCase{rectangle_perimeter, 2, {{1, "10"}, {2, "3"}}, "2,00"},
        FormulaCase{rectangle_perimeter, 2, {{1, "4"}, {2, "3"}}, "-1,00"},
        FormulaCase{rectangle_perimeter, 3, {{1, "10"}, {2, "3"}}, "2,00"},
        FormulaCase{rectangle_perimeter, 3, {{1, "11"}, {2, "2,5"}}, "3,00"},
        // Twice the side is formed before the halving, and each side is doubled on its own.
        FormulaCase{rectangle_perimeter, 2, {{1, "0"}, {2, "1e+308"}}, "-inf", 2, 2, {}, "2b overflows"},
        FormulaCase{rectangle_perimeter, 1, {{1, "1e+308"}, {2, "-1e+308"}}, "-nan", 2, 2, {}, "2a and 2b overflow"},
        FormulaCase{rectangle_area, 1, {{1, "3"}, {2, "4"}}, "12,00"},
        FormulaCase{rectangle_area, 2, {{1, "12"}, {2, "4"}}, "3,00"},
        FormulaCase{rectangle_area, 3, {{1, "12"}, {2, "3"}}, "4,00"},
        FormulaCase{rectangle_area, 1, {{1, "100000"}, {2, "100000"}}, "1,000000e+010"},
        FormulaCase{rectangle_area, 2, {{1, "12"}, {2, "0"}}, "inf"},
        FormulaCase{rectangle_area, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{rectangle_area, 3, {{1, "-12"}, {2, "0"}}, "-inf"}));

// Square: e = a·√2 (3 gives 4,24) and a = e/√2 (3 gives 2,1213203436 at ten decimals). The
// perimeter uses u = 4a and a = u/4. For the area, A = a², so −3 gives 9 and 0,00009 gives 8,1e-09
// in scientific form, and a = √A, so −4 gives -nan. By the diagonal, A = e²/2, so 2,5 gives 3,125,
// shown as 3,13, and e = √(2A), so 8 gives 4.
INSTANTIATE_TEST_SUITE_P(
    SquareFamilies, RectanglesRhombiKites,
    ::testing::Values(
        FormulaCase{square_diagonal, 1, {{1, "3"}}, "4,24"},
        FormulaCase{square_diagonal, 2, {{1, "3"}}, "2,12"},
        FormulaCase{square_diagonal, 2, {{1, "3"}}, "2,1213203436", 2, 10},
        FormulaCase{square_diagonal, 1, {{1, "0"}}, "0,00"},
        FormulaCase{square_diagonal, 2, {{1, "0"}}, "0,00"},
        FormulaCase{square_perimeter, 1, {{1, "2,5"}}, "10,00"},
        FormulaCase{square_perimeter, 2, {{1, "10"}}, "2,50"},
        FormulaCase{square_perimeter, 1, {{1, "2,5e+9"}}, "1,000000e+010"},
        FormulaCase{square_perimeter, 2, {{1, "-10"}}, "-2,50"},
        FormulaCase{square_area_side, 1, {{1, "3"}}, "9,00"},
        FormulaCase{square_area_side, 1, {{1, "1,5"}}, "2,25"},
        FormulaCase{square_area_side, 1, {{1, "-3"}}, "9,00"},
        FormulaCase{square_area_side, 1, {{1, "100000"}}, "1,000000e+010"},
        FormulaCase{square_area_side, 1, {{1, "0,00009"}}, "8,100000e-009", 5, 2},
        FormulaCase{square_area_side, 2, {{1, "2"}}, "1,41"},
        FormulaCase{square_area_side, 2, {{1, "0"}}, "0,00"},
        FormulaCase{square_area_side, 2, {{1, "-4"}}, "-nan"},
        FormulaCase{square_area_diagonal, 1, {{1, "4"}}, "8,00"},
        FormulaCase{square_area_diagonal, 1, {{1, "2,5"}}, "3,13", 2, 2, {}, "3.125 rounds away from zero"},
        FormulaCase{square_area_diagonal, 2, {{1, "8"}}, "4,00"},
        FormulaCase{square_area_diagonal, 2, {{1, "-8"}}, "-nan"}));

// Rhombus diagonals: e = 2·√(a² − (f/2)²) from f in row 1 and a in row 2, so 8 and 5 give 2·√(25 −
// 16) = 6, and 10 and 3 give -nan. Also a = √((e/2)² + (f/2)²), so 8 and 6 give 5 whatever their
// signs. Area by diagonals: A = e·f/2, solved as 2A/f or 2A/e, so 3 and 10 give 6,67. By side and
// angle: A = a²·sin α. sin 180° in doubles is 1,2246e-16, and a = √(A/sin α) turns this into
// 90363818,40 for A = 1.
INSTANTIATE_TEST_SUITE_P(
    RhombusFamilies, RectanglesRhombiKites,
    ::testing::Values(
        FormulaCase{rhombus_diagonals, 1, {{1, "8"}, {2, "5"}}, "6,00"},
        FormulaCase{rhombus_diagonals, 3, {{1, "6"}, {2, "5"}}, "8,00"},
        FormulaCase{rhombus_diagonals, 2, {{1, "8"}, {2, "6"}}, "5,00"},
        FormulaCase{rhombus_diagonals, 2, {{1, "1"}, {2, "1"}}, "0,71"},
        FormulaCase{rhombus_diagonals, 1, {{1, "6"}, {2, "3"}}, "0,00"},
        FormulaCase{rhombus_diagonals, 1, {{1, "10"}, {2, "3"}}, "-nan", 2, 2, {}, "a diagonal beyond twice the side"},
        FormulaCase{rhombus_diagonals, 3, {{1, "10"}, {2, "3"}}, "-nan"},
        FormulaCase{rhombus_diagonals, 2, {{1, "-8"}, {2, "-6"}}, "5,00"},
        FormulaCase{rhombus_area_diagonals, 1, {{1, "8"}, {2, "6"}}, "24,00"},
        FormulaCase{rhombus_area_diagonals, 1, {{1, "8"}, {2, "-6"}}, "-24,00"},
        FormulaCase{rhombus_area_diagonals, 2, {{1, "8"}, {2, "24"}}, "6,00"},
        FormulaCase{rhombus_area_diagonals, 2, {{1, "3"}, {2, "10"}}, "6,67"},
        FormulaCase{rhombus_area_diagonals, 3, {{1, "6"}, {2, "24"}}, "8,00"},
        FormulaCase{rhombus_area_diagonals, 2, {{1, "0"}, {2, "24"}}, "inf"},
        FormulaCase{rhombus_area_diagonals, 3, {{1, "0"}, {2, "-24"}}, "-inf"},
        FormulaCase{rhombus_area_diagonals, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{rhombus_area_diagonals, 1, {{1, "200000"}, {2, "200000"}}, "2,000000e+010"},
        FormulaCase{rhombus_area_diagonals, 1, {{1, "0,0001"}, {2, "0,0001"}}, "5,000000e-009", 4, 2},
        FormulaCase{rhombus_area_angle, 1, {{1, "2"}, {2, "90"}}, "4,00"},
        FormulaCase{rhombus_area_angle, 1, {{1, "2"}, {2, "30"}}, "2,00"},
        FormulaCase{rhombus_area_angle, 1, {{1, "1,5"}, {2, "90"}}, "2,25"},
        FormulaCase{rhombus_area_angle, 1, {{1, "2"}, {2, "0"}}, "0,00"},
        FormulaCase{rhombus_area_angle, 1, {{1, "2"}, {2, "270"}}, "-4,00"},
        FormulaCase{rhombus_area_angle, 1, {{1, "10"}, {2, "180"}}, "1,224647e-014", 2, 2, {},
                    "the sine of pi in doubles is not 0"},
        FormulaCase{rhombus_area_angle, 2, {{1, "8"}, {2, "30"}}, "4,00"},
        FormulaCase{rhombus_area_angle, 2, {{1, "4"}, {2, "90"}}, "2,00"},
        FormulaCase{rhombus_area_angle, 2, {{1, "1"}, {2, "180"}}, "90363818,40"},
        FormulaCase{rhombus_area_angle, 2, {{1, "1"}, {2, "0"}}, "inf"},
        FormulaCase{rhombus_area_angle, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{rhombus_area_angle, 2, {{1, "-1"}, {2, "0"}}, "-nan"},
        FormulaCase{rhombus_area_angle, 2, {{1, "4"}, {2, "270"}}, "-nan", 2, 2, {}, "a negative sine"},
        FormulaCase{rhombus_perimeter, 1, {{1, "2,5"}}, "10,00"},
        FormulaCase{rhombus_perimeter, 2, {{1, "10"}}, "2,50"}));

// Kite perimeter: u = 2(a + c), so 3 and 5 give 16, and 1e+308 with −1e+308 give 0. Also a = u/2 −
// c and c = u/2 − a, so 16 and 5 give 3, and u = 0 with a = 1e+308 gives −1e+308 without
// overflowing. Kite area: A = e·f/2, e = 2A/f and f = 2A/e, so 4 and 3 give 6, and 6 and 4 give 3.
INSTANTIATE_TEST_SUITE_P(
    KiteFamilies, RectanglesRhombiKites,
    ::testing::Values(
        FormulaCase{kite_perimeter, 1, {{1, "3"}, {2, "5"}}, "16,00"},
        FormulaCase{kite_perimeter, 2, {{1, "16"}, {2, "5"}}, "3,00"},
        FormulaCase{kite_perimeter, 3, {{1, "16"}, {2, "3"}}, "5,00"},
        FormulaCase{kite_perimeter, 1, {{1, "2,5"}, {2, "4"}}, "13,00"},
        FormulaCase{kite_perimeter, 2, {{1, "10"}, {2, "6"}}, "-1,00"},
        FormulaCase{kite_perimeter, 2, {{1, "10"}, {2, "5"}}, "0,00"},
        FormulaCase{kite_perimeter, 1, {{1, "5e+9"}, {2, "0"}}, "1,000000e+010"},
        // The sides are added before the doubling; the halving comes before the subtraction.
        FormulaCase{kite_perimeter, 1, {{1, "1e+308"}, {2, "-1e+308"}}, "0,00", 2, 2, {}, "a + c is 0"},
        FormulaCase{kite_perimeter, 3, {{1, "0"}, {2, "1e+308"}}, "-1,000000e+308", 2, 2, {}, "2a would overflow"},
        FormulaCase{kite_area, 1, {{1, "4"}, {2, "3"}}, "6,00"},
        FormulaCase{kite_area, 1, {{1, "-4"}, {2, "3"}}, "-6,00"},
        FormulaCase{kite_area, 2, {{1, "6"}, {2, "3"}}, "4,00"},
        FormulaCase{kite_area, 3, {{1, "6"}, {2, "4"}}, "3,00"},
        FormulaCase{kite_area, 2, {{1, "10"}, {2, "3"}}, "6,67"},
        FormulaCase{kite_area, 2, {{1, "6"}, {2, "0"}}, "inf"},
        FormulaCase{kite_area, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{kite_area, 1, {{1, "0,0001"}, {2, "0,0001"}}, "5,000000e-009", 4, 2}));

// An empty row withholds the result; a family with one row computes as soon as it is filled.
TEST_F(FormulaFixture, RectanglesRhombiKitesEmptyRowWithholdsTheResult) {
  // The kite area mask has two input rows.
  run(std::string("choose Mathematik \"") + kite_area + "\"");
  run("type 1 \"4\"");
  // With one of two rows filled, the result stays empty; row 1 gets the tick while row 2 keeps the
  // cross.
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_tick);
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
  run("type 2 \"3\"");
  // 4·3/2 = 6 once both rows are filled.
  EXPECT_EQ(mask().textb_ergebnis->text(), "6,00");
  // Clearing a row removes the result again and sets that row's icon back to the cross.
  run("clear 1");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_cross);

  // Choosing another family replaces the mask; the square area by side has a single input row.
  run(std::string("choose Mathematik \"") + square_area_side + "\"");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_cross);
  // Every row from 2 up to wb::row_count is hidden.
  for (int k = 2; k <= wb::row_count; ++k) EXPECT_FALSE(mask().box(k).shown()) << k;
  run("type 1 \"3\"");
  // 3² = 9, computed as soon as the only row is filled.
  EXPECT_EQ(mask().textb_ergebnis->text(), "9,00");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_tick);
  // No message reached the host during any of these steps.
  EXPECT_TRUE(host().messages.empty());
}

// A change of option empties the rows and relabels them.
TEST_F(FormulaFixture, RectanglesRhombiKitesOptionRelabelsTheRows) {
  run(std::string("choose Mathematik \"") + kite_perimeter + "\"");
  run("type 1 \"3\"");
  run("type 2 \"5\"");
  // Option 1 gives 2·(3 + 5) = 16.
  EXPECT_EQ(mask().textb_ergebnis->text(), "16,00");
  run("option 2");
  // The picture switches to the one listed for option 2 in the layout.
  EXPECT_EQ(workbench().picture_id, "m_82_2");
  // Both typed values are dropped and the result is cleared.
  EXPECT_EQ(mask().box(1).text(), "");
  EXPECT_EQ(mask().box(2).text(), "");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  // Option 2 solves for a from u and c, so u takes row 1, c takes row 2 and a becomes the result.
  EXPECT_EQ(mask().label(1).text(), "u - Umfang ( cm )");
  EXPECT_EQ(mask().label(2).text(), "c - Seitenlänge ( cm )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "a - Seitenlänge ( cm )");
}

// The rhombus's perimeter runs the square's own variants, not copies; only the picture option
// differs. The kite's area has variants of its own under the rhombus's area pictures.
TEST(RectanglesRhombiKitesFamilies, RhombusPerimeterBorrowsTheSquareVariants) {
  // The table is built from the enrolled families and searched by subject and title.
  const wb::FormulaTable table(wb::enrolled_families());
  const wb::Family* square = table.find(wb::mathematik, square_perimeter);
  const wb::Family* rhombus = table.find(wb::mathematik, rhombus_perimeter);
  ASSERT_NE(square, nullptr);
  ASSERT_NE(rhombus, nullptr);
  // The families must be distinct objects, so the checks below compare two families rather than
  // one with itself.
  ASSERT_NE(square, rhombus);
  // Indices 0 and 1 are the two formula options; equal pointers show that the rhombus holds the
  // square's variant objects themselves.
  for (int k = 0; k < 2; ++k) {
    EXPECT_NE(rhombus->options[k].variant, nullptr) << k;
    EXPECT_EQ(rhombus->options[k].variant, square->options[k].variant) << k;
  }
  // Index 2 is the figure option, where each family keeps its own picture.
  EXPECT_EQ(square->options[2].picture, "m_67_bild");
  EXPECT_EQ(rhombus->options[2].picture, "m_71_bild");

  const wb::Family* rhombus_area = table.find(wb::mathematik, rhombus_area_diagonals);
  const wb::Family* kite = table.find(wb::mathematik, kite_area);
  ASSERT_NE(rhombus_area, nullptr);
  ASSERT_NE(kite, nullptr);
  // The kite's three area variants are different objects, yet each carries the same id as the
  // rhombus variant at its index. Their layouts differ in row order, such as {e, f} against {f, e}
  // for option 1.
  for (int k = 0; k < 3; ++k) {
    EXPECT_NE(kite->options[k].variant, rhombus_area->options[k].variant) << k;
    EXPECT_EQ(kite->options[k].variant->id, rhombus_area->options[k].variant->id) << k;
  }
}

}  // namespace
}  // namespace formula_tests
