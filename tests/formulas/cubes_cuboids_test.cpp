// Cubes and cuboids: body diagonal, lateral area, surface and volume, and the edges back.
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

// Option 1 is a · √3 with the sign kept: 2 gives 3,46 and −2 gives −3,46. Option 2 divides by √3.
const char* const cube_diagonal = "Würfel - Körperdiagonale (gegeben: Kantenl. a)";
// The lateral area is 4a², so 3 and −3 both give 36. Option 2 is √(Am / 4): 2 gives 0,71 and a
// negative area gives -nan.
const char* const cube_lateral = "Würfel - Mantelfläche (gegeben: Kantenl. a)";
// The surface is 6a², taken back through √(Ao / 6). 24 gives exactly 2,0000000000 at 10 result
// decimals.
const char* const cube_surface = "Würfel - Oberfläche (gegeben: Kantenl. a)";
// Option 2 is a real cube root that keeps the sign: −8 gives −2,00 and 1e+120 gives 1e+040.
const char* const cube_volume = "Würfel - Volumen (gegeben: Kantenl. a)";
// Option 1 is √(a² + b² + c²), so 2, 3, 6 give 7. Options 2 to 4 take √(e² minus the two given
// squares), which is -nan once e² is below their sum.
const char* const cuboid_diagonal = "Quader - Körperdiagonale (gegeben: Kantenl. a, b, c)";
// 2(a + b)c gives 40 for 2, 3, 4, and 2 · 1 · 4 = 8 when a = −2. Options 2 and 3 take Am / (2c)
// minus the other edge: 10 / 8 − 3 = −1,75. So c = 0 gives inf or −inf.
const char* const cuboid_lateral = "Quader - Mantelfläche (gegeben: Kantenl. a, b, c)";
// 2(ab + bc + ac) = 52 for 2, 3, 4. Option 2 is (Ao / 2 − bc) / (b + c): (26 − 12) / 7 = 2 and (5
// − 12) / 7 = −1. When b + c = 0 this gives inf, or -nan for 0 / 0.
const char* const cuboid_surface = "Quader - Oberfläche (gegeben: Kantenl. a, b, c)";
// Each option divides V by the other two edges, as 10 / 9 = 1,11. A zero edge gives inf.
const char* const cuboid_volume = "Quader - Volumen (gegeben: Kantenl. a, b, c)";

class CubesCuboids : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(CubesCuboids, ShowsTheResult) { check(GetParam()); }

