// Lenses and optical instruments: focal length, magnifying glass, image scale, refractive
// power, visual angles and the microscope.
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

const char* const focal_length = "Optik - Brennweite";
const char* const magnifier = "Optik - Vergrößerung (Lupe)";
const char* const scale_distances = "Optik - Abbildungsmaßstab (Weite)";
const char* const scale_sizes = "Optik - Abbildungsmaßstab (Größe)";
const char* const refractive_power = "Optik - Brechwert von Linsen";
const char* const instruments = "Optik - Vergrößerung (optischer Geräte)";
const char* const microscope = "Optik - Vergrößerung (Mikroskop)";

class Optics : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

// Each case gives the title, the option, the typed rows and the expected result text; the trailing
// numbers, box texts and note appear only where a case needs them.
TEST_P(Optics, ShowsTheResult) { check(GetParam()); }

// The expected values fit f = g·b/(g+b) for option 2. For example, 0,3 and 0,6 give 0,18/0,9 =
// 0,20, while 0,3 and −0,3 give −0,09/0 = -inf and two zeros give 0/0, printed -nan. Options 3 and
// 4 fit f·b/(b−f) and f·g/(g−f), so g equal to f gives inf. The magnifier fits V = so/f with so
// taken as typed in metres, so 25 gives 500. Refractive power is 1/f, and 1/3 prints rounded as
// 0,33.
INSTANTIATE_TEST_SUITE_P(
    OpticsLenses, Optics,
    ::testing::Values(
        FormulaCase{focal_length, 2, {{1, "0,3"}, {2, "0,6"}}, "0,20"},
        FormulaCase{focal_length, 2, {{1, "0,3"}, {2, "-0,3"}}, "-inf"},
        FormulaCase{focal_length, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{focal_length, 3, {{1, "0,2"}, {2, "0,6"}}, "0,30"},
        FormulaCase{focal_length, 3, {{1, "0,2"}, {2, "0,2"}}, "inf"},
        FormulaCase{focal_length, 4, {{1, "0,2"}, {2, "0,3"}}, "0,60"},
        FormulaCase{focal_length, 4, {{1, "0,2"}, {2, "0,1"}}, "-0,20", 2, 2, {}, "object inside the focal length"},
        FormulaCase{focal_length, 4, {{1, "0,2"}, {2, "0,2"}}, "inf"},
        FormulaCase{magnifier, 1, {{1, "0,25"}, {2, "0,05"}}, "5,00"},
        FormulaCase{magnifier, 1, {{1, "25"}, {2, "0,05"}}, "500,00", 2, 2, {}, "no conversion from cm"},
        FormulaCase{magnifier, 1, {{1, "0,25"}, {2, "0"}}, "inf"},
        FormulaCase{magnifier, 2, {{1, "5"}, {2, "0,05"}}, "0,25"},
        FormulaCase{magnifier, 3, {{1, "0,25"}, {2, "5"}}, "0,05"},
        FormulaCase{magnifier, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{refractive_power, 1, {{1, "0,25"}}, "4,00"},
        FormulaCase{refractive_power, 1, {{1, "-0,5"}}, "-2,00"},
        FormulaCase{refractive_power, 1, {{1, "0"}}, "inf"},
        FormulaCase{refractive_power, 2, {{1, "4"}}, "0,25"},
        FormulaCase{refractive_power, 2, {{1, "3"}}, "0,33"}));

// For distances, A = b/g, b = A·g and g = b/A; for sizes, A = B/G, B = A·G and G = B/A. A product
// of 1e10 switches to exponent form, 1,000000e+010. Dividing by a zero row gives inf or -inf
// according to the sign of the numerator.
INSTANTIATE_TEST_SUITE_P(
    OpticsImageScale, Optics,
    ::testing::Values(
        FormulaCase{scale_distances, 1, {{1, "0,5"}, {2, "0,25"}}, "2,00"},
        FormulaCase{scale_distances, 1, {{1, "2"}, {2, "3"}}, "0,67"},
        FormulaCase{scale_distances, 1, {{1, "0,5"}, {2, "0"}}, "inf"},
        FormulaCase{scale_distances, 2, {{1, "2"}, {2, "0,25"}}, "0,50"},
        FormulaCase{scale_distances, 2, {{1, "-2"}, {2, "0,25"}}, "-0,50"},
        FormulaCase{scale_distances, 2, {{1, "100000"}, {2, "100000"}}, "1,000000e+010"},
        FormulaCase{scale_distances, 3, {{1, "0,5"}, {2, "2"}}, "0,25"},
        FormulaCase{scale_distances, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{scale_sizes, 1, {{1, "0,5"}, {2, "2"}}, "0,25"},
        FormulaCase{scale_sizes, 1, {{1, "2"}, {2, "3"}}, "0,67"},
        FormulaCase{scale_sizes, 1, {{1, "0,5"}, {2, "0"}}, "inf"},
        FormulaCase{scale_sizes, 2, {{1, "0,25"}, {2, "2"}}, "0,50"},
        FormulaCase{scale_sizes, 2, {{1, "100000"}, {2, "100000"}}, "1,000000e+010"},
        FormulaCase{scale_sizes, 3, {{1, "0,5"}, {2, "0,25"}}, "2,00"},
        FormulaCase{scale_sizes, 3, {{1, "-0,5"}, {2, "0"}}, "-inf"}));

// Option 1 fits V = tan α2 / tan α1 with the angles typed in degrees: tan 60° / tan 30° = 3, and
// tan 10° / tan 5° ≈ 2,0155, shown as 2,02. Option 3 takes the arctangent of tan α2 / V, so V = 0
// gives an infinite slope and ±90. The microscope fits V = b·so/(g·f), so 160·250/(16·25) = 100.
// Each other option solves the same product for one row.
INSTANTIATE_TEST_SUITE_P(
    OpticsInstruments, Optics,
    ::testing::Values(
        FormulaCase{instruments, 1, {{1, "60"}, {2, "30"}}, "3,00"},
        FormulaCase{instruments, 1, {{1, "10"}, {2, "5"}}, "2,02"},
        FormulaCase{instruments, 1, {{1, "60"}, {2, "0"}}, "inf"},
        FormulaCase{instruments, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{instruments, 2, {{1, "3"}, {2, "30"}}, "60,00"},
        FormulaCase{instruments, 2, {{1, "0"}, {2, "30"}}, "0,00"},
        FormulaCase{instruments, 2, {{1, "-3"}, {2, "30"}}, "-60,00"},
        FormulaCase{instruments, 3, {{1, "60"}, {2, "3"}}, "30,00"},
        FormulaCase{instruments, 3, {{1, "10"}, {2, "0"}}, "90,00", 2, 2, {}, "an infinite slope"},
        FormulaCase{instruments, 3, {{1, "-10"}, {2, "0"}}, "-90,00"},
        FormulaCase{instruments, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{microscope, 1, {{1, "160"}, {2, "250"}, {3, "16"}, {4, "25"}}, "100,00"},
        FormulaCase{microscope, 1, {{1, "160"}, {2, "250"}, {3, "0"}, {4, "25"}}, "inf"},
        FormulaCase{microscope, 2, {{1, "100"}, {2, "16"}, {3, "25"}, {4, "250"}}, "160,00"},
        FormulaCase{microscope, 2, {{1, "100"}, {2, "16"}, {3, "25"}, {4, "0"}}, "inf"},
        FormulaCase{microscope, 3, {{1, "100"}, {2, "16"}, {3, "25"}, {4, "160"}}, "250,00"},
        FormulaCase{microscope, 4, {{1, "160"}, {2, "250"}, {3, "100"}, {4, "25"}}, "16,00"},
        FormulaCase{microscope, 5, {{1, "160"}, {2, "250"}, {3, "16"}, {4, "100"}}, "25,00"},
        FormulaCase{microscope, 5, {{1, "0"}, {2, "250"}, {3, "0"}, {4, "100"}}, "-nan"}));

// Option 1 shows the lens equation alone; the computing options bring the rows back empty.
TEST_F(FormulaFixture, OpticsLensEquationHidesTheRows) {
  run("choose Physik \"Optik - Brennweite\"");
  EXPECT_EQ(workbench().picture_id, "p_180_1");
  EXPECT_EQ(mask().option(1).text(), "");
  run("option 2");
  run("type 1 \"0,3\"");
  run("type 2 \"0,6\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "0,20");
  // Switching back to option 1 after a computed result hides the boxes and icons of both rows. Row
  // 1's label becomes the message that computing needs the rearranged formula.
  run("option 1");
  EXPECT_EQ(workbench().picture_id, "p_180_1");
  for (int k = 1; k <= 2; ++k) {
    EXPECT_FALSE(mask().box(k).shown()) << "row " << k;
    EXPECT_FALSE(mask().icon(k).shown()) << "row " << k;
  }
  EXPECT_TRUE(mask().label(1).shown());
  EXPECT_EQ(mask().label(1).text(), "Berechnung nur nach Umformung ! ");
  EXPECT_FALSE(mask().label(2).shown());
  EXPECT_FALSE(mask().textb_ergebnis->shown());
  // The values typed before are not kept: both boxes come back empty with crosses, and row 1 shows
  // the g label again.
  run("option 2");
  for (int k = 1; k <= 2; ++k) {
    EXPECT_TRUE(mask().box(k).shown()) << "row " << k;
    EXPECT_EQ(mask().box(k).text(), "") << "row " << k;
    EXPECT_EQ(mask().icon(k).icon(), wb::icon_cross) << "row " << k;
  }
  EXPECT_EQ(mask().label(1).text(), "g - Gegenstandsweite ( m )");
  EXPECT_TRUE(mask().textb_ergebnis->shown());
}

// The angle rows and both notes carry α through their symbol labels; the note of the angle
// sought says it is converted to degrees.
struct OpticsAngleNotes {
  // The option chosen before checking. Option 1 is already active after choosing the title, so no
  // option command is sent for it.
  int option;
  // The note texts of rows 3 and 4, without the number and the two leading blanks that the test
  // adds.
  std::string row_3;
  std::string row_4;
};

const std::string to_radians = "Winkel wird von Grad in Bogenmaß umgerechnet !";
const std::string to_degrees = "Winkel wird von Bogenmaß in Grad umgerechnet !";

class OpticsVisualAngles : public FormulaFixture, public ::testing::WithParamInterface<OpticsAngleNotes> {};

TEST_P(OpticsVisualAngles, NotesNameTheConversion) {
  const OpticsAngleNotes& c = GetParam();
  run("choose Physik \"Optik - Vergrößerung (optischer Geräte)\"");
  if (c.option != 1) run("option " + std::to_string(c.option));
  // Row 3 is numbered 1 and row 4 is numbered 2. The two leading blanks are added in the
  // comparison and sit under the α of the symbol label.
  const std::string notes[] = {"1 " + c.row_3, "2 " + c.row_4};
  for (int k = 3; k <= 4; ++k) {
    EXPECT_TRUE(mask().label(k).shown()) << "row " << k;
    EXPECT_EQ(mask().label(k).text(), "  " + notes[k - 3]) << "row " << k;
    EXPECT_TRUE(mask().symbol(k).shown()) << "row " << k;
    EXPECT_EQ(mask().symbol(k).shown_text(), "α ") << "row " << k;
    // Rows 3 and 4 are notes only, with no box and no icon.
    EXPECT_FALSE(mask().box(k).shown()) << "row " << k;
    EXPECT_FALSE(mask().icon(k).shown()) << "row " << k;
  }
  // Typing recomputes without placing a label again; the mask looks the same.
  run("type 1 \"60\"");
  run("type 2 \"3\"");
  // Any non-empty result will do; what matters is that the notes look the same after the
  // recompute.
  EXPECT_NE(mask().textb_ergebnis->text(), "");
  for (int k = 3; k <= 4; ++k) {
    EXPECT_TRUE(mask().label(k).shown()) << "row " << k;
    EXPECT_EQ(mask().label(k).text(), "  " + notes[k - 3]) << "row " << k;
    EXPECT_TRUE(mask().symbol(k).shown()) << "row " << k;
  }
}

// Option 2 seeks α2, so row 4 reads to_degrees; option 3 seeks α1, so row 3 does.
INSTANTIATE_TEST_SUITE_P(Optics, OpticsVisualAngles,
                         ::testing::Values(OpticsAngleNotes{1, to_radians, to_radians},
                                           OpticsAngleNotes{2, to_radians, to_degrees},
                                           OpticsAngleNotes{3, to_degrees, to_radians}));

// "Bild" shows the figure alone and computes nothing; "V" afterwards is fully labelled again.
TEST_F(FormulaFixture, OpticsPictureOptionAndBack) {
  run("choose Physik \"Optik - Vergrößerung (optischer Geräte)\"");
  run("type 1 \"60\"");
  run("type 2 \"30\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "3,00");
  // Option 4 hides every row up to wb::row_count, both result fields and all symbols, even though
  // a result had just been computed.
  run("option 4");
  EXPECT_EQ(workbench().picture_id, "p_185_bild");
  for (int k = 1; k <= wb::row_count; ++k) {
    EXPECT_FALSE(mask().label(k).shown()) << "row " << k;
    EXPECT_FALSE(mask().box(k).shown()) << "row " << k;
    EXPECT_FALSE(mask().symbol(k).shown()) << "row " << k;
  }
  EXPECT_FALSE(mask().textb_ergebnis->shown());
  EXPECT_FALSE(mask().label_ergebnis_2->shown());
  // Returning to option 1 does not bring back the 60: box 1 and the result are empty. Rows 3 and 4
  // are labelled again but, being notes, get no box.
  run("option 1");
  EXPECT_EQ(workbench().picture_id, "p_185_1");
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(mask().label(k).shown()) << "row " << k;
    EXPECT_TRUE(mask().symbol(k).shown()) << "row " << k;
    EXPECT_EQ(mask().box(k).shown(), k <= 2) << "row " << k;
  }
  EXPECT_EQ(mask().box(1).text(), "");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "V - Vergrößerung");
  EXPECT_TRUE(mask().textb_ergebnis->shown());
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
}

// Three boxes of four filled: the fourth shows the cross and no result is written.
TEST_F(FormulaFixture, OpticsMicroscopeWaitsForEveryRow) {
  run("choose Physik \"Optik - Vergrößerung (Mikroskop)\"");
  run("type 1 \"160\"");
  run("type 2 \"250\"");
  run("type 3 \"16\"");
  // Row 3 already shows a tick, so the icons are set per row on each key, while the result waits
  // for row 4.
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(3).icon(), wb::icon_tick);
  EXPECT_EQ(mask().icon(4).icon(), wb::icon_cross);
}

}  // namespace
}  // namespace formula_tests
