// Capacitors and the magnetic field of a straight conductor: capacitance, the field strength
// between the plates, the plate capacitor, the energy of the field and H = I / (2 * pi * r).
#include "tests/formulas/constant_row_case.h"

namespace formula_tests {
namespace {

// Checks the capacitor families and the field of a straight conductor through parameterized cases
// compared by check(). ReadOnlyConstant cases check where ε0 or π sits locked for each option, and
// one fixture test follows the ε rows of the plate capacitor while typing. Several cases repeat
// with other trailing decimal counts to show a small result flattening to 0,00, or an input cut to
// 0 and turning a division into inf.
const char* const capacitance = "Elektrizitätslehre - Kondensator - Kapazität(Kondensator)";
const char* const capacitor_field = "Elektrizitätslehre - Kondensator - elektrische Feldstärke";
// Cases fit C = ε0·εr·A/d with εr in row 2, A in row 3 and d in row 4: all 1 give ε0 itself.
// 5·3/0,01·ε0 ≈ 1,33e-8 shows as 0,0000000133 only with ten output decimals. εr = 0 times the inf
// from d = 0 gives -nan.
const char* const plate_capacitor = "Elektrizitätslehre - Kondensator - Kapazität(Plattenkond.)";
// Cases fit W = C·U²/2: 2·9/2 = 9, with the sign of U lost by squaring. Option 2 gives C = 2W/U² =
// 18/9 = 2, and option 3 gives U = √(2W/C) = 3, so a negative ratio gives -nan.
const char* const field_energy = "Elektrizitätslehre - Kondensator - Energie d.elekt.Feldes";
const char* const conductor = "Elektrizitätslehre - magnet. Feld - Feldstärke (Leiter)";

// Expected ε0 text, in row 1 for options 1 and 3 of the plate capacitor and in row 3 for option 2.
const std::string epsilon_0_text = "8,854188e-012";
const std::string pi_text = "3,14159265358979323846";

// FormulaFixture supplies the mask helpers, and WithParamInterface feeds one FormulaCase per test.
class Capacitors : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

// Runs once for every case instantiated on Capacitors.
TEST_P(Capacitors, ShowsTheResult) { check(GetParam()); }

// Capacitance cases fit C = Q/U: 1/500 = 0,002 shows as 0,00 with two output decimals and as 0,002
// with three. Field cases fit E = U/d: 12/0,04 = 300. d = 0,005 cut to 0,00 gives inf, while three
// input decimals give 2400.
INSTANTIATE_TEST_SUITE_P(
    CapacitorsCapacitanceAndField, Capacitors,
    ::testing::Values(
        FormulaCase{capacitance, 1, {{1, "1"}, {2, "500"}}, "0,00", 2, 2, {}, "plain range"},
        FormulaCase{capacitance, 1, {{1, "1"}, {2, "500"}}, "0,002", 2, 3},
        FormulaCase{capacitance, 1, {{1, "1"}, {2, "1000000000"}}, "1,000000e-009"},
        FormulaCase{capacitance, 1, {{1, "1"}, {2, "0"}}, "inf"},
        FormulaCase{capacitance, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{capacitance, 2, {{1, "2"}, {2, "-3"}}, "-6,00"},
        FormulaCase{capacitance, 3, {{1, "6"}, {2, "2"}}, "3,00"},
        FormulaCase{capacitance, 3, {{1, "-1"}, {2, "0"}}, "-inf"},
        FormulaCase{capacitor_field, 1, {{1, "12"}, {2, "0,04"}}, "300,00"},
        FormulaCase{capacitor_field, 1, {{1, "-12"}, {2, "0,04"}}, "-300,00"},
        FormulaCase{capacitor_field, 1, {{1, "12"}, {2, "0,005"}}, "inf", 2, 2, {{2, "0,00"}}, "distance cut to 0"},
        FormulaCase{capacitor_field, 1, {{1, "12"}, {2, "0,005"}}, "2400,00", 3, 2, {{2, "0,005"}}},
        FormulaCase{capacitor_field, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{capacitor_field, 2, {{1, "300"}, {2, "0,04"}}, "12,00"},
        FormulaCase{capacitor_field, 3, {{1, "12"}, {2, "300"}}, "0,04"},
        FormulaCase{capacitor_field, 3, {{1, "-12"}, {2, "0"}}, "-inf"}));

// eps0 stands in row 1, or in row 3 when the area is sought; epsr follows it.
INSTANTIATE_TEST_SUITE_P(
    CapacitorsPlateCapacitor, Capacitors,
    ::testing::Values(
        FormulaCase{plate_capacitor, 1, {{2, "1"}, {3, "1"}, {4, "1"}}, "8,854188e-012", 2, 2, {{1, epsilon_0_text}}},
        FormulaCase{plate_capacitor, 1, {{2, "5"}, {3, "3"}, {4, "0,01"}}, "0,00", 2, 2, {}, "plain range"},
        FormulaCase{plate_capacitor, 1, {{2, "5"}, {3, "3"}, {4, "0,01"}}, "0,0000000133", 2, 10},
        FormulaCase{plate_capacitor, 1, {{2, "1"}, {3, "1"}, {4, "0"}}, "inf"},
        FormulaCase{plate_capacitor, 1, {{2, "0"}, {3, "1"}, {4, "0"}}, "-nan", 2, 2, {}, "epsr 0 times inf"},
        FormulaCase{plate_capacitor, 2, {{1, "1"}, {2, "1"}, {4, "1"}}, "1,129409e+011", 2, 2, {{3, epsilon_0_text}}},
        FormulaCase{plate_capacitor, 2, {{1, "1"}, {2, "1"}, {4, "0"}}, "inf"},
        FormulaCase{plate_capacitor, 2, {{1, "-1"}, {2, "1"}, {4, "1"}}, "-1,129409e+011"},
        FormulaCase{plate_capacitor, 3, {{2, "1"}, {3, "1"}, {4, "1"}}, "8,854188e-012", 2, 2, {{1, epsilon_0_text}}},
        FormulaCase{plate_capacitor, 3, {{2, "1"}, {3, "1000"}, {4, "1e-12"}}, "8854,19", 2, 2, {{4, "1e-12"}}},
        FormulaCase{plate_capacitor, 3, {{2, "1"}, {3, "1"}, {4, "0"}}, "inf"}));

// Option 2 with 0,01 and 100 gives 2e-6, which shows as 0,00, while 1 and 100000 give 2e-10, which
// switches to exponent form.
INSTANTIATE_TEST_SUITE_P(
    CapacitorsFieldEnergy, Capacitors,
    ::testing::Values(
        FormulaCase{field_energy, 1, {{1, "2"}, {2, "3"}}, "9,00"},
        FormulaCase{field_energy, 1, {{1, "2"}, {2, "-3"}}, "9,00", 2, 2, {}, "U squared"},
        FormulaCase{field_energy, 1, {{1, "-2"}, {2, "3"}}, "-9,00"},
        FormulaCase{field_energy, 2, {{1, "9"}, {2, "3"}}, "2,00"},
        FormulaCase{field_energy, 2, {{1, "9"}, {2, "-3"}}, "2,00"},
        FormulaCase{field_energy, 2, {{1, "0,01"}, {2, "100"}}, "0,00"},
        FormulaCase{field_energy, 2, {{1, "1"}, {2, "100000"}}, "2,000000e-010"},
        FormulaCase{field_energy, 2, {{1, "1"}, {2, "0"}}, "inf"},
        FormulaCase{field_energy, 2, {{1, "-1"}, {2, "0"}}, "-inf"},
        FormulaCase{field_energy, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{field_energy, 3, {{1, "9"}, {2, "2"}}, "3,00"},
        FormulaCase{field_energy, 3, {{1, "-9"}, {2, "2"}}, "-nan", 2, 2, {}, "root of a negative"},
        FormulaCase{field_energy, 3, {{1, "-9"}, {2, "-2"}}, "3,00"},
        FormulaCase{field_energy, 3, {{1, "1"}, {2, "0"}}, "inf"},
        FormulaCase{field_energy, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{field_energy, 3, {{1, "-1"}, {2, "0"}}, "-nan"}));

// pi stands read-only in row 2; the current and the distance or field strength in rows 1 and 3.
INSTANTIATE_TEST_SUITE_P(
    CapacitorsConductorField, Capacitors,
    ::testing::Values(
        FormulaCase{conductor, 1, {{1, "10"}, {3, "1"}}, "1,59", 2, 2, {{2, pi_text}}},
        FormulaCase{conductor, 1, {{1, "-10"}, {3, "1"}}, "-1,59"},
        FormulaCase{conductor, 1, {{1, "1"}, {3, "0"}}, "inf"},
        FormulaCase{conductor, 1, {{1, "-1"}, {3, "0"}}, "-inf"},
        FormulaCase{conductor, 1, {{1, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{conductor, 2, {{1, "1"}, {3, "1"}}, "6,28", 2, 2, {{2, pi_text}}},
        FormulaCase{conductor, 2, {{1, "1"}, {3, "1"}}, "6,2831853072", 0, 10, {{2, pi_text}}},
        FormulaCase{conductor, 3, {{1, "10"}, {3, "1"}}, "1,59", 2, 2, {{2, pi_text}}},
        FormulaCase{conductor, 3, {{1, "1"}, {3, "0"}}, "inf"}));

const std::string epsilon_0_label = "εo - elektrische Feldkonstante ( As/ Vm )";
// Label expected above the π row of every conductor option.
const std::string pi_label = "π - Pi";

// ε0 moves to row 3 only when the area is sought, while π stays in row 2 for all conductor
// options.
INSTANTIATE_TEST_SUITE_P(
    Capacitors, ReadOnlyConstant,
    ::testing::Values(ConstantRow{plate_capacitor, 1, 1, epsilon_0_text, epsilon_0_label},
                      ConstantRow{plate_capacitor, 2, 3, epsilon_0_text, epsilon_0_label},
                      ConstantRow{plate_capacitor, 3, 1, epsilon_0_text, epsilon_0_label},
                      ConstantRow{conductor, 1, 2, pi_text, pi_label}, ConstantRow{conductor, 2, 2, pi_text, pi_label},
                      ConstantRow{conductor, 3, 2, pi_text, pi_label}));

// The symbol labels of the plate capacitor are placed once per option and stay while typing.
TEST_F(FormulaFixture, CapacitorsPlateCapacitorKeepsItsEpsilonRows) {
  // Option 2 solves for the area, so rows 1 and 2 take C and d and the ε symbols appear on rows 3
  // and 4.
  run("choose Physik \"Elektrizitätslehre - Kondensator - Kapazität(Plattenkond.)\"");
  run("option 2");
  EXPECT_FALSE(mask().symbol(1).shown());
  EXPECT_EQ(mask().label(1).text(), "C - Kapazität ( F )");
  EXPECT_EQ(mask().label(2).text(), "d - Abstand der Platten ( m )");
  for (int k : {3, 4}) {
    EXPECT_TRUE(mask().symbol(k).shown()) << k;
    EXPECT_EQ(mask().symbol(k).shown_text(), "ε") << k;
  }
  EXPECT_EQ(mask().label(4).text(), "  r - Dielektrizitätszahl");
  run("type 1 \"1\"");
  run("type 2 \"1\"");
  run("type 4 \"2\"");
  // 1/(ε0·2) with C = 1 and d = 1 gives 5,647045e+010.
  EXPECT_EQ(mask().textb_ergebnis->text(), "5,647045e+010");
  EXPECT_TRUE(mask().symbol(3).shown());
  EXPECT_TRUE(mask().symbol(4).shown());
  // Symbol 3 and label 3 read together must give the full ε0 label, and box 3 must still hold the
  // constant after typing.
  EXPECT_EQ(seen(mask().symbol(3), mask().label(3)), epsilon_0_label);
  EXPECT_EQ(mask().box(3).text(), epsilon_0_text);
}

}  // namespace
}  // namespace formula_tests
