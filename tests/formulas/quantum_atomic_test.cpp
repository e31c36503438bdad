// Quantum and atomic physics.
#include "tests/formulas/constant_row_case.h"
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

// Family titles, passed verbatim, in quotes, to the choose command under Physik.
const char* const work_function = "Quantenphysik - Austrittsarbeit von Elektronen";
const char* const photon_frequency = "Quantenphysik - Energie eines Lichtquants (Frequenz)";
const char* const photon_wavelength = "Quantenphysik - Energie eines Lichtquants (Wellenlänge)";
const char* const de_broglie = "Quantenphysik - de-Broglie-Gleichung";
const char* const compton = "Quantenphysik - Compton-Effekt";
const char* const atomic_mass = "Atomphysik - Atome - relative Atommasse";
// A title from another subject: the Atoms cases expect it to give 12,04 and 1,992648e-026 for the
// same inputs as atomic_mass.
const char* const atomic_mass_chemistry = "Stöchiometrie - relative Atommasse";
const char* const nucleons = "Atomphysik - Atome - Nukleonenanzahl";
const char* const binding_energy = "Atomphysik - Atome - Kernbindungsenergie";
const char* const nuclear_mass = "Atomphysik - Atome - Kernmasse";
const char* const absorbed_dose = "Atomphysik - Strahlung - Energiedosis";
const char* const equivalent_dose = "Atomphysik - Strahlung - Äquivalentdosis";
const char* const mass_defect = "Atomphysik - Strahlung - Massendefekt";
const char* const activity = "Atomphysik - Strahlung - radioaktive Aktivität";

// h and c as the read-only rows show them: h with a comma as decimal mark and a three-digit
// exponent, c as plain digits. The cases compare row text with these strings, so the format
// matters as much as the value.
const char* const h_text = "6,626076e-034";
const char* const c_text = "299792458";

// Each FormulaCase names a title, an option, the rows to type with their texts and the expected
// result text. The longer form adds two numbers, the expected texts of other rows and a case name.
// In the cases shown, changing the second number from 2 to 10 turns 0,00 into 0,0000005000, and
// changing it to 0 turns 12,00 into 12.
class QuantumAtomic : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(QuantumAtomic, ShowsTheResult) { check(GetParam()); }

// Work function: WA = h·fG, so 1e+15 gives 6,626076e-019, and fG = WA/h, so 1e-19 gives
// 1,509189e+014. Results print fixed from h·1e+26 = 6.6e-08 (shown as 0,00) up to 6626076e-31/h =
// 1e9. From h·1e+25 = 6.6e-09 downward they print in scientific form, and 1e+300/h overflows to
// inf. Wavelength: E = h·c/λ gives 3,972895e-019 for 5e-7 and inf for 0. λ = h·c/E with E = 1
// gives h·c = 1,986448e-025.
INSTANTIATE_TEST_SUITE_P(
    Photons, QuantumAtomic,
    ::testing::Values(
        FormulaCase{work_function, 1, {{2, "1e+15"}}, "6,626076e-019", 2, 2, {{1, h_text}}},
        FormulaCase{work_function, 1, {{2, "5e+14"}}, "3,313038e-019"},
        FormulaCase{work_function, 1, {{2, "-1e+15"}}, "-6,626076e-019"},
        FormulaCase{work_function, 1, {{2, "0"}}, "0,00"},
        // 6.626076e-08 lies in the fixed range; 6.626076e-09 below it.
        FormulaCase{work_function, 1, {{2, "1e+26"}}, "0,00"},
        FormulaCase{work_function, 1, {{2, "1e+25"}}, "6,626076e-009"},
        FormulaCase{work_function, 2, {{1, "1e-19"}}, "1,509189e+014", 2, 2, {{2, h_text}}},
        FormulaCase{work_function, 2, {{1, "-1e-19"}}, "-1,509189e+014"},
        FormulaCase{work_function, 2, {{1, "0"}}, "0,00"},
        FormulaCase{work_function, 2, {{1, "6626076e-31"}}, "1000000000,00", 2, 2, {}, "all integer digits"},
        FormulaCase{work_function, 2, {{1, "1e+300"}}, "inf"},
        FormulaCase{photon_frequency, 1, {{2, "5e+14"}}, "3,313038e-019", 2, 2, {{1, h_text}}},
        FormulaCase{photon_frequency, 1, {{2, "0"}}, "0,00"},
        FormulaCase{photon_frequency, 1, {{2, "-5e+14"}}, "-3,313038e-019"},
        FormulaCase{photon_frequency, 1, {{2, "1e+26"}}, "0,00"},
        FormulaCase{photon_frequency, 1, {{2, "1e+25"}}, "6,626076e-009"},
        // Typed without a comma, so the decimal cut leaves it whole.
        FormulaCase{photon_frequency, 2, {{1, "3313038e-25"}}, "5,000000e+014", 2, 2, {{1, "3313038e-25"}}},
        FormulaCase{photon_frequency, 2, {{1, "0"}}, "0,00"},
        FormulaCase{photon_frequency, 2, {{1, "-1e+300"}}, "-inf"},
        FormulaCase{photon_wavelength, 1, {{3, "5e-7"}}, "3,972895e-019", 2, 2, {{1, h_text}, {2, c_text}}},
        FormulaCase{photon_wavelength, 1, {{3, "0"}}, "inf"},
        // The cut leaves 0,00 of a wavelength typed with a comma.
        FormulaCase{photon_wavelength, 1, {{3, "0,0000005"}}, "inf", 2, 2, {{3, "0,00"}}, "wavelength cut"},
        FormulaCase{photon_wavelength, 1, {{3, "-5e-7"}}, "-3,972895e-019"},
        FormulaCase{photon_wavelength, 2, {{3, "3972895e-25"}}, "0,00", 2, 2, {{1, h_text}, {2, c_text}}},
        FormulaCase{photon_wavelength, 2, {{3, "3972895e-25"}}, "0,0000005000", 2, 10},
        FormulaCase{photon_wavelength, 2, {{3, "1"}}, "1,986448e-025"},
        FormulaCase{photon_wavelength, 2, {{3, "0"}}, "inf"}));