// Typed text is cut to the parameter decimals before the result is worked out. 1,239 is read as
// 1,23, giving 2,13 and not the 2,15 of the full input. Positive results from 1e10 up are expected
// in exponent form, while −6e+9 · √3 stays in plain digits. Nine parameter decimals keep
// 0,000000001 uncut.
INSTANTIATE_TEST_SUITE_P(
    CubesCuboidsCube, CubesCuboids,
    ::testing::Values(
        FormulaCase{cube_diagonal, 1, {{1, "2"}}, "3,46"},
        FormulaCase{cube_diagonal, 1, {{1, "-2"}}, "-3,46"},
        FormulaCase{cube_diagonal, 1, {{1, "0"}}, "0,00"},
        FormulaCase{cube_diagonal, 1, {{1, "-"}}, "0,00", 2, 2, {{1, "-"}}, "a lone minus reads 0"},
        FormulaCase{cube_diagonal, 1, {{1, "1,239"}}, "2,13", 2, 2, {{1, "1,23"}}, "typed decimals cut"},
        FormulaCase{cube_diagonal, 1, {{1, "1,5e+3"}}, "2598,08", 2, 2, {{1, "1,5e+3"}}, "the cut keeps the exponent"},
        FormulaCase{cube_diagonal, 1, {{1, "6e+9"}}, "1,039230e+010"},
        FormulaCase{cube_diagonal, 1, {{1, "-6e+9"}}, "-10392304845,41", 2, 2, {}, "negative plain range"},
        FormulaCase{cube_diagonal, 1, {{1, "-6e+9"}}, "-10392304845,4132600000", 2, 10, {}, "16 digits"},
        FormulaCase{cube_diagonal, 1, {{1, "0,000000001"}}, "1,732051e-009", 9, 2},
        FormulaCase{cube_diagonal, 1, {{1, "2"}}, "3", 2, 0},
        FormulaCase{cube_diagonal, 1, {{1, "0"}}, "0", 2, 0},
        FormulaCase{cube_diagonal, 1, {{1, "0"}}, "0,000000", 2, 8},
        FormulaCase{cube_diagonal, 2, {{1, "3"}}, "1,73"},
        // The exact third: the truncated 0,33333333333333 showed 577350269,18962.
        FormulaCase{cube_diagonal, 2, {{1, "1e+9"}}, "577350269,18963", 2, 5},
        FormulaCase{cube_diagonal, 2, {{1, "-3"}}, "-1,73"},
        FormulaCase{cube_lateral, 1, {{1, "3"}}, "36,00"},
        FormulaCase{cube_lateral, 1, {{1, "-3"}}, "36,00"},
        FormulaCase{cube_lateral, 2, {{1, "36"}}, "3,00"},
        FormulaCase{cube_lateral, 2, {{1, "2"}}, "0,71"},
        FormulaCase{cube_lateral, 2, {{1, "0"}}, "0,00"},
        FormulaCase{cube_lateral, 2, {{1, "-4"}}, "-nan"},
        FormulaCase{cube_surface, 1, {{1, "2"}}, "24,00"},
        FormulaCase{cube_surface, 1, {{1, "-2"}}, "24,00"},
        FormulaCase{cube_surface, 1, {{1, "50000"}}, "1,500000e+010"},
        FormulaCase{cube_surface, 2, {{1, "24"}}, "2,00"},
        // The exact sixth: the truncated 0,16666666666666 showed 999999,9999999800.
        FormulaCase{cube_surface, 2, {{1, "6e+12"}}, "1000000,0000000000", 2, 10},
        FormulaCase{cube_surface, 2, {{1, "24"}}, "2,0000000000", 2, 10},
        FormulaCase{cube_surface, 2, {{1, "0"}}, "0,00"},
        FormulaCase{cube_surface, 2, {{1, "-6"}}, "-nan"},
        FormulaCase{cube_volume, 1, {{1, "2"}}, "8,00"},
        FormulaCase{cube_volume, 1, {{1, "-2"}}, "-8,00"},
        FormulaCase{cube_volume, 1, {{1, "3000"}}, "2,700000e+010"},
        FormulaCase{cube_volume, 2, {{1, "27"}}, "3,00"},
        FormulaCase{cube_volume, 2, {{1, "27"}}, "3,0000000000", 2, 10, {}, "a perfect cube, exactly"},
        FormulaCase{cube_volume, 2, {{1, "2"}}, "1,26"},
        FormulaCase{cube_volume, 2, {{1, "-8"}}, "-2,00"},
        // The exact root, where an iteration from 1 ended at 1e-108, -inf or the wrong sign.
        FormulaCase{cube_volume, 2, {{1, "0"}}, "0,00"},
        FormulaCase{cube_volume, 2, {{1, "-2"}}, "-1,26"},
        FormulaCase{cube_volume, 2, {{1, "1e+120"}}, "1,000000e+040"},
        FormulaCase{cube_volume, 2, {{1, "-1e+200"}}, "-4,641589e+066"}));

