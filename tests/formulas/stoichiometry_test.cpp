// Stoichiometry: relative atomic mass, amount of substance, mass-to-mass and mass-to-volume
// ratios.
#include "app/history.h"
#include "store/ini_store.h"
#include "tests/driver/main_window_target.h"
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

// Drives the stoichiometry families through the fixture. Parameterized suites type inputs and
// compare the result text, and StoichiometryMask checks what the mask shows when a family opens.
// Both ratio families open on their equation alone: mass-to-mass with option 1 checked and
// captioned empty, mass-to-volume with none checked. Mass-to-volume cases therefore run through
// their own test, which clicks the option before typing. History entries are counted from
// host().appended and picture loads from host().pauses.
const char* const atomic_mass = "Stöchiometrie - relative Atommasse";
const char* const from_mass = "Stöchiometrie - Stoffmenge (Masse)";
const char* const from_volume = "Stöchiometrie - Stoffmenge (Volumen)";
const char* const from_particles = "Stöchiometrie - Stoffmenge (Teilchenzahl)";
const char* const mass_mass = "Stöchiometrie - Verhältnisse (Masse/Masse)";
const char* const mass_volume = "Stöchiometrie - Verhältnisse (Masse/Volumen)";

class Stoichiometry : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(Stoichiometry, ShowsTheResult) { check(GetParam()); }