// de Broglie: λ = h/(m·v), so m = 2 and v = 3 give h/6 = 1,104346e-034. Options 2 and 3 solve for
// m and v, so λ = 1e-40 and m = 1 give v = 6626076. Had -0 been read as negative zero, h/(-0·1)
// would be -inf; the expected inf needs +0. Compton: Δλ = λc·(1 − cos υ). Both 60° and -60° give
// λc/2, 90° gives λc, 180° and 540° give 2·λc, and 45° gives 0,29289·λc = 7,088016e-013.
INSTANTIATE_TEST_SUITE_P(
    MatterWaves, QuantumAtomic,
    ::testing::Values(
        FormulaCase{de_broglie, 1, {{2, "1"}, {3, "1"}}, "6,626076e-034", 2, 2, {{1, h_text}}, "lambda is h"},
        FormulaCase{de_broglie, 1, {{2, "2"}, {3, "3"}}, "1,104346e-034"},
        FormulaCase{de_broglie, 1, {{2, "-1"}, {3, "1"}}, "-6,626076e-034"},
        FormulaCase{de_broglie, 1, {{2, "0"}, {3, "1"}}, "inf"},
        FormulaCase{de_broglie, 1, {{2, "-0"}, {3, "1"}}, "inf", 2, 2, {}, "no digit reads as +0"},
        FormulaCase{de_broglie, 2, {{2, "1e-30"}, {3, "1"}}, "0,00", 2, 2, {{1, h_text}}},
        FormulaCase{de_broglie, 2, {{2, "1e-30"}, {3, "1"}}, "0,0006626076", 2, 10},
        FormulaCase{de_broglie, 2, {{2, "1e-30"}, {3, "0"}}, "inf"},
        FormulaCase{de_broglie, 3, {{2, "1e-40"}, {3, "1"}}, "6626076,00"},
        FormulaCase{de_broglie, 3, {{2, "1e-40"}, {3, "-1"}}, "-6626076,00"},
        FormulaCase{compton, 1, {{2, "0"}}, "0,00", 2, 2, {{1, "2,420000e-012"}}},
        FormulaCase{compton, 1, {{2, "360"}}, "0,00"},
        FormulaCase{compton, 1, {{2, "60"}}, "1,210000e-012"},
        FormulaCase{compton, 1, {{2, "-60"}}, "1,210000e-012"},
        FormulaCase{compton, 1, {{2, "90"}}, "2,420000e-012"},
        FormulaCase{compton, 1, {{2, "180"}}, "4,840000e-012"},
        FormulaCase{compton, 1, {{2, "45"}}, "7,088016e-013"},
        FormulaCase{compton, 1, {{2, "540"}}, "4,840000e-012", 2, 2, {}, "beyond a full turn"}));

