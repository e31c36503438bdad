// Biology: biomass gain, primary production, Fick's laws and diffusion through a membrane.
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

// Checks the biology families in two ways. Parameterized cases type rows under one option and
// compare the result text through check(). Four fixture tests open a family with a "choose
// Biologie" script and read picture ids, option captions, row labels and icons through workbench()
// and mask(). Each option picks the quantity that lands in the result row, so the typed rows shift
// with it, and the same numbers recur across options to show each rearrangement undoing the
// others. Zero divisors give inf or -inf, and 0/0 or the root of a negative gives -nan.
class Biology : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

// Runs once for every FormulaCase instantiated on Biology.
TEST_P(Biology, ShowsTheResult) { check(GetParam()); }

// Cases fit S = Pb − R − mv with rows 1 to 3 as labelled in the test below: 10 − 3 − 2 = 5.
// Options 2 to 4 solve for Pb, R and mv: 5 + 3 + 2 = 10, 10 − 5 − 2 = 3 and 10 − 5 − 3 = 2. 1 − 3
// − 2 stays negative at -4,00.
const char* const gain = "Biochemie - Fotosynthese - Biomasse - Stoffgewinn";
// Cases fit net = row 1 − row 2: 10 − 3 = 7. Option 2 adds back (7 + 3 = 10) and option 3 gives 10
// − 7 = 3. Only sums occur, so no case reaches inf.
const char* const production = "Biochemie - Fotosynthese - Biomasse - Primärproduktion";
// Cases fit n = −D·t·A·c/x: −(1·2·3·4)/6 = −4. Option 6 gives x = −24/−4 = 6. c = 0 yields −0,
// shown as 0,00; x = 0 gives -inf, and both 0 give -nan.
const char* const fick_1 = "Biochemie - Diffusion - 1.ficksches Gesetz";
// Cases fit result = row 1 · √(row 2): 2·√9 = 6 and 1,5·√4 = 3. Option 2 gives 6/√9 = 2 and option
// 3 gives (6/2)² = 9. A negative row 2 gives -nan, and 100000 squared shows as 1,000000e+010.
const char* const fick_distance = "Biochemie - Diffusion - 2.ficksches Gesetz (Weg)";
// Cases fit result = row 1²/(2·row 2): 36/4 = 9, 9/4 = 2,25 and 1/2 = 0,50. Option 2 gives
// √(2·2·9) = 6 and option 3 gives 36/(2·9) = 2. A negative under option 2's root gives -nan.
const char* const fick_time = "Biochemie - Diffusion - 2.ficksches Gesetz (Zeit)";
// Cases fit n = −D·t·A·(ci − ca)/z: −6·(5 − 1)/8 = −3. Swapping ci and ca flips the sign, and
// equal values give −0, shown as 0,00.
const char* const membrane = "Biochemie - Diffusion - Membran";

// Each zero result comes from exact cancellation, such as 5 − 3 − 2, so it shows 0,00 without a
// sign.
INSTANTIATE_TEST_SUITE_P(
    Biomass, Biology,
    ::testing::Values(
        FormulaCase{gain, 1, {{1, "10"}, {2, "3"}, {3, "2"}}, "5,00"},
        FormulaCase{gain, 2, {{1, "5"}, {2, "3"}, {3, "2"}}, "10,00"},
        FormulaCase{gain, 3, {{1, "10"}, {2, "5"}, {3, "2"}}, "3,00"},
        FormulaCase{gain, 4, {{1, "10"}, {2, "5"}, {3, "3"}}, "2,00"},
        FormulaCase{gain, 1, {{1, "2,5"}, {2, "0,5"}, {3, "1"}}, "1,00"},
        FormulaCase{gain, 1, {{1, "5"}, {2, "3"}, {3, "2"}}, "0,00"},
        FormulaCase{gain, 1, {{1, "1"}, {2, "3"}, {3, "2"}}, "-4,00"},
        FormulaCase{production, 1, {{1, "10"}, {2, "3"}}, "7,00"},
        FormulaCase{production, 2, {{1, "7"}, {2, "3"}}, "10,00"},
        FormulaCase{production, 3, {{1, "10"}, {2, "7"}}, "3,00"},
        FormulaCase{production, 1, {{1, "2,5"}, {2, "0,5"}}, "2,00"},
        FormulaCase{production, 1, {{1, "3"}, {2, "10"}}, "-7,00"},
        FormulaCase{production, 1, {{1, "4"}, {2, "4"}}, "0,00"}));

