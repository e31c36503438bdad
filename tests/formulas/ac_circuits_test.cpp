// Alternating current and electromagnetic oscillations: AC voltage and powers, the undamped
// and the damped oscillating circuit, and the speed of electromagnetic waves.
#include "tests/formulas/constant_row_case.h"

namespace formula_tests {
namespace {

// Runs the AC and oscillation families of the Physik tree through parameterized cases and three
// fixture tests. Each FormulaCase names a family by its full tree text, picks an option, types
// rows and gives the result text that check() compares. The ReadOnlyConstant cases check that π
// sits locked in the right row for each option. The TEST_F cases drive the mask with run() scripts
// and read icons, labels and the result box through mask(). Results use a decimal comma, and
// division by zero or the root of a negative shows as inf, -inf or -nan instead of failing.
const char* const voltage = "Elektrizitätslehre - Wechselstrom - elektrische Spannung";
// Apparent power cases fit S = U·I: 23·10 = 230, and options 2 and 3 divide (230/10 = 23, 230/23 =
// 10). 100000·1000000 = 1e11 switches to exponent form, 230/0 gives inf, -230/0 gives -inf and 0/0
// gives -nan.
const char* const apparent = "Elektrizitätslehre - Wechselstrom - Scheinleistung";
// Active power cases fit P = U·I·cos φ with φ in degrees: 230·10·cos 60° = 1150, the same for
// -60°. Option 2 divides, so 100 / (1·cos 90°) meets the tiny rounded cosine and gives
// 1,633124e+018 rather than inf.
const char* const active = "Elektrizitätslehre - Wechselstrom - Wirkleistung";
// Reactive power swaps in sin φ: 230·10·sin 30° = 1150, and -30° flips the sign. Option 2 at 0°
// divides by exactly 0 and gives inf, while at 180° the tiny sine turns 100 into 8,165620e+017.
const char* const reactive = "Elektrizitätslehre - Wechselstrom - Blindleistung";
// Period cases fit T = 2π·√(L·C): 1 and 1 give 6,28, and 0,25 gives 2π·0,5 = 3,14. Two negatives
// multiply to 1 and give 6,28 again, while one negative puts a negative under the root and gives
// -nan. Option 2 with T = 2 and 0,25 gives 4/(4π²·0,25) ≈ 0,41, and the sign of T drops out by
// squaring.
const char* const period = "Schwingung u.Wellen - Periodendauer (elektromagn.)";
// Undamped cases fit f = 1/(2π·√(L·C)): 1/6,28 = 0,16, and L = 0,25 doubles it to 0,32. With C =
// 0,000001 the result is 1/(2π·0,001) = 159,15, but only when six input decimals keep C from being
// cut.
const char* const undamped = "Schwingung u.Wellen - Frequenz(Schwingkreis unged.)";
// The cases fit f = √(1/(L·C) − R²/(4·L²)) / (2π) with L in row 2, C in row 3 and R in row 4. L =
// C = 0,5 and R = 1 give √(4 − 1)/2π = 0,28. R = 2 with L = C = 1 makes the root 0, and R = 3
// makes it negative (-nan). L = 0 with R = 1 subtracts inf from inf.
const char* const damped = "Schwingung u.Wellen - Frequenz(Schwingkreis gedämpft)";
// Decay cases fit δ = R/(2L): 10/(2·0,5) = 10. Option 2 gives R = 2·L·δ = 10 and option 3 gives L
// = R/(2δ) = 10/20 = 0,50. A zero L or δ gives inf, and 0/0 gives -nan.
const char* const decay = "Schwingung u.Wellen - Abklingkoeffizient (elektromagn.)";
// Wave cases fit c = 1/√(εr·ε0·μr·μ0) with εr in row 1 and μr in row 3. Either factor at 4 halves
// the speed to 149896231,12. A single negative factor gives -nan, and two negatives cancel.
const char* const waves = "Schwingung u.Wellen - Ausbreitungsgesch.(elektromagn.)";

// Full-digit text of π. Going by the DampedCircuit comment on the cut C, the trailing braces of a
// case list row texts the boxes should show, so cases that pass this also check the π row.
const std::string pi_text = "3,14159265358979323846";
// With 1,256637e-6 for μ0, 1/√(8,854188e-12 · 1,256637e-6) ≈ 299792462,24, the value that the
// vacuum case and the wave-speed test expect.
const std::string epsilon_0_text = "8,854188e-012";
// μ0 is kept as a plain decimal while ε0 uses exponent form, and each is compared as it is written
// here.
const std::string mu_0_text = "0,000001256637";

// FormulaFixture supplies the mask helpers, and WithParamInterface lets each
// INSTANTIATE_TEST_SUITE_P below feed one FormulaCase per test.
class AcCircuits : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

// Runs once for every case of every suite instantiated on AcCircuits.
TEST_P(AcCircuits, ShowsTheResult) { check(GetParam()); }

// Voltage option 1 divides the peak by √2 (325/1,41421 = 229,81) and option 2 multiplies (230·√2 =
// 325,27). So the sign passes through and 0 stays 0,00.
INSTANTIATE_TEST_SUITE_P(
    VoltageAndApparentPower, AcCircuits,
    ::testing::Values(
        FormulaCase{voltage, 1, {{1, "325"}}, "229,81"},
        FormulaCase{voltage, 2, {{1, "230"}}, "325,27"},
        FormulaCase{voltage, 2, {{1, "-230"}}, "-325,27"},
        FormulaCase{voltage, 1, {{1, "0"}}, "0,00"},
        FormulaCase{apparent, 1, {{1, "23"}, {2, "10"}}, "230,00"},
        FormulaCase{apparent, 2, {{1, "230"}, {2, "10"}}, "23,00"},
        FormulaCase{apparent, 3, {{1, "230"}, {2, "23"}}, "10,00"},
        FormulaCase{apparent, 1, {{1, "100000"}, {2, "1000000"}}, "1,000000e+011"},
        FormulaCase{apparent, 2, {{1, "230"}, {2, "0"}}, "inf"},
        FormulaCase{apparent, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{apparent, 3, {{1, "-230"}, {2, "0"}}, "-inf"}));

// The angle is typed in degrees; at 90° and 180° the radian value is rounded, so cosine and
// sine are tiny, not zero.
INSTANTIATE_TEST_SUITE_P(
    ActiveAndReactivePower, AcCircuits,
    ::testing::Values(
        FormulaCase{active, 1, {{1, "230"}, {2, "10"}, {3, "60"}}, "1150,00"},
        FormulaCase{active, 1, {{1, "230"}, {2, "10"}, {3, "-60"}}, "1150,00"},
        FormulaCase{active, 1, {{1, "230"}, {2, "10"}, {3, "0"}}, "2300,00"},
        FormulaCase{active, 1, {{1, "230"}, {2, "10"}, {3, "90"}}, "1,408344e-013"},
        FormulaCase{active, 1, {{1, "230"}, {2, "10"}, {3, "180"}}, "-2300,00"},
        FormulaCase{active, 2, {{1, "1150"}, {2, "10"}, {3, "60"}}, "230,00"},
        FormulaCase{active, 2, {{1, "100"}, {2, "1"}, {3, "90"}}, "1,633124e+018"},
        FormulaCase{active, 2, {{1, "100"}, {2, "0"}, {3, "60"}}, "inf"},
        FormulaCase{active, 3, {{1, "1150"}, {2, "230"}, {3, "60"}}, "10,00"},
        FormulaCase{active, 3, {{1, "0"}, {2, "0"}, {3, "60"}}, "-nan"},
        FormulaCase{reactive, 1, {{1, "230"}, {2, "10"}, {3, "30"}}, "1150,00"},
        FormulaCase{reactive, 1, {{1, "230"}, {2, "10"}, {3, "-30"}}, "-1150,00"},
        FormulaCase{reactive, 1, {{1, "230"}, {2, "10"}, {3, "90"}}, "2300,00"},
        FormulaCase{reactive, 1, {{1, "230"}, {2, "10"}, {3, "0"}}, "0,00"},
        FormulaCase{reactive, 1, {{1, "230"}, {2, "10"}, {3, "180"}}, "2,816688e-013"},
        FormulaCase{reactive, 2, {{1, "1150"}, {2, "10"}, {3, "30"}}, "230,00"},
        FormulaCase{reactive, 2, {{1, "100"}, {2, "1"}, {3, "0"}}, "inf"},
        FormulaCase{reactive, 2, {{1, "100"}, {2, "1"}, {3, "180"}}, "8,165620e+017"},
        FormulaCase{reactive, 3, {{1, "1150"}, {2, "230"}, {3, "30"}}, "10,00"},
        FormulaCase{reactive, 3, {{1, "0"}, {2, "230"}, {3, "0"}}, "-nan"}));

// Only the first case of an option passes the π row text. The later ones leave the braces empty
// and check the arithmetic alone.
INSTANTIATE_TEST_SUITE_P(
    UndampedCircuit, AcCircuits,
    ::testing::Values(
        FormulaCase{period, 1, {{2, "1"}, {3, "1"}}, "6,28", 2, 2, {{1, pi_text}}},
        FormulaCase{period, 1, {{2, "0,25"}, {3, "1"}}, "3,14"},
        FormulaCase{period, 1, {{2, "0"}, {3, "1"}}, "0,00"},
        FormulaCase{period, 1, {{2, "-1"}, {3, "-1"}}, "6,28"},
        FormulaCase{period, 1, {{2, "-1"}, {3, "1"}}, "-nan"},
        FormulaCase{period, 2, {{1, "6,28"}, {3, "1"}}, "1,00", 2, 2, {{2, pi_text}}},
        FormulaCase{period, 2, {{1, "2"}, {3, "0,25"}}, "0,41"},
        FormulaCase{period, 2, {{1, "-2"}, {3, "0,25"}}, "0,41"},
        FormulaCase{period, 2, {{1, "1"}, {3, "0"}}, "inf"},
        FormulaCase{period, 2, {{1, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{period, 3, {{1, "6,28"}, {3, "1"}}, "1,00", 2, 2, {{2, pi_text}}},
        FormulaCase{period, 3, {{1, "2"}, {3, "-1"}}, "-nan"},
        FormulaCase{undamped, 1, {{2, "1"}, {3, "1"}}, "0,16", 2, 2, {{1, pi_text}}},
        FormulaCase{undamped, 1, {{2, "0,25"}, {3, "1"}}, "0,32"},
        FormulaCase{undamped, 1, {{2, "0"}, {3, "1"}}, "inf"},
        FormulaCase{undamped, 1, {{2, "-1"}, {3, "1"}}, "-nan"},
        FormulaCase{undamped, 1, {{2, "1"}, {3, "0,000001"}}, "159,15", 6, 2, {}, "six input decimals"}));

// The two 0,000001 cases differ only in input decimals. With 2 the box shows 0,00 and the result
// is inf, and with 6 it matches the undamped 159,15 because R is 0.
INSTANTIATE_TEST_SUITE_P(
    DampedCircuit, AcCircuits,
    ::testing::Values(
        FormulaCase{damped, 1, {{2, "1"}, {3, "1"}, {4, "0"}}, "0,16", 2, 2, {{1, pi_text}}},
        FormulaCase{damped, 1, {{2, "0,5"}, {3, "0,5"}, {4, "1"}}, "0,28"},
        FormulaCase{damped, 1, {{2, "1"}, {3, "1"}, {4, "2"}}, "0,00", 2, 2, {}, "critical damping"},
        FormulaCase{damped, 1, {{2, "1"}, {3, "1"}, {4, "3"}}, "-nan", 2, 2, {}, "over-damped"},
        FormulaCase{damped, 1, {{2, "1"}, {3, "0"}, {4, "1"}}, "inf"},
        FormulaCase{damped, 1, {{2, "0"}, {3, "1"}, {4, "0"}}, "-nan"},
        FormulaCase{damped, 1, {{2, "0"}, {3, "1"}, {4, "1"}}, "-nan", 2, 2, {}, "inf minus inf"},
        // Two input decimals cut 0,000001 to 0,00: C is read as 0.
        FormulaCase{damped, 1, {{2, "1"}, {3, "0,000001"}, {4, "0"}}, "inf", 2, 2, {{3, "0,00"}}},
        FormulaCase{damped, 1, {{2, "1"}, {3, "0,000001"}, {4, "0"}}, "159,15", 6, 2},
        FormulaCase{decay, 1, {{1, "10"}, {2, "0,5"}}, "10,00"},
        FormulaCase{decay, 1, {{1, "-10"}, {2, "0,5"}}, "-10,00"},
        FormulaCase{decay, 1, {{1, "20000000000"}, {2, "0,5"}}, "2,000000e+010"},
        FormulaCase{decay, 1, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{decay, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{decay, 2, {{1, "10"}, {2, "0,5"}}, "10,00"},
        FormulaCase{decay, 3, {{1, "10"}, {2, "10"}}, "0,50"},
        FormulaCase{decay, 3, {{1, "10"}, {2, "0"}}, "inf"}));

// With the rounded constants the speed in vacuum lies about 4,24 above 299792458.
INSTANTIATE_TEST_SUITE_P(
    ElectromagneticWaves, AcCircuits,
    ::testing::Values(
        FormulaCase{waves, 1, {{1, "1"}, {3, "1"}}, "299792462,24", 2, 2, {{2, epsilon_0_text}, {4, mu_0_text}}},
        FormulaCase{waves, 1, {{1, "4"}, {3, "1"}}, "149896231,12"},
        FormulaCase{waves, 1, {{1, "1"}, {3, "4"}}, "149896231,12"},
        FormulaCase{waves, 1, {{1, "0"}, {3, "1"}}, "inf"},
        FormulaCase{waves, 1, {{1, "-1"}, {3, "1"}}, "-nan"},
        FormulaCase{waves, 1, {{1, "-1"}, {3, "-4"}}, "149896231,12"}));

// π, ε0 and μ0 stand read-only with the tick; π moves to row 2 when L or C is sought.
const std::string pi_label = "π - Pi";

// Each ConstantRow gives family, option, the row holding the constant, its text and its label. π
// sits in row 1 for option 1 and in row 2 for period options 2 and 3.
INSTANTIATE_TEST_SUITE_P(
    AcCircuits, ReadOnlyConstant,
    ::testing::Values(ConstantRow{period, 1, 1, pi_text, pi_label}, ConstantRow{period, 2, 2, pi_text, pi_label},
                      ConstantRow{period, 3, 2, pi_text, pi_label}, ConstantRow{undamped, 1, 1, pi_text, pi_label},
                      ConstantRow{damped, 1, 1, pi_text, pi_label}));

// The wave speed has two constant rows, ε0 as a value and μ0 as a text; both are ticked from
// the start, so one typed row leaves only the other input with the cross.
TEST_F(FormulaFixture, AcCircuitsWaveSpeedShowsBothConstantsReadOnly) {
  // Choosing the family alone already fills rows 2 and 4 with ε0 and μ0, before anything is typed.
  run("choose Physik \"Schwingung u.Wellen - Ausbreitungsgesch.(elektromagn.)\"");
  for (int k : {2, 4}) {
    EXPECT_TRUE(mask().box(k).read_only()) << "row " << k;
    EXPECT_EQ(mask().icon(k).icon(), wb::icon_tick) << "row " << k;
  }
  EXPECT_EQ(mask().box(2).text(), epsilon_0_text);
  EXPECT_EQ(mask().box(4).text(), mu_0_text);
  // Rows 1 and 3 start empty and so carry the cross.
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_cross);
  EXPECT_EQ(mask().icon(3).icon(), wb::icon_cross);
  run("type 1 \"1\"");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_tick);
  EXPECT_EQ(mask().icon(3).icon(), wb::icon_cross);
  // The result stays empty while row 3 still carries the cross.
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  // Filling the last open row gives the vacuum speed traced at the ε0 text, since both typed
  // factors are 1.
  run("type 3 \"1\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "299792462,24");
  // The Symbol labels stay over their rows while the user types.
  EXPECT_EQ(mask().symbol(1).shown_text(), "ε");
  EXPECT_EQ(mask().symbol(4).shown_text(), "μ");
  // The expected label keeps its two leading spaces, so it must match character for character.
  EXPECT_EQ(mask().label(3).text(), "  r - Permeabilitätszahl");
}

// An empty row withholds the result: the filled rows get the tick, the empty one the cross.
TEST_F(FormulaFixture, AcCircuitsEmptyRowWithholdsTheResult) {
  // With only row 1 of the two apparent-power rows typed, the result must be withheld.
  run("choose Physik \"Elektrizitätslehre - Wechselstrom - Scheinleistung\"");
  run("type 1 \"23\"");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_tick);
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
  EXPECT_EQ(mask().textb_ergebnis->text(), "");

  // Choosing another family replaces the mask. π in row 1 comes ticked, so after rows 2 and 3 only
  // row 4 is left.
  run("choose Physik \"Schwingung u.Wellen - Frequenz(Schwingkreis gedämpft)\"");
  run("type 2 \"1\"");
  run("type 3 \"1\"");
  // Row 1 ticks without being typed because it holds π.
  for (int k : {1, 2, 3}) EXPECT_EQ(mask().icon(k).icon(), wb::icon_tick) << "row " << k;
  EXPECT_EQ(mask().icon(4).icon(), wb::icon_cross);
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  // A typed 0 counts as filled and gives 1/(2π·√(1·1)) = 0,16.
  run("type 4 \"0\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "0,16");
}

// An option change empties the boxes and swaps the quantities of row 1 and the result row.
TEST_F(FormulaFixture, AcCircuitsOptionChangeStartsAfresh) {
  run("choose Physik \"Elektrizitätslehre - Wechselstrom - elektrische Spannung\"");
  run("type 1 \"325\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "229,81");
  // Option 2 solves for the peak from the effective value, and the picture id ends in the option
  // number.
  run("option 2");
  EXPECT_EQ(workbench().picture_id, "p_171_2");
  // The earlier 325 is cleared, not carried into the new option.
  EXPECT_EQ(mask().box(1).text(), "");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_cross);
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().label(1).text(), "U - Spannung Effektivwert ( V )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "û - Spannung Scheitelwert ( V )");
  // 230·√2 = 325,27, the same value as the parameterized option 2 case.
  run("type 1 \"230\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "325,27");
}

}  // namespace
}  // namespace formula_tests