// Ar = mA/u, with u = 1,660540e-027 shown in box 2, so 1,9926e-26 kg gives 12,00. The other
// families divide m by M, V by Vm or N by NA (NA = 6,022136e+023 in box 2), or invert that
// division. Parameter decimals cut rather than round: at two decimals 0,018 becomes 0,01, giving
// 0,5/0,01 = 50,00 instead of the 27,78 seen at three decimals.
INSTANTIATE_TEST_SUITE_P(
    AtomicMassAndAmountOfSubstance, Stoichiometry,
    ::testing::Values(
        FormulaCase{atomic_mass, 1, {{1, "166054e-32"}}, "1,00", 2, 2, {{2, "1,660540e-027"}}},
        FormulaCase{atomic_mass, 1, {{1, "19926e-30"}}, "12,00"},
        // The decimal cut keeps the exponent.
        FormulaCase{atomic_mass, 1, {{1, "1,66054e-27"}}, "1,00", 2, 2, {{1, "1,66e-27"}}, "mass cut"},
        FormulaCase{atomic_mass, 2, {{1, "12"}}, "1,992648e-026", 2, 2, {{2, "1,660540e-027"}}},
        FormulaCase{atomic_mass, 2, {{1, "0"}}, "0,00"},
        FormulaCase{from_mass, 1, {{1, "2"}, {2, "0,04"}}, "50,00"},
        FormulaCase{from_mass, 2, {{1, "50"}, {2, "0,04"}}, "2,00"},
        FormulaCase{from_mass, 3, {{1, "2"}, {2, "50"}}, "0,04"},
        FormulaCase{from_mass, 3, {{1, "2"}, {2, "3"}}, "0,67"},
        FormulaCase{from_mass, 1, {{1, "0,5"}, {2, "0,018"}}, "27,78", 3, 2},
        FormulaCase{from_mass, 1, {{1, "0,5"}, {2, "0,018"}}, "50,00", 2, 2, {{2, "0,01"}}, "molar mass cut"},
        FormulaCase{from_mass, 1, {{1, "5"}, {2, "0"}}, "inf"},
        FormulaCase{from_mass, 1, {{1, "-5"}, {2, "0"}}, "-inf"},
        FormulaCase{from_mass, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{from_mass, 2, {{1, "1e-05"}, {2, "1e-04"}}, "1,000000e-009"},
        FormulaCase{from_mass, 1, {{1, "1000000"}, {2, "1e-05"}}, "1,000000e+011"},
        FormulaCase{from_volume, 1, {{1, "0,05"}, {2, "0,02"}}, "2,50"},
        FormulaCase{from_volume, 2, {{1, "2,5"}, {2, "0,02"}}, "0,05"},
        FormulaCase{from_volume, 3, {{1, "0,05"}, {2, "2,5"}}, "0,02"},
        FormulaCase{from_volume, 1, {{1, "0,0448"}, {2, "0,0224"}}, "2,00", 4, 2},
        FormulaCase{from_volume, 2, {{1, "2"}, {2, "0,0224"}}, "0,0448", 4, 4},
        FormulaCase{from_volume, 1, {{1, "5"}, {2, "0"}}, "inf"},
        FormulaCase{from_volume, 1, {{1, "-5"}, {2, "0"}}, "-inf"},
        FormulaCase{from_volume, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{from_volume, 3, {{1, "5"}, {2, "0"}}, "inf"},
        FormulaCase{from_volume, 2, {{1, "1e-05"}, {2, "1e-04"}}, "1,000000e-009"},
        FormulaCase{from_particles, 1, {{1, "1"}}, "1,660540e-024", 2, 2, {{2, "6,022136e+023"}}},
        FormulaCase{from_particles, 1, {{1, "9000000000000000"}}, "0,00"},
        FormulaCase{from_particles, 1, {{1, "1e+24"}}, "1,66"},
        FormulaCase{from_particles, 2, {{1, "1"}}, "6,022136e+023", 2, 2, {{2, "6,022136e+023"}}},
        FormulaCase{from_particles, 2, {{1, "0,5"}}, "3,011068e+023"},
        FormulaCase{from_particles, 2, {{1, "1e-23"}}, "6,02"},
        FormulaCase{from_particles, 2, {{1, "0"}}, "0,00"}));

// Each variant divides the product of boxes 1 to 3 by the product of boxes 4 and 5, e.g.
// 2·3·4/(1·6) = 4. A zero in box 4 gives inf signed like box 1, and 0/0 gives -nan. Option 1 is
// the equation view, so only options 2 to 4 run.
INSTANTIATE_TEST_SUITE_P(
    MassToMassRatio, Stoichiometry,
    ::testing::Values(
        FormulaCase{mass_mass, 2, {{1, "2"}, {2, "3"}, {3, "4"}, {4, "1"}, {5, "6"}}, "4,00"},
        FormulaCase{mass_mass, 3, {{1, "1"}, {2, "6"}, {3, "4"}, {4, "3"}, {5, "4"}}, "2,00"},
        FormulaCase{mass_mass, 4, {{1, "1"}, {2, "6"}, {3, "4"}, {4, "2"}, {5, "4"}}, "3,00"},
        FormulaCase{mass_mass, 2, {{1, "2"}, {2, "3"}, {3, "4"}, {4, "0"}, {5, "6"}}, "inf"},
        FormulaCase{mass_mass, 2, {{1, "-2"}, {2, "3"}, {3, "4"}, {4, "0"}, {5, "6"}}, "-inf"},
        FormulaCase{mass_mass, 2, {{1, "0"}, {2, "3"}, {3, "4"}, {4, "0"}, {5, "6"}}, "-nan"},
        FormulaCase{mass_mass, 2, {{1, "0"}, {2, "3"}, {3, "4"}, {4, "1"}, {5, "6"}}, "0,00"}));

// The mass-to-volume family opens on its equation with no option checked, so every option,
// the first included, is clicked.
class MassToVolume : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(MassToVolume, ShowsTheResult) {
  const FormulaCase& c = GetParam();
  // Settings take the parameter decimals first and the result decimals second.
  run("settings " + std::to_string(c.parameter_decimals) + " " + std::to_string(c.result_decimals));
  run(std::string("choose Chemie \"") + mass_volume + "\"");
  run("option " + std::to_string(c.option));
  for (const auto& t : c.inputs) run("type " + std::to_string(t.box) + " \"" + t.text + "\"");
  // Streaming c adds the case's own printout to a failure.
  EXPECT_EQ(mask().textb_ergebnis->text(), c.result) << c;
}

// All six orders follow the mass-to-mass rule, e.g. option 5 gives 2·3·4/(1·4) = 6, and -6 in box
// 5 flips the result to -4,00.
INSTANTIATE_TEST_SUITE_P(
    SixOrders, MassToVolume,
    ::testing::Values(
        FormulaCase{mass_volume, 1, {{1, "2"}, {2, "3"}, {3, "4"}, {4, "1"}, {5, "6"}}, "4,00"},
        FormulaCase{mass_volume, 2, {{1, "1"}, {2, "6"}, {3, "4"}, {4, "3"}, {5, "4"}}, "2,00"},
        FormulaCase{mass_volume, 3, {{1, "1"}, {2, "6"}, {3, "4"}, {4, "2"}, {5, "4"}}, "3,00"},
        FormulaCase{mass_volume, 4, {{1, "1"}, {2, "6"}, {3, "4"}, {4, "2"}, {5, "3"}}, "4,00"},
        FormulaCase{mass_volume, 5, {{1, "2"}, {2, "3"}, {3, "4"}, {4, "1"}, {5, "4"}}, "6,00"},
        FormulaCase{mass_volume, 6, {{1, "2"}, {2, "3"}, {3, "4"}, {4, "6"}, {5, "4"}}, "1,00"},
        FormulaCase{mass_volume, 1, {{1, "2"}, {2, "3"}, {3, "4"}, {4, "1"}, {5, "0"}}, "inf"},
        FormulaCase{mass_volume, 1, {{1, "0"}, {2, "0"}, {3, "0"}, {4, "0"}, {5, "0"}}, "-nan"},
        FormulaCase{mass_volume, 1, {{1, "2"}, {2, "3"}, {3, "4"}, {4, "1"}, {5, "-6"}}, "-4,00"}));

class StoichiometryMask : public FormulaFixture {
 protected:
  // Each choice of a title from the list appends one entry.
  int history_entries() { return static_cast<int>(host().appended.size()); }
  // Every picture load plays the effect's fifteen frames.
  int pictures_loaded() { return static_cast<int>(host().pauses.size()) / 15; }

  // The equation alone: the note in row 1, no box, no icon, no result row.
  void expect_equation_view(const std::string& picture) {
    EXPECT_EQ(workbench().picture_id, picture);
    EXPECT_TRUE(mask().label(1).shown());
    EXPECT_EQ(mask().label(1).text(), "Berechnung nur nach Umformung ! ");
    for (int k = 1; k <= wb::row_count; ++k) {
      EXPECT_FALSE(mask().box(k).shown()) << k;
      EXPECT_FALSE(mask().icon(k).shown()) << k;
      // Label 1 carries the note, so only labels from row 2 on must be hidden.
      if (k > 1) {
        EXPECT_FALSE(mask().label(k).shown()) << k;
      }
    }
    EXPECT_FALSE(mask().label_ergebnis_2->shown());
    EXPECT_FALSE(mask().textb_ergebnis->shown());
  }

  void expect_no_option_checked() {
    for (int k = 1; k <= wb::option_count; ++k) EXPECT_FALSE(mask().option(k).checked()) << k;
  }
};

// Option 2 swaps which of Ar and mA is typed and which is the result, and it loads the second
// picture. Row 2 holds u ticked from the start, so only row 1 is crossed.
TEST_F(StoichiometryMask, AtomicMassRunsThePhysicsVariants) {
  run(std::string("choose Chemie \"") + atomic_mass + "\"");
  EXPECT_EQ(workbench().picture_id, "p_197_1");
  EXPECT_EQ(mask().option(1).text(), "Ar");
  EXPECT_EQ(mask().option(2).text(), "mA");
  EXPECT_EQ(mask().label(1).text(), "mA - Masse des Atoms ( kg )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "Ar - relative Atommasse");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_cross);
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_tick);
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  run("option 2");
  EXPECT_EQ(workbench().picture_id, "p_197_2");
  EXPECT_EQ(mask().label(1).text(), "Ar - relative Atommasse");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "mA - Masse des Atoms ( kg )");
}

TEST_F(StoichiometryMask, MassToMassOpensOnItsEquation) {
  run(std::string("choose Chemie \"") + mass_mass + "\"");
  expect_equation_view("c_5_1");
  EXPECT_TRUE(mask().option(1).checked());
  EXPECT_EQ(mask().option(1).text(), "");
  EXPECT_EQ(mask().option(4).text(), "n1");
  // Unlike mass-to-volume, this family checks option 1 and hides option 5.
  EXPECT_FALSE(mask().option(5).shown());
}

TEST_F(StoichiometryMask, MassToVolumeOpensOnItsEquationWithNoOptionChecked) {
  run(std::string("choose Chemie \"") + mass_volume + "\"");
  expect_equation_view("c_6_1");
  expect_no_option_checked();
  // No quantity is sought yet, and inputs stay pending until an option is clicked.
  EXPECT_EQ(workbench().sought_quantity, 0);
  EXPECT_TRUE(workbench().inputs_pending);
  const char* const captions[] = {"m1", "M1", "n1", "V2", "n2", "Vn2"};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_TRUE(mask().option(k).shown()) << k;
    EXPECT_EQ(mask().option(k).text(), captions[k - 1]);
  }
  ASSERT_EQ(history_entries(), 1);
  // Exactly one entry is appended, and it records option 1 although no option is checked.
  EXPECT_EQ(host().appended.back().option, 1) << "the history keeps the option of the list choice";

  // A recompute in this view keeps it and loads no picture again.
  const int pictures = pictures_loaded();
  // Recomputing while no option is checked keeps the equation view and the sought quantity at 0.
  workbench().recompute_formula(1);
  expect_equation_view("c_6_1");
  EXPECT_EQ(pictures_loaded(), pictures);
  EXPECT_EQ(workbench().sought_quantity, 0);

  // Option 1 solves for m1 from the other five quantities, so five empty, crossed boxes appear and
  // box 6 stays hidden.
  run("option 1");
  EXPECT_EQ(workbench().picture_id, "c_6_2");
  EXPECT_TRUE(mask().option(1).checked());
  for (int k = 1; k <= 5; ++k) {
    EXPECT_TRUE(mask().box(k).shown()) << k;
    EXPECT_EQ(mask().box(k).text(), "") << k;
    EXPECT_EQ(mask().icon(k).icon(), wb::icon_cross) << k;
  }
  EXPECT_FALSE(mask().box(6).shown());
  EXPECT_EQ(mask().label(1).text(), "M1 - molare Masse (Stoff 1) ( kg/ mol )");
  EXPECT_EQ(mask().label(4).text(), "Vn2 - molares Normvolumen (Stoff 2) ( m³/ mol )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "m1 - Masse (Stoff 1) ( kg )");
  EXPECT_TRUE(mask().textb_ergebnis->shown());
  EXPECT_EQ(mask().textb_ergebnis->text(), "");

  // Choosing the title again returns to the equation and appends a history entry.
  run("type 1 \"2\"");
  // A typed value does not hold the family in its input view when the title is chosen again.
  run(std::string("choose Chemie \"") + mass_volume + "\"");
  expect_equation_view("c_6_1");
  expect_no_option_checked();
  EXPECT_EQ(history_entries(), 2);
}

}  // namespace
}  // namespace formula_tests