// Ar = mA/u with u = 1,660540e-027, so 2e-26 gives 12,044, shown as 12,04, and mA = 1 gives 1/u =
// 6,022137e+026. Option 2 is mA = Ar·u. Nucleons: A = Z + N, Z = A − N and N = A − Z. Fractional
// and negative results are shown as they come, so 6,5 + 6 gives 12,50 and 4 − 6 gives -2,00.
// 9999999999 still prints fixed, while 9999999999 + 1 = 1e10 switches to scientific form.
INSTANTIATE_TEST_SUITE_P(
    Atoms, QuantumAtomic,
    ::testing::Values(
        FormulaCase{atomic_mass, 1, {{1, "2e-26"}}, "12,04", 2, 2, {{2, "1,660540e-027"}}},
        FormulaCase{atomic_mass, 1, {{1, "0"}}, "0,00"},
        FormulaCase{atomic_mass, 1, {{1, "1"}}, "6,022137e+026"},
        FormulaCase{atomic_mass, 1, {{1, "-2e-26"}}, "-12,04"},
        FormulaCase{atomic_mass, 1, {{1, "1e+300"}}, "inf"},
        FormulaCase{atomic_mass, 2, {{1, "12"}}, "1,992648e-026", 2, 2, {{2, "1,660540e-027"}}},
        FormulaCase{atomic_mass, 2, {{1, "1"}}, "1,660540e-027"},
        FormulaCase{atomic_mass, 2, {{1, "0"}}, "0,00"},
        // The Chemie title runs the same variants.
        FormulaCase{atomic_mass_chemistry, 1, {{1, "2e-26"}}, "12,04"},
        FormulaCase{atomic_mass_chemistry, 2, {{1, "12"}}, "1,992648e-026"},
        FormulaCase{nucleons, 1, {{1, "6"}, {2, "6"}}, "12,00"},
        FormulaCase{nucleons, 1, {{1, "6"}, {2, "6"}}, "12", 2, 0},
        FormulaCase{nucleons, 1, {{1, "6,5"}, {2, "6"}}, "12,50", 2, 2, {}, "no whole number"},
        FormulaCase{nucleons, 2, {{1, "4"}, {2, "6"}}, "-2,00"},
        FormulaCase{nucleons, 3, {{1, "238"}, {2, "92"}}, "146,00"},
        FormulaCase{nucleons, 3, {{1, "12"}, {2, "12"}}, "0,00"},
        FormulaCase{nucleons, 2, {{1, "1e-9"}, {2, "0"}}, "1,000000e-009"},
        FormulaCase{nucleons, 1, {{1, "9999999999"}, {2, "0"}}, "9999999999,00"},
        FormulaCase{nucleons, 1, {{1, "9999999999"}, {2, "1"}}, "1,000000e+010"}));

