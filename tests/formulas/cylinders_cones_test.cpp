// Circular cylinders, hollow cylinders, circular cones and conical frusta.
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

// Family titles. Each must equal, character for character and umlauts included, the text the
// choose command takes in the bodies below and the title the layout tests use.
const char* const cylinder_diameter = "Kreiszylinder gerade - Durchmesser / Radius";
const char* const cylinder_lateral = "Kreiszylinder gerade - Mantelfläche";
const char* const cylinder_surface = "Kreiszylinder gerade - Oberfläche";
const char* const cylinder_volume = "Kreiszylinder gerade - Volumen";
const char* const tube_wall = "Hohlzylinder gerade - Wanddicke";
const char* const tube_lateral = "Hohlzylinder gerade - Mantelfläche";
const char* const tube_surface = "Hohlzylinder gerade - Oberfläche";
const char* const tube_volume = "Hohlzylinder gerade - Volumen";
const char* const cone_diameter = "Kreiskegel gerade - Durchmesser / Radius";
const char* const cone_slant = "Kreiskegel gerade - Mantellinie";
const char* const cone_lateral = "Kreiskegel gerade - Mantelfläche";
const char* const cone_surface = "Kreiskegel gerade - Oberfläche";
const char* const cone_volume = "Kreiskegel gerade - Volumen";
const char* const frustum_slant = "Kegelstumpf gerade - Mantellinie";
const char* const frustum_lateral = "Kegelstumpf gerade - Mantelfläche";
const char* const frustum_surface = "Kegelstumpf gerade - Oberfläche";
const char* const frustum_volume = "Kegelstumpf gerade - Volumen";
const char* const frustum_height = "Kegelstumpf gerade - Körperhöhe";

// The π row's expected text. It has more digits than a double holds and is never cut by the
// decimals setting, while the formulas compute with the double (see the π-row test).
const std::string pi_text = "3,14159265358979323846";

// A FormulaCase gives the title, the option, {box, text} pairs to type and the expected result
// text. Where present, the next two numbers match the settings pair of the bodies below (input
// decimals, result decimals). After them come {box, text} pairs the boxes must show afterwards and
// a note. An empty expected result marks a refused input.
class CylindersCones : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

// Each case runs as one test; check is reused below by the refused-radii test with a FormulaCase
// it builds itself.
TEST_P(CylindersCones, ShowsTheResult) { check(GetParam()); }

