// Spheres, spherical zones, sectors and segments.
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

// Drives the sphere, zone, sector and segment families through the fixture. Each FormulaCase
// chooses a family by title, picks an option, types the listed boxes and compares the result text,
// optionally with parameter and result decimals, expected box texts and a note naming the case.
// Results use a decimal comma. Division by zero shows inf or -inf, and 0/0 or a root of a negative
// shows -nan. An empty expected result marks inputs the family's checks refuse, and a second suite
// shows that such a refusal is silent and reversible.
const char* const sphere_diameter = "Kugel - Durchmesser / Radius";
const char* const sphere_surface = "Kugel - Oberfläche";
const char* const sphere_volume = "Kugel - Volumen";
const char* const zone_lateral = "Kugelschicht (Kugelzone) - Mantelfläche";
const char* const zone_surface = "Kugelschicht (Kugelzone) - Oberfläche";
const char* const zone_volume = "Kugelschicht (Kugelzone) - Volumen";
const char* const sector_radius = "Kugelausschnitt (Kugelsektor) - Kreisradius";
const char* const sector_lateral = "Kugelausschnitt (Kugelsektor) - Mantelfläche";
const char* const sector_surface = "Kugelausschnitt (Kugelsektor) - Oberfläche";
const char* const sector_volume = "Kugelausschnitt (Kugelsektor) - Volumen";
const char* const segment_radius = "Kugelabschnitt (Kugelsegment) - Kreisradius";
const char* const segment_lateral = "Kugelabschnitt (Kugelsegment) - Mantelfläche";
const char* const segment_surface = "Kugelabschnitt (Kugelsegment) - Oberfläche";
const char* const segment_volume = "Kugelabschnitt (Kugelsegment) - Volumen";

// The π box shows this full text even when parameter decimals would cut a typed value, as the π
// row test shows with 0 decimals.
const std::string pi_text = "3,14159265358979323846";

class Spheres : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(Spheres, ShowsTheResult) { check(GetParam()); }

// Ao = 4πr² squares r, so r = -2 gives 50,27 like r = 2, and solving for r from Ao = -1 takes a
// root of a negative. V = 4/3·πr³ keeps the sign both ways: r = -1 gives -4,19, and V = -33,51
// gives -2,00. r = 1000 still prints plainly, while r = 10000 switches to the form 4,188790e+012.
INSTANTIATE_TEST_SUITE_P(
    Sphere, Spheres,
    ::testing::Values(
        FormulaCase{sphere_diameter, 1, {{1, "2,5"}}, "5,00"},
        FormulaCase{sphere_diameter, 2, {{1, "7"}}, "3,50"},
        FormulaCase{sphere_surface, 1, {{1, "2"}}, "50,27", 2, 2, {{2, pi_text}}},
        FormulaCase{sphere_surface, 1, {{1, "0"}}, "0,00"},
        FormulaCase{sphere_surface, 1, {{1, "-2"}}, "50,27"},
        FormulaCase{sphere_surface, 2, {{1, "50,27"}}, "2,00", 2, 2, {{2, pi_text}}},
        FormulaCase{sphere_surface, 2, {{1, "-1"}}, "-nan", 2, 2, {}, "negative surface"},
        // The exact 4/3: 4,1887902048, not the truncated constant's 4,1887902047.
        FormulaCase{sphere_volume, 1, {{1, "1"}}, "4,1887902048", 2, 10, {{2, pi_text}}},
        FormulaCase{sphere_volume, 1, {{1, "1000"}}, "4188790204,79"},
        FormulaCase{sphere_volume, 1, {{1, "0"}}, "0,00"},
        FormulaCase{sphere_volume, 1, {{1, "-1"}}, "-4,19"},
        FormulaCase{sphere_volume, 1, {{1, "10000"}}, "4,188790e+012"},
        FormulaCase{sphere_volume, 2, {{1, "33,51"}}, "2,00", 2, 2, {{2, pi_text}}},
        FormulaCase{sphere_volume, 2, {{1, "4188790204,79"}}, "1000,00"},
        // The exact cube root: 0 for 0, not the last iterate near 1e-108.
        FormulaCase{sphere_volume, 2, {{1, "0"}}, "0,00", 2, 2, {}, "volume 0"},
        FormulaCase{sphere_volume, 2, {{1, "-33,51"}}, "-2,00"}));