// For the solving options the rows follow the layout order. Option 2 of the diagonal takes a, b,
// e; lateral and surface take b, Am, c; volume takes V, b, c.
INSTANTIATE_TEST_SUITE_P(
    CubesCuboidsCuboid, CubesCuboids,
    ::testing::Values(
        FormulaCase{cuboid_diagonal, 1, {{1, "2"}, {2, "3"}, {3, "6"}}, "7,00"},
        FormulaCase{cuboid_diagonal, 1, {{1, "-2"}, {2, "3"}, {3, "6"}}, "7,00"},
        FormulaCase{cuboid_diagonal, 1, {{1, "1"}, {2, "1"}, {3, "1"}}, "1,73"},
        FormulaCase{cuboid_diagonal, 2, {{1, "2"}, {2, "3"}, {3, "7"}}, "6,00"},
        FormulaCase{cuboid_diagonal, 2, {{1, "2"}, {2, "3"}, {3, "-7"}}, "6,00", 2, 2, {}, "only squares count"},
        FormulaCase{cuboid_diagonal, 2, {{1, "3"}, {2, "4"}, {3, "5"}}, "0,00", 2, 2, {}, "a flat cuboid"},
        FormulaCase{cuboid_diagonal, 2, {{1, "3"}, {2, "4"}, {3, "4"}}, "-nan", 2, 2, {}, "diagonal too short"},
        FormulaCase{cuboid_diagonal, 3, {{1, "2"}, {2, "7"}, {3, "6"}}, "3,00"},
        FormulaCase{cuboid_diagonal, 3, {{1, "3"}, {2, "5"}, {3, "4"}}, "0,00"},
        FormulaCase{cuboid_diagonal, 3, {{1, "3"}, {2, "4"}, {3, "4"}}, "-nan", 2, 2, {}, "diagonal too short"},
        FormulaCase{cuboid_diagonal, 4, {{1, "3"}, {2, "7"}, {3, "6"}}, "2,00"},
        FormulaCase{cuboid_diagonal, 4, {{1, "3"}, {2, "6,7"}, {3, "6"}}, "-nan", 2, 2, {}, "diagonal too short"},
        FormulaCase{cuboid_lateral, 1, {{1, "2"}, {2, "3"}, {3, "4"}}, "40,00"},
        FormulaCase{cuboid_lateral, 1, {{1, "-2"}, {2, "3"}, {3, "4"}}, "8,00"},
        FormulaCase{cuboid_lateral, 1, {{1, "100000"}, {2, "100000"}, {3, "100000"}}, "4,000000e+010"},
        FormulaCase{cuboid_lateral, 2, {{1, "3"}, {2, "40"}, {3, "4"}}, "2,00"},
        FormulaCase{cuboid_lateral, 2, {{1, "3"}, {2, "10"}, {3, "4"}}, "-1,75"},
        FormulaCase{cuboid_lateral, 2, {{1, "3"}, {2, "10"}, {3, "0"}}, "inf"},
        FormulaCase{cuboid_lateral, 3, {{1, "2"}, {2, "40"}, {3, "4"}}, "3,00"},
        FormulaCase{cuboid_lateral, 3, {{1, "3"}, {2, "10"}, {3, "4"}}, "-1,75"},
        FormulaCase{cuboid_lateral, 3, {{1, "3"}, {2, "-10"}, {3, "0"}}, "-inf"},
        FormulaCase{cuboid_lateral, 4, {{1, "2"}, {2, "3"}, {3, "40"}}, "4,00"},
        FormulaCase{cuboid_lateral, 4, {{1, "2"}, {2, "-2"}, {3, "10"}}, "inf"},
        FormulaCase{cuboid_lateral, 4, {{1, "0"}, {2, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{cuboid_surface, 1, {{1, "2"}, {2, "3"}, {3, "4"}}, "52,00"},
        FormulaCase{cuboid_surface, 2, {{1, "3"}, {2, "52"}, {3, "4"}}, "2,00"},
        FormulaCase{cuboid_surface, 2, {{1, "3"}, {2, "10"}, {3, "4"}}, "-1,00", 2, 2, {}, "Ao below 2 b c"},
        FormulaCase{cuboid_surface, 2, {{1, "2"}, {2, "10"}, {3, "-2"}}, "inf", 2, 2, {}, "b + c = 0"},
        FormulaCase{cuboid_surface, 2, {{1, "2"}, {2, "-8"}, {3, "-2"}}, "-nan", 2, 2, {}, "0 / 0"},
        FormulaCase{cuboid_surface, 3, {{1, "2"}, {2, "52"}, {3, "4"}}, "3,00"},
        FormulaCase{cuboid_surface, 3, {{1, "0"}, {2, "-5"}, {3, "0"}}, "-inf"},
        FormulaCase{cuboid_surface, 4, {{1, "2"}, {2, "3"}, {3, "52"}}, "4,00"},
        FormulaCase{cuboid_surface, 4, {{1, "0"}, {2, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{cuboid_volume, 1, {{1, "2"}, {2, "3"}, {3, "4"}}, "24,00"},
        FormulaCase{cuboid_volume, 1, {{1, "10000"}, {2, "10000"}, {3, "10000"}}, "1,000000e+012"},
        FormulaCase{cuboid_volume, 2, {{1, "24"}, {2, "3"}, {3, "4"}}, "2,00"},
        FormulaCase{cuboid_volume, 2, {{1, "10"}, {2, "3"}, {3, "3"}}, "1,11"},
        FormulaCase{cuboid_volume, 2, {{1, "10"}, {2, "0"}, {3, "3"}}, "inf"},
        FormulaCase{cuboid_volume, 2, {{1, "0"}, {2, "0"}, {3, "3"}}, "-nan"},
        FormulaCase{cuboid_volume, 3, {{1, "2"}, {2, "24"}, {3, "4"}}, "3,00"},
        FormulaCase{cuboid_volume, 3, {{1, "2"}, {2, "-24"}, {3, "0"}}, "-inf"},
        FormulaCase{cuboid_volume, 4, {{1, "2"}, {2, "3"}, {3, "24"}}, "4,00"},
        FormulaCase{cuboid_volume, 4, {{1, "0"}, {2, "3"}, {3, "24"}}, "inf"}));

// A diagonal too short for the two given edges belongs to no cuboid: the edge is not a
// number, though every row is filled and ticked; a longer diagonal gives the edge again.
TEST_F(FormulaFixture, CubesCuboidsTooShortDiagonalHasNoEdge) {
  for (int option : {2, 3, 4}) {
    SCOPED_TRACE("option " + std::to_string(option));
    run("choose Mathematik \"" + std::string(cuboid_diagonal) + "\"");
    run("option " + std::to_string(option));
    // The diagonal sits in row 3 for option 2 and in row 2 for options 3 and 4.
    const int diagonal_row = option == 2 ? 3 : 2;
    // Edges of 3 and a diagonal of 4 give 16 − 9 − 9 = −2, whose square root is -nan.
    for (int k = 1; k <= 3; ++k) run("type " + std::to_string(k) + (k == diagonal_row ? " \"4\"" : " \"3\""));
    EXPECT_EQ(mask().textb_ergebnis->text(), "-nan");
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(mask().icon(k).icon(), wb::icon_tick) << "row " << k;
    // The diagonal box is emptied first because type adds to its text.
    run("clear " + std::to_string(diagonal_row));
    run("type " + std::to_string(diagonal_row) + " \"5\"");
    EXPECT_EQ(mask().textb_ergebnis->text(), "2,65");  // √(25 - 9 - 9)
    EXPECT_TRUE(host().messages.empty());
  }
}

// An empty shown row withholds the result: the row gets the cross, and the result of the
// filled rows goes once a box is emptied again.
TEST_F(FormulaFixture, CubesCuboidsEmptyRowWithholdsTheResult) {
  run("choose Mathematik \"" + std::string(cuboid_volume) + "\"");
  run("type 1 \"2\"");
  run("type 2 \"3\"");
  // Two of three rows are filled, so no result is shown and only row 3 carries the cross.
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_tick);
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_tick);
  EXPECT_EQ(mask().icon(3).icon(), wb::icon_cross);
  run("type 3 \"4\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "24,00");
  EXPECT_EQ(mask().icon(3).icon(), wb::icon_tick);
  // Emptying row 2 withdraws the 24,00 and puts the cross on row 2.
  run("clear 2");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
  // The cuboid volume shows three input rows, so row 4 stays hidden.
  EXPECT_FALSE(mask().box(4).shown());
}

}  // namespace
}  // namespace formula_tests
