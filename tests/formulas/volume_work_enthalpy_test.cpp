// Volume work and the two enthalpy formulas: from the internal energy, pressure and volume,
// and from the heat capacity, mass and temperature.
#include "tests/formulas/cleared_box_case.h"

namespace formula_tests {
namespace {

const char* const volume_work = "Wärmelehre - Thermodynamik - Volumenarbeit";
const char* const enthalpy_volume = "Wärmelehre - Thermodynamik - Enthalpie (Volumen)";
const char* const enthalpy_temperature = "Wärmelehre - Thermodynamik - Enthalpie (Temperatur)";

class VolumeWorkEnthalpy : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

// Beyond the title, option, row texts and expected result, a case may give two numbers, a list of
// rows and a case name; the second number sets the decimals of the result, so the same run shows
// -0,000001 at six decimals and 0,00 at two.
TEST_P(VolumeWorkEnthalpy, ShowsTheResult) { check(GetParam()); }

// Option 1 gives W = -p·V, option 2 p = -W/V and option 3 V = -W/p: 101325 · 0,5 = 50662,5 shows
// as -50662,50, and -(-2000)/0,5 = 4000,00. A product of zero keeps its minus sign but prints as
// 0,00. 1e10 switches to the exponent form 1,000000e+010, while -1e10 still prints plain with two
// decimals. Dividing by a zero V or p gives -inf for a positive W and inf for a negative one,
// because the quotient's sign flips.
INSTANTIATE_TEST_SUITE_P(
    VolumeWork, VolumeWorkEnthalpy,
    ::testing::Values(
        FormulaCase{volume_work, 1, {{1, "101325"}, {2, "0,5"}}, "-50662,50"},
        FormulaCase{volume_work, 2, {{1, "-2000"}, {2, "0,5"}}, "4000,00"},
        FormulaCase{volume_work, 3, {{1, "300"}, {2, "1,5"}}, "-200,00"},
        FormulaCase{volume_work, 1, {{1, "200"}, {2, "-0,25"}}, "50,00"},
        FormulaCase{volume_work, 1, {{1, "0"}, {2, "2"}}, "0,00", 2, 2, {}, "a zero with a minus sign"},
        FormulaCase{volume_work, 2, {{1, "0"}, {2, "4"}}, "0,00"},
        FormulaCase{volume_work, 3, {{1, "0"}, {2, "4"}}, "0,00"},
        FormulaCase{volume_work, 2, {{1, "1"}, {2, "1000000"}}, "0,00", 2, 2, {}, "rounds to zero"},
        FormulaCase{volume_work, 2, {{1, "1"}, {2, "1000000"}}, "-0,000001", 2, 6},
        FormulaCase{volume_work, 1, {{1, "100000"}, {2, "100000"}}, "-10000000000,00", 2, 2, {}, "plain below zero"},
        FormulaCase{volume_work, 2, {{1, "-20000000000"}, {2, "2"}}, "1,000000e+010"},
        FormulaCase{volume_work, 2, {{1, "1"}, {2, "1000000000"}}, "-1,000000e-009"},
        FormulaCase{volume_work, 2, {{1, "5"}, {2, "0"}}, "-inf"},
        FormulaCase{volume_work, 3, {{1, "5"}, {2, "0"}}, "-inf"},
        FormulaCase{volume_work, 3, {{1, "-5"}, {2, "0"}}, "inf"},
        FormulaCase{volume_work, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        // The quotient is negated after the division, which clears the sign of its NaN.
        FormulaCase{volume_work, 3, {{1, "0"}, {2, "0"}}, "nan", 2, 2, {}, "negated not-a-number"}));

// Option 1 gives H = U + p·V and option 2 U = H - p·V, while options 3 and 4 divide H - U by V or
// by p: (3000 - 1000)/0,02 = 100000. In option 4, (1200 - 1000)/100000 = 0,002 shows as 0,00,
// 0,0020 or 0 at two, four or no decimals. (500 - 500)/-2 is a negative zero, shown as 0,00. A
// zero p gives inf or -inf, and 0/0 gives -nan.
INSTANTIATE_TEST_SUITE_P(
    EnthalpyFromVolume, VolumeWorkEnthalpy,
    ::testing::Values(
        FormulaCase{enthalpy_volume, 1, {{1, "1000"}, {2, "100000"}, {3, "0,02"}}, "3000,00"},
        FormulaCase{enthalpy_volume, 2, {{1, "3000"}, {2, "100000"}, {3, "0,02"}}, "1000,00"},
        FormulaCase{enthalpy_volume, 3, {{1, "3000"}, {2, "1000"}, {3, "0,02"}}, "100000,00"},
        FormulaCase{enthalpy_volume, 4, {{1, "3000"}, {2, "1000"}, {3, "100000"}}, "0,02"},
        FormulaCase{enthalpy_volume, 2, {{1, "2500"}, {2, "101325"}, {3, "0,02"}}, "473,50"},
        FormulaCase{enthalpy_volume, 4, {{1, "1200"}, {2, "1000"}, {3, "100000"}}, "0,00"},
        FormulaCase{enthalpy_volume, 4, {{1, "1200"}, {2, "1000"}, {3, "100000"}}, "0,0020", 2, 4},
        FormulaCase{enthalpy_volume, 4, {{1, "1200"}, {2, "1000"}, {3, "100000"}}, "0", 2, 0},
        FormulaCase{enthalpy_volume, 3, {{1, "500"}, {2, "500"}, {3, "-2"}}, "0,00", 2, 2, {}, "a zero with a minus sign"},
        FormulaCase{enthalpy_volume, 1, {{1, "0"}, {2, "1000000000"}, {3, "20"}}, "2,000000e+010"},
        FormulaCase{enthalpy_volume, 1, {{1, "-1000"}, {2, "100"}, {3, "-2"}}, "-1200,00"},
        FormulaCase{enthalpy_volume, 4, {{1, "5"}, {2, "0"}, {3, "0"}}, "inf"},
        FormulaCase{enthalpy_volume, 4, {{1, "-5"}, {2, "0"}, {3, "0"}}, "-inf"},
        FormulaCase{enthalpy_volume, 4, {{1, "0"}, {2, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{enthalpy_volume, 3, {{1, "5"}, {2, "0"}, {3, "0"}}, "inf"}));

// Option 1 gives H = cp·m·T, and options 2 and 3 divide H by the product of the other two:
// 603000/(1005·300) = 2. 1000/(3·7) = 47,619 rounds to 47,62, 48 or 47,6190, and 1005·10000·1000
// takes the exponent form. A zero in the divisor gives inf or -inf, and -nan when H is zero too.
INSTANTIATE_TEST_SUITE_P(
    EnthalpyFromTemperature, VolumeWorkEnthalpy,
    ::testing::Values(
        FormulaCase{enthalpy_temperature, 1, {{1, "1005"}, {2, "2"}, {3, "300"}}, "603000,00"},
        FormulaCase{enthalpy_temperature, 2, {{1, "603000"}, {2, "1005"}, {3, "300"}}, "2,00"},
        FormulaCase{enthalpy_temperature, 3, {{1, "603000"}, {2, "1005"}, {3, "2"}}, "300,00"},
        FormulaCase{enthalpy_temperature, 1, {{1, "1005"}, {2, "1"}, {3, "273,15"}}, "274515,75"},
        FormulaCase{enthalpy_temperature, 3, {{1, "1000"}, {2, "3"}, {3, "7"}}, "47,62"},
        FormulaCase{enthalpy_temperature, 3, {{1, "1000"}, {2, "3"}, {3, "7"}}, "48", 2, 0},
        FormulaCase{enthalpy_temperature, 3, {{1, "1000"}, {2, "3"}, {3, "7"}}, "47,6190", 2, 4},
        FormulaCase{enthalpy_temperature, 2, {{1, "1000"}, {2, "1005"}, {3, "293"}}, "0,00"},
        FormulaCase{enthalpy_temperature, 1, {{1, "1005"}, {2, "0"}, {3, "300"}}, "0,00"},
        FormulaCase{enthalpy_temperature, 1, {{1, "1005"}, {2, "10000"}, {3, "1000"}}, "1,005000e+010"},
        FormulaCase{enthalpy_temperature, 1, {{1, "1005"}, {2, "2"}, {3, "-300"}}, "-603000,00"},
        FormulaCase{enthalpy_temperature, 2, {{1, "1000"}, {2, "1005"}, {3, "0"}}, "inf"},
        FormulaCase{enthalpy_temperature, 3, {{1, "-1000"}, {2, "0"}, {3, "2"}}, "-inf"},
        FormulaCase{enthalpy_temperature, 3, {{1, "0"}, {2, "1005"}, {3, "0"}}, "-nan"}));

// Emptying a box again takes the result away.
class VolumeWorkEnthalpyCleared : public ClearedBoxFixture, public ::testing::WithParamInterface<ClearedBox> {};

// Each case fills the listed rows and then empties the row given by the last number.
TEST_P(VolumeWorkEnthalpyCleared, WithholdsTheResult) { check(GetParam()); }

// The emptied row is the second, the first and the third in the three families, so each row
// position is covered once.
INSTANTIATE_TEST_SUITE_P(
    VolumeWorkEnthalpy, VolumeWorkEnthalpyCleared,
    ::testing::Values(ClearedBox{volume_work, 1, {{1, "2"}, {2, "3"}}, 2},
                      ClearedBox{enthalpy_volume, 3, {{1, "2"}, {2, "3"}, {3, "4"}}, 1},
                      ClearedBox{enthalpy_temperature, 2, {{1, "2"}, {2, "3"}, {3, "4"}}, 3}));

// Right after the title is chosen every shown row is empty with the cross, and the result box
// stays empty.
TEST_F(FormulaFixture, VolumeWorkStartsEmpty) {
  // Volume work has three quantities, and one of them is the result, so only rows 1 and 2 take
  // input.
  run("choose Physik \"Wärmelehre - Thermodynamik - Volumenarbeit\"");
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(mask().box(k).text(), "") << k;
    EXPECT_EQ(mask().icon(k).icon(), wb::icon_cross) << k;
  }
  EXPECT_FALSE(mask().box(3).shown());
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
}

}  // namespace
}  // namespace formula_tests
