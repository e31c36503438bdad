// Biology: osmosis, water balance, the Pearl index and the blood alcohol content.
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

class OsmosisWater : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(OsmosisWater, ShowsTheResult) { check(GetParam()); }

const char* const suction = "Biochemie - Osmose - Saugkraft einer Zelle";
const char* const osmotic = "Biochemie - Osmose - osmotischer Druck";
const char* const dry = "Biochemie - Wasserhaushalt - Trockengewicht";
const char* const ash = "Biochemie - Wasserhaushalt - Aschegewicht";
const char* const deficit = "Biochemie - Wasserhaushalt - Wasserdefizit";
const char* const pearl = "Humanbiologie - Sexualbiologie - Pearl-Index";
const char* const alcohol = "Humanbiologie - Ernährung - Blutalkoholgehalt";

// The gas constant as its read-only row shows it, with six decimals; the osmotic cases compare row
// 2 against this text.
const std::string R_text = "8,314510";

// Suction force is row1 − row2 in option 1, and options 2 and 3 solve the same relation: 5 − 3 =
// 2, 2 + 3 = 5, 5 − 2 = 3. Osmotic pressure is c·R·T: 1·8,31451·300 = 2494,353 → 2494,35. Option 2
// divides back to 0,999999, which rounds to 1,00 at two decimals. The last case asks for no
// decimals, so the result reads 2494 while row 2 still shows R in full.
INSTANTIATE_TEST_SUITE_P(
    Osmosis, OsmosisWater,
    ::testing::Values(
        FormulaCase{suction, 1, {{1, "5"}, {2, "3"}}, "2,00"},
        FormulaCase{suction, 1, {{1, "3"}, {2, "5"}}, "-2,00"},
        FormulaCase{suction, 1, {{1, "4"}, {2, "4"}}, "0,00"},
        FormulaCase{suction, 2, {{1, "2"}, {2, "3"}}, "5,00"},
        FormulaCase{suction, 3, {{1, "5"}, {2, "2"}}, "3,00"},
        FormulaCase{osmotic, 1, {{1, "1"}, {3, "300"}}, "2494,35", 2, 2, {{2, R_text}}},
        FormulaCase{osmotic, 1, {{1, "0,5"}, {3, "293,15"}}, "1218,70"},
        FormulaCase{osmotic, 2, {{1, "2494,35"}, {3, "300"}}, "1,00", 2, 2, {{2, R_text}}},
        FormulaCase{osmotic, 2, {{1, "2494,35"}, {3, "300"}}, "0,999999", 2, 6},
        FormulaCase{osmotic, 3, {{1, "2494,35"}, {3, "1"}}, "300,00", 2, 2, {{2, R_text}}},
        FormulaCase{osmotic, 2, {{1, "5"}, {3, "0"}}, "inf"},
        FormulaCase{osmotic, 2, {{1, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{osmotic, 3, {{1, "-5"}, {3, "0"}}, "-inf"},
        FormulaCase{osmotic, 1, {{1, "1"}, {3, "300"}}, "2494", 0, 0, {{2, R_text}}, "R keeps its decimals"}));

// Dry weight is row1 − row2 with its inverses, and ash weight follows the same pattern. The water
// deficit is (row1 − row2)/row1·100: (200 − 150)/200·100 = 25,00. A zero maximum divides by zero,
// so the sign of row1 − row2 picks inf or −inf, and 0/0 prints -nan.
INSTANTIATE_TEST_SUITE_P(
    WaterBalance, OsmosisWater,
    ::testing::Values(
        FormulaCase{dry, 1, {{1, "10"}, {2, "2,5"}}, "7,50"},
        FormulaCase{dry, 1, {{1, "1"}, {2, "3"}}, "-2,00"},
        FormulaCase{dry, 2, {{1, "7,5"}, {2, "2,5"}}, "10,00"},
        FormulaCase{dry, 3, {{1, "10"}, {2, "7,5"}}, "2,50"},
        FormulaCase{ash, 1, {{1, "3"}, {2, "0,5"}}, "2,50"},
        FormulaCase{ash, 2, {{1, "0,5"}, {2, "2,5"}}, "3,00"},
        FormulaCase{ash, 3, {{1, "3"}, {2, "0,5"}}, "2,50"},
        FormulaCase{deficit, 1, {{1, "200"}, {2, "150"}}, "25,00"},
        FormulaCase{deficit, 1, {{1, "80"}, {2, "20"}}, "75,00"},
        FormulaCase{deficit, 1, {{1, "80"}, {2, "80"}}, "0,00"},
        FormulaCase{deficit, 1, {{1, "80"}, {2, "0"}}, "100,00"},
        FormulaCase{deficit, 1, {{1, "100"}, {2, "120"}}, "-20,00"},
        FormulaCase{deficit, 1, {{1, "0"}, {2, "5"}}, "-inf"},
        FormulaCase{deficit, 1, {{1, "0"}, {2, "-5"}}, "inf"},
        FormulaCase{deficit, 1, {{1, "0"}, {2, "0"}}, "-nan"}));

// The Pearl index is row1/(row2·row3) with no factor 100: 3/(100·1) = 0,03. A blank period leaves
// the result empty. The blood alcohol content is row1/(row2·row3) with no per-mille scaling:
// 28/(80·0,7) = 0,50. So 0,02 shows 0,00 at two decimals and 0,000357 at six. Option 2 gives
// 0,5·80·0,7 = 28,00 and option 3 gives 28/(0,5·0,7) = 80,00.
INSTANTIATE_TEST_SUITE_P(
    HumanBiology, OsmosisWater,
    ::testing::Values(
        FormulaCase{pearl, 1, {{1, "3"}, {2, "100"}, {3, "1"}}, "0,03", 2, 2, {}, "not times 100"},
        FormulaCase{pearl, 1, {{1, "3"}, {2, "100"}, {3, "2"}}, "0,015", 2, 3},
        FormulaCase{pearl, 1, {{1, "3"}, {2, "0"}, {3, "1"}}, "inf"},
        FormulaCase{pearl, 1, {{1, "3"}, {2, "100"}, {3, "0"}}, "inf"},
        FormulaCase{pearl, 1, {{1, "0"}, {2, "0"}, {3, "1"}}, "-nan"},
        FormulaCase{pearl, 1, {{1, "-3"}, {2, "100"}, {3, "1"}}, "-0,03"},
        FormulaCase{pearl, 1, {{1, "3"}, {2, "100"}}, "", 2, 2, {}, "period empty"},
        FormulaCase{alcohol, 1, {{1, "28"}, {2, "80"}, {3, "0,7"}}, "0,50"},
        FormulaCase{alcohol, 1, {{1, "0,02"}, {2, "80"}, {3, "0,7"}}, "0,00", 2, 2, {}, "not per mille"},
        FormulaCase{alcohol, 1, {{1, "0,02"}, {2, "80"}, {3, "0,7"}}, "0,000357", 2, 6},
        FormulaCase{alcohol, 2, {{1, "0,5"}, {2, "80"}, {3, "0,7"}}, "28,00"},
        FormulaCase{alcohol, 3, {{1, "28"}, {2, "0,5"}, {3, "0,7"}}, "80,00"},
        FormulaCase{alcohol, 1, {{1, "28"}, {2, "0"}, {3, "0,7"}}, "inf"},
        FormulaCase{alcohol, 1, {{1, "28"}, {2, "80"}, {3, "0"}}, "inf"},
        FormulaCase{alcohol, 3, {{1, "28"}, {2, "0"}, {3, "0,7"}}, "inf"},
        FormulaCase{alcohol, 3, {{1, "0"}, {2, "0"}, {3, "0,7"}}, "-nan"},
        FormulaCase{alcohol, 2, {{1, "0,5"}, {2, "-80"}, {3, "0,6"}}, "-24,00"}));

// Row 2 of the osmotic pressure holds R, read-only with the tick from the first run on;
// an option change empties the inputs and writes R again.
TEST_F(FormulaFixture, OsmoticPressureShowsTheGasConstant) {
  // Choosing the family alone fills row 2 before anything is typed.
  run("choose Biologie \"Biochemie - Osmose - osmotischer Druck\"");
  EXPECT_EQ(mask().box(2).text(), "8,314510");
  EXPECT_TRUE(mask().box(2).read_only());
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_tick);
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_cross);
  EXPECT_EQ(mask().icon(3).icon(), wb::icon_cross);
  run("type 1 \"1\"");
  run("type 3 \"300\"");
  // 1·8,31451·300 = 2494,35, written as soon as both free rows are filled.
  EXPECT_EQ(mask().textb_ergebnis->text(), "2494,35");
  run("option 3");
  // After the option change the free rows and the result are empty and editable, while R still
  // stands in row 2.
  EXPECT_EQ(mask().box(1).text(), "");
  EXPECT_EQ(mask().box(3).text(), "");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().box(2).text(), "8,314510");
  EXPECT_FALSE(mask().box(1).read_only());
  EXPECT_FALSE(mask().box(3).read_only());
}

}  // namespace
}  // namespace formula_tests