// With boxes R1, R2, h and r, Ao = π(2rh + R1² + R2²), so 3, 3, 2, 5 gives 38π = 119,38. With
// boxes R1, R2, h, V = πh/6·(3R1² + 3R2² + h²), so 4, 3, 2 gives 79π/3 = 82,73. The checks refuse
// only strict breaks, so R1 = R2 and h = 2r pass. The checks also compare signed values: R2 = -5
// is below R1 = 4 and gives 127π/3 = 132,99.
INSTANTIATE_TEST_SUITE_P(
    SphericalZone, Spheres,
    ::testing::Values(
        FormulaCase{zone_lateral, 1, {{1, "2"}, {2, "5"}}, "62,83", 2, 2, {{3, pi_text}}},
        FormulaCase{zone_lateral, 2, {{1, "62,83"}, {2, "5"}}, "2,00"},
        FormulaCase{zone_lateral, 3, {{1, "62,83"}, {2, "2"}}, "5,00"},
        FormulaCase{zone_lateral, 2, {{1, "62,83"}, {2, "0"}}, "inf"},
        FormulaCase{zone_lateral, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{zone_surface, 1, {{1, "3"}, {2, "3"}, {3, "2"}, {4, "5"}}, "119,38", 2, 2, {{5, pi_text}},
                    "equal radii pass"},
        FormulaCase{zone_surface, 1, {{1, "4"}, {2, "3"}, {3, "10"}, {4, "5"}}, "392,70", 2, 2, {}, "h = 2r passes"},
        FormulaCase{zone_surface, 1, {{1, "4"}, {2, "3"}, {3, "10,5"}, {4, "5"}}, "", 2, 2, {}, "h > 2r"},
        FormulaCase{zone_surface, 1, {{1, "4"}, {2, "3"}, {3, "2"}, {4, "3,9"}}, "", 2, 2, {}, "r < R1"},
        FormulaCase{zone_surface, 1, {{1, "3"}, {2, "4"}, {3, "2"}, {4, "5"}}, "", 2, 2, {}, "R1 < R2"},
        FormulaCase{zone_volume, 1, {{1, "4"}, {2, "3"}, {3, "2"}}, "82,73", 2, 2, {{4, pi_text}}},
        FormulaCase{zone_volume, 1, {{1, "3"}, {2, "3"}, {3, "2"}}, "60,74", 2, 2, {}, "equal radii pass"},
        FormulaCase{zone_volume, 1, {{1, "3"}, {2, "4"}, {3, "2"}}, "", 2, 2, {}, "R1 < R2"},
        FormulaCase{zone_volume, 1, {{1, "4"}, {2, "-5"}, {3, "2"}}, "132,99", 2, 2, {}, "signed test"},
        FormulaCase{zone_volume, 1, {{1, "4"}, {2, "3"}, {3, "0"}}, "0,00"}));

// R = √(h(2r − h)), so r = 5, h = 2 gives √16 = 4. Am = πRr: option 1 reads R, r; option 2 reads
// R, Am; option 3 reads r, Am. Only option 1 refuses R > r, and option 2 returns r = 0,64 below R
// = 5. Ao = πr(2h + R), with R derived: h = 2, r = 5 gives 40π = 125,66, while h = 2r makes R = 0
// and leaves 4πr².
INSTANTIATE_TEST_SUITE_P(
    SphericalSector, Spheres,
    ::testing::Values(
        FormulaCase{sector_radius, 1, {{1, "5"}, {2, "2"}}, "4,00"},
        FormulaCase{sector_radius, 1, {{1, "5"}, {2, "10"}}, "0,00", 2, 2, {}, "h = 2r passes"},
        FormulaCase{sector_radius, 1, {{1, "5"}, {2, "10,01"}}, "", 2, 2, {}, "h > 2r"},
        FormulaCase{sector_lateral, 1, {{1, "3"}, {2, "5"}}, "47,12", 2, 2, {{3, pi_text}}},
        FormulaCase{sector_lateral, 1, {{1, "5"}, {2, "5"}}, "78,54", 2, 2, {}, "R = r passes"},
        FormulaCase{sector_lateral, 1, {{1, "5,01"}, {2, "5"}}, "", 2, 2, {}, "R > r"},
        FormulaCase{sector_lateral, 2, {{1, "3"}, {2, "47,12"}}, "5,00", 2, 2, {{3, pi_text}}},
        FormulaCase{sector_lateral, 2, {{1, "5"}, {2, "10"}}, "0,64", 2, 2, {}, "r below R: no check"},
        FormulaCase{sector_lateral, 2, {{1, "0"}, {2, "47,12"}}, "inf"},
        FormulaCase{sector_lateral, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{sector_lateral, 3, {{1, "5"}, {2, "47,12"}}, "3,00"},
        FormulaCase{sector_lateral, 3, {{1, "0"}, {2, "-47,12"}}, "-inf"},
        FormulaCase{sector_surface, 1, {{1, "2"}, {2, "1"}}, "12,57", 2, 2, {{3, pi_text}}, "h = 2r: the sphere"},
        FormulaCase{sector_surface, 1, {{1, "2"}, {2, "5"}}, "125,66"},
        FormulaCase{sector_surface, 1, {{1, "3"}, {2, "1"}}, "", 2, 2, {}, "h > 2r"},
        FormulaCase{sector_volume, 1, {{1, "2"}, {2, "1"}}, "4,19", 2, 2, {{3, pi_text}}},
        // The exact 2/3: the whole sphere's 4/3 · π, not 4,18879016 of the truncated constant.
        FormulaCase{sector_volume, 1, {{1, "2"}, {2, "1"}}, "4,18879020", 2, 8},
        FormulaCase{sector_volume, 1, {{1, "3"}, {2, "1"}}, "", 2, 2, {}, "h > 2r"}));

// Am = 2πrh is the zone's cylinder formula, so option 3 with r = 2 gives 12,57/(4π) = 1,00. Ao =
// π(2rh + R²) reads R, r, h, and R = 3 above r = 2 still yields 13π = 40,84. V = πh²/3·(3r − h),
// so r = 3, h = 2 gives 28π/3 = 29,32.
INSTANTIATE_TEST_SUITE_P(
    SphericalSegment, Spheres,
    ::testing::Values(
        FormulaCase{segment_radius, 1, {{1, "5"}, {2, "2"}}, "4,00"},
        FormulaCase{segment_radius, 1, {{1, "5"}, {2, "10,01"}}, "", 2, 2, {}, "h > 2r"},
        FormulaCase{segment_lateral, 1, {{1, "2"}, {2, "1"}}, "12,57", 2, 2, {{3, pi_text}}},
        FormulaCase{segment_lateral, 2, {{1, "12,57"}, {2, "1"}}, "2,00"},
        FormulaCase{segment_lateral, 3, {{1, "12,57"}, {2, "2"}}, "1,00"},
        FormulaCase{segment_lateral, 3, {{1, "12,57"}, {2, "0"}}, "inf"},
        FormulaCase{segment_surface, 1, {{1, "1"}, {2, "2"}, {3, "1"}}, "15,71", 2, 2, {{4, pi_text}}},
        FormulaCase{segment_surface, 1, {{1, "0"}, {2, "1"}, {3, "2"}}, "12,57", 2, 2, {}, "h = 2r: the sphere"},
        FormulaCase{segment_surface, 1, {{1, "3"}, {2, "2"}, {3, "1"}}, "40,84", 2, 2, {}, "R not checked"},
        FormulaCase{segment_surface, 1, {{1, "1"}, {2, "1"}, {3, "2,5"}}, "", 2, 2, {}, "h > 2r"},
        FormulaCase{segment_volume, 1, {{1, "3"}, {2, "2"}}, "29,32", 2, 2, {{3, pi_text}}},
        FormulaCase{segment_volume, 1, {{1, "5"}, {2, "0"}}, "0,00"},
        FormulaCase{segment_volume, 1, {{1, "1"}, {2, "2"}}, "4,18879020", 2, 8, {}, "h = 2r: the sphere"},
        FormulaCase{segment_volume, 1, {{1, "1"}, {2, "2,5"}}, "", 2, 2, {}, "h > 2r"}));

// A failed check empties the result of earlier inputs, silently, and leaves the icons as
// they were; inputs that pass again bring the result back.
struct Refused {
  const char* title;
  // Inputs that pass every check; the test always runs them under option 1.
  std::vector<Typed> inputs;
  // What those inputs give, expected both before the break and once the old text is typed back.
  std::string result;
  Typed breaking;  // typed over one box, it breaks the check
};

// gtest prints a parameter through operator<<, so a failure names the family title instead of
// dumping raw bytes.
std::ostream& operator<<(std::ostream& os, const Refused& c) { return os << c.title; }

class SpheresRefused : public FormulaFixture, public ::testing::WithParamInterface<Refused> {};

TEST_P(SpheresRefused, EmptiesTheResultAndKeepsTheIcons) {
  const Refused& c = GetParam();
  check(FormulaCase{c.title, 1, c.inputs, c.result});
  std::vector<int> icons;
  // Rows count from 1, so row k's icon is stored at k − 1 for the comparison after the break.
  for (int k = 1; k <= wb::row_count; ++k) icons.push_back(mask().icon(k).icon());
  const std::string box = std::to_string(c.breaking.box);
  // kept is the breaking box's passing text, restored at the end; in every case here that box is
  // among the inputs.
  std::string kept;
  for (const Typed& t : c.inputs)
    if (t.box == c.breaking.box) kept = t.text;

  run("clear " + box);
  run("type " + box + " \"" + c.breaking.text + "\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  for (int k = 1; k <= wb::row_count; ++k)
    EXPECT_EQ(mask().icon(k).icon(), icons[static_cast<std::size_t>(k - 1)]) << "row " << k;
  // The host records no message, so the refusal stays silent.
  EXPECT_TRUE(host().messages.empty());

  run("clear " + box);
  run("type " + box + " \"" + kept + "\"");
  // The same result returns, so a refusal leaves nothing behind that blocks later results.
  EXPECT_EQ(mask().textb_ergebnis->text(), c.result);
}

// Each break violates one check: R2 = 5 above R1 = 4, h = 11 above 2r = 10, r = 3 below R1 = 4, or
// R = 6 above r = 5. The remaining cases push h past 2r, e.g. r = 0,9 against h = 2.
INSTANTIATE_TEST_SUITE_P(
    Spheres, SpheresRefused,
    ::testing::Values(Refused{zone_surface, {{1, "4"}, {2, "3"}, {3, "2"}, {4, "5"}}, "141,37", {2, "5"}},
                      Refused{zone_surface, {{1, "4"}, {2, "3"}, {3, "2"}, {4, "5"}}, "141,37", {3, "11"}},
                      Refused{zone_surface, {{1, "4"}, {2, "3"}, {3, "2"}, {4, "5"}}, "141,37", {4, "3"}},
                      Refused{zone_volume, {{1, "4"}, {2, "3"}, {3, "2"}}, "82,73", {1, "2"}},
                      Refused{sector_radius, {{1, "5"}, {2, "2"}}, "4,00", {2, "11"}},
                      Refused{segment_radius, {{1, "5"}, {2, "2"}}, "4,00", {1, "0,9"}},
                      Refused{sector_lateral, {{1, "3"}, {2, "5"}}, "47,12", {1, "6"}},
                      Refused{sector_surface, {{1, "2"}, {2, "5"}}, "125,66", {1, "10,5"}},
                      Refused{sector_volume, {{1, "2"}, {2, "1"}}, "4,19", {2, "0,9"}},
                      Refused{segment_surface, {{1, "1"}, {2, "2"}, {3, "1"}}, "15,71", {3, "4,01"}},
                      Refused{segment_volume, {{1, "3"}, {2, "2"}}, "29,32", {2, "7"}}));

// The π row is read-only, ticked and never cut; the formulas take the double, not its text.
TEST_F(FormulaFixture, SpheresPiRowStaysReadOnlyAndUncut) {
  // Zero parameter decimals would cut a typed π to 3, and ten result decimals expose that the
  // formula uses the double.
  run("settings 0 10");
  run("choose Mathematik \"Kugel - Oberfläche\"");
  EXPECT_TRUE(mask().box(2).read_only());
  // Row 1 is still empty, so it shows the cross and no result appears.
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_cross);
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  run("type 1 \"1\"");
  EXPECT_EQ(mask().box(2).text(), pi_text);
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_tick);
  EXPECT_FALSE(mask().box(1).read_only());
  // 4 · π with the double π: 12.566370614359172
  EXPECT_EQ(mask().textb_ergebnis->text(), "12,5663706144");
  // The π letter stays on the label while the user types.
  EXPECT_TRUE(mask().symbol(2).shown());
  EXPECT_EQ(mask().symbol(2).shown_text(), "π");
}

// A note row has no box: it never holds a result back, and an empty row still does.
TEST_F(FormulaFixture, SpheresNoteRowCountsAsFilled) {
  run("choose Mathematik \"Kugelausschnitt (Kugelsektor) - Kreisradius\"");
  run("type 1 \"5\"");
  // Only one of the two inputs is filled, so row 2 keeps its cross.
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
  run("type 2 \"2\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "4,00");
  // Row 3 shows neither box nor label, while row 4 shows only the note's label.
  EXPECT_FALSE(mask().box(3).shown());
  EXPECT_FALSE(mask().label(3).shown());
  EXPECT_TRUE(mask().label(4).shown());
  EXPECT_FALSE(mask().box(4).shown());
  EXPECT_FALSE(mask().icon(4).shown());
  run("clear 1");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_cross);
}

}  // namespace
}  // namespace formula_tests