// Fick's first law keeps its minus sign: positive rows give a negative quantity.
INSTANTIATE_TEST_SUITE_P(
    FicksFirstLaw, Biology,
    ::testing::Values(
        FormulaCase{fick_1, 2, {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "6"}}, "-4,00"},
        FormulaCase{fick_1, 3, {{1, "-4"}, {2, "6"}, {3, "1"}, {4, "3"}, {5, "4"}}, "2,00"},
        FormulaCase{fick_1, 4, {{1, "-4"}, {2, "6"}, {3, "1"}, {4, "2"}, {5, "4"}}, "3,00"},
        FormulaCase{fick_1, 5, {{1, "-4"}, {2, "6"}, {3, "1"}, {4, "2"}, {5, "3"}}, "4,00"},
        FormulaCase{fick_1, 6, {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "-4"}}, "6,00"},
        FormulaCase{fick_1, 3, {{1, "4"}, {2, "6"}, {3, "1"}, {4, "3"}, {5, "4"}}, "-2,00"},
        FormulaCase{fick_1, 2, {{1, "1"}, {2, "2"}, {3, "3"}, {4, "0"}, {5, "6"}}, "0,00", 2, 2, {}, "negative zero"},
        FormulaCase{fick_1, 2, {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "0"}}, "-inf"},
        FormulaCase{fick_1, 2, {{1, "1"}, {2, "2"}, {3, "3"}, {4, "0"}, {5, "0"}}, "-nan"}));

// Options 2 and 3 of both families divide by row 2, so a zero there gives inf rather than 0.
INSTANTIATE_TEST_SUITE_P(
    FicksSecondLaw, Biology,
    ::testing::Values(
        FormulaCase{fick_distance, 1, {{1, "2"}, {2, "9"}}, "6,00"},
        FormulaCase{fick_distance, 2, {{1, "6"}, {2, "9"}}, "2,00"},
        FormulaCase{fick_distance, 3, {{1, "6"}, {2, "2"}}, "9,00"},
        FormulaCase{fick_distance, 1, {{1, "1,5"}, {2, "4"}}, "3,00"},
        FormulaCase{fick_distance, 3, {{1, "0"}, {2, "2"}}, "0,00"},
        FormulaCase{fick_distance, 1, {{1, "1"}, {2, "-4"}}, "-nan"},
        FormulaCase{fick_distance, 2, {{1, "6"}, {2, "0"}}, "inf"},
        FormulaCase{fick_distance, 3, {{1, "6"}, {2, "0"}}, "inf"},
        FormulaCase{fick_distance, 3, {{1, "100000"}, {2, "1"}}, "1,000000e+010"},
        FormulaCase{fick_time, 1, {{1, "6"}, {2, "2"}}, "9,00"},
        FormulaCase{fick_time, 2, {{1, "9"}, {2, "2"}}, "6,00"},
        FormulaCase{fick_time, 3, {{1, "6"}, {2, "9"}}, "2,00"},
        FormulaCase{fick_time, 1, {{1, "3"}, {2, "2"}}, "2,25"},
        FormulaCase{fick_time, 1, {{1, "1"}, {2, "1"}}, "0,50"},
        FormulaCase{fick_time, 1, {{1, "0"}, {2, "2"}}, "0,00"},
        FormulaCase{fick_time, 1, {{1, "6"}, {2, "0"}}, "inf"},
        FormulaCase{fick_time, 3, {{1, "6"}, {2, "0"}}, "inf"},
        FormulaCase{fick_time, 2, {{1, "-9"}, {2, "2"}}, "-nan"}));

