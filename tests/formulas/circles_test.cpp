// Circles, arcs, sectors and annuli.
#include "tests/formulas/formula_case.h"
#include "tests/formulas/general_picture_case.h"

namespace formula_tests {
namespace {

// Takes FormulaCase as its parameter, so the circle, angle, arc, sector and annulus blocks below
// all feed ShowsTheResult.
class Circles : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(Circles, ShowsTheResult) { check(GetParam()); }

// The cases fit u = π·d with d in row 1: 1 gives 3,14, and 3183098861 gives 9999999997,37, still
// plain. One more gives 1e10 in exponent form. Option 2 divides u by π, so 10 gives 3,18.
const char* const circumference = "Kreis - Umfang (Kreisumfang, geg.: Kreisdurchmesser)";
// The cases fit A = π·r², with the layout naming row 1 r: 2 gives 12,57 and so does -2. Option 2
// takes sqrt(A / π), so 100 gives 5,64 and a negative area gives -nan. 56418 is the last radius
// whose area stays plain.
const char* const area = "Kreis - Fläche (Kreisfläche, geg.: Kreisdurchmesser)";
// Option 1 doubles and option 2 halves. So 0,25 / 2 = 0,125 shows as 0,13 and -0,125 as -0,13,
// which means halves round away from zero.
const char* const radius_diameter = "Kreis - Radius <-> Durchmesser";
// Option 1 halves the central angle in row 1, so 60 gives 30,00 and 720 gives 360,00. Option 2
// doubles the chord-tangent angle, and its cases reach the plain range edges at 9999999999 and
// -14294967295.
const char* const angles = "Kreis - Sehnentangentenwinkel / Zentriwinkel";
// The cases fit b = r·α with α in radians in row 2, so 2 and 1,5 give 3,00, and 90 is read as 90
// radians. Option 2 returns b / α, and α = 0 gives inf. Option 3 returns b / r with r in row 1 and
// b in row 2, so 7 and 22 give 3,14.
const char* const arc_radians = "Kreis - Kreisbogen (Bogenmaß)(gegeben:Winkel,Radius)";
// The cases fit b = 2·π·r·α / 360, so r = 10 and α = 90 give 15,71. Option 3 turns the typed 15,71
// back into 90,01, not 90, because that arc was already rounded.
const char* const arc_degrees = "Kreis - Kreisbogen (Grad) (gegeben: Winkel, Radius)";
// The cases fit A = r²·α / 2 with α in radians, so 10 and 1,5 give 75,00. Option 2 takes sqrt(2A /
// α), so a negative area gives -nan. Option 3 returns 2A / r², so r = 3 and A = 7 give 14 / 9 =
// 1,56.
const char* const sector_radians = "Kreis - Fläche Kreissektor (Bogenmaß)";
// The cases fit A = π·r²·α / 360, so r = 1 and α = 1 give 0,0087, shown as 0,01. Option 3 returns
// 360·A / (π·r²), so 1 and 1 give 114,59.
const char* const sector_degrees = "Kreis - Fläche Kreissektor (Grad)";
// The cases fit a = r2 − r1 with r1 in row 1 and r2 in row 2. Option 2 adds the width to r1, so 3
// + 2 = 5,00. Option 3 subtracts the width in row 1 from r2 in row 2.
const char* const annulus_width = "Kreisring - Ringbreite";
// The cases fit u = 2·π·(r1 + r2): 3 and 5 give 16π = 50,27, and -3 and 5 give 12,57. Options 2
// and 3 return u / 2π minus the other radius, so u = 10 with the other radius at 5 gives 1,59 − 5
// = -3,41.
const char* const annulus_circumference = "Kreisring - Umfang";
// The cases fit A = π·(r2² − r1²): 3 and 5 give 50,27, and -6 and 5 give -34,56. Option 2 returns
// sqrt(r2² − A / π), so 78,54 / π, just above 25, leaves a negative radicand. Option 3 returns
// sqrt(A / π + r1²).
const char* const annulus_area = "Kreisring - Fläche";

// Verbatim text expected in the read-only pi box of every family that lists pi, kept whole even at
// 4 result decimals.
const char* const pi_text = "3,14159265358979323846";

// The plain range ends at 9999999999 and, below zero, at -14294967295; beyond, and below
// 1e-08, the exponent form, uncut.
INSTANTIATE_TEST_SUITE_P(
    CirclesCircle, Circles,
    ::testing::Values(
        FormulaCase{circumference, 1, {{1, "1"}}, "3,14", 2, 2, {{2, pi_text}}},
        FormulaCase{circumference, 1, {{1, "10"}}, "31,42"},
        FormulaCase{circumference, 1, {{1, "2,5"}}, "7,85"},
        FormulaCase{circumference, 1, {{1, "0"}}, "0,00"},
        FormulaCase{circumference, 1, {{1, "-1"}}, "-3,14"},
        FormulaCase{circumference, 1, {{1, "2,5"}}, "8", 2, 0, {}, "the fixed form rounds"},
        FormulaCase{circumference, 1, {{1, "2,5"}}, "7,8540", 2, 4},
        FormulaCase{circumference, 1, {{1, "3183098861"}}, "9999999997,37", 2, 2, {}, "largest plain"},
        FormulaCase{circumference, 1, {{1, "3183098862"}}, "1,000000e+010"},
        FormulaCase{circumference, 1, {{1, "-4000000000"}}, "-12566370614,36", 2, 2, {}, "negative plain range"},
        FormulaCase{circumference, 1, {{1, "-5000000000"}}, "-1,570796e+010"},
        FormulaCase{circumference, 1, {{1, "0,000000001"}}, "3,141593e-009", 10, 2},
        FormulaCase{circumference, 1, {{1, "0,00000001"}}, "0,00", 10, 2},
        FormulaCase{circumference, 1, {{1, "1,23456789"}}, "3,8785", 10, 4, {{1, "1,23456789"}, {2, pi_text}},
                    "the read-only pi box is not cut"},
        FormulaCase{circumference, 2, {{1, "10"}}, "3,18", 2, 2, {{2, pi_text}}},
        FormulaCase{circumference, 2, {{1, "1"}}, "0,32"},
        FormulaCase{circumference, 2, {{1, "3,14"}}, "1,00"},
        FormulaCase{area, 1, {{1, "1"}}, "3,14", 2, 2, {{2, pi_text}}},
        FormulaCase{area, 1, {{1, "2"}}, "12,57"},
        FormulaCase{area, 1, {{1, "2,5"}}, "19,63"},
        FormulaCase{area, 1, {{1, "10"}}, "314,16"},
        FormulaCase{area, 1, {{1, "0"}}, "0,00"},
        FormulaCase{area, 1, {{1, "-2"}}, "12,57"},
        FormulaCase{area, 1, {{1, "2,5"}}, "20", 2, 0},
        FormulaCase{area, 1, {{1, "2,5"}}, "19,6350", 2, 4},
        FormulaCase{area, 1, {{1, "56418"}}, "9999660274,96"},
        FormulaCase{area, 1, {{1, "56419"}}, "1,000001e+010"},
        FormulaCase{area, 1, {{1, "100000"}}, "3,141593e+010"},
        FormulaCase{area, 1, {{1, "0,00001"}}, "3,141593e-010", 5, 2},
        FormulaCase{area, 1, {{1, "0,0001"}}, "0,00", 4, 2},
        FormulaCase{area, 2, {{1, "100"}}, "5,64", 2, 2, {{2, pi_text}}},
        FormulaCase{area, 2, {{1, "1"}}, "0,56"},
        FormulaCase{area, 2, {{1, "3,14"}}, "1,00"},
        FormulaCase{area, 2, {{1, "314,16"}}, "10,00"},
        FormulaCase{area, 2, {{1, "0"}}, "0,00"},
        FormulaCase{area, 2, {{1, "-1"}}, "-nan", 2, 2, {}, "negative area"},
        FormulaCase{radius_diameter, 1, {{1, "2,5"}}, "5,00"},
        FormulaCase{radius_diameter, 1, {{1, "1"}}, "2,00"},
        FormulaCase{radius_diameter, 1, {{1, "0"}}, "0,00"},
        FormulaCase{radius_diameter, 1, {{1, "-3"}}, "-6,00"},
        FormulaCase{radius_diameter, 1, {{1, "4999999999,5"}}, "9999999999,00", 2, 2, {}, "upper bound"},
        FormulaCase{radius_diameter, 1, {{1, "5000000000"}}, "1,000000e+010"},
        FormulaCase{radius_diameter, 1, {{1, "-7147483647,5"}}, "-14294967295,00", 2, 2, {}, "lower bound"},
        FormulaCase{radius_diameter, 1, {{1, "-7147483648"}}, "-1,429497e+010"},
        FormulaCase{radius_diameter, 1, {{1, "0,000000005"}}, "0,00", 9, 2, {}, "1e-08 is plain"},
        FormulaCase{radius_diameter, 1, {{1, "0,000000004"}}, "8,000000e-009", 9, 2},
        FormulaCase{radius_diameter, 2, {{1, "5"}}, "2,50"},
        FormulaCase{radius_diameter, 2, {{1, "2,5"}}, "1,25"},
        FormulaCase{radius_diameter, 2, {{1, "7"}}, "3,50"},
        FormulaCase{radius_diameter, 2, {{1, "2,5"}}, "1,2500", 2, 4},
        FormulaCase{radius_diameter, 2, {{1, "0,25"}}, "0,13", 2, 2, {}, "half away from zero"},
        FormulaCase{radius_diameter, 2, {{1, "-0,25"}}, "-0,13"},
        FormulaCase{radius_diameter, 2, {{1, "19999999998"}}, "9999999999,00"},
        FormulaCase{radius_diameter, 2, {{1, "19999999999"}}, "1,000000e+010"},
        FormulaCase{radius_diameter, 2, {{1, "0,00000001"}}, "5,000000e-009", 8, 2}));

// Both angles in degrees, neither converted.
INSTANTIATE_TEST_SUITE_P(
    CirclesAngles, Circles,
    ::testing::Values(
        FormulaCase{angles, 1, {{1, "60"}}, "30,00"},
        FormulaCase{angles, 1, {{1, "45,5"}}, "22,75"},
        FormulaCase{angles, 1, {{1, "1,3"}}, "0,65"},
        FormulaCase{angles, 1, {{1, "-90"}}, "-45,00"},
        FormulaCase{angles, 1, {{1, "720"}}, "360,00"},
        FormulaCase{angles, 1, {{1, "0"}}, "0,00"},
        FormulaCase{angles, 2, {{1, "30"}}, "60,00"},
        FormulaCase{angles, 2, {{1, "22,75"}}, "45,50"},
        FormulaCase{angles, 2, {{1, "4999999999,5"}}, "9999999999,00"},
        FormulaCase{angles, 2, {{1, "5000000000"}}, "1,000000e+010"},
        FormulaCase{angles, 2, {{1, "-7147483647,5"}}, "-14294967295,00"},
        FormulaCase{angles, 2, {{1, "-7147483648"}}, "-1,429497e+010"}));

// Angles in radians are taken as typed; in degrees the formula itself divides by 360.
INSTANTIATE_TEST_SUITE_P(
    CirclesArcsAndSectors, Circles,
    ::testing::Values(
        FormulaCase{arc_radians, 1, {{1, "2"}, {2, "1,5"}}, "3,00"},
        FormulaCase{arc_radians, 1, {{1, "10"}, {2, "3,14"}}, "31,40"},
        FormulaCase{arc_radians, 1, {{1, "5"}, {2, "0"}}, "0,00"},
        FormulaCase{arc_radians, 1, {{1, "1"}, {2, "90"}}, "90,00", 2, 2, {}, "radians, not degrees"},
        FormulaCase{arc_radians, 2, {{1, "3"}, {2, "1,5"}}, "2,00"},
        FormulaCase{arc_radians, 2, {{1, "10"}, {2, "3"}}, "3,33"},
        FormulaCase{arc_radians, 2, {{1, "-4"}, {2, "2"}}, "-2,00"},
        FormulaCase{arc_radians, 2, {{1, "3"}, {2, "0"}}, "inf"},
        FormulaCase{arc_radians, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{arc_radians, 3, {{1, "2"}, {2, "3"}}, "1,50"},
        FormulaCase{arc_radians, 3, {{1, "3"}, {2, "1"}}, "0,33"},
        FormulaCase{arc_radians, 3, {{1, "7"}, {2, "22"}}, "3,14"},
        FormulaCase{arc_radians, 3, {{1, "0"}, {2, "-3"}}, "-inf"},
        FormulaCase{arc_degrees, 1, {{1, "10"}, {2, "90"}}, "15,71", 2, 2, {{3, pi_text}}},
        FormulaCase{arc_degrees, 1, {{1, "1"}, {2, "360"}}, "6,28"},
        FormulaCase{arc_degrees, 1, {{1, "0"}, {2, "45"}}, "0,00"},
        FormulaCase{arc_degrees, 1, {{1, "-10"}, {2, "90"}}, "-15,71"},
        FormulaCase{arc_degrees, 2, {{1, "15,71"}, {2, "90"}}, "10,00", 2, 2, {{3, pi_text}}},
        FormulaCase{arc_degrees, 2, {{1, "6,28"}, {2, "360"}}, "1,00"},
        FormulaCase{arc_degrees, 2, {{1, "5"}, {2, "0"}}, "inf"},
        FormulaCase{arc_degrees, 3, {{1, "10"}, {2, "15,71"}}, "90,01", 2, 2, {{3, pi_text}}},
        FormulaCase{arc_degrees, 3, {{1, "1"}, {2, "6,28"}}, "359,82"},
        FormulaCase{arc_degrees, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{sector_radians, 1, {{1, "10"}, {2, "1,5"}}, "75,00"},
        FormulaCase{sector_radians, 1, {{1, "1"}, {2, "6,28"}}, "3,14"},
        FormulaCase{sector_radians, 1, {{1, "3"}, {2, "2"}}, "9,00"},
        FormulaCase{sector_radians, 1, {{1, "10"}, {2, "0"}}, "0,00"},
        FormulaCase{sector_radians, 2, {{1, "75"}, {2, "1,5"}}, "10,00"},
        FormulaCase{sector_radians, 2, {{1, "50"}, {2, "1"}}, "10,00"},
        FormulaCase{sector_radians, 2, {{1, "-75"}, {2, "1,5"}}, "-nan"},
        FormulaCase{sector_radians, 2, {{1, "5"}, {2, "0"}}, "inf"},
        FormulaCase{sector_radians, 3, {{1, "10"}, {2, "75"}}, "1,50"},
        FormulaCase{sector_radians, 3, {{1, "3"}, {2, "7"}}, "1,56"},
        FormulaCase{sector_radians, 3, {{1, "0"}, {2, "5"}}, "inf"},
        FormulaCase{sector_degrees, 1, {{1, "10"}, {2, "90"}}, "78,54", 2, 2, {{3, pi_text}}},
        FormulaCase{sector_degrees, 1, {{1, "2"}, {2, "360"}}, "12,57"},
        FormulaCase{sector_degrees, 1, {{1, "1"}, {2, "1"}}, "0,01"},
        FormulaCase{sector_degrees, 1, {{1, "0,5"}, {2, "30"}}, "0,07"},
        FormulaCase{sector_degrees, 1, {{1, "3"}, {2, "-90"}}, "-7,07"},
        FormulaCase{sector_degrees, 1, {{1, "0"}, {2, "90"}}, "0,00"},
        FormulaCase{sector_degrees, 1, {{1, "100000"}, {2, "360"}}, "3,141593e+010"},
        FormulaCase{sector_degrees, 2, {{1, "78,54"}, {2, "90"}}, "10,00", 2, 2, {{3, pi_text}}},
        FormulaCase{sector_degrees, 2, {{1, "25"}, {2, "180"}}, "3,99"},
        FormulaCase{sector_degrees, 2, {{1, "5"}, {2, "0"}}, "inf"},
        FormulaCase{sector_degrees, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{sector_degrees, 2, {{1, "-5"}, {2, "90"}}, "-nan"},
        FormulaCase{sector_degrees, 3, {{1, "10"}, {2, "78,54"}}, "90,00", 2, 2, {{3, pi_text}}},
        FormulaCase{sector_degrees, 3, {{1, "2"}, {2, "12,57"}}, "360,10"},
        FormulaCase{sector_degrees, 3, {{1, "1"}, {2, "1"}}, "114,59"},
        FormulaCase{sector_degrees, 3, {{1, "0"}, {2, "5"}}, "inf"}));

// Only the variant that seeks a quantity of r1 and r2 tests r1 > r2 (equal radii pass); a
// refused pair empties the result box.
INSTANTIATE_TEST_SUITE_P(
    CirclesAnnuli, Circles,
    ::testing::Values(
        FormulaCase{annulus_width, 1, {{1, "3"}, {2, "5"}}, "2,00"},
        FormulaCase{annulus_width, 1, {{1, "2,5"}, {2, "7,75"}}, "5,25"},
        FormulaCase{annulus_width, 1, {{1, "5"}, {2, "5"}}, "0,00"},
        FormulaCase{annulus_width, 1, {{1, "-2"}, {2, "3"}}, "5,00"},
        FormulaCase{annulus_width, 1, {{1, "5"}, {2, "3"}}, "", 2, 2, {}, "r1 > r2"},
        FormulaCase{annulus_width, 1, {{1, "0"}, {2, "20000000000"}}, "2,000000e+010"},
        FormulaCase{annulus_width, 2, {{1, "3"}, {2, "2"}}, "5,00"},
        FormulaCase{annulus_width, 2, {{1, "0"}, {2, "0"}}, "0,00"},
        FormulaCase{annulus_width, 3, {{1, "2"}, {2, "5"}}, "3,00"},
        FormulaCase{annulus_width, 3, {{1, "7"}, {2, "5"}}, "-2,00"},
        FormulaCase{annulus_width, 3, {{1, "5"}, {2, "5"}}, "0,00"},
        FormulaCase{annulus_circumference, 1, {{1, "3"}, {2, "5"}}, "50,27", 2, 2, {{3, pi_text}}},
        FormulaCase{annulus_circumference, 1, {{1, "2,5"}, {2, "4,25"}}, "42,41"},
        FormulaCase{annulus_circumference, 1, {{1, "0"}, {2, "0"}}, "0,00"},
        FormulaCase{annulus_circumference, 1, {{1, "5"}, {2, "5"}}, "62,83"},
        FormulaCase{annulus_circumference, 1, {{1, "-3"}, {2, "5"}}, "12,57"},
        FormulaCase{annulus_circumference, 1, {{1, "5"}, {2, "3"}}, "", 2, 2, {{3, pi_text}}, "r1 > r2"},
        FormulaCase{annulus_circumference, 2, {{1, "50"}, {2, "5"}}, "2,96", 2, 2, {{3, pi_text}}},
        FormulaCase{annulus_circumference, 2, {{1, "10"}, {2, "5"}}, "-3,41"},
        FormulaCase{annulus_circumference, 3, {{1, "3"}, {2, "50"}}, "4,96", 2, 2, {{3, pi_text}}},
        FormulaCase{annulus_circumference, 3, {{1, "5"}, {2, "10"}}, "-3,41"},
        FormulaCase{annulus_area, 1, {{1, "3"}, {2, "5"}}, "50,27", 2, 2, {{3, pi_text}}},
        FormulaCase{annulus_area, 1, {{1, "1,5"}, {2, "2,5"}}, "12,57"},
        FormulaCase{annulus_area, 1, {{1, "0"}, {2, "0"}}, "0,00"},
        FormulaCase{annulus_area, 1, {{1, "4"}, {2, "4"}}, "0,00"},
        FormulaCase{annulus_area, 1, {{1, "-6"}, {2, "5"}}, "-34,56"},
        FormulaCase{annulus_area, 1, {{1, "5"}, {2, "3"}}, "", 2, 2, {}, "r1 > r2"},
        FormulaCase{annulus_area, 2, {{1, "50"}, {2, "5"}}, "3,01", 2, 2, {{3, pi_text}}},
        FormulaCase{annulus_area, 2, {{1, "0"}, {2, "5"}}, "5,00"},
        FormulaCase{annulus_area, 2, {{1, "100"}, {2, "5"}}, "-nan"},
        FormulaCase{annulus_area, 2, {{1, "78,54"}, {2, "5"}}, "-nan", 2, 2, {}, "A / pi just above 25"},
        FormulaCase{annulus_area, 3, {{1, "3"}, {2, "50"}}, "4,99", 2, 2, {{3, pi_text}}},
        FormulaCase{annulus_area, 3, {{1, "0"}, {2, "3,14"}}, "1,00"},
        FormulaCase{annulus_area, 3, {{1, "1"}, {2, "-10"}}, "-nan"}));

// A filled pair that the check then refuses must not leave the earlier result on screen;
// the note row states the condition, no message is shown, and the icons stay as typed.
TEST_F(FormulaFixture, CirclesAnnulusCheckEmptiesTheResult) {
  // The three annulus families run the same sequence, and SCOPED_TRACE names the one that fails.
  for (const char* title : {annulus_width, annulus_circumference, annulus_area}) {
    SCOPED_TRACE(title);
    run(std::string("choose Mathematik \"") + title + "\"");
    EXPECT_TRUE(mask().label(4).shown());
    EXPECT_EQ(mask().label(4).text(), "Es gilt:  r1 < r2");
    EXPECT_FALSE(mask().box(4).shown());
    EXPECT_FALSE(mask().icon(4).shown());
    run("type 1 \"5\"");
    // r1 = 5 and r2 = 30 satisfy r1 < r2, so every family shows a result.
    run("type 2 \"30\"");
    EXPECT_NE(mask().textb_ergebnis->text(), "");
    run("type 1 \"0\"");  // r1 = 50
    EXPECT_EQ(mask().box(1).text(), "50");
    // r1 = 50 now lies above r2 = 30, so the result box is emptied while both rows keep the tick.
    EXPECT_EQ(mask().textb_ergebnis->text(), "");
    EXPECT_EQ(mask().icon(1).icon(), wb::icon_tick);
    EXPECT_EQ(mask().icon(2).icon(), wb::icon_tick);
    EXPECT_TRUE(mask().label(4).shown());
    // Row 1 is cleared before typing because type appends, and only then does r1 become exactly
    // 30.
    run("clear 1");
    run("type 1 \"30\"");  // equal radii pass
    EXPECT_NE(mask().textb_ergebnis->text(), "");
    EXPECT_TRUE(host().messages.empty());

    // The other options neither show the note nor test the radii.
    run("option 2");
    EXPECT_FALSE(mask().label(4).shown());
    run("option 1");
    EXPECT_TRUE(mask().label(4).shown());
    // Back on option 1, row 1 is empty, so switching options drops the typed values.
    EXPECT_EQ(mask().box(1).text(), "");
  }
}

// π stands read-only in its row with the tick, also before anything is typed, and the
// result waits for every input row.
TEST_F(FormulaFixture, CirclesPiRowAndMissingInputs) {
  // The degree arc has r, α and pi in rows 1 to 3.
  run("choose Mathematik \"Kreis - Kreisbogen (Grad) (gegeben: Winkel, Radius)\"");
  EXPECT_EQ(mask().box(3).text(), pi_text);
  EXPECT_TRUE(mask().box(3).read_only());
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_cross);
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
  // The pi row shows the tick before anything has been typed.
  EXPECT_EQ(mask().icon(3).icon(), wb::icon_tick);
  run("type 1 \"10\"");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_tick);
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  run("type 2 \"90\"");
  // r = 10 and α = 90 give 2·π·10·90 / 360 = 15,71.
  EXPECT_EQ(mask().textb_ergebnis->text(), "15,71");
  run("clear 2");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
  // Clearing row 2 withdraws the result, but the pi row stays filled.
  EXPECT_EQ(mask().box(3).text(), pi_text);
}

// Each PictureOption names the family, the option number of Bild and the expected picture. Bild is
// option 3 for the two-variant families and option 4 for the three-variant ones. Families that
// share a drawing share its name, so all arcs and sectors use m_91_bild.
INSTANTIATE_TEST_SUITE_P(
    CirclesPictures, GeneralPicture,
    ::testing::Values(PictureOption{circumference, 3, "m_87_bild"}, PictureOption{area, 3, "m_87_bild"},
                      PictureOption{radius_diameter, 3, "m_87_bild"}, PictureOption{angles, 3, "m_90_bild"},
                      PictureOption{arc_radians, 4, "m_91_bild"}, PictureOption{arc_degrees, 4, "m_91_bild"},
                      PictureOption{sector_radians, 4, "m_91_bild"}, PictureOption{sector_degrees, 4, "m_91_bild"},
                      PictureOption{annulus_width, 4, "m_95_bild"},
                      PictureOption{annulus_circumference, 4, "m_95_bild"},
                      PictureOption{annulus_area, 4, "m_95_bild"}));

}  // namespace
}  // namespace formula_tests
