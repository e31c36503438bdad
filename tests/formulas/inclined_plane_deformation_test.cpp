// The inclined plane, elastic strain, mechanical stress and Hooke's laws.
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

// Family titles as passed to the choose command, each used by the cases below.
const char* const downhill = "Mechanik - schiefe Ebene - Hangabtriebskraft";
const char* const downhill_angle = "Mechanik - schiefe Ebene - Hangabtriebskraft (Winkel)";
const char* const normal = "Mechanik - schiefe Ebene - Normalkraft";
const char* const normal_angle = "Mechanik - schiefe Ebene - Normalkraft (Winkel)";
const char* const strain = "Mechanik - Verformung - elastische Dehnung";
const char* const stress = "Mechanik - Verformung - mechanische Spannung";
const char* const hooke = "Mechanik - hookesches Gesetz";
const char* const spring = "Mechanik - hookesches Gesetz für eine Feder";

class InclinedPlaneDeformation : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

// Each case goes through the same check as the heat transfer cases, with the same comma, exponent
// and inf/-nan forms in the expected text.
TEST_P(InclinedPlaneDeformation, ShowsTheResult) { check(GetParam()); }

// Option 1 is Fh = Fg·h/l (500·2/10 = 100), and options 2 to 4 solve the same relation for Fg, h
// and l. The angle family turns degrees into radians before sin, so sin 180° leaves about
// 1,2246e-16. Times 100 that gives 1,224647e-014, and dividing 100 by it in option 2 gives
// 8,165620e+017. Option 3 returns asin(Fh/Fg) in degrees. The normal force families follow the
// same pattern with b and cos, so 100·cos 90° is 6,123234e-015 rather than 0.
INSTANTIATE_TEST_SUITE_P(
    InclinedPlane, InclinedPlaneDeformation,
    ::testing::Values(
        FormulaCase{downhill, 1, {{1, "500"}, {2, "2"}, {3, "10"}}, "100,00"},
        FormulaCase{downhill, 1, {{1, "500"}, {2, "2"}, {3, "0"}}, "inf"},
        FormulaCase{downhill, 1, {{1, "0"}, {2, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{downhill, 2, {{1, "100"}, {2, "10"}, {3, "2"}}, "500,00"},
        FormulaCase{downhill, 3, {{1, "100"}, {2, "10"}, {3, "500"}}, "2,00"},
        FormulaCase{downhill, 4, {{1, "500"}, {2, "2"}, {3, "100"}}, "10,00"},
        FormulaCase{downhill, 4, {{1, "-500"}, {2, "2"}, {3, "0"}}, "-inf"},
        // The double computed lies just below 50.
        FormulaCase{downhill_angle, 1, {{1, "100"}, {2, "30"}}, "50,00"},
        FormulaCase{downhill_angle, 1, {{1, "100"}, {2, "90"}}, "100,00"},
        FormulaCase{downhill_angle, 1, {{1, "100"}, {2, "-30"}}, "-50,00"},
        FormulaCase{downhill_angle, 1, {{1, "100"}, {2, "180"}}, "1,224647e-014", 2, 2, {}, "sin π is not 0"},
        FormulaCase{downhill_angle, 2, {{1, "50"}, {2, "30"}}, "100,00"},
        FormulaCase{downhill_angle, 2, {{1, "100"}, {2, "0"}}, "inf"},
        FormulaCase{downhill_angle, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{downhill_angle, 2, {{1, "100"}, {2, "180"}}, "8,165620e+017"},
        FormulaCase{downhill_angle, 3, {{1, "50"}, {2, "100"}}, "30,00"},
        FormulaCase{downhill_angle, 3, {{1, "100"}, {2, "100"}}, "90,00"},
        FormulaCase{downhill_angle, 3, {{1, "-100"}, {2, "100"}}, "-90,00"},
        // No angle has a sine beyond 1: not-a-number, not 0.
        FormulaCase{downhill_angle, 3, {{1, "150"}, {2, "100"}}, "-nan", 2, 2, {}, "Fh > Fg"},
        FormulaCase{downhill_angle, 3, {{1, "50"}, {2, "0"}}, "-nan", 2, 2, {}, "Fg = 0"},
        FormulaCase{normal, 1, {{1, "100"}, {2, "4"}, {3, "5"}}, "80,00"},
        FormulaCase{normal, 1, {{1, "100"}, {2, "4"}, {3, "0"}}, "inf"},
        FormulaCase{normal, 1, {{1, "0"}, {2, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{normal, 2, {{1, "80"}, {2, "5"}, {3, "4"}}, "100,00"},
        FormulaCase{normal, 3, {{1, "80"}, {2, "5"}, {3, "100"}}, "4,00"},
        FormulaCase{normal, 4, {{1, "100"}, {2, "4"}, {3, "80"}}, "5,00"},
        FormulaCase{normal_angle, 1, {{1, "100"}, {2, "60"}}, "50,00"},
        FormulaCase{normal_angle, 1, {{1, "100"}, {2, "0"}}, "100,00"},
        FormulaCase{normal_angle, 1, {{1, "100"}, {2, "-60"}}, "50,00"},
        FormulaCase{normal_angle, 1, {{1, "100"}, {2, "90"}}, "6,123234e-015", 2, 2, {}, "cos π/2 is not 0"},
        // The double computed lies just below 100.
        FormulaCase{normal_angle, 2, {{1, "50"}, {2, "60"}}, "100,00"},
        FormulaCase{normal_angle, 2, {{1, "1"}, {2, "90"}}, "1,633124e+016"},
        FormulaCase{normal_angle, 3, {{1, "50"}, {2, "100"}}, "60,00"},
        FormulaCase{normal_angle, 3, {{1, "100"}, {2, "100"}}, "0,00"},
        FormulaCase{normal_angle, 3, {{1, "-100"}, {2, "100"}}, "180,00"},
        // No angle has a cosine beyond 1: not-a-number, not 0.
        FormulaCase{normal_angle, 3, {{1, "150"}, {2, "100"}}, "-nan", 2, 2, {}, "Fn > Fg"},
        FormulaCase{normal_angle, 3, {{1, "-150"}, {2, "100"}}, "-nan", 2, 2, {}, "Fn < -Fg"},
        FormulaCase{normal_angle, 3, {{1, "50"}, {2, "0"}}, "-nan", 2, 2, {}, "Fg = 0"}));

// Strain, stress, Hooke's law and the spring each come as three options: the product or quotient
// and its two rearrangements. The typed "1e+11" is accepted in exponent form, and 1/1e11 then
// shows as 1,000000e-011. Negative inputs pass through, as -6/2 = -3,00 for the spring.
INSTANTIATE_TEST_SUITE_P(
    Deformation, InclinedPlaneDeformation,
    ::testing::Values(
        FormulaCase{strain, 1, {{1, "2"}, {2, "4"}}, "0,50"},
        FormulaCase{strain, 1, {{1, "0,01"}, {2, "10000000"}}, "1,000000e-009"},
        FormulaCase{strain, 1, {{1, "1"}, {2, "0"}}, "inf"},
        FormulaCase{strain, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{strain, 1, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{strain, 2, {{1, "0,5"}, {2, "4"}}, "2,00"},
        FormulaCase{strain, 3, {{1, "2"}, {2, "0,5"}}, "4,00"},
        FormulaCase{strain, 3, {{1, "2"}, {2, "0"}}, "inf"},
        FormulaCase{stress, 1, {{1, "-10"}, {2, "2"}}, "-5,00"},
        FormulaCase{stress, 1, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{stress, 2, {{1, "5"}, {2, "2"}}, "10,00"},
        FormulaCase{stress, 3, {{1, "10"}, {2, "5"}}, "2,00"},
        FormulaCase{stress, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{hooke, 1, {{1, "200000"}, {2, "0,5"}}, "100000,00"},
        FormulaCase{hooke, 1, {{1, "1e+11"}, {2, "0,5"}}, "5,000000e+010"},
        FormulaCase{hooke, 1, {{1, "0"}, {2, "0,5"}}, "0,00"},
        FormulaCase{hooke, 2, {{1, "100000"}, {2, "0,5"}}, "200000,00"},
        FormulaCase{hooke, 2, {{1, "100000"}, {2, "0"}}, "inf"},
        FormulaCase{hooke, 3, {{1, "1"}, {2, "1e+11"}}, "1,000000e-011"},
        FormulaCase{hooke, 3, {{1, "1"}, {2, "0"}}, "inf"},
        FormulaCase{hooke, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{spring, 1, {{1, "5"}, {2, "2"}}, "10,00"},
        FormulaCase{spring, 1, {{1, "0"}, {2, "2"}}, "0,00"},
        FormulaCase{spring, 2, {{1, "10"}, {2, "2"}}, "5,00"},
        FormulaCase{spring, 2, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{spring, 3, {{1, "-6"}, {2, "2"}}, "-3,00"},
        FormulaCase{spring, 3, {{1, "0"}, {2, "2"}}, "0,00"},
        FormulaCase{spring, 3, {{1, "-6"}, {2, "0"}}, "-inf"}));

// The note of row 3 has no box: as soon as rows 1 and 2 are filled, the result is written;
// the α of row 2 stays while the user types.
TEST_F(FormulaFixture, InclinedPlaneAngleNoteNeverHoldsTheResult) {
  // Row 3 of this family holds only the conversion note, so its label shows while its box and icon
  // stay hidden.
  run("choose Physik \"Mechanik - schiefe Ebene - Normalkraft (Winkel)\"");
  EXPECT_TRUE(mask().label(3).shown());
  EXPECT_EQ(mask().label(3).text(), "Winkel wird von Grad in Bogenmaß umgerechnet !");
  EXPECT_FALSE(mask().box(3).shown());
  EXPECT_FALSE(mask().icon(3).shown());
  // One filled row is not enough: the result stays empty and row 2 keeps its cross.
  run("type 1 \"100\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
  // Fg = 100 and α = 60° give 100·cos 60° = 50,00, written as soon as the second row is filled.
  run("type 2 \"60\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "50,00");
  // The α of row 2 comes from its Symbol label with a trailing blank, and the row label text
  // begins with blanks in its place.
  EXPECT_TRUE(mask().symbol(2).shown());
  EXPECT_EQ(mask().symbol(2).shown_text(), "α ");
  EXPECT_EQ(mask().label(2).text(), "   - Winkel ( ° Grad )");
  // Clearing row 2 removes the result and brings the cross back, the same rule the cleared-box
  // cases check.
  run("clear 2");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
}

// A Greek caption's Symbol font belongs to its family: the next family's buttons show
// their letters in the buttons' own font.
struct CaptionFonts {
  // Family chosen first, whose option captions include a Greek letter.
  const char* before;
  // Family chosen second, whose captions are all Latin letters.
  const char* title;
  // Expected caption texts for option buttons 1 upward, in order.
  std::vector<std::string> captions;
};

// Prints only the title, so a failing parameter is reported by the family under test.
std::ostream& operator<<(std::ostream& os, const CaptionFonts& c) { return os << c.title; }

class InclinedPlaneDeformationFonts : public FormulaFixture, public ::testing::WithParamInterface<CaptionFonts> {};

TEST_P(InclinedPlaneDeformationFonts, ArePlainAfterAGreekFamily) {
  const CaptionFonts& c = GetParam();
  // The Greek family runs first so that any Symbol font it set on the buttons would still be in
  // place when the second family is chosen.
  run(std::string("choose Physik \"") + c.before + "\"");
  run(std::string("choose Physik \"") + c.title + "\"");
  // Only as many buttons as there are captions are checked.
  for (std::size_t k = 0; k < c.captions.size(); ++k) {
    const int button = static_cast<int>(k) + 1;
    EXPECT_EQ(mask().option(button).shown_text(), c.captions[k]) << "option " << button;
    // find returns npos when "Symbol" does not occur in the font name, which is the plain font
    // this test requires.
    EXPECT_EQ(mask().option(button).font().find("Symbol"), std::string::npos) << "option " << button;
  }
}

// The pairs cover both inclined plane forces and Hooke's law. The last one goes from the σ and ε
// captions to F, D and s.
INSTANTIATE_TEST_SUITE_P(
    InclinedPlaneDeformation, InclinedPlaneDeformationFonts,
    ::testing::Values(CaptionFonts{"Mechanik - schiefe Ebene - Hangabtriebskraft (Winkel)",
                                   "Mechanik - schiefe Ebene - Hangabtriebskraft",
                                   {"Fh", "Fg", "h", "l"}},
                      CaptionFonts{"Mechanik - schiefe Ebene - Normalkraft (Winkel)",
                                   "Mechanik - schiefe Ebene - Normalkraft",
                                   {"Fn", "Fg", "b", "l"}},
                      CaptionFonts{"Mechanik - hookesches Gesetz", "Mechanik - hookesches Gesetz für eine Feder",
                                   {"F", "D", "s"}}));

}  // namespace
}  // namespace formula_tests