// A result from one option returns the missing row in another: n = −3 from option 2 fed to option
// 3 returns t = 2. Option 4 gives A = 24/(1·2·4) = 3, option 5 gives z = −24/−3 = 8, and ci = ca
// under option 3 divides by 0.
INSTANTIATE_TEST_SUITE_P(
    Membrane, Biology,
    ::testing::Values(
        FormulaCase{membrane, 2, {{1, "1"}, {2, "2"}, {3, "3"}, {4, "5"}, {5, "1"}, {6, "8"}}, "-3,00"},
        FormulaCase{membrane, 3, {{1, "-3"}, {2, "8"}, {3, "1"}, {4, "3"}, {5, "5"}, {6, "1"}}, "2,00"},
        FormulaCase{membrane, 4, {{1, "-3"}, {2, "8"}, {3, "1"}, {4, "2"}, {5, "5"}, {6, "1"}}, "3,00"},
        FormulaCase{membrane, 5, {{1, "1"}, {2, "2"}, {3, "3"}, {4, "5"}, {5, "1"}, {6, "-3"}}, "8,00"},
        FormulaCase{membrane, 2, {{1, "1"}, {2, "2"}, {3, "3"}, {4, "1"}, {5, "5"}, {6, "8"}}, "3,00"},
        FormulaCase{membrane, 2, {{1, "1"}, {2, "2"}, {3, "3"}, {4, "5"}, {5, "5"}, {6, "8"}}, "0,00", 2, 2, {},
                    "negative zero"},
        FormulaCase{membrane, 3, {{1, "-3"}, {2, "8"}, {3, "1"}, {4, "3"}, {5, "5"}, {6, "5"}}, "inf"}));

// Option 1 shows three input rows and the result row, and the captions list the result quantity
// first, then the inputs in row order.
TEST_F(FormulaFixture, BiomassGainLabelsAndRelabels) {
  run(std::string("choose Biologie \"") + gain + "\"");
  EXPECT_EQ(workbench().picture_id, "b_1_1");
  EXPECT_EQ(mask().label(1).text(), "Pb - Brutto Primärproduktion ( kg )");
  EXPECT_EQ(mask().label(2).text(), "R - Stoffverlust durch Atmung ( kg )");
  EXPECT_EQ(mask().label(3).text(), "mv - Verlustmasse ( kg )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "S - Stoffgewinn des Organismus ( kg )");
  const char* captions[] = {"S", "Pb", "R", "mv"};
  // All six option slots are checked, and only the first four are shown.
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(mask().option(k).shown(), k <= 4) << k;
    if (k <= 4) {
      EXPECT_EQ(mask().option(k).text(), captions[k - 1]);
    }
  }
  EXPECT_FALSE(mask().box(4).shown());

  // Rows 1 and 3 are typed and row 2 is left empty, so the result stays blank.
  run("type 1 \"10\"");
  run("type 3 \"2\"");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_tick);
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
  EXPECT_EQ(mask().icon(3).icon(), wb::icon_tick);
  EXPECT_EQ(mask().textb_ergebnis->text(), "");

  // Option 3 clears the boxes, moves S into row 2 and makes R the result quantity.
  run("option 3");
  EXPECT_EQ(workbench().picture_id, "b_1_3");
  EXPECT_EQ(mask().box(1).text(), "");
  EXPECT_EQ(mask().label(2).text(), "S - Stoffgewinn des Organismus ( kg )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "R - Stoffverlust durch Atmung ( kg )");
}