// Binding energy: EB = m·c² with c² = 8,987552e16, so 1e-10 gives 8987551,79, 2e-25 gives 1,8e-08
// (fixed, 0,00) and 1e-25 gives 9,0e-09 (scientific). Option 2 is m = EB/c². Nuclear mass: mk = mA
// − Z·me, so carbon gives 1,992648e-026 − 6·9,10939e-031 = 1,992101e-026; option 3 is Z = (mA −
// mk)/me. Mass defect: m = Z·mp + N·mn − mk. Two protons and two neutrons weigh 6,695104e-027, and
// subtracting 6,6447e-027 leaves 5,040340e-029.
INSTANTIATE_TEST_SUITE_P(
    Nuclei, QuantumAtomic,
    ::testing::Values(
        FormulaCase{binding_energy, 1, {{1, "1e-10"}}, "8987551,79", 2, 2, {{2, c_text}}},
        FormulaCase{binding_energy, 1, {{1, "1"}}, "8,987552e+016"},
        FormulaCase{binding_energy, 1, {{1, "1e-30"}}, "8,987552e-014"},
        FormulaCase{binding_energy, 1, {{1, "2e-25"}}, "0,00"},
        FormulaCase{binding_energy, 1, {{1, "1e-25"}}, "8,987552e-009"},
        FormulaCase{binding_energy, 1, {{1, "0"}}, "0,00"},
        FormulaCase{binding_energy, 1, {{1, "1e+300"}}, "inf"},
        FormulaCase{binding_energy, 2, {{1, "1"}}, "1,112650e-017", 2, 2, {{2, c_text}}},
        FormulaCase{binding_energy, 2, {{1, "1e+20"}}, "1112,65"},
        FormulaCase{binding_energy, 2, {{1, "-1"}}, "-1,112650e-017"},
        FormulaCase{nuclear_mass, 1, {{1, "2e-26"}, {2, "0"}}, "2,000000e-026", 2, 2, {{3, "9,109390e-031"}}, "Z = 0"},
        FormulaCase{nuclear_mass, 1, {{1, "0"}, {2, "1"}}, "-9,109390e-031"},
        FormulaCase{nuclear_mass, 1, {{1, "1992648e-32"}, {2, "6"}}, "1,992101e-026", 2, 2, {}, "carbon"},
        FormulaCase{nuclear_mass, 2, {{1, "2e-26"}, {2, "0"}}, "2,000000e-026", 2, 2, {{3, "9,109390e-031"}}},
        FormulaCase{nuclear_mass, 2, {{1, "0"}, {2, "1"}}, "9,109390e-031"},
        FormulaCase{nuclear_mass, 3, {{1, "2e-26"}, {2, "2e-26"}}, "0,00", 2, 2, {{3, "9,109390e-031"}}},
        FormulaCase{nuclear_mass, 3, {{1, "0"}, {2, "546563382e-38"}}, "6,00", 2, 2, {}, "six electrons"},
        FormulaCase{nuclear_mass, 3, {{1, "546563382e-38"}, {2, "0"}}, "-6,00"},
        FormulaCase{mass_defect, 1, {{1, "1"}, {3, "0"}, {5, "0"}}, "1,672623e-027", 2, 2,
                    {{2, "1,672623e-027"}, {4, "1,674929e-027"}}},
        FormulaCase{mass_defect, 2, {{1, "1"}, {3, "1"}, {5, "0"}}, "3,347552e-027"},
        FormulaCase{mass_defect, 1, {{1, "2"}, {3, "2"}, {5, "66447e-31"}}, "5,040340e-029"},
        FormulaCase{mass_defect, 1, {{1, "0"}, {3, "0"}, {5, "0"}}, "0,00"},
        FormulaCase{mass_defect, 2, {{1, "2"}, {3, "2"}, {5, "5040340e-35"}}, "6,644700e-027", 2, 2, {}, "helium"}));

