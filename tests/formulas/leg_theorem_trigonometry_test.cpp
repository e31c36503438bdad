// The leg theorem for the leg b and the sine, cosine and tangent of the right triangle:
// results, the alpha row, and ratios that no triangle has.
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

// Family titles; each case passes one of them on, and the row test below splices two of them into
// the choose command under Mathematik.
const char* const leg_theorem = "Dreieck rechtwinklig - Kathetensatz (gesucht: b)";
const char* const sine = "Dreieck rechtwinklig - Definition - Sinus (sin)";
const char* const cosine = "Dreieck rechtwinklig - Definition - Kosinus (cos)";
const char* const tangent = "Dreieck rechtwinklig - Definition - Tangens (tan)";

// Parameterized over FormulaCase, so every entry in the three suites below becomes one run of the
// same test.
class LegTheoremTrigonometry : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

// A case reads: title, option, typed text per row, and expected result text. As the cases show, it
// then gives the decimals kept in typed boxes and in the result (2 and 2 unless given), the box
// texts expected after typing, and a note. For example, 1234,5678 with 4 and 0 shows 1235.
TEST_P(LegTheoremTrigonometry, ShowsTheResult) { check(GetParam()); }

// With b = 6, q = 4 and c = 9, option 1 gives c = b²/q = 36/4 = 9, option 2 gives b = √(c·q) = 6,
// option 3 gives q = b²/c = 4, and option 4 gives b² = c·q = 36. A zero q gives 36/0 = inf, and
// 0/0 gives -nan. Output bounds: 9999999999 prints fixed and 1e10 scientific. Below zero, -1,2e10
// and -14294967295 stay fixed while -1,5e10 turns scientific. 1e-8 prints 0,00, while 9e-9 turns
// scientific.
INSTANTIATE_TEST_SUITE_P(
    LegTheoremB, LegTheoremTrigonometry,
    ::testing::Values(
        FormulaCase{leg_theorem, 1, {{1, "6"}, {2, "4"}}, "9,00"},
        FormulaCase{leg_theorem, 2, {{1, "9"}, {2, "4"}}, "6,00"},
        FormulaCase{leg_theorem, 3, {{1, "6"}, {2, "9"}}, "4,00"},
        FormulaCase{leg_theorem, 4, {{1, "9"}, {2, "4"}}, "36,00"},
        FormulaCase{leg_theorem, 1, {{1, "3"}, {2, "2"}}, "4,50"},
        FormulaCase{leg_theorem, 1, {{1, "2,5"}, {2, "5"}}, "1,25"},
        FormulaCase{leg_theorem, 2, {{1, "9"}, {2, "-4"}}, "-nan", 2, 2, {}, "no root of a negative product"},
        FormulaCase{leg_theorem, 2, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{leg_theorem, 1, {{1, "6"}, {2, "0"}}, "inf"},
        FormulaCase{leg_theorem, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{leg_theorem, 3, {{1, "6"}, {2, "0"}}, "inf"},
        FormulaCase{leg_theorem, 3, {{1, "-6"}, {2, "0"}}, "inf", 2, 2, {}, "the leg is squared"},
        FormulaCase{leg_theorem, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{leg_theorem, 1, {{1, "6"}, {2, "-4"}}, "-9,00"},
        FormulaCase{leg_theorem, 4, {{1, "100000"}, {2, "100000"}}, "1,000000e+010"},
        FormulaCase{leg_theorem, 4, {{1, "9999999999"}, {2, "1"}}, "9999999999,00", 2, 2, {},
                    "the last fixed-point result above"},
        FormulaCase{leg_theorem, 4, {{1, "-14294967295"}, {2, "1"}}, "-14294967295,00", 2, 2, {},
                    "the last fixed-point result below"},
        FormulaCase{leg_theorem, 4, {{1, "-1,5e+10"}, {2, "1"}}, "-1,500000e+010"},
        FormulaCase{leg_theorem, 4, {{1, "-1,2e+10"}, {2, "1"}}, "-12000000000,00", 2, 2, {},
                    "the negative range reaches below -1e10"},
        FormulaCase{leg_theorem, 4, {{1, "1e-8"}, {2, "1"}}, "0,00", 2, 2, {}, "1e-08 is plain"},
        FormulaCase{leg_theorem, 4, {{1, "9e-9"}, {2, "1"}}, "9,000000e-009"},
        FormulaCase{leg_theorem, 4, {{1, "-0,0001"}, {2, "0,0001"}}, "0,00", 4, 2, {},
                    "-1e-08 rounds to zero and shows no minus"},
        FormulaCase{leg_theorem, 4, {{1, "-0,00009"}, {2, "0,0001"}}, "-9,000000e-009", 5, 2},
        FormulaCase{leg_theorem, 4, {{1, "1234,5678"}, {2, "1"}}, "1234,57", 4, 2},
        FormulaCase{leg_theorem, 4, {{1, "1234,5678"}, {2, "1"}}, "1235", 4, 0},
        FormulaCase{leg_theorem, 4, {{1, "5"}, {2, "1"}}, "", 2, 11, {}, "no fixed-point text beyond ten places"},
        FormulaCase{leg_theorem, 4, {{1, "0"}, {2, "1"}}, "0,000000", 2, 11},
        FormulaCase{leg_theorem, 4, {{1, "0"}, {2, "1"}}, "0", 2, 0, {}, "zero without a comma"},
        FormulaCase{leg_theorem, 4, {{1, "0"}, {2, "1"}}, "0,000000", 2, 8, {}, "zero keeps the six places of %f"},
        FormulaCase{leg_theorem, 4, {{1, "-"}, {2, "4"}}, "0,00", 2, 2, {{1, "-"}}, "a lone minus counts as 0"},
        FormulaCase{leg_theorem, 4, {{1, "3,14159"}, {2, "1"}}, "3,14", 2, 2, {{1, "3,14"}},
                    "each keystroke cuts the typed decimals"}));

// Option 1 returns the angle in degrees from the ratio of the two inputs: asin(3/5), acos(4/5) and
// atan(3/4) all give 36,87. Sine and cosine ratios outside -1 to 1, including the ±inf from a zero
// hypotenuse, give -nan. The tangent quotient 3/0 = inf gives 90 and -3/0 gives -90, while 0/0
// stays -nan. The cosine of -5/5 gives 180.
INSTANTIATE_TEST_SUITE_P(
    TrigonometricAngle, LegTheoremTrigonometry,
    ::testing::Values(
        FormulaCase{sine, 1, {{1, "3"}, {2, "5"}}, "36,87"},
        FormulaCase{cosine, 1, {{1, "4"}, {2, "5"}}, "36,87"},
        FormulaCase{tangent, 1, {{1, "3"}, {2, "4"}}, "36,87"},
        FormulaCase{sine, 1, {{1, "5"}, {2, "5"}}, "90,00"},
        FormulaCase{sine, 1, {{1, "-5"}, {2, "5"}}, "-90,00"},
        // No triangle has a leg longer than its hypotenuse: not-a-number, not an angle of 0.
        FormulaCase{sine, 1, {{1, "6"}, {2, "5"}}, "-nan"},
        FormulaCase{sine, 1, {{1, "3"}, {2, "0"}}, "-nan"},
        FormulaCase{sine, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{cosine, 1, {{1, "5"}, {2, "5"}}, "0,00"},
        FormulaCase{cosine, 1, {{1, "-5"}, {2, "5"}}, "180,00"},
        FormulaCase{cosine, 1, {{1, "6"}, {2, "5"}}, "-nan"},
        FormulaCase{cosine, 1, {{1, "-6"}, {2, "5"}}, "-nan"},
        FormulaCase{cosine, 1, {{1, "4"}, {2, "0"}}, "-nan"},
        FormulaCase{tangent, 1, {{1, "3"}, {2, "0"}}, "90,00"},
        FormulaCase{tangent, 1, {{1, "-3"}, {2, "0"}}, "-90,00"},
        FormulaCase{tangent, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{tangent, 1, {{1, "-3"}, {2, "-4"}}, "36,87", 2, 2, {}, "only the quotient counts"},
        FormulaCase{tangent, 1, {{1, "3"}, {2, "-4"}}, "-36,87"}));

// Options 2 and 3 work from α in degrees: sine option 2 gives a = sin 30°·10 = 5, option 3 gives c
// = a/sin α = 5/0,5 = 10, and cosine and tangent follow the same pattern. At α = 0, option 3
// divides by zero, so 1 gives inf, -1 gives -inf and 0 gives -nan. In doubles sin π ≈ 1,2246e-16,
// tan(π/2) ≈ 1,633124e+16 and cos(π/2) ≈ 6,123234e-17.
INSTANTIATE_TEST_SUITE_P(
    TrigonometricSides, LegTheoremTrigonometry,
    ::testing::Values(
        FormulaCase{sine, 2, {{1, "30"}, {2, "10"}}, "5,00"},
        FormulaCase{sine, 3, {{1, "30"}, {2, "5"}}, "10,00"},
        FormulaCase{cosine, 2, {{1, "60"}, {2, "10"}}, "5,00"},
        FormulaCase{cosine, 3, {{1, "60"}, {2, "5"}}, "10,00"},
        FormulaCase{tangent, 2, {{1, "45"}, {2, "2"}}, "2,00"},
        FormulaCase{tangent, 3, {{1, "45"}, {2, "2"}}, "2,00"},
        FormulaCase{sine, 2, {{1, "30"}, {2, "2,5"}}, "1,25"},
        FormulaCase{sine, 2, {{1, "0"}, {2, "7"}}, "0,00"},
        FormulaCase{sine, 3, {{1, "0"}, {2, "1"}}, "inf"},
        FormulaCase{sine, 3, {{1, "0"}, {2, "-1"}}, "-inf"},
        FormulaCase{sine, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{tangent, 3, {{1, "0"}, {2, "1"}}, "inf"},
        // pi / 2 and pi are not doubles: the functions there are tiny or huge, never 0 or inf.
        FormulaCase{sine, 3, {{1, "180"}, {2, "1"}}, "8,165620e+015"},
        FormulaCase{tangent, 2, {{1, "90"}, {2, "1"}}, "1,633124e+016"},
        FormulaCase{cosine, 3, {{1, "90"}, {2, "1"}}, "1,633124e+016"},
        FormulaCase{tangent, 3, {{1, "90"}, {2, "1"}}, "6,123234e-017"},
        FormulaCase{cosine, 2, {{1, "90"}, {2, "1"}}, "6,123234e-017"}));

// An empty row withholds the result and shows its cross; the filled one keeps its tick.
TEST_F(FormulaFixture, LegTheoremTrigonometryEmptyRowWithholdsTheResult) {
  // Both families have two input rows, so rows 1 and 2 start empty with crosses; the same sequence
  // runs for each title.
  for (const char* title : {leg_theorem, sine}) {
    SCOPED_TRACE(title);
    run(std::string("choose Mathematik \"") + title + "\"");
    EXPECT_EQ(mask().icon(1).icon(), wb::icon_cross);
    EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
    // Row 2 alone ticks its row, but the result stays empty while row 1 is missing.
    run("type 2 \"5\"");
    EXPECT_EQ(mask().textb_ergebnis->text(), "");
    EXPECT_EQ(mask().icon(1).icon(), wb::icon_cross);
    EXPECT_EQ(mask().icon(2).icon(), wb::icon_tick);
    // With both rows filled the result appears. Its value differs per family (9/5 for the leg
    // theorem, asin 0,6 for sine), so only non-emptiness is checked.
    run("type 1 \"3\"");
    EXPECT_FALSE(mask().textb_ergebnis->text().empty());
    EXPECT_EQ(mask().icon(1).icon(), wb::icon_tick);
    // Clearing row 1 withdraws the result again and brings back its cross.
    run("clear 1");
    EXPECT_EQ(mask().textb_ergebnis->text(), "");
    EXPECT_EQ(mask().icon(1).icon(), wb::icon_cross);
    // Rows beyond the two inputs stay hidden up to wb::row_count.
    for (int k = 3; k <= wb::row_count; ++k) EXPECT_FALSE(mask().box(k).shown()) << k;
  }
  // None of the steps sends a message to the host.
  EXPECT_TRUE(host().messages.empty());
}

// The alpha moves between the result row and row 1 with the option and stays over its row
// while the user types.
TEST_F(FormulaFixture, TrigonometricAlphaFollowsTheOption) {
  run("choose Mathematik \"Dreieck rechtwinklig - Definition - Kosinus (cos)\"");
  // In option 1, α is drawn by the result row's symbol label, and the result label text keeps
  // blanks where the symbol stands; row 1 shows no symbol.
  auto alpha_in_result_row = [this] {
    EXPECT_TRUE(mask().label_symbol_ergebnis->shown());
    EXPECT_EQ(mask().label_symbol_ergebnis->shown_text(), "α");
    EXPECT_EQ(mask().label_ergebnis_2->text(), "   - Winkel ( ° Grad )");
    EXPECT_FALSE(mask().symbol(1).shown());
  };
  auto alpha_in_row_1 = [this] {
    EXPECT_TRUE(mask().symbol(1).shown());
    EXPECT_EQ(mask().symbol(1).shown_text(), "α");
    EXPECT_EQ(mask().label(1).text(), "   - Winkel ( ° Grad )");
    EXPECT_FALSE(mask().label_symbol_ergebnis->shown());
  };
  alpha_in_result_row();
  // acos(4/5) = 36,87, and typing leaves α in the result row.
  run("type 1 \"4\"");
  run("type 2 \"5\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "36,87");
  alpha_in_result_row();
  EXPECT_EQ(mask().label(1).text(), "b - Ankathete ( cm )");

  // Option 2 swaps the picture, empties both boxes and the result, and moves α into row 1.
  run("option 2");
  EXPECT_EQ(workbench().picture_id, "m_172_2");
  EXPECT_EQ(mask().box(1).text(), "");
  EXPECT_EQ(mask().box(2).text(), "");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  alpha_in_row_1();
  EXPECT_EQ(mask().label(2).text(), "c - Hypothenuse ( cm )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "b - Ankathete ( cm )");
  // cos 60°·10 = 5; after typing, α stays in row 1 and labels_pending stays false.
  run("type 1 \"60\"");
  run("type 2 \"10\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "5,00");
  alpha_in_row_1();
  EXPECT_FALSE(workbench().labels_pending);

  // Option 4 is the figure: it shows the sine family's picture and no α in either place.
  run("option 4");
  EXPECT_EQ(workbench().picture_id, "m_171_bild");
  EXPECT_FALSE(mask().symbol(1).shown());
  EXPECT_FALSE(mask().label_symbol_ergebnis->shown());

  // Going back to option 1 returns α to the result row.
  run("option 1");
  alpha_in_result_row();
}

}  // namespace
}  // namespace formula_tests
