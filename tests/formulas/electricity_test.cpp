// Direct current and the electric field: voltage, current, Ohm's law, power, work, the
// resistance law, elementary charges, Coulomb's law, field strength, flux density, flux and
// potential.
#include "tests/formulas/constant_row_case.h"

namespace formula_tests {
namespace {

// Family titles. Each equals the text the choose command takes in the bodies below and the title
// the layout tests use.
const char* const voltage = "Elektrizitätslehre - Gleichstrom - elektrische Spannung";
const char* const current = "Elektrizitätslehre - Gleichstrom - elektrische Stromstärke";
const char* const resistance = "Elektrizitätslehre - Gleichstrom - elektrischer Widerstand";
const char* const power = "Elektrizitätslehre - Gleichstrom - elektrische Leistung";
const char* const work = "Elektrizitätslehre - Gleichstrom - elektrische Arbeit";
const char* const resistance_law = "Elektrizitätslehre - Gleichstrom - Widerstandsgesetz";
const char* const charge = "Elektrizitätslehre - elekt. Feld - elektrische Ladung";
const char* const coulomb = "Elektrizitätslehre - elekt. Feld - coulombsches Gesetz";
const char* const field_by_force = "Elektrizitätslehre - elekt. Feld - Feldstärke (Kraft)";
const char* const field_by_voltage = "Elektrizitätslehre - elekt. Feld - Feldstärke (Spannung)";
const char* const flux_density = "Elektrizitätslehre - elekt. Feld - elektrische Flußdichte";
const char* const flux = "Elektrizitätslehre - elekt. Feld - elektrischer Fluß";
const char* const potential = "Elektrizitätslehre - elekt. Feld - elektrisches Potential";

// e as its read-only row shows it. Charge results fit this value: −3·e = −4,806531e-019 and 1 / e
// = 6,241508e+018. With 9 input decimals, 0,000000001 is kept and N = 1e-9 / e = 6241507648,66.
const std::string e_text = "1,602177e-019";
// Coulomb's option 1 with every typed row 1 gives 1 / (4·π·8.854188e-12) = 8987551602,24, so
// results follow εo as shown. The flux density's D = εo·εr·E gives 8,854188e-12·2·1000 = 1,77e-8.
// That prints 0,00 with two result decimals and 0,0000000177 with ten, and εr = 1 falls below 1e-8
// into exponent form.
const std::string epsilon_0_text = "8,854188e-012";
// Coulomb's law shows π as this long text in row 1. The plain range is not symmetric in sign
// there: εr = 0,9 gives 1,109574e+010, but its negative prints plain as −11095742718,82.
const std::string pi_text = "3,14159265358979323846";

// Same pattern as the cylinder suites: each FormulaCase is one test run through check.
class Electricity : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(Electricity, ShowsTheResult) { check(GetParam()); }

// Voltage U = W / Q: 2 / 3 rounds to 0,67. A zero Q gives inf or -inf by the sign of W, and 0 / 0
// gives -nan. Option 2, W = U·Q, prints 0·(−3) as 0,00 without a sign. Current option 3, t = Q /
// I, gives 2 / 3 = 0,67. Resistance option 3, I = U / R, gives 0,01 / 1e7 = 1e-9 below the plain
// range, printed as 1,000000e-009. Products such as 100000·200000 print as 2,000000e+010.
INSTANTIATE_TEST_SUITE_P(
    ElectricityVoltageCurrentResistance, Electricity,
    ::testing::Values(
        FormulaCase{voltage, 1, {{1, "2"}, {2, "3"}}, "0,67", 2, 2, {}, "rounded result"},
        FormulaCase{voltage, 1, {{1, "50000000000"}, {2, "2"}}, "2,500000e+010"},
        FormulaCase{voltage, 1, {{1, "5"}, {2, "0"}}, "inf"},
        FormulaCase{voltage, 1, {{1, "-5"}, {2, "0"}}, "-inf"},
        FormulaCase{voltage, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{voltage, 2, {{1, "12"}, {2, "2"}}, "24,00"},
        FormulaCase{voltage, 2, {{1, "0"}, {2, "-3"}}, "0,00", 2, 2, {}, "negative zero"},
        FormulaCase{voltage, 3, {{1, "12"}, {2, "4"}}, "3,00"},
        FormulaCase{voltage, 3, {{1, "-12"}, {2, "0"}}, "-inf"},
        FormulaCase{current, 1, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{current, 1, {{1, "-3"}, {2, "2"}}, "-1,50"},
        FormulaCase{current, 1, {{1, "0"}, {2, "-4"}}, "0,00"},
        FormulaCase{current, 1, {{1, "1"}, {2, "0"}}, "inf"},
        FormulaCase{current, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{current, 2, {{1, "100000"}, {2, "200000"}}, "2,000000e+010"},
        FormulaCase{current, 3, {{1, "2"}, {2, "3"}}, "0,67"},
        FormulaCase{current, 3, {{1, "-2"}, {2, "0"}}, "-inf"},
        FormulaCase{resistance, 1, {{1, "12"}, {2, "0,5"}}, "24,00"},
        FormulaCase{resistance, 1, {{1, "-12"}, {2, "4"}}, "-3,00"},
        FormulaCase{resistance, 1, {{1, "12"}, {2, "0"}}, "inf"},
        FormulaCase{resistance, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{resistance, 2, {{1, "100000"}, {2, "200000"}}, "2,000000e+010"},
        FormulaCase{resistance, 3, {{1, "230"}, {2, "1000"}}, "0,23"},
        FormulaCase{resistance, 3, {{1, "0,01"}, {2, "10000000"}}, "1,000000e-009"},
        FormulaCase{resistance, 3, {{1, "-230"}, {2, "0"}}, "-inf"}));

// Power P = U·I, so −5·0 prints 0,00 without a sign; options 2 and 3 divide P by the other factor.
// Work W = U·I·t gives 12·2·30 = 720,00. Options 2 to 4 divide W by the other two factors: 720 /
// (2·30) = 12,00 and 720 / (12·9) = 6,67. In 720 / (−12·0) the divisor is −0, giving -inf.
INSTANTIATE_TEST_SUITE_P(
    ElectricityPowerAndWork, Electricity,
    ::testing::Values(
        FormulaCase{power, 1, {{1, "230"}, {2, "0,5"}}, "115,00"},
        FormulaCase{power, 1, {{1, "-5"}, {2, "0"}}, "0,00"},
        FormulaCase{power, 1, {{1, "100000"}, {2, "200000"}}, "2,000000e+010"},
        FormulaCase{power, 2, {{1, "-60"}, {2, "4"}}, "-15,00"},
        FormulaCase{power, 2, {{1, "1"}, {2, "0"}}, "inf"},
        FormulaCase{power, 2, {{1, "-1"}, {2, "0"}}, "-inf"},
        FormulaCase{power, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{power, 3, {{1, "2"}, {2, "3"}}, "0,67"},
        FormulaCase{power, 3, {{1, "2"}, {2, "0"}}, "inf"},
        FormulaCase{work, 1, {{1, "12"}, {2, "2"}, {3, "30"}}, "720,00"},
        FormulaCase{work, 1, {{1, "1000"}, {2, "1000"}, {3, "100000"}}, "1,000000e+011"},
        FormulaCase{work, 2, {{1, "720"}, {2, "2"}, {3, "30"}}, "12,00"},
        FormulaCase{work, 2, {{1, "720"}, {2, "2"}, {3, "0"}}, "inf"},
        FormulaCase{work, 2, {{1, "0"}, {2, "0"}, {3, "30"}}, "-nan"},
        FormulaCase{work, 3, {{1, "-100"}, {2, "10"}, {3, "5"}}, "-2,00"},
        FormulaCase{work, 3, {{1, "-100"}, {2, "0"}, {3, "5"}}, "-inf"},
        FormulaCase{work, 4, {{1, "720"}, {2, "12"}, {3, "9"}}, "6,67"},
        FormulaCase{work, 4, {{1, "720"}, {2, "-12"}, {3, "0"}}, "-inf"}));

// The resistivity of a metal needs more decimals than the default two: typed as 0,0175 it is
// cut to 0,01; in exponent form it keeps its digits.
INSTANTIATE_TEST_SUITE_P(
    ElectricityResistanceLaw, Electricity,
    ::testing::Values(
        FormulaCase{resistance_law, 1, {{1, "0,0175"}, {2, "100"}, {3, "2,5"}}, "0,40", 2, 2, {{1, "0,01"}},
                    "resistivity cut"},
        FormulaCase{resistance_law, 1, {{1, "0,0175"}, {2, "100"}, {3, "2,5"}}, "0,70", 4, 2, {{1, "0,0175"}}},
        FormulaCase{resistance_law, 1, {{1, "1,75e-2"}, {2, "100"}, {3, "2,5"}}, "0,70", 2, 2, {{1, "1,75e-2"}},
                    "exponent kept"},
        FormulaCase{resistance_law, 1, {{1, "0,0175"}, {2, "100"}, {3, "0"}}, "inf", 4, 2},
        FormulaCase{resistance_law, 2, {{1, "1"}, {2, "2,5"}, {3, "0,0175"}}, "142,86", 4, 2},
        FormulaCase{resistance_law, 2, {{1, "0"}, {2, "2,5"}, {3, "0"}}, "-nan"},
        FormulaCase{resistance_law, 3, {{1, "0,0175"}, {2, "1000"}, {3, "1"}}, "17,50", 4, 2},
        FormulaCase{resistance_law, 3, {{1, "-1"}, {2, "1000"}, {3, "0"}}, "-inf"}));

// Q = N * e with e read-only in row 2: charges stay below the plain range up to about 6.24e10
// particles.
INSTANTIATE_TEST_SUITE_P(
    ElectricityCharge, Electricity,
    ::testing::Values(
        FormulaCase{charge, 1, {{1, "1"}}, "1,602177e-019", 2, 2, {{2, e_text}}},
        FormulaCase{charge, 1, {{1, "1000000"}}, "1,602177e-013"},
        FormulaCase{charge, 1, {{1, "-3"}}, "-4,806531e-019"},
        FormulaCase{charge, 1, {{1, "0"}}, "0,00"},
        FormulaCase{charge, 1, {{1, "70000000000"}}, "0,00", 2, 2, {}, "plain range"},
        FormulaCase{charge, 1, {{1, "70000000000"}}, "0,0000000112", 2, 10},
        // The plain range starts at the first charge of 1e-08 or more; one particle fewer prints
        // in exponent form although its text rounds to 1e-008.
        FormulaCase{charge, 1, {{1, "62415076487"}}, "0,0000000100", 2, 10},
        FormulaCase{charge, 1, {{1, "62415076486"}}, "1,000000e-008", 2, 10, {}, "just below the plain range"},
        FormulaCase{charge, 2, {{1, "1"}}, "6,241508e+018", 2, 2, {{2, e_text}}},
        FormulaCase{charge, 2, {{1, "0,000000001"}}, "6241507648,66", 9, 2},
        FormulaCase{charge, 2, {{1, "-1"}}, "-6,241508e+018"}));

// Rows 1 and 2 hold pi and eps0; epsr is typed into row 3.
INSTANTIATE_TEST_SUITE_P(
    ElectricityCoulomb, Electricity,
    ::testing::Values(
        FormulaCase{coulomb, 1, {{3, "1"}, {4, "1"}, {5, "1"}, {6, "1"}}, "8987551602,24", 2, 2,
                    {{1, pi_text}, {2, epsilon_0_text}}},
        FormulaCase{coulomb, 1, {{3, "1"}, {4, "1"}, {5, "1"}, {6, "0,9"}}, "1,109574e+010"},
        FormulaCase{coulomb, 1, {{3, "1"}, {4, "-1"}, {5, "1"}, {6, "1"}}, "-8987551602,24"},
        FormulaCase{coulomb, 1, {{3, "1"}, {4, "-1"}, {5, "1"}, {6, "0,9"}}, "-11095742718,82", 2, 2, {},
                    "negative plain range"},
        FormulaCase{coulomb, 1, {{3, "1"}, {4, "1"}, {5, "1"}, {6, "0"}}, "inf"},
        FormulaCase{coulomb, 1, {{3, "1"}, {4, "-1"}, {5, "1"}, {6, "0"}}, "-inf"},
        FormulaCase{coulomb, 1, {{3, "1"}, {4, "0"}, {5, "1"}, {6, "0"}}, "-nan"},
        FormulaCase{coulomb, 1, {{3, "0"}, {4, "1"}, {5, "1"}, {6, "1"}}, "inf"},
        FormulaCase{coulomb, 2, {{3, "1"}, {4, "1"}, {5, "1"}, {6, "1"}}, "1,112650e-010", 2, 2,
                    {{1, pi_text}, {2, epsilon_0_text}}},
        FormulaCase{coulomb, 2, {{3, "1"}, {4, "1"}, {5, "1"}, {6, "0"}}, "inf"},
        FormulaCase{coulomb, 3, {{3, "1"}, {4, "1"}, {5, "1"}, {6, "1"}}, "94802,70", 2, 2,
                    {{1, pi_text}, {2, epsilon_0_text}}},
        FormulaCase{coulomb, 3, {{3, "1"}, {4, "1"}, {5, "1"}, {6, "0"}}, "inf"},
        FormulaCase{coulomb, 3, {{3, "1"}, {4, "-1"}, {5, "1"}, {6, "0"}}, "-nan"},
        FormulaCase{coulomb, 3, {{3, "1"}, {4, "-1"}, {5, "1"}, {6, "1"}}, "-nan", 2, 2, {}, "negative radicand"},
        FormulaCase{coulomb, 3, {{3, "-1"}, {4, "1"}, {5, "1"}, {6, "1"}}, "-nan"}));

// E = F / Q and E = U / s: 230 / −2 = −115,00. Option 2 multiplies, 300·0,04 = 12,00. Option 3
// divides row 1 by row 2: Q = F / E = 6 / 3 and s = U / E = 12 / 4, and −12 / 0 gives -inf.
INSTANTIATE_TEST_SUITE_P(
    ElectricityField, Electricity,
    ::testing::Values(
        FormulaCase{field_by_force, 1, {{1, "-3"}, {2, "2"}}, "-1,50"},
        FormulaCase{field_by_force, 1, {{1, "1"}, {2, "0"}}, "inf"},
        FormulaCase{field_by_force, 1, {{1, "-1"}, {2, "0"}}, "-inf"},
        FormulaCase{field_by_force, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{field_by_force, 2, {{1, "100000"}, {2, "200000"}}, "2,000000e+010"},
        FormulaCase{field_by_force, 3, {{1, "6"}, {2, "3"}}, "2,00"},
        FormulaCase{field_by_force, 3, {{1, "6"}, {2, "0"}}, "inf"},
        FormulaCase{field_by_voltage, 1, {{1, "230"}, {2, "-2"}}, "-115,00"},
        FormulaCase{field_by_voltage, 1, {{1, "230"}, {2, "0"}}, "inf"},
        FormulaCase{field_by_voltage, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{field_by_voltage, 2, {{1, "100000"}, {2, "200000"}}, "2,000000e+010"},
        FormulaCase{field_by_voltage, 2, {{1, "300"}, {2, "0,04"}}, "12,00"},
        FormulaCase{field_by_voltage, 3, {{1, "12"}, {2, "4"}}, "3,00"},
        FormulaCase{field_by_voltage, 3, {{1, "-12"}, {2, "0"}}, "-inf"}));

// eps0 stands in row 1 of the flux density, or in row 2 when the field strength is sought.
INSTANTIATE_TEST_SUITE_P(
    ElectricityFlux, Electricity,
    ::testing::Values(
        FormulaCase{flux_density, 1, {{2, "2"}, {3, "1000"}}, "0,00", 2, 2, {{1, epsilon_0_text}}, "plain range"},
        FormulaCase{flux_density, 1, {{2, "2"}, {3, "1000"}}, "0,0000000177", 2, 10},
        FormulaCase{flux_density, 1, {{2, "1"}, {3, "1000"}}, "8,854188e-009"},
        FormulaCase{flux_density, 2, {{1, "1e-8"}, {3, "1"}}, "1129,41", 2, 2, {{1, "1e-8"}, {2, epsilon_0_text}}},
        FormulaCase{flux_density, 2, {{1, "0"}, {3, "2"}}, "0,00"},
        FormulaCase{flux_density, 2, {{1, "1"}, {3, "0"}}, "inf"},
        FormulaCase{flux_density, 2, {{1, "-1"}, {3, "0"}}, "-inf"},
        FormulaCase{flux_density, 2, {{1, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{flux, 1, {{1, "0,5"}, {2, "4"}}, "2,00"},
        FormulaCase{flux, 1, {{1, "100000"}, {2, "200000"}}, "2,000000e+010"},
        FormulaCase{flux, 2, {{1, "-6"}, {2, "3"}}, "-2,00"},
        FormulaCase{flux, 2, {{1, "1"}, {2, "0"}}, "inf"},
        FormulaCase{flux, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{flux, 3, {{1, "6"}, {2, "3"}}, "2,00"},
        FormulaCase{flux, 3, {{1, "-6"}, {2, "0"}}, "-inf"},
        FormulaCase{potential, 1, {{1, "12"}, {2, "4"}}, "3,00"},
        FormulaCase{potential, 1, {{1, "12"}, {2, "0"}}, "inf"},
        FormulaCase{potential, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{potential, 2, {{1, "100000"}, {2, "200000"}}, "2,000000e+010"},
        FormulaCase{potential, 3, {{1, "10"}, {2, "-5"}}, "-2,00"},
        FormulaCase{potential, 3, {{1, "-10"}, {2, "0"}}, "-inf"}));

// The labels the read-only constant rows must show, equal to those in the electricity layouts.
const std::string e_label = "e - Elementarladung ( C )";
const std::string epsilon_0_label = "εo - elektrische Feldkonstante ( As/ Vm )";

// Each ConstantRow gives the family, the option, the constant's row, its text and its label. e
// stays in row 2 for both charge options, while εo moves from row 1 to row 2 when the flux
// density's option 2 seeks E.
INSTANTIATE_TEST_SUITE_P(
    Electricity, ReadOnlyConstant,
    ::testing::Values(ConstantRow{charge, 1, 2, e_text, e_label}, ConstantRow{charge, 2, 2, e_text, e_label},
                      ConstantRow{flux_density, 1, 1, epsilon_0_text, epsilon_0_label},
                      ConstantRow{flux_density, 2, 2, epsilon_0_text, epsilon_0_label}));

// Coulomb's law shows two constants, pi as its catalogue text and eps0 as a value; both stay
// read-only and uncut whichever option is sought, and epsr waits empty in row 3.
TEST_F(FormulaFixture, ElectricityCoulombShowsPiAndEpsilon0) {
  // Input decimals 0: a writable box would be cut to whole numbers, yet π and εo keep their full
  // texts.
  run("settings 0 2");
  run("choose Physik \"Elektrizitätslehre - elekt. Feld - coulombsches Gesetz\"");
  for (int option : {1, 2, 3}) {
    SCOPED_TRACE(option);
    // Switching options must empty rows 3 to 6 again, even after the previous pass typed into rows
    // 3 to 5, as box 3 is checked below.
    if (option != 1) run("option " + std::to_string(option));
    EXPECT_EQ(mask().box(1).text(), pi_text);
    EXPECT_EQ(mask().box(2).text(), epsilon_0_text);
    for (int k = 1; k <= 6; ++k) {
      // Only rows 1 and 2 are read-only and ticked; rows 3 to 6 are writable and crossed until
      // typed.
      EXPECT_EQ(mask().box(k).read_only(), k <= 2) << "row " << k;
      EXPECT_EQ(mask().icon(k).icon(), k <= 2 ? wb::icon_tick : wb::icon_cross) << "row " << k;
    }
    // The Greek letter is not part of these label texts: rows 1 and 3 show spaces in its place,
    // and row 2 is compared through seen with its symbol and label.
    EXPECT_EQ(mask().label(1).text(), "   - Pi");
    EXPECT_EQ(seen(mask().symbol(2), mask().label(2)), epsilon_0_label);
    EXPECT_EQ(mask().label(3).text(), "  r - Dielektrizitätszahl");
    EXPECT_EQ(mask().box(3).text(), "");
    // Three of the four writable rows filled: no result until row 6, and typing leaves both
    // constant texts as they were.
    run("type 3 \"1\"");
    run("type 4 \"1\"");
    run("type 5 \"1\"");
    EXPECT_EQ(mask().textb_ergebnis->text(), "") << "row 6 still empty";
    EXPECT_EQ(mask().box(1).text(), pi_text);
    EXPECT_EQ(mask().box(2).text(), epsilon_0_text);
  }
}

// An emptied row takes the result away; typing it again brings it back.
TEST_F(FormulaFixture, ElectricityWorkWaitsForAnEmptiedRow) {
  run("choose Physik \"Elektrizitätslehre - Gleichstrom - elektrische Arbeit\"");
  run("type 1 \"12\"");
  run("type 2 \"2\"");
  // Two of three rows typed: no result yet.
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  run("type 3 \"30\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "720,00");
  // Clearing row 2 crosses only that row, keeps row 3's tick and withdraws the result.
  run("clear 2");
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
  EXPECT_EQ(mask().icon(3).icon(), wb::icon_tick);
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  run("type 2 \"1\"");
  // Recomputed with the new row 2: 12·1·30 = 360,00.
  EXPECT_EQ(mask().textb_ergebnis->text(), "360,00");
}

// A later recompute cuts every writable box to the new setting: a resistivity in exponent form
// loses decimals before its exponent, not the exponent.
TEST_F(FormulaFixture, ElectricityResistivityKeepsItsExponentWhenCut) {
  // Four input decimals keep 1,7512e-2 as typed.
  run("settings 4 2");
  run("choose Physik \"Elektrizitätslehre - Gleichstrom - Widerstandsgesetz\"");
  run("type 1 \"1,7512e-2\"");
  run("type 2 \"100\"");
  EXPECT_EQ(mask().box(1).text(), "1,7512e-2");
  // Typing row 3 under two input decimals cuts box 1 to 1,75e-2. R = 0,0175·100 / 2,5 = 0,70
  // either way.
  run("settings 2 2");
  run("type 3 \"2,5\"");
  EXPECT_EQ(mask().box(1).text(), "1,75e-2");
  EXPECT_EQ(mask().textb_ergebnis->text(), "0,70");
}

// The Psi symbol moves from the result row to row 1 with option 2 and stays while typing.
TEST_F(FormulaFixture, ElectricityFluxMovesItsPsi) {
  run("choose Physik \"Elektrizitätslehre - elekt. Feld - elektrischer Fluß\"");
  // In option 1 Ψ is the result, shown as a separate symbol label beside label_ergebnis_2, whose
  // text has spaces where Ψ stands.
  EXPECT_TRUE(mask().label_symbol_ergebnis->shown());
  EXPECT_EQ(mask().label_symbol_ergebnis->shown_text(), "Ψ");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "   - elektrischer Fluß ( C )");
  EXPECT_FALSE(mask().symbol(1).shown());
  // Option 2 seeks D: the result label takes D's full text, and Ψ moves to row 1's symbol, its
  // spaced text now in row 1's label.
  run("option 2");
  EXPECT_FALSE(mask().label_symbol_ergebnis->shown());
  EXPECT_EQ(mask().label_ergebnis_2->text(), "D - elektrische Flußdichte ( C/ m² )");
  EXPECT_TRUE(mask().symbol(1).shown());
  EXPECT_EQ(mask().symbol(1).shown_text(), "Ψ");
  EXPECT_EQ(mask().label(1).text(), "   - elektrischer Fluß ( C )");
  // D = Ψ / A = −6 / 3 = −2,00, and the recompute keeps the moved symbol and both labels.
  run("type 1 \"-6\"");
  run("type 2 \"3\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "-2,00");
  EXPECT_TRUE(mask().symbol(1).shown());
  EXPECT_EQ(mask().label(1).text(), "   - elektrischer Fluß ( C )");
  EXPECT_EQ(mask().label(2).text(), "A - Fläche ( m² )");
}

// The phi symbol moves from the result row to row 2 with option 3.
TEST_F(FormulaFixture, ElectricityPotentialMovesItsPhi) {
  run("choose Physik \"Elektrizitätslehre - elekt. Feld - elektrisches Potential\"");
  EXPECT_EQ(mask().label_symbol_ergebnis->shown_text(), "ϕ");
  EXPECT_TRUE(mask().label_symbol_ergebnis->shown());
  // Option 3 seeks Q from W and ϕ, so ϕ moves to row 2, not row 1 as Ψ did, and row 1 shows no
  // symbol.
  run("option 3");
  EXPECT_FALSE(mask().label_symbol_ergebnis->shown());
  EXPECT_FALSE(mask().symbol(1).shown());
  EXPECT_TRUE(mask().symbol(2).shown());
  EXPECT_EQ(mask().symbol(2).shown_text(), "ϕ");
  EXPECT_EQ(mask().label(2).text(), "   - elektrisches Potential ( V )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "Q - elektrische Ladung ( C )");
  // Q = W / ϕ = 10 / −5 = −2,00; ϕ stays on row 2 after the recompute.
  run("type 1 \"10\"");
  run("type 2 \"-5\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "-2,00");
  EXPECT_TRUE(mask().symbol(2).shown());
}

}  // namespace
}  // namespace formula_tests