// Option 1 has an empty caption and shows only a note in label 1, with no box and no result label.
// Nothing can be computed until another option is picked.
TEST_F(FormulaFixture, FicksFirstLawStartsWithTheEquationOnly) {
  run(std::string("choose Biologie \"") + fick_1 + "\"");
  EXPECT_EQ(workbench().picture_id, "b_3_1");
  EXPECT_EQ(mask().label(1).text(), "Berechnung nur nach Umformung ! ");
  EXPECT_TRUE(mask().label(1).shown());
  EXPECT_FALSE(mask().box(1).shown());
  EXPECT_FALSE(mask().label_ergebnis_2->shown());
  const char* captions[] = {"", "n", "t", "A", "c", "x"};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(mask().option(k).text(), captions[k - 1]) << k;

  // Option 2 solves for n: five input rows all start crossed and the sixth box stays hidden.
  run("option 2");
  EXPECT_EQ(workbench().picture_id, "b_3_2");
  const char* labels[] = {"D - Diffusionskonstante", "t - Diffusionszeit ( s )", "A - Durchtrittsfläche ( m² )",
                          "c - Konzentration", "x - Diffusionsweg ( m )"};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(mask().label(k).text(), labels[k - 1]) << k;
    EXPECT_EQ(mask().icon(k).icon(), wb::icon_cross) << k;
  }
  EXPECT_FALSE(mask().box(6).shown());
  EXPECT_EQ(mask().label_ergebnis_2->text(), "n - Stoffmenge ( mol )");
  // Option 5 makes c the result quantity.
  run("option 5");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "c - Konzentration");
}

// The distance family starts on picture b_4_1 and the time family on b_5_1, each with its own row
// labels.
TEST_F(FormulaFixture, SecondLawFamiliesLabelTheirRows) {
  run(std::string("choose Biologie \"") + fick_distance + "\"");
  EXPECT_EQ(workbench().picture_id, "b_4_1");
  EXPECT_EQ(mask().label(1).text(), "D - Diffusionskonstante");
  EXPECT_EQ(mask().label(2).text(), "t - Diffusionszeit ( s )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "x - Diffusionsweg ( m )");
  run(std::string("choose Biologie \"") + fick_time + "\"");
  EXPECT_EQ(workbench().picture_id, "b_5_1");
  EXPECT_EQ(mask().option(1).text(), "tmax");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "tmax - maximale Diffusionszeit ( s )");
  // Option 2 of the time family moves tmax into row 1 and makes x the result.
  run("option 2");
  EXPECT_EQ(workbench().picture_id, "b_5_2");
  EXPECT_EQ(mask().label(1).text(), "tmax - maximale Diffusionszeit ( s )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "x - Diffusionsweg ( m )");
}

// Five options give five shown captions with slot 6 hidden. Option 2 shows six input rows and
// hides box 7.
TEST_F(FormulaFixture, MembraneHasFiveOptionsAndSixRows) {
  run(std::string("choose Biologie \"") + membrane + "\"");
  EXPECT_EQ(workbench().picture_id, "b_6_1");
  EXPECT_TRUE(mask().option(5).shown());
  EXPECT_FALSE(mask().option(6).shown());
  EXPECT_EQ(mask().option(5).text(), "z");
  run("option 2");
  const char* labels[] = {"D - Diffusionskonstante", "t - Diffusionszeit ( s )", "A - Durchtrittsfläche ( m² )",
                          "ci - Konzentration innen", "ca - Konzentration außen", "z - Dicke der Membran ( m )"};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(mask().label(k).text(), labels[k - 1]) << k;
  EXPECT_FALSE(mask().box(7).shown());
  // Five of the six rows are typed, so row 6 keeps the cross and no result appears.
  run("type 1 \"1\"");
  run("type 2 \"2\"");
  run("type 3 \"3\"");
  run("type 4 \"5\"");
  run("type 5 \"1\"");
  EXPECT_EQ(mask().icon(6).icon(), wb::icon_cross);
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
}

}  // namespace
}  // namespace formula_tests