// The options solve the layout's formula for its result. For the lateral area, option 2 computes r
// = Am / (2·π·h) and option 3 computes h = Am / (2·π·r), so 100 and 2 give 7,96 either way. A zero
// divisor prints inf, or -inf with a negative numerator, and 0 / 0 prints -nan, as does a negative
// V under the root for r. The surface's option 2 computes h = (Ao − 2·π·r²) / (2·π·r), so Ao = 10
// and r = 2 give −1,20 unchecked. π·1000²·10000 prints as 3,141593e+010.
INSTANTIATE_TEST_SUITE_P(
    CircularCylinder, CylindersCones,
    ::testing::Values(
        FormulaCase{cylinder_diameter, 1, {{1, "2,5"}}, "5,00"},
        FormulaCase{cylinder_diameter, 2, {{1, "7"}}, "3,50"},
        FormulaCase{cylinder_diameter, 1, {{1, "-2"}}, "-4,00"},
        FormulaCase{cylinder_diameter, 2, {{1, "12,3456"}}, "6,17", 2, 2, {{1, "12,34"}}, "typed decimals cut"},
        FormulaCase{cylinder_lateral, 1, {{1, "1"}, {2, "1"}}, "6,28", 2, 2, {{3, pi_text}}},
        FormulaCase{cylinder_lateral, 2, {{1, "100"}, {2, "2"}}, "7,96", 2, 2, {{3, pi_text}}},
        FormulaCase{cylinder_lateral, 3, {{1, "100"}, {2, "2"}}, "7,96"},
        FormulaCase{cylinder_lateral, 2, {{1, "100"}, {2, "0"}}, "inf"},
        FormulaCase{cylinder_lateral, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{cylinder_lateral, 3, {{1, "-100"}, {2, "0"}}, "-inf"},
        FormulaCase{cylinder_surface, 1, {{1, "1"}, {2, "1"}}, "12,57", 2, 2, {{3, pi_text}}},
        FormulaCase{cylinder_surface, 1, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{cylinder_surface, 2, {{1, "100"}, {2, "2"}}, "5,96", 2, 2, {{3, pi_text}}},
        FormulaCase{cylinder_surface, 2, {{1, "10"}, {2, "2"}}, "-1,20", 2, 2, {}, "Ao below the two circles"},
        FormulaCase{cylinder_surface, 2, {{1, "100"}, {2, "0"}}, "inf"},
        FormulaCase{cylinder_volume, 1, {{1, "2"}, {2, "3"}}, "37,70", 2, 2, {{3, pi_text}}},
        FormulaCase{cylinder_volume, 1, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{cylinder_volume, 1, {{1, "1000"}, {2, "10000"}}, "3,141593e+010"},
        FormulaCase{cylinder_volume, 2, {{1, "100"}, {2, "2"}}, "3,99"},
        FormulaCase{cylinder_volume, 2, {{1, "100"}, {2, "0"}}, "inf"},
        FormulaCase{cylinder_volume, 2, {{1, "-100"}, {2, "2"}}, "-nan"},
        FormulaCase{cylinder_volume, 3, {{1, "100"}, {2, "2"}}, "7,96"},
        FormulaCase{cylinder_volume, 3, {{1, "100"}, {2, "0"}}, "inf"}));

// These families refuse r1 > r2 by leaving the result empty, yet accept r1 = r2. The wall's option
// 2, r1 = r2 − a, has no such check and gives −1,00. The lateral area's option 1 is 2·π·h·(r1 +
// r2) = 2·π·3·3 = 56,55. Its option 4 is h = Am / (2·π·(r1 + r2)) = 100 / (6·π) = 5,31, and r1 =
// −2 with r2 = 2 divides by zero. Surface results fit 2·π·(r1 + r2)·(h + r2 − r1): 2·π·3·4 =
// 75,40.
INSTANTIATE_TEST_SUITE_P(
    HollowCylinder, CylindersCones,
    ::testing::Values(
        FormulaCase{tube_wall, 1, {{1, "3"}, {2, "5"}}, "2,00"},
        FormulaCase{tube_wall, 1, {{1, "4"}, {2, "4"}}, "0,00", 2, 2, {}, "equal radii pass"},
        FormulaCase{tube_wall, 1, {{1, "6"}, {2, "5"}}, "", 2, 2, {}, "r1 > r2"},
        FormulaCase{tube_wall, 2, {{1, "1"}, {2, "5"}}, "4,00"},
        FormulaCase{tube_wall, 2, {{1, "6"}, {2, "5"}}, "-1,00", 2, 2, {}, "no check"},
        FormulaCase{tube_wall, 3, {{1, "2"}, {2, "3"}}, "5,00"},
        FormulaCase{tube_lateral, 1, {{1, "1"}, {2, "2"}, {3, "3"}}, "56,55", 2, 2, {{4, pi_text}}},
        FormulaCase{tube_lateral, 1, {{1, "3"}, {2, "2"}, {3, "3"}}, "", 2, 2, {}, "r1 > r2"},
        FormulaCase{tube_lateral, 2, {{1, "100"}, {2, "5"}, {3, "2"}}, "2,96", 2, 2, {{4, pi_text}}},
        FormulaCase{tube_lateral, 2, {{1, "100"}, {2, "5"}, {3, "0"}}, "inf"},
        FormulaCase{tube_lateral, 3, {{1, "100"}, {2, "1"}, {3, "2"}}, "6,96"},
        FormulaCase{tube_lateral, 4, {{1, "100"}, {2, "1"}, {3, "2"}}, "5,31"},
        FormulaCase{tube_lateral, 4, {{1, "100"}, {2, "-2"}, {3, "2"}}, "inf", 2, 2, {}, "r1 + r2 = 0"},
        FormulaCase{tube_lateral, 4, {{1, "100"}, {2, "3"}, {3, "2"}}, "", 2, 2, {}, "r1 > r2"},
        FormulaCase{tube_surface, 1, {{1, "1"}, {2, "2"}, {3, "3"}}, "75,40", 2, 2, {{4, pi_text}}},
        FormulaCase{tube_surface, 1, {{1, "0,5"}, {2, "1,5"}, {3, "2"}}, "37,70"},
        FormulaCase{tube_surface, 1, {{1, "0"}, {2, "1"}, {3, "1"}}, "12,57", 2, 2, {}, "solid cylinder"},
        FormulaCase{tube_surface, 1, {{1, "1"}, {2, "1"}, {3, "1"}}, "12,57", 2, 2, {}, "equal radii pass"},
        FormulaCase{tube_surface, 1, {{1, "3"}, {2, "2"}, {3, "1"}}, "", 2, 2, {}, "r1 > r2"},
        FormulaCase{tube_volume, 1, {{1, "1"}, {2, "2"}, {3, "3"}}, "28,27", 2, 2, {{4, pi_text}}},
        FormulaCase{tube_volume, 1, {{1, "0,5"}, {2, "1,5"}, {3, "2"}}, "12,57"},
        FormulaCase{tube_volume, 1, {{1, "0"}, {2, "1"}, {3, "1"}}, "3,14", 2, 2, {}, "solid cylinder"},
        FormulaCase{tube_volume, 1, {{1, "1"}, {2, "1"}, {3, "1"}}, "0,00", 2, 2, {}, "equal radii pass"},
        FormulaCase{tube_volume, 1, {{1, "3"}, {2, "2"}, {3, "1"}}, "", 2, 2, {}, "r1 > r2"}));

// The slant is s = √(h² + r²), giving 5,00 for 4 and 3, and the sign of h = −4 squares away.
// Options 2 and 3 take the root of s² minus the other square, so a slant shorter than that leg
// gives -nan. The lateral area is π·r·s with s taken from r and h: 3 and 4 give π·3·5 = 47,12, and
// h = 0 leaves π·r². The surface π·r·(r + s) gives π·3·8 = 75,40, and the volume π·r²·h / 3 gives
// 37,70.
INSTANTIATE_TEST_SUITE_P(
    CircularCone, CylindersCones,
    ::testing::Values(
        FormulaCase{cone_diameter, 1, {{1, "2,5"}}, "5,00"},
        FormulaCase{cone_diameter, 2, {{1, "5"}}, "2,50"},
        FormulaCase{cone_slant, 1, {{1, "4"}, {2, "3"}}, "5,00"},
        FormulaCase{cone_slant, 1, {{1, "1"}, {2, "1"}}, "1,41"},
        FormulaCase{cone_slant, 1, {{1, "-4"}, {2, "3"}}, "5,00"},
        FormulaCase{cone_slant, 2, {{1, "5"}, {2, "3"}}, "4,00"},
        FormulaCase{cone_slant, 2, {{1, "3"}, {2, "5"}}, "-nan", 2, 2, {}, "slant shorter than the radius"},
        FormulaCase{cone_slant, 2, {{1, "5"}, {2, "5"}}, "0,00"},
        FormulaCase{cone_slant, 3, {{1, "5"}, {2, "4"}}, "3,00"},
        FormulaCase{cone_slant, 3, {{1, "4"}, {2, "5"}}, "-nan", 2, 2, {}, "slant shorter than the height"},
        // The cone's own lateral area π · r · s, not the cylinder's 2 · π · r · h.
        FormulaCase{cone_lateral, 1, {{1, "3"}, {2, "4"}}, "47,12", 2, 2, {{3, pi_text}}},
        FormulaCase{cone_lateral, 1, {{1, "1"}, {2, "1"}}, "4,44"},
        FormulaCase{cone_lateral, 1, {{1, "1"}, {2, "0"}}, "3,14", 2, 2, {}, "flat cone: the disc"},
        FormulaCase{cone_lateral, 1, {{1, "-3"}, {2, "4"}}, "-47,12"},
        FormulaCase{cone_lateral, 1, {{1, "100000"}, {2, "0"}}, "3,141593e+010"},
        FormulaCase{cone_surface, 1, {{1, "3"}, {2, "5"}}, "75,40", 2, 2, {{3, pi_text}}},
        FormulaCase{cone_surface, 1, {{1, "1"}, {2, "0"}}, "3,14", 2, 2, {}, "the base alone"},
        FormulaCase{cone_surface, 1, {{1, "-3"}, {2, "5"}}, "-18,85"},
        FormulaCase{cone_surface, 1, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{cone_volume, 1, {{1, "3"}, {2, "4"}}, "37,70", 2, 2, {{3, pi_text}}},
        FormulaCase{cone_volume, 1, {{1, "0"}, {2, "4"}}, "0,00"},
        FormulaCase{cone_volume, 1, {{1, "1000"}, {2, "10000"}}, "1,047198e+010"}));

// The cases fit formulas with d = r2 − r1. The slant √(d² + h²) = √(16 + 9) = 5,00 and the lateral
// area π·s·(r1 + r2) = π·5·10 = 157,08. The surface π·(r1² + r2² + s·(r1 + r2)) = 50·π = 157,08,
// and the volume π·h·(r1² + r1·r2 + r2²) / 3 = 28·π = 87,96. The height √(s² − d²) = √(25 − 9) =
// 4,00. Equal radii give the cylinder, s = d gives height 0,00 and s < d gives -nan.
INSTANTIATE_TEST_SUITE_P(
    ConicalFrustum, CylindersCones,
    ::testing::Values(
        FormulaCase{frustum_slant, 1, {{1, "3"}, {2, "7"}, {3, "3"}}, "5,00"},
        FormulaCase{frustum_slant, 1, {{1, "2"}, {2, "2"}, {3, "4"}}, "4,00", 2, 2, {}, "equal radii pass"},
        FormulaCase{frustum_slant, 1, {{1, "7"}, {2, "3"}, {3, "3"}}, "", 2, 2, {}, "r1 > r2"},
        FormulaCase{frustum_lateral, 1, {{1, "3"}, {2, "7"}, {3, "5"}}, "157,08", 2, 2, {{4, pi_text}}},
        FormulaCase{frustum_lateral, 1, {{1, "2"}, {2, "2"}, {3, "4"}}, "50,27", 2, 2, {}, "equal radii pass"},
        FormulaCase{frustum_lateral, 1, {{1, "7"}, {2, "3"}, {3, "5"}}, "", 2, 2, {}, "r1 > r2"},
        FormulaCase{frustum_surface, 1, {{1, "2"}, {2, "4"}, {3, "5"}}, "157,08", 2, 2, {{4, pi_text}}},
        FormulaCase{frustum_surface, 1, {{1, "1"}, {2, "1"}, {3, "2"}}, "18,85", 2, 2, {}, "the cylinder"},
        FormulaCase{frustum_surface, 1, {{1, "5"}, {2, "3"}, {3, "5"}}, "", 2, 2, {}, "r1 > r2"},
        FormulaCase{frustum_volume, 1, {{1, "2"}, {2, "4"}, {3, "3"}}, "87,96", 2, 2, {{4, pi_text}}},
        FormulaCase{frustum_volume, 1, {{1, "3"}, {2, "3"}, {3, "2"}}, "56,55", 2, 2, {}, "the cylinder"},
        FormulaCase{frustum_volume, 1, {{1, "100"}, {2, "1000"}, {3, "10000"}}, "1,162389e+010"},
        FormulaCase{frustum_volume, 1, {{1, "5"}, {2, "3"}, {3, "2"}}, "", 2, 2, {}, "r1 > r2"},
        FormulaCase{frustum_height, 1, {{1, "2"}, {2, "5"}, {3, "5"}}, "4,00"},
        FormulaCase{frustum_height, 1, {{1, "1"}, {2, "4"}, {3, "3"}}, "0,00", 2, 2, {}, "s = r2 - r1"},
        FormulaCase{frustum_height, 1, {{1, "1"}, {2, "5"}, {3, "3"}}, "-nan", 2, 2, {}, "s < r2 - r1"},
        FormulaCase{frustum_height, 1, {{1, "5"}, {2, "3"}, {3, "5"}}, "", 2, 2, {}, "r1 > r2"}));

// An r1 above r2 empties the result of earlier inputs, silently, and leaves the icons as
// they were; an r1 in order brings the result back.
struct RefusedRadii {
  // Family title, also printed by operator<< to name the case.
  const char* title;
  int option;
  std::vector<Typed> inputs;  // r1 typed into the first of them
  // The result expected with the original r1, both before the refused value and after the first
  // input's text is typed back.
  std::string result;
};

// Names a failing parameter as "<title> / option <n>" instead of the raw bytes googletest prints
// for types without operator<<.
std::ostream& operator<<(std::ostream& os, const RefusedRadii& c) { return os << c.title << " / option " << c.option; }

class CylindersConesRefusedRadii : public FormulaFixture, public ::testing::WithParamInterface<RefusedRadii> {};

TEST_P(CylindersConesRefusedRadii, EmptyTheResultAndKeepTheIcons) {
  const RefusedRadii& c = GetParam();
  // Reaches the valid state through the same check as the suites above, so the icons recorded next
  // belong to a shown result.
  check(FormulaCase{c.title, c.option, c.inputs, c.result});
  // The first input's box is the r1 row. For the hollow cylinder's option 4 (Am, r1, r2) that is
  // box 2, which is why that case lists box 2 first.
  const int r1_box = c.inputs.front().box;
  const std::string r1 = std::to_string(r1_box);
  std::vector<int> icons;
  // Snapshot of every row's icon, rows counted from 1 to wb::row_count, taken while the result
  // shows.
  for (int k = 1; k <= wb::row_count; ++k) icons.push_back(mask().icon(k).icon());

  // An emptied r1 already withholds the result, so the refused value below goes into an empty box.
  run("clear " + r1);
  EXPECT_EQ(mask().textb_ergebnis->text(), "") << "an emptied row withholds the result";
  // 9 is above every r2 in the cases below (at most 7), so each case's r1 row now holds r1 > r2.
  run("type " + r1 + " \"9\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  // Even the r1 row keeps its icon from the snapshot; row k sits at slot k − 1.
  for (int k = 1; k <= wb::row_count; ++k) EXPECT_EQ(mask().icon(k).icon(), icons[static_cast<std::size_t>(k - 1)]) << "row " << k;
  // No message reaches the host, so the refusal stays silent.
  EXPECT_TRUE(host().messages.empty());

  // Typing the original r1 back must restore the same result, so a refusal does not stick.
  run("clear " + r1);
  run("type " + r1 + " \"" + c.inputs.front().text + "\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), c.result);
}

// One case per option that carries the r1 < r2 note in the layouts, each the first valid case of
// its family above. Typing 9 into the r1 row refuses each of them.
INSTANTIATE_TEST_SUITE_P(
    CylindersCones, CylindersConesRefusedRadii,
    ::testing::Values(RefusedRadii{tube_wall, 1, {{1, "3"}, {2, "5"}}, "2,00"},
                      RefusedRadii{tube_lateral, 1, {{1, "1"}, {2, "2"}, {3, "3"}}, "56,55"},
                      RefusedRadii{tube_lateral, 4, {{2, "1"}, {1, "100"}, {3, "2"}}, "5,31"},
                      RefusedRadii{tube_surface, 1, {{1, "1"}, {2, "2"}, {3, "3"}}, "75,40"},
                      RefusedRadii{tube_volume, 1, {{1, "1"}, {2, "2"}, {3, "3"}}, "28,27"},
                      RefusedRadii{frustum_slant, 1, {{1, "3"}, {2, "7"}, {3, "3"}}, "5,00"},
                      RefusedRadii{frustum_lateral, 1, {{1, "3"}, {2, "7"}, {3, "5"}}, "157,08"},
                      RefusedRadii{frustum_surface, 1, {{1, "2"}, {2, "4"}, {3, "5"}}, "157,08"},
                      RefusedRadii{frustum_volume, 1, {{1, "2"}, {2, "4"}, {3, "3"}}, "87,96"},
                      RefusedRadii{frustum_height, 1, {{1, "2"}, {2, "5"}, {3, "5"}}, "4,00"}));

// The π row: read-only, uncut, ticked; the formulas take the double, not the shown text.
TEST_F(FormulaFixture, CylindersConesPiRowStaysReadOnlyAndUncut) {
  // Input decimals 0 and result decimals 10. A writable box would be cut to whole numbers, so π
  // keeping every digit shows its row is exempt.
  run("settings 0 10");
  run("choose Mathematik \"Hohlzylinder gerade - Mantelfläche\"");
  // r1 = 1, r2 = 2 and h = 1 are whole numbers, so the 0-decimals cut leaves them unchanged.
  run("type 1 \"1\"");
  run("type 2 \"2\"");
  run("type 3 \"1\"");
  // Row 4 holds π: read-only, with the long text and a tick although nothing was typed there.
  EXPECT_TRUE(mask().box(4).read_only());
  EXPECT_EQ(mask().box(4).text(), pi_text);
  EXPECT_EQ(mask().icon(4).icon(), wb::icon_tick);
  // Only the π row is read-only; the three typed rows stay writable.
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(mask().box(k).read_only()) << "row " << k;
  // 6 · π with the double π: 18.84955592153876
  EXPECT_EQ(mask().textb_ergebnis->text(), "18,8495559215");
}

// A note row has no box, so it never holds a result back.
TEST_F(FormulaFixture, CylindersConesNoteRowCountsAsFilled) {
  // Frustum height with rows r1, r2 and s; row 4 carries only the r1 < r2 note.
  run("choose Mathematik \"Kegelstumpf gerade - Körperhöhe\"");
  run("type 1 \"2\"");
  run("type 2 \"5\"");
  // Two of three rows typed: no result yet, and row 3 still shows the cross.
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(3).icon(), wb::icon_cross);
  run("type 3 \"5\"");
  // √(5² − (5 − 2)²) = √16 = 4,00, shown although row 4 was never filled.
  EXPECT_EQ(mask().textb_ergebnis->text(), "4,00");
  // Row 4 is a label alone, with neither box nor icon.
  EXPECT_TRUE(mask().label(4).shown());
  EXPECT_EQ(mask().label(4).text(), "Es gilt:  r1 < r2");
  EXPECT_FALSE(mask().box(4).shown());
  EXPECT_FALSE(mask().icon(4).shown());
}

}  // namespace
}  // namespace formula_tests
