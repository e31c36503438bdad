// Heat transfer and thermal behaviour: conduction, conduction resistance, heat flow, heat
// transfer and transmission, the mixing rule, heats of fusion and evaporation, relative
// humidity, linear and volume expansion.
#include "tests/formulas/cleared_box_case.h"

namespace formula_tests {
namespace {

// Each title is the exact family name passed to the choose command. The constants are shared by
// the result cases and by the cleared-box list further down.
const char* const conduction = "Wärmelehre - Wärmeübertragung - Wärmeleitung";
const char* const resistance = "Wärmelehre - Wärmeübertragung - Leitwiderstand";
const char* const heat_flow = "Wärmelehre - Wärmeübertragung - Wärmestrom";
const char* const transfer = "Wärmelehre - Wärmeübertragung - Wärmeübergang";
const char* const transmission = "Wärmelehre - Wärmeübertragung - Wärmedurchgang";
const char* const mixing = "Wärmelehre - Wärmeübertragung - Mischungsregel";
// The therm.Verhalten titles sit in a second group. These six share the Wärmelehre prefix but not
// the Wärmeübertragung part.
const char* const fusion = "Wärmelehre - therm.Verhalten - Schmelzwärme";
const char* const evaporation = "Wärmelehre - therm.Verhalten - Verdampfungswärme";
const char* const humidity = "Wärmelehre - therm.Verhalten - relative Luftfeuchte";
const char* const linear = "Wärmelehre - therm.Verhalten - Längenänderung(Körper)";
const char* const solid_volume = "Wärmelehre - therm.Verhalten - Volumenänderung(Körper)";
const char* const gas_volume = "Wärmelehre - therm.Verhalten - Volumenänderung(Gase)";

// Each parameter is one FormulaCase: family title, option, typed boxes by row and expected result
// text. Optionally it also carries the input decimals, the result decimals, the expected box texts
// after typing and a note. Two decimals are the default, and the cases that only add a note still
// write 2, 2.
class HeatTransfer : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

// Expected results use the comma as decimal mark, and large or tiny values switch to exponent form
// with six mantissa digits and three exponent digits. Division by zero shows as inf, -inf or, for
// 0/0, -nan. In the transfer cases -1000·1000·1000·10 = -1e10 is still expected in plain form,
// while +1e10 is expected as 1,000000e+010.
TEST_P(HeatTransfer, ShowsTheResult) { check(GetParam()); }

// Boxes in row order of each option: Q option 1 reads λ, A, t, T, l.
INSTANTIATE_TEST_SUITE_P(
    Conduction, HeatTransfer,
    ::testing::Values(
        FormulaCase{conduction, 1, {{1, "2"}, {2, "3"}, {3, "4"}, {4, "5"}, {5, "6"}}, "20,00"},
        FormulaCase{conduction, 2, {{1, "20"}, {2, "6"}, {3, "2"}, {4, "4"}, {5, "5"}}, "3,00"},
        FormulaCase{conduction, 3, {{1, "20"}, {2, "6"}, {3, "2"}, {4, "3"}, {5, "5"}}, "4,00"},
        FormulaCase{conduction, 4, {{1, "20"}, {2, "6"}, {3, "2"}, {4, "3"}, {5, "4"}}, "5,00"},
        FormulaCase{conduction, 5, {{1, "2"}, {2, "3"}, {3, "4"}, {4, "5"}, {5, "20"}}, "6,00"},
        FormulaCase{conduction, 1, {{1, "380"}, {2, "0,01"}, {3, "60"}, {4, "10"}, {5, "0,5"}}, "4560,00"},
        FormulaCase{conduction, 2, {{1, "100"}, {2, "1"}, {3, "3"}, {4, "7"}, {5, "1"}}, "4,762", 2, 3},
        FormulaCase{conduction, 1, {{1, "0"}, {2, "3"}, {3, "4"}, {4, "5"}, {5, "6"}}, "0,00"},
        FormulaCase{conduction, 1, {{1, "2"}, {2, "3"}, {3, "4"}, {4, "-5"}, {5, "6"}}, "-20,00"},
        FormulaCase{conduction, 1, {{1, "2"}, {2, "3"}, {3, "4"}, {4, "5"}, {5, "0"}}, "inf"},
        FormulaCase{conduction, 1, {{1, "1000"}, {2, "1000"}, {3, "3600"}, {4, "100"}, {5, "1"}}, "3,600000e+011"},
        FormulaCase{conduction, 3, {{1, "20"}, {2, "6"}, {3, "0"}, {4, "3"}, {5, "5"}}, "inf"},
        FormulaCase{conduction, 4, {{1, "0"}, {2, "6"}, {3, "2"}, {4, "3"}, {5, "0"}}, "-nan"},
        FormulaCase{conduction, 5, {{1, "2"}, {2, "3"}, {3, "4"}, {4, "-5"}, {5, "0"}}, "-inf"}));

// Option 1 works out R = l/(λ·A), for example 2/(4·0,5) = 1,00. The pair 9999999999 and
// 10000000000 pins the switch to exponent form at 1e10. At the small end, 0,01/(400·100) = 2,5e-07
// still prints plain as 0,00, while 0,01/(10000·1000000) = 1e-12 is printed in exponent form.
INSTANTIATE_TEST_SUITE_P(
    ConductionResistance, HeatTransfer,
    ::testing::Values(
        FormulaCase{resistance, 1, {{1, "2"}, {2, "4"}, {3, "0,5"}}, "1,00"},
        FormulaCase{resistance, 2, {{1, "0,25"}, {2, "200"}, {3, "0,01"}}, "0,50"},
        FormulaCase{resistance, 3, {{1, "1"}, {2, "50"}, {3, "0,1"}}, "0,20"},
        FormulaCase{resistance, 1, {{1, "-2"}, {2, "4"}, {3, "0,5"}}, "-1,00"},
        FormulaCase{resistance, 1, {{1, "0"}, {2, "4"}, {3, "0,5"}}, "0,00"},
        FormulaCase{resistance, 1, {{1, "0,01"}, {2, "400"}, {3, "100"}}, "0,00", 2, 2, {}, "2,5e-07 is plain"},
        FormulaCase{resistance, 1, {{1, "0,01"}, {2, "10000"}, {3, "1000000"}}, "1,000000e-012"},
        FormulaCase{resistance, 2, {{1, "9999999999"}, {2, "1"}, {3, "1"}}, "9999999999,00"},
        FormulaCase{resistance, 2, {{1, "10000000000"}, {2, "1"}, {3, "1"}}, "1,000000e+010"},
        FormulaCase{resistance, 1, {{1, "5"}, {2, "0"}, {3, "2"}}, "inf"},
        FormulaCase{resistance, 3, {{1, "0"}, {2, "50"}, {3, "0"}}, "-nan"}));

// Option 1 divides Q by t, so 10/3 rounds to 3,33 at two result decimals. Option 3 divides Q by
// the heat flow instead, giving -10/0 = -inf and 0/0 = -nan.
INSTANTIATE_TEST_SUITE_P(
    HeatFlow, HeatTransfer,
    ::testing::Values(
        FormulaCase{heat_flow, 1, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{heat_flow, 1, {{1, "10"}, {2, "3"}}, "3,33"},
        FormulaCase{heat_flow, 2, {{1, "2,5"}, {2, "4"}}, "10,00"},
        FormulaCase{heat_flow, 3, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{heat_flow, 1, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{heat_flow, 1, {{1, "1"}, {2, "1000000000"}}, "1,000000e-009"},
        FormulaCase{heat_flow, 2, {{1, "100000"}, {2, "100000"}}, "1,000000e+010"},
        FormulaCase{heat_flow, 1, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{heat_flow, 3, {{1, "-10"}, {2, "0"}}, "-inf"},
        FormulaCase{heat_flow, 3, {{1, "0"}, {2, "0"}}, "-nan"}));

// α stands in row 1 of option 1 and in row 2 of the others, as k does.
INSTANTIATE_TEST_SUITE_P(
    TransferAndTransmission, HeatTransfer,
    ::testing::Values(
        FormulaCase{transfer, 1, {{1, "25"}, {2, "2"}, {3, "3600"}, {4, "10"}}, "1800000,00"},
        FormulaCase{transfer, 2, {{1, "1800000"}, {2, "25"}, {3, "3600"}, {4, "10"}}, "2,00"},
        FormulaCase{transfer, 3, {{1, "1800000"}, {2, "25"}, {3, "2"}, {4, "10"}}, "3600,00"},
        FormulaCase{transfer, 4, {{1, "1800000"}, {2, "25"}, {3, "2"}, {4, "3600"}}, "10,00"},
        FormulaCase{transfer, 1, {{1, "2,5"}, {2, "4"}, {3, "60"}, {4, "20"}}, "12000,00"},
        FormulaCase{transfer, 4, {{1, "100"}, {2, "3"}, {3, "1"}, {4, "1"}}, "33,33"},
        FormulaCase{transfer, 4, {{1, "100"}, {2, "3"}, {3, "1"}, {4, "1"}}, "33", 2, 0},
        FormulaCase{transfer, 1, {{1, "0"}, {2, "2"}, {3, "3600"}, {4, "10"}}, "0,00"},
        FormulaCase{transfer, 1, {{1, "25"}, {2, "2"}, {3, "3600"}, {4, "-10"}}, "-1800000,00"},
        FormulaCase{transfer, 1, {{1, "-1000"}, {2, "1000"}, {3, "1000"}, {4, "10"}}, "-10000000000,00"},
        FormulaCase{transfer, 1, {{1, "1000"}, {2, "1000"}, {3, "1000"}, {4, "10"}}, "1,000000e+010"},
        FormulaCase{transfer, 2, {{1, "1"}, {2, "1000"}, {3, "1000"}, {4, "1000"}}, "1,000000e-009"},
        FormulaCase{transfer, 2, {{1, "1800000"}, {2, "0"}, {3, "3600"}, {4, "10"}}, "inf"},
        FormulaCase{transfer, 2, {{1, "0"}, {2, "0"}, {3, "3600"}, {4, "10"}}, "-nan"},
        FormulaCase{transfer, 3, {{1, "-1"}, {2, "25"}, {3, "0"}, {4, "10"}}, "-inf"},
        FormulaCase{transmission, 1, {{1, "2"}, {2, "3"}, {3, "4"}, {4, "5"}}, "120,00"},
        FormulaCase{transmission, 2, {{1, "120"}, {2, "2"}, {3, "4"}, {4, "5"}}, "3,00"},
        FormulaCase{transmission, 3, {{1, "120"}, {2, "2"}, {3, "3"}, {4, "5"}}, "4,00"},
        FormulaCase{transmission, 4, {{1, "120"}, {2, "2"}, {3, "3"}, {4, "4"}}, "5,00"},
        FormulaCase{transmission, 1, {{1, "1,2"}, {2, "10"}, {3, "3600"}, {4, "15"}}, "648000,00"},
        FormulaCase{transmission, 2, {{1, "120"}, {2, "2"}, {3, "4"}, {4, "7"}}, "2,14"},
        FormulaCase{transmission, 2, {{1, "120"}, {2, "2"}, {3, "4"}, {4, "7"}}, "2", 2, 0},
        FormulaCase{transmission, 2, {{1, "120"}, {2, "2"}, {3, "4"}, {4, "7"}}, "2,1429", 2, 4},
        FormulaCase{transmission, 1, {{1, "2"}, {2, "3"}, {3, "4"}, {4, "-5"}}, "-120,00"},
        FormulaCase{transmission, 1, {{1, "100"}, {2, "1000"}, {3, "86400"}, {4, "50"}}, "4,320000e+011"},
        FormulaCase{transmission, 3, {{1, "1"}, {2, "5"}, {3, "1000"}, {4, "86400"}}, "2,314815e-009"},
        FormulaCase{transmission, 1, {{1, "2"}, {2, "0"}, {3, "4"}, {4, "5"}}, "0,00"},
        FormulaCase{transmission, 2, {{1, "120"}, {2, "0"}, {3, "4"}, {4, "5"}}, "inf"},
        FormulaCase{transmission, 4, {{1, "0"}, {2, "2"}, {3, "3"}, {4, "0"}}, "-nan"}));

// Option 1 reads c1, m1, T1, c2, m2, T2 and forms (c1·m1·T1 + c2·m2·T2)/(c1·m1 + c2·m2). For
// example, 4190·20 + 450·2·100 = 173800 over 4190 + 900 = 5090 gives 34,1454, shown at 2, 4 and 0
// result decimals. Kelvin inputs give 313,15, the same 40 °C as the first case shifted by 273,15.
// With c2 = -100 the denominator is 0, and the numerator 2000 - 8000 = -6000 gives -inf.
INSTANTIATE_TEST_SUITE_P(
    MixingRule, HeatTransfer,
    ::testing::Values(
        FormulaCase{mixing, 1, {{1, "4190"}, {2, "2"}, {3, "20"}, {4, "4190"}, {5, "1"}, {6, "80"}}, "40,00"},
        FormulaCase{mixing, 1, {{1, "4190"}, {2, "1"}, {3, "20"}, {4, "450"}, {5, "2"}, {6, "100"}}, "34,15"},
        FormulaCase{mixing, 1, {{1, "4190"}, {2, "1"}, {3, "20"}, {4, "450"}, {5, "2"}, {6, "100"}}, "34,1454", 2, 4},
        FormulaCase{mixing, 1, {{1, "4190"}, {2, "1"}, {3, "20"}, {4, "450"}, {5, "2"}, {6, "100"}}, "34", 2, 0},
        FormulaCase{mixing, 1, {{1, "4190"}, {2, "2"}, {3, "293,15"}, {4, "4190"}, {5, "1"}, {6, "353,15"}}, "313,15"},
        FormulaCase{mixing, 1, {{1, "4190"}, {2, "2"}, {3, "20"}, {4, "450"}, {5, "0"}, {6, "100"}}, "20,00",
                    2, 2, {}, "only substance 1 counts"},
        FormulaCase{mixing, 1, {{1, "4190"}, {2, "0"}, {3, "20"}, {4, "450"}, {5, "0"}, {6, "100"}}, "-nan"},
        FormulaCase{mixing, 1, {{1, "100"}, {2, "1"}, {3, "20"}, {4, "-100"}, {5, "1"}, {6, "80"}}, "-inf",
                    2, 2, {}, "products cancel"}));

// Fusion option 1 is Q = q·m (334·2 = 668), and option 2 divides Q by q. Evaporation follows the
// same pair, so 2256000·5000 = 1,128e10 crosses into exponent form. In the same family, 1000/3
// shows as 333,33 or 333,3333 depending on the result decimals.
INSTANTIATE_TEST_SUITE_P(
    FusionAndEvaporation, HeatTransfer,
    ::testing::Values(
        FormulaCase{fusion, 1, {{1, "334"}, {2, "2"}}, "668,00"},
        FormulaCase{fusion, 2, {{1, "668"}, {2, "334"}}, "2,00"},
        FormulaCase{fusion, 2, {{1, "1"}, {2, "3"}}, "0,33"},
        FormulaCase{fusion, 1, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{fusion, 1, {{1, "100000"}, {2, "100000"}}, "1,000000e+010"},
        FormulaCase{fusion, 2, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{fusion, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{evaporation, 1, {{1, "2256000"}, {2, "2"}}, "4512000,00"},
        FormulaCase{evaporation, 1, {{1, "2256000"}, {2, "2"}}, "4512000", 2, 0},
        FormulaCase{evaporation, 1, {{1, "2256000"}, {2, "5000"}}, "1,128000e+010"},
        FormulaCase{evaporation, 2, {{1, "4512000"}, {2, "2256000"}}, "2,00"},
        FormulaCase{evaporation, 2, {{1, "1000"}, {2, "3"}}, "333,33"},
        FormulaCase{evaporation, 2, {{1, "1000"}, {2, "3"}}, "333,3333", 2, 4},
        FormulaCase{evaporation, 2, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{evaporation, 2, {{1, "5"}, {2, "0"}}, "inf"},
        FormulaCase{evaporation, 2, {{1, "-5"}, {2, "0"}}, "-inf"},
        FormulaCase{evaporation, 2, {{1, "0"}, {2, "0"}}, "-nan"}));

// The result is the ratio times 100, so 0,01/0,04 gives 25,00. In the third case 0,0173 is cut,
// not rounded, to 0,01 while typed at two input decimals, so the result is still 25,00. The
// expected box text checks that cut.
INSTANTIATE_TEST_SUITE_P(
    RelativeHumidity, HeatTransfer,
    ::testing::Values(
        FormulaCase{humidity, 1, {{1, "0,01"}, {2, "0,04"}}, "25,00"},
        FormulaCase{humidity, 1, {{1, "0,02"}, {2, "0,02"}}, "100,00"},
        FormulaCase{humidity, 1, {{1, "0,0173"}, {2, "0,04"}}, "25,00", 2, 2, {{1, "0,01"}}, "cut while typed"},
        FormulaCase{humidity, 1, {{1, "0,01"}, {2, "0"}}, "inf"},
        FormulaCase{humidity, 1, {{1, "0"}, {2, "0"}}, "-nan"}));

// With the default two decimals a small coefficient is cut to 0,00 as it is typed.
INSTANTIATE_TEST_SUITE_P(
    LinearExpansion, HeatTransfer,
    ::testing::Values(
        FormulaCase{linear, 1, {{1, "0,5"}, {2, "2"}, {3, "3"}}, "3,00"},
        FormulaCase{linear, 2, {{1, "3"}, {2, "0,5"}, {3, "3"}}, "2,00"},
        FormulaCase{linear, 3, {{1, "3"}, {2, "0,5"}, {3, "2"}}, "3,00"},
        FormulaCase{linear, 1, {{1, "0,000012"}, {2, "100"}, {3, "50"}}, "0,06", 6, 2},
        FormulaCase{linear, 2, {{1, "0,06"}, {2, "0,000012"}, {3, "50"}}, "100,00", 6, 2},
        FormulaCase{linear, 3, {{1, "0,06"}, {2, "0,000012"}, {3, "100"}}, "50,00", 6, 2},
        FormulaCase{linear, 1, {{1, "0,000012"}, {2, "100"}, {3, "50"}}, "0,00", 2, 2, {{1, "0,00"}}},
        FormulaCase{linear, 2, {{1, "0,06"}, {2, "0,000012"}, {3, "50"}}, "inf", 2, 2, {{2, "0,00"}}},
        FormulaCase{linear, 3, {{1, "0,06"}, {2, "0,000012"}, {3, "100"}}, "inf", 2, 2, {{2, "0,00"}}},
        FormulaCase{linear, 1, {{1, "0,5"}, {2, "2"}, {3, "-3"}}, "-3,00"},
        FormulaCase{linear, 1, {{1, "1000"}, {2, "100000"}, {3, "1000"}}, "1,000000e+011"},
        FormulaCase{linear, 3, {{1, "0"}, {2, "0,5"}, {3, "0"}}, "-nan"}));

// Same three-row form as the linear family: option 1 multiplies, so 0,003661·2·50 = 0,3661. It
// needs six input decimals to keep the coefficient. At two decimals the coefficient is cut to
// 0,00, which zeroes option 1 and turns option 2's divisor into 0, giving inf. The gas family
// repeats the products, and -3/(0·2) = -inf.
INSTANTIATE_TEST_SUITE_P(
    VolumeExpansion, HeatTransfer,
    ::testing::Values(
        FormulaCase{solid_volume, 1, {{1, "0,5"}, {2, "2"}, {3, "3"}}, "3,00"},
        FormulaCase{solid_volume, 2, {{1, "3"}, {2, "0,5"}, {3, "3"}}, "2,00"},
        FormulaCase{solid_volume, 3, {{1, "3"}, {2, "0,5"}, {3, "2"}}, "3,00"},
        FormulaCase{solid_volume, 1, {{1, "0,003661"}, {2, "2"}, {3, "50"}}, "0,37", 6, 2},
        FormulaCase{solid_volume, 1, {{1, "0,003661"}, {2, "2"}, {3, "50"}}, "0,3661", 6, 4},
        FormulaCase{solid_volume, 2, {{1, "0,3661"}, {2, "0,003661"}, {3, "50"}}, "2,00", 6, 2},
        FormulaCase{solid_volume, 3, {{1, "0,3661"}, {2, "0,003661"}, {3, "2"}}, "50,00", 6, 2},
        FormulaCase{solid_volume, 1, {{1, "0,003661"}, {2, "2"}, {3, "50"}}, "0,00", 2, 2, {{1, "0,00"}}},
        FormulaCase{solid_volume, 2, {{1, "0,3661"}, {2, "0,003661"}, {3, "50"}}, "inf", 2, 2, {{2, "0,00"}}},
        FormulaCase{solid_volume, 1, {{1, "0,5"}, {2, "2"}, {3, "-3"}}, "-3,00"},
        FormulaCase{solid_volume, 1, {{1, "1000"}, {2, "100000"}, {3, "1000"}}, "1,000000e+011"},
        FormulaCase{gas_volume, 1, {{1, "0,5"}, {2, "2"}, {3, "3"}}, "3,00"},
        FormulaCase{gas_volume, 2, {{1, "3"}, {2, "0,5"}, {3, "3"}}, "2,00"},
        FormulaCase{gas_volume, 3, {{1, "0,3661"}, {2, "0,003661"}, {3, "2"}}, "50,00", 6, 2},
        FormulaCase{gas_volume, 3, {{1, "-3"}, {2, "0"}, {3, "2"}}, "-inf"}));

// Emptying a box again takes the result away.
class HeatTransferCleared : public ClearedBoxFixture, public ::testing::WithParamInterface<ClearedBox> {};

// Each ClearedBox names a family, an option, a full set of rows and the one row emptied again.
// Across families the emptied row is the first, a middle or the last one.
TEST_P(HeatTransferCleared, WithholdsTheResult) { check(GetParam()); }

// Typed values 1 to n keep every divisor non-zero, so each family has a finite result before the
// clear. Its disappearance is what the case checks.
INSTANTIATE_TEST_SUITE_P(
    HeatTransfer, HeatTransferCleared,
    ::testing::Values(
        ClearedBox{conduction, 3, {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}}, 3},
        ClearedBox{resistance, 1, {{1, "1"}, {2, "2"}, {3, "3"}}, 3},
        ClearedBox{heat_flow, 1, {{1, "1"}, {2, "2"}}, 1},
        ClearedBox{transfer, 2, {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}}, 2},
        ClearedBox{transmission, 4, {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}}, 4},
        ClearedBox{mixing, 1, {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}}, 6},
        ClearedBox{fusion, 2, {{1, "1"}, {2, "2"}}, 2},
        ClearedBox{evaporation, 1, {{1, "1"}, {2, "2"}}, 1},
        ClearedBox{humidity, 1, {{1, "1"}, {2, "2"}}, 2},
        ClearedBox{linear, 3, {{1, "1"}, {2, "2"}, {3, "3"}}, 1},
        ClearedBox{gas_volume, 2, {{1, "1"}, {2, "2"}, {3, "3"}}, 2}));

// The mixing rule fills six rows; right after the title is chosen all six are empty with the
// cross, row 7 stays hidden and the result box stays empty.
TEST_F(FormulaFixture, HeatTransferMixingRuleStartsWithSixEmptyRows) {
  // No option command runs, so these checks cover the mask exactly as the choose leaves it.
  run("choose Physik \"Wärmelehre - Wärmeübertragung - Mischungsregel\"");
  // Rows 1 to 6 take the six inputs of the rule. Each must be visible, empty and marked with the
  // cross, the icon the Faraday tests expect on rows not yet filled, while a prefilled row shows
  // the tick.
  for (int k = 1; k <= 6; ++k) {
    EXPECT_TRUE(mask().box(k).shown()) << k;
    EXPECT_EQ(mask().box(k).text(), "") << k;
    EXPECT_EQ(mask().icon(k).icon(), wb::icon_cross) << k;
  }
  // Row 7 exists on the mask but is not used by this family, so both its box and its label stay
  // hidden.
  EXPECT_FALSE(mask().box(7).shown());
  EXPECT_FALSE(mask().label(7).shown());
  // With no row filled there is nothing to compute, so the result text is empty rather than 0,00
  // or -nan.
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
}

// The Symbol labels are placed once per mask reset: typing leaves them, an option change moves
// them (λ from row 1 to row 3 and back).
TEST_F(FormulaFixture, HeatTransferSymbolRowsFollowTheOption) {
  // Conduction option 1 puts λ in row 1, drawn by the row's separate Symbol label.
  run("choose Physik \"Wärmelehre - Wärmeübertragung - Wärmeleitung\"");
  EXPECT_TRUE(mask().symbol(1).shown());
  EXPECT_EQ(mask().symbol(1).shown_text(), "λ");
  // Typing into box 1 must not move the Symbol labels, because they are placed only when the mask
  // is reset.
  run("type 1 \"2\"");
  EXPECT_TRUE(mask().symbol(1).shown());
  // The row label itself leaves the letter out and begins with blanks, since the λ comes from the
  // Symbol label.
  EXPECT_EQ(mask().label(1).text(), "   - Wärmeleitfähigkeit ( W/ m*K )");
  // Changing the option resets the mask. λ moves to row 3, row 1 becomes Q, and the 2 typed into
  // box 1 is dropped.
  run("option 2");
  EXPECT_FALSE(mask().symbol(1).shown());
  EXPECT_TRUE(mask().symbol(3).shown());
  EXPECT_EQ(mask().label(1).text(), "Q - Wärme ( J )");
  EXPECT_EQ(mask().box(1).text(), "");
  // Going back to option 1 puts λ in row 1 again and hides row 3's Symbol label, so no letter is
  // left behind from option 2.
  run("option 1");
  EXPECT_TRUE(mask().symbol(1).shown());
  EXPECT_FALSE(mask().symbol(3).shown());
}

}  // namespace
}  // namespace formula_tests
