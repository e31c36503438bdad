// The magnetic field: coil field strength, flux density, flux, magnetic voltage and
// resistance, force on a conductor, field energy and inductance.
#include "tests/formulas/constant_row_case.h"

namespace formula_tests {
namespace {

// Family titles, chosen under Physik; three of them also key the read-only constant table.
const char* const coil_field = "Elektrizitätslehre - magnet. Feld - Feldstärke (Spule)";
const char* const flux_density = "Elektrizitätslehre - magnet. Feld - magnetische Flußdichte";
const char* const flux = "Elektrizitätslehre - magnet. Feld - magnetische Fluß";
const char* const voltage = "Elektrizitätslehre - magnet. Feld - magnetische Spannung";
const char* const resistance_voltage = "Elektrizitätslehre - magnet. Feld - Widerstand(Spannung)";
const char* const resistance_length = "Elektrizitätslehre - magnet. Feld - Widerstand (Länge)";
const char* const conductor_force = "Elektrizitätslehre - magnet. Feld - Kraft (Leiter)";
const char* const field_energy = "Elektrizitätslehre - magnet. Feld - Energie des Feldes";
const char* const inductance = "Elektrizitätslehre - magnet. Feld - Induktivität (Spule)";

// The text the read-only μo box holds, 1,256637e-6; cases give it as the expected box text of the
// μo row and never type into that row.
const std::string mu_0_text = "0,000001256637";

// Parameterized over FormulaCase; each entry of the four suites runs check once.
class Magnetism : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(Magnetism, ShowsTheResult) { check(GetParam()); }

// Coil field H = N·I/l: 100·2/0,5 = 400 and 1·1/3 = 0,33, while l = 0 gives ±inf, or -nan for 0/0.
// Option 2 gives N = H·l/I = 400·0,5/2 = 100, option 3 gives I = H·l/N, and option 4 gives l =
// N·I/H = 0,5. The exact half 0,125 rounds up to 0,13. Flux density B = μo·μr·H shows μo·1·1 as
// 0,00, or 0,0000012566 at ten places, and 1000·1000·μo gives 1,26. Option 2 gives H = B/(μo·μr) =
// 1/0,0012566 = 795,77.
INSTANTIATE_TEST_SUITE_P(
    MagnetismCoilAndFluxDensity, Magnetism,
    ::testing::Values(
        FormulaCase{coil_field, 1, {{1, "100"}, {2, "2"}, {3, "0,5"}}, "400,00"},
        FormulaCase{coil_field, 1, {{1, "1"}, {2, "1"}, {3, "3"}}, "0,33"},
        FormulaCase{coil_field, 1, {{1, "100"}, {2, "-2"}, {3, "0,5"}}, "-400,00"},
        FormulaCase{coil_field, 1, {{1, "100"}, {2, "2"}, {3, "0"}}, "inf"},
        FormulaCase{coil_field, 1, {{1, "-100"}, {2, "2"}, {3, "0"}}, "-inf"},
        FormulaCase{coil_field, 1, {{1, "0"}, {2, "2"}, {3, "0"}}, "-nan"},
        FormulaCase{coil_field, 2, {{1, "400"}, {2, "0,5"}, {3, "2"}}, "100,00"},
        FormulaCase{coil_field, 3, {{1, "400"}, {2, "100"}, {3, "0,5"}}, "2,00"},
        FormulaCase{coil_field, 3, {{1, "400"}, {2, "0"}, {3, "0,5"}}, "inf"},
        FormulaCase{coil_field, 4, {{1, "100"}, {2, "2"}, {3, "400"}}, "0,50"},
        // The common run: the decimal cut of typed boxes and the bounds of the result output.
        FormulaCase{coil_field, 1, {{1, "12,3456"}, {2, "1"}, {3, "1"}}, "12,34", 2, 2, {{1, "12,34"}}, "typed decimals cut"},
        FormulaCase{coil_field, 1, {{1, "-"}, {2, "1"}, {3, "1"}}, "0,00", 2, 2, {{1, "-"}}, "a lone minus reads 0"},
        FormulaCase{coil_field, 1, {{1, "2,5"}, {2, "1"}, {3, "1"}}, "3", 2, 0, {}, "half away from zero"},
        FormulaCase{coil_field, 1, {{1, "0,125"}, {2, "1"}, {3, "1"}}, "0,13", 3, 2},
        FormulaCase{coil_field, 1, {{1, "0"}, {2, "1"}, {3, "1"}}, "0", 2, 0},
        FormulaCase{coil_field, 1, {{1, "0"}, {2, "1"}, {3, "1"}}, "0,000000", 2, 8, {}, "zero prints %f"},
        FormulaCase{coil_field, 1, {{1, "0"}, {2, "1"}, {3, "1"}}, "0,000000", 2, 11},
        FormulaCase{coil_field, 1, {{1, "1"}, {2, "1"}, {3, "1"}}, "", 2, 11, {}, "no text beyond ten places"},
        FormulaCase{coil_field, 1, {{1, "9999999999"}, {2, "1"}, {3, "1"}}, "9999999999,00"},
        FormulaCase{coil_field, 1, {{1, "5e-09"}, {2, "1"}, {3, "1"}}, "5,000000e-009"},
        FormulaCase{coil_field, 1, {{1, "-12000000000"}, {2, "1"}, {3, "1"}}, "-12000000000,00", 2, 2, {}, "negative bound"},
        FormulaCase{flux_density, 1, {{2, "1"}, {3, "1"}}, "0,00", 2, 2, {{1, mu_0_text}}, "μo alone"},
        FormulaCase{flux_density, 1, {{2, "1"}, {3, "1"}}, "0,0000012566", 2, 10},
        FormulaCase{flux_density, 1, {{2, "1000"}, {3, "1000"}}, "1,26"},
        FormulaCase{flux_density, 2, {{1, "1"}, {3, "1000"}}, "795,77", 2, 2, {{2, mu_0_text}}},
        FormulaCase{flux_density, 2, {{1, "0,002"}, {3, "1000"}}, "1,59", 3},
        FormulaCase{flux_density, 2, {{1, "1"}, {3, "0"}}, "inf"},
        FormulaCase{flux_density, 2, {{1, "0"}, {3, "0"}}, "-nan"}));

// Flux Φ = B·A·cos α with α in degrees: 2·3·cos 60° = 3, and cos 180° = -1 gives -6. The double
// cos(π/2) is about 6,123234e-17, so 6 times it is 3,673940e-16, and dividing by it in option 2
// gives 1,633124e+16. cos 1° = 0,99985 shows 0,9998 at four places, where radians would give
// 0,5403. Options 2 and 3 divide Φ by A·cos α or B·cos α: 3/(2·0,5) = 3, and -3 over a zero B
// gives -inf.
INSTANTIATE_TEST_SUITE_P(
    MagnetismFlux, Magnetism,
    ::testing::Values(
        FormulaCase{flux, 1, {{1, "2"}, {2, "3"}, {3, "0"}}, "6,00"},
        FormulaCase{flux, 1, {{1, "2"}, {2, "3"}, {3, "60"}}, "3,00"},
        FormulaCase{flux, 1, {{1, "2"}, {2, "3"}, {3, "180"}}, "-6,00"},
        FormulaCase{flux, 1, {{1, "2"}, {2, "3"}, {3, "90"}}, "3,673940e-016", 2, 2, {}, "cos 90° is not 0"},
        FormulaCase{flux, 1, {{1, "1"}, {2, "1"}, {3, "1"}}, "0,9998", 2, 4, {}, "degrees, not radians"},
        FormulaCase{flux, 2, {{1, "3"}, {2, "2"}, {3, "60"}}, "3,00"},
        FormulaCase{flux, 2, {{1, "1"}, {2, "1"}, {3, "90"}}, "1,633124e+016"},
        FormulaCase{flux, 2, {{1, "3"}, {2, "0"}, {3, "60"}}, "inf"},
        FormulaCase{flux, 2, {{1, "0"}, {2, "0"}, {3, "60"}}, "-nan"},
        FormulaCase{flux, 3, {{1, "3"}, {2, "2"}, {3, "60"}}, "3,00"},
        FormulaCase{flux, 3, {{1, "-3"}, {2, "0"}, {3, "0"}}, "-inf"}));

// Magnetic voltage V = H·s, with H = V/s and s = V/H: 200·0,5 = 100, and 100000·100000 = 1e10
// prints scientific. Rm = V/Φ = 500/0,25 = 2000, with V = Rm·Φ and Φ = V/Rm. Rm by length is
// l/(μo·μr·A) with μo prefilled in row 2, so 1/(μo·1000·1) = 795,77. Option 2 turns this back into
// l = Rm·μo·μr·A ≈ 1,00, and option 3 into A ≈ 1,00.
INSTANTIATE_TEST_SUITE_P(
    MagnetismVoltageAndResistance, Magnetism,
    ::testing::Values(
        FormulaCase{voltage, 1, {{1, "200"}, {2, "0,5"}}, "100,00"},
        FormulaCase{voltage, 1, {{1, "100000"}, {2, "100000"}}, "1,000000e+010"},
        FormulaCase{voltage, 2, {{1, "100"}, {2, "0,5"}}, "200,00"},
        FormulaCase{voltage, 2, {{1, "100"}, {2, "0"}}, "inf"},
        FormulaCase{voltage, 3, {{1, "100"}, {2, "200"}}, "0,50"},
        FormulaCase{voltage, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{resistance_voltage, 1, {{1, "500"}, {2, "0,25"}}, "2000,00"},
        FormulaCase{resistance_voltage, 1, {{1, "500"}, {2, "0"}}, "inf"},
        FormulaCase{resistance_voltage, 2, {{1, "2000"}, {2, "0,25"}}, "500,00"},
        FormulaCase{resistance_voltage, 2, {{1, "100000"}, {2, "100000"}}, "1,000000e+010"},
        FormulaCase{resistance_voltage, 3, {{1, "500"}, {2, "2000"}}, "0,25"},
        FormulaCase{resistance_voltage, 3, {{1, "-500"}, {2, "0"}}, "-inf"},
        FormulaCase{resistance_length, 1, {{1, "1"}, {3, "1000"}, {4, "1"}}, "795,77", 2, 2, {{2, mu_0_text}}},
        FormulaCase{resistance_length, 1, {{1, "1"}, {3, "0"}, {4, "1"}}, "inf"},
        FormulaCase{resistance_length, 2, {{1, "1"}, {3, "1"}, {4, "1"}}, "0,00", 2, 2, {{2, mu_0_text}}},
        FormulaCase{resistance_length, 2, {{1, "1"}, {3, "1"}, {4, "1"}}, "0,0000012566", 2, 10},
        FormulaCase{resistance_length, 2, {{1, "795,77"}, {3, "1000"}, {4, "1"}}, "1,00"},
        FormulaCase{resistance_length, 3, {{1, "1"}, {3, "1000"}, {4, "795,77"}}, "1,00", 2, 2, {{2, mu_0_text}}},
        FormulaCase{resistance_length, 3, {{1, "0"}, {3, "1000"}, {4, "0"}}, "-nan"}));

// Force F = l·I·B: 2·3·0,5 = 3, and halving the 1e10 product gives the fixed 5000000000,00. Energy
// E = L·I²/2 gives 9 for both I = 3 and I = -3. Then L = 2E/I² = 2 and I = √(2E/L) = 3, and a
// negative E gives -nan. Inductance L = μo·μr·N²·A/l = μo·1000·10000·0,01/0,5 = 0,2513274. Option
// 2 gives N = √(l·L/(μo·μr·A)) = √9947 = 99,74. Option 3 gives A = l·L/(μo·μr·N²) ≈ 0,0099 for N =
// ±100, since N is squared.
INSTANTIATE_TEST_SUITE_P(
    MagnetismForceEnergyInductance, Magnetism,
    ::testing::Values(
        FormulaCase{conductor_force, 1, {{1, "2"}, {2, "3"}, {3, "0,5"}}, "3,00"},
        FormulaCase{conductor_force, 1, {{1, "100000"}, {2, "100000"}, {3, "1"}}, "1,000000e+010"},
        FormulaCase{conductor_force, 1, {{1, "100000"}, {2, "100000"}, {3, "0,5"}}, "5000000000,00"},
        FormulaCase{conductor_force, 2, {{1, "3"}, {2, "3"}, {3, "0,5"}}, "2,00"},
        FormulaCase{conductor_force, 2, {{1, "3"}, {2, "0"}, {3, "0,5"}}, "inf"},
        FormulaCase{conductor_force, 3, {{1, "3"}, {2, "2"}, {3, "0,5"}}, "3,00"},
        FormulaCase{conductor_force, 3, {{1, "0"}, {2, "2"}, {3, "0"}}, "-nan"},
        FormulaCase{conductor_force, 4, {{1, "3"}, {2, "2"}, {3, "3"}}, "0,50"},
        FormulaCase{field_energy, 1, {{1, "2"}, {2, "3"}}, "9,00"},
        FormulaCase{field_energy, 1, {{1, "2"}, {2, "-3"}}, "9,00"},
        FormulaCase{field_energy, 2, {{1, "9"}, {2, "3"}}, "2,00"},
        FormulaCase{field_energy, 2, {{1, "9"}, {2, "0"}}, "inf"},
        FormulaCase{field_energy, 3, {{1, "9"}, {2, "2"}}, "3,00"},
        FormulaCase{field_energy, 3, {{1, "-9"}, {2, "2"}}, "-nan"},
        FormulaCase{field_energy, 3, {{1, "9"}, {2, "0"}}, "inf"},
        FormulaCase{inductance, 1, {{2, "1000"}, {3, "100"}, {4, "0,01"}, {5, "0,5"}}, "0,25", 2, 2, {{1, mu_0_text}}},
        FormulaCase{inductance, 1, {{2, "1000"}, {3, "100"}, {4, "0,01"}, {5, "0,5"}}, "0,2513274", 2, 7},
        FormulaCase{inductance, 1, {{2, "1000"}, {3, "100"}, {4, "0,01"}, {5, "0"}}, "inf"},
        FormulaCase{inductance, 2, {{1, "0,5"}, {2, "0,25"}, {4, "1000"}, {5, "0,01"}}, "99,74", 2, 2, {{3, mu_0_text}}},
        FormulaCase{inductance, 2, {{1, "0,5"}, {2, "0,25"}, {4, "0"}, {5, "0,01"}}, "inf"},
        FormulaCase{inductance, 2, {{1, "-0,5"}, {2, "0,25"}, {4, "1000"}, {5, "0,01"}}, "-nan"},
        FormulaCase{inductance, 3, {{1, "0,5"}, {2, "0,25"}, {4, "1000"}, {5, "100"}}, "0,01", 2, 2, {{3, mu_0_text}}},
        FormulaCase{inductance, 3, {{1, "0,5"}, {2, "0,25"}, {4, "1000"}, {5, "100"}}, "0,0099", 2, 4},
        FormulaCase{inductance, 3, {{1, "0,5"}, {2, "0,25"}, {4, "1000"}, {5, "-100"}}, "0,0099", 2, 4},
        FormulaCase{inductance, 4, {{2, "1000"}, {3, "100"}, {4, "0,01"}, {5, "0,25"}}, "0,50", 2, 2, {{1, mu_0_text}}}));

// μo stands read-only in its row and moves with the option.
const std::string mu_0_label = "μo - magnetische Feldkonstante ( Vs/ Am )";

// Each row gives the title, the option, the row expected to hold μo read-only, its text and its
// label. That row matches μo's place in the option's input list in the layout, so for inductance
// it moves between rows 1 and 3.
INSTANTIATE_TEST_SUITE_P(
    Magnetism, ReadOnlyConstant,
    ::testing::Values(ConstantRow{flux_density, 1, 1, mu_0_text, mu_0_label},
                      ConstantRow{flux_density, 2, 2, mu_0_text, mu_0_label},
                      ConstantRow{resistance_length, 1, 2, mu_0_text, mu_0_label},
                      ConstantRow{resistance_length, 2, 2, mu_0_text, mu_0_label},
                      ConstantRow{resistance_length, 3, 2, mu_0_text, mu_0_label},
                      ConstantRow{inductance, 1, 1, mu_0_text, mu_0_label},
                      ConstantRow{inductance, 2, 3, mu_0_text, mu_0_label},
                      ConstantRow{inductance, 3, 3, mu_0_text, mu_0_label},
                      ConstantRow{inductance, 4, 1, mu_0_text, mu_0_label}));

// An empty row keeps the result back and shows the cross; the rows filled get the tick.
TEST_F(FormulaFixture, MagnetismEmptyRowWithholdsTheResult) {
  // Inductance option 1: μo prefills row 1 and rows 2 to 4 are typed, leaving row 5 (l) empty.
  run("choose Physik \"Elektrizitätslehre - magnet. Feld - Induktivität (Spule)\"");
  run("type 2 \"1000\"");
  run("type 3 \"100\"");
  run("type 4 \"0,01\"");
  // One empty row withholds the result; the prefilled μo row counts as filled and ticks.
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_tick);
  EXPECT_EQ(mask().icon(4).icon(), wb::icon_tick);
  EXPECT_EQ(mask().icon(5).icon(), wb::icon_cross);
  // With l = 0,5 the result is 0,2513274, shown as 0,25.
  run("type 5 \"0,5\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "0,25");
  EXPECT_EQ(mask().icon(5).icon(), wb::icon_tick);
}

// The flux's symbol labels and its note are set once per option; typing keeps them, and a
// change of option moves Φ from the result row to row 1.
TEST_F(FormulaFixture, MagnetismFluxLabelsFollowTheOption) {
  // Φ is the result, drawn by the result row's symbol label; α labels row 3, and row 4 has no box.
  run("choose Physik \"Elektrizitätslehre - magnet. Feld - magnetische Fluß\"");
  EXPECT_TRUE(mask().label_symbol_ergebnis->shown());
  EXPECT_EQ(mask().label_symbol_ergebnis->shown_text(), "Φ");
  EXPECT_EQ(mask().symbol(3).shown_text(), "α");
  EXPECT_FALSE(mask().box(4).shown());
  // 2·3·cos 60° = 3.
  run("type 1 \"2\"");
  run("type 2 \"3\"");
  run("type 3 \"60\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "3,00");
  // Typing leaves the result symbol and the note in row 4 in place.
  EXPECT_TRUE(mask().label_symbol_ergebnis->shown());
  EXPECT_TRUE(mask().label(4).shown());
  EXPECT_EQ(mask().label(4).text(), "Winkel wird von Grad in Bogenmaß umgerechnet !");
  // Option 2 makes Φ an input: it moves to row 1, B becomes the result label, and boxes 1 to 3 are
  // emptied. Row 4 keeps the note, which every flux option carries.
  run("option 2");
  EXPECT_FALSE(mask().label_symbol_ergebnis->shown());
  EXPECT_TRUE(mask().symbol(1).shown());
  EXPECT_EQ(mask().symbol(1).shown_text(), "Φ");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "B - magnetische Flußdichte ( T )");
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(mask().box(k).text(), "") << "row " << k;
  EXPECT_TRUE(mask().label(4).shown());
}

// Switching between the μo options empties the boxes and moves the read-only box.
TEST_F(FormulaFixture, MagnetismConstantMovesBetweenRows) {
  // Inductance option 1 puts μo read-only in row 1.
  run("choose Physik \"Elektrizitätslehre - magnet. Feld - Induktivität (Spule)\"");
  // A typed row 2 shows whether the option change clears user input.
  run("type 2 \"1000\"");
  EXPECT_TRUE(mask().box(1).read_only());
  // Option 2 lists l, L, μo, so μo moves to row 3: row 1 turns writable and empty, the typed row 2
  // is cleared, and row 3 holds the constant.
  run("option 2");
  EXPECT_FALSE(mask().box(1).read_only());
  EXPECT_EQ(mask().box(1).text(), "");
  EXPECT_EQ(mask().box(2).text(), "");
  EXPECT_TRUE(mask().box(3).read_only());
  EXPECT_EQ(mask().box(3).text(), "0,000001256637");
  // Every other row of the five stays writable.
  for (int k : {1, 2, 4, 5}) EXPECT_FALSE(mask().box(k).read_only()) << "row " << k;
}

}  // namespace
}  // namespace formula_tests