// Absorbed dose D = E/m, equivalent dose H = D·q and activity A = N/t, each also solved for its
// other two rows. A division by a typed 0 is shown as inf or -inf, following the sign of the
// numerator, while 0/0 shows the text -nan. 1/3, from D = H/q or t = N/A, prints as 0,33.
INSTANTIATE_TEST_SUITE_P(
    Radiation, QuantumAtomic,
    ::testing::Values(
        FormulaCase{absorbed_dose, 1, {{1, "12"}, {2, "4"}}, "3,00"},
        FormulaCase{absorbed_dose, 2, {{1, "0,5"}, {2, "70"}}, "35,00"},
        FormulaCase{absorbed_dose, 3, {{1, "35"}, {2, "0,5"}}, "70,00"},
        FormulaCase{absorbed_dose, 1, {{1, "0"}, {2, "4"}}, "0,00"},
        FormulaCase{absorbed_dose, 1, {{1, "12"}, {2, "0"}}, "inf"},
        FormulaCase{absorbed_dose, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{absorbed_dose, 3, {{1, "-35"}, {2, "0"}}, "-inf"},
        FormulaCase{absorbed_dose, 2, {{1, "100000"}, {2, "200000"}}, "2,000000e+010"},
        FormulaCase{equivalent_dose, 1, {{1, "2"}, {2, "10"}}, "20,00"},
        FormulaCase{equivalent_dose, 1, {{1, "0"}, {2, "10"}}, "0,00"},
        FormulaCase{equivalent_dose, 2, {{1, "1"}, {2, "3"}}, "0,33"},
        FormulaCase{equivalent_dose, 2, {{1, "1e-09"}, {2, "1"}}, "1,000000e-009"},
        FormulaCase{equivalent_dose, 2, {{1, "1"}, {2, "0"}}, "inf"},
        FormulaCase{equivalent_dose, 3, {{1, "5"}, {2, "2"}}, "2,50"},
        FormulaCase{equivalent_dose, 3, {{1, "5"}, {2, "0"}}, "inf"},
        FormulaCase{equivalent_dose, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{activity, 1, {{1, "1000"}, {2, "10"}}, "100,00"},
        FormulaCase{activity, 1, {{1, "1"}, {2, "1e+09"}}, "1,000000e-009"},
        FormulaCase{activity, 1, {{1, "1000"}, {2, "0"}}, "inf"},
        FormulaCase{activity, 2, {{1, "2,5"}, {2, "4"}}, "10,00"},
        FormulaCase{activity, 2, {{1, "100000"}, {2, "1000000"}}, "1,000000e+011"},
        FormulaCase{activity, 3, {{1, "1"}, {2, "3"}}, "0,33"},
        FormulaCase{activity, 3, {{1, "5"}, {2, "0"}}, "inf"},
        FormulaCase{activity, 3, {{1, "0"}, {2, "0"}}, "-nan"}));

// Labels expected beside the constant rows; they match the texts in the layout suite.
const std::string h_label = "h - Planck-Konstante ( Js )";
const std::string c_label = "c - Lichtgeschwindigkeit ( m/ s )";
const std::string u_label = "u - atomare Masseneinheit ( kg )";
const std::string me_label = "me - Masse eines Elektrons ( kg )";
const std::string lambda_c_label = "λc - Compton-Wellenlänge ( m )";

// Each ConstantRow gives the title, the option, the row holding the constant, its text and its
// label. h moves from row 1 to row 2 when the work function or photon frequency switches to option
// 2, but stays in row 1 for all three de Broglie options.
INSTANTIATE_TEST_SUITE_P(
    QuantumAtomic, ReadOnlyConstant,
    ::testing::Values(ConstantRow{work_function, 1, 1, h_text, h_label}, ConstantRow{work_function, 2, 2, h_text, h_label},
                      ConstantRow{photon_frequency, 1, 1, h_text, h_label},
                      ConstantRow{photon_frequency, 2, 2, h_text, h_label}, ConstantRow{de_broglie, 1, 1, h_text, h_label},
                      ConstantRow{de_broglie, 2, 1, h_text, h_label}, ConstantRow{de_broglie, 3, 1, h_text, h_label},
                      ConstantRow{compton, 1, 1, "2,420000e-012", lambda_c_label},
                      ConstantRow{atomic_mass, 1, 2, "1,660540e-027", u_label},
                      ConstantRow{atomic_mass, 2, 2, "1,660540e-027", u_label},
                      ConstantRow{binding_energy, 1, 2, c_text, c_label}, ConstantRow{binding_energy, 2, 2, c_text, c_label},
                      ConstantRow{nuclear_mass, 1, 3, "9,109390e-031", me_label},
                      ConstantRow{nuclear_mass, 2, 3, "9,109390e-031", me_label},
                      ConstantRow{nuclear_mass, 3, 3, "9,109390e-031", me_label}));

// Two constant rows in one mask: both read-only with the tick from the first run on, never
// cut, while the input rows wait with the cross.
struct QuantumAtomicTwoConstants {
  // Family title, chosen under Physik.
  const char* title;
  // Option to check; 1 is left as chosen, any other is selected with the option command.
  int option;
  // Constant rows with the text each must show, both before and after the inputs are filled.
  std::vector<Shown> constants;
  // Rows that must start editable and marked with the cross; the test types 1 into each of them.
  std::vector<int> inputs;
};

// Lets googletest print a parameter as its title and option in failure messages.
std::ostream& operator<<(std::ostream& os, const QuantumAtomicTwoConstants& c) {
  return os << c.title << " / option " << c.option;
}

class QuantumAtomicConstants : public FormulaFixture,
                               public ::testing::WithParamInterface<QuantumAtomicTwoConstants> {};

TEST_P(QuantumAtomicConstants, AreShownReadOnly) {
  const QuantumAtomicTwoConstants& c = GetParam();
  run("settings 0 2");
  run(std::string("choose Physik \"") + c.title + "\"");
  if (c.option != 1) run("option " + std::to_string(c.option));
  // Runs the same three checks twice: right after the choice and again after a result is computed.
  // A recompute must leave the text, the read-only state and the tick of the constant rows as they
  // were.
  auto expect_constants = [&] {
    for (const Shown& s : c.constants) {
      EXPECT_EQ(mask().box(s.row).text(), s.text) << "row " << s.row;
      EXPECT_TRUE(mask().box(s.row).read_only()) << "row " << s.row;
      EXPECT_EQ(mask().icon(s.row).icon(), wb::icon_tick) << "row " << s.row;
    }
  };
  expect_constants();
  // Before any typing, each input row is editable and carries the cross.
  for (int k : c.inputs) {
    EXPECT_FALSE(mask().box(k).read_only()) << "row " << k;
    EXPECT_EQ(mask().icon(k).icon(), wb::icon_cross) << "row " << k;
  }
  // No result while the input rows are empty.
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  // Fills every input; for the mass defect this gives Z = N = mk = 1, so the result is mp + mn −
  // 1.
  for (int k : c.inputs) run("type " + std::to_string(k) + " \"1\"");
  expect_constants();
  // Checks only that a result appeared, not its value.
  EXPECT_NE(mask().textb_ergebnis->text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    QuantumAtomic, QuantumAtomicConstants,
    ::testing::Values(QuantumAtomicTwoConstants{photon_wavelength, 1, {{1, h_text}, {2, c_text}}, {3}},
                      QuantumAtomicTwoConstants{photon_wavelength, 2, {{1, h_text}, {2, c_text}}, {3}},
                      QuantumAtomicTwoConstants{mass_defect, 1, {{2, "1,672623e-027"}, {4, "1,674929e-027"}}, {1, 3, 5}},
                      QuantumAtomicTwoConstants{mass_defect, 2, {{2, "1,672623e-027"}, {4, "1,674929e-027"}}, {1, 3, 5}}));

// A new angle recomputes; the labels, the symbols and the note stay, and λc is written again.
TEST_F(FormulaFixture, QuantumAtomicComptonAngleChangeKeepsTheMask) {
  run("choose Physik \"Quantenphysik - Compton-Effekt\"");
  // 90° gives λc·(1 − cos 90°) = λc = 2,420000e-012.
  run("type 2 \"90\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "2,420000e-012");
  // Row 2 is emptied first, so 180 goes into an empty box.
  run("clear 2");
  run("type 2 \"180\"");
  // 180° gives λc·(1 − (−1)) = 2·λc.
  EXPECT_EQ(mask().textb_ergebnis->text(), "4,840000e-012");
  // Row 1 still shows λc after the recompute.
  EXPECT_EQ(mask().box(1).text(), "2,420000e-012");
  EXPECT_EQ(mask().label_symbol_ergebnis->shown_text(), "λ");
  // The label text starts with three spaces in place of λ; the symbol itself is shown by
  // label_symbol_ergebnis, as the symbol labels of rows 1 and 2 do.
  EXPECT_EQ(mask().label_ergebnis_2->text(), "   - Wellenlängenzunahme ( m )");
  EXPECT_EQ(mask().symbol(1).shown_text(), "λ");
  EXPECT_EQ(mask().symbol(2).shown_text(), "υ");
  EXPECT_EQ(mask().label(2).text(), "   - Streuwinkel ( ° Grad )");
  // Row 3 shows only the note; its box and icon stay hidden.
  EXPECT_TRUE(mask().label(3).shown());
  EXPECT_EQ(mask().label(3).text(), "Winkel wird von Grad in Bogenmaß umgerechnet !");
  EXPECT_FALSE(mask().box(3).shown());
  EXPECT_FALSE(mask().icon(3).shown());
}

// The option change swaps the h row and the input and empties the input.
TEST_F(FormulaFixture, QuantumAtomicWorkFunctionOptionMovesPlanckRow) {
  run("choose Physik \"Quantenphysik - Austrittsarbeit von Elektronen\"");
  // Under option 1, h is in row 1 and fG in row 2, so h·1e+15 = 6,626076e-019.
  run("type 2 \"1e+15\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "6,626076e-019");
  // Option 2 solves for fG from WA: WA takes row 1 and h moves to row 2.
  run("option 2");
  // The typed frequency is not carried over, so row 1 is empty and editable for WA.
  EXPECT_EQ(mask().box(1).text(), "");
  EXPECT_FALSE(mask().box(1).read_only());
  // h is written into row 2 in full and set read-only.
  EXPECT_EQ(mask().box(2).text(), "6,626076e-034");
  EXPECT_TRUE(mask().box(2).read_only());
  // The old result is cleared by the option change.
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().label(1).text(), "WA - Austrittsarbeit aus Oberflächen ( J )");
  // This result label keeps its symbol in the text, unlike the Compton labels.
  EXPECT_EQ(mask().label_ergebnis_2->text(), "fG - Grundfrequenz ( Hz )");
}

}  // namespace
}  // namespace formula_tests
