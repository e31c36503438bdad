// Telescope magnification and the photometric quantities.
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

// The title strings are shared by all the suites below, so each family is named only once; the two
// test bodies at the end spell two of them out again inside their run commands.
const char* const telescope = "Optik - Vergrößerung (Fernrohr)";
const char* const intensity = "Optik - Lichtstärke";
const char* const flux = "Optik - Lichtstrom";
const char* const illuminance = "Optik - Beleuchtungsstärke";
const char* const luminance = "Optik - Leuchtdichte";

// One fixture serves all five families. Each case goes through the same ShowsTheResult body, so
// the families differ only in their title, option number, typed rows and expected text.
class TelescopePhotometry : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(TelescopePhotometry, ShowsTheResult) { check(GetParam()); }

// Option 1 divides row 1 by row 2 (1 / 4 = 0,25), option 2 multiplies (4 * 0,25 = 1,00) and option
// 3 divides again. A zero divisor gives inf or -inf, following the sign of the dividend, and 0 / 0
// shows as -nan.
INSTANTIATE_TEST_SUITE_P(
    Telescope, TelescopePhotometry,
    ::testing::Values(
        FormulaCase{telescope, 1, {{1, "1"}, {2, "4"}}, "0,25", 2, 2, {}, "f1 over f2"},
        // 1.2 / 0.05 falls a hair short of 24; the fixed format rounds before the cut.
        FormulaCase{telescope, 1, {{1, "1,2"}, {2, "0,05"}}, "24,00"},
        FormulaCase{telescope, 1, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{telescope, 2, {{1, "4"}, {2, "0,25"}}, "1,00"},
        FormulaCase{telescope, 3, {{1, "1"}, {2, "4"}}, "0,25"},
        FormulaCase{telescope, 1, {{1, "-3"}, {2, "2"}}, "-1,50"},
        FormulaCase{telescope, 1, {{1, "1"}, {2, "0"}}, "inf"},
        FormulaCase{telescope, 1, {{1, "-1"}, {2, "0"}}, "-inf"},
        FormulaCase{telescope, 3, {{1, "1"}, {2, "0"}}, "inf"},
        FormulaCase{telescope, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{telescope, 3, {{1, "0"}, {2, "0"}}, "-nan"}));

// Option 1 divides flux by solid angle (1000 / 4 = 250,00), option 2 multiplies back (250 * 4 =
// 1000,00) and option 3 divides flux by intensity (1000 / 250 = 4,00). A zero row 2 in options 1
// and 3 gives inf, and 0 / 0 gives -nan.
INSTANTIATE_TEST_SUITE_P(
    LuminousIntensity, TelescopePhotometry,
    ::testing::Values(
        FormulaCase{intensity, 1, {{1, "1000"}, {2, "4"}}, "250,00"},
        // The solid angle goes into the division as typed, with no conversion.
        FormulaCase{intensity, 1, {{1, "1000"}, {2, "360"}}, "2,78", 2, 2, {}, "no conversion"},
        FormulaCase{intensity, 2, {{1, "250"}, {2, "4"}}, "1000,00"},
        FormulaCase{intensity, 3, {{1, "1000"}, {2, "250"}}, "4,00", 2, 2, {}, "flux over intensity"},
        FormulaCase{intensity, 2, {{1, "0"}, {2, "4"}}, "0,00"},
        FormulaCase{intensity, 1, {{1, "1000"}, {2, "0"}}, "inf"},
        FormulaCase{intensity, 3, {{1, "1000"}, {2, "0"}}, "inf"},
        FormulaCase{intensity, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{intensity, 3, {{1, "0"}, {2, "0"}}, "-nan"}));

// Option 1 multiplies (500 * 2 = 1000,00), while options 2 and 3 divide (10 / 3 = 3,33, 2 / 3 =
// 0,67). The product 100000 * 1000000 = 1e11 passes the fixed-point bound and prints in exponent
// form, while 1 / 100000 = 1e-05 still prints fixed and rounds to 0,00.
INSTANTIATE_TEST_SUITE_P(
    LuminousFlux, TelescopePhotometry,
    ::testing::Values(
        FormulaCase{flux, 1, {{1, "500"}, {2, "2"}}, "1000,00"},
        FormulaCase{flux, 1, {{1, "-5"}, {2, "2"}}, "-10,00"},
        FormulaCase{flux, 1, {{1, "0"}, {2, "7"}}, "0,00"},
        FormulaCase{flux, 1, {{1, "100000"}, {2, "1000000"}}, "1,000000e+011"},
        FormulaCase{flux, 2, {{1, "10"}, {2, "3"}}, "3,33"},
        // 1e-05 lies in the fixed range.
        FormulaCase{flux, 2, {{1, "1"}, {2, "100000"}}, "0,00"},
        FormulaCase{flux, 3, {{1, "2"}, {2, "3"}}, "0,67"},
        FormulaCase{flux, 3, {{1, "1000"}, {2, "4"}}, "250,00"},
        FormulaCase{flux, 2, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{flux, 2, {{1, "-10"}, {2, "0"}}, "-inf"},
        FormulaCase{flux, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{flux, 3, {{1, "10"}, {2, "0"}}, "inf"}));

// Option 1 divides row 1 by the square of row 2 (100 / 2² = 25,00). Option 2 multiplies by that
// square, so the sign of row 2 is lost (25 * (-2)² = 100,00). Option 3 takes the root of the
// quotient (√(100 / 25) = 2,00), so two negative rows still root to 2,00, while one negative row,
// or -100 / 0 = -inf, shows -nan and 100 / 0 roots to inf.
INSTANTIATE_TEST_SUITE_P(
    Illuminance, TelescopePhotometry,
    ::testing::Values(
        FormulaCase{illuminance, 1, {{1, "100"}, {2, "2"}}, "25,00"},
        FormulaCase{illuminance, 1, {{1, "10"}, {2, "3"}}, "1,11"},
        FormulaCase{illuminance, 1, {{1, "1"}, {2, "100000"}}, "1,000000e-010"},
        FormulaCase{illuminance, 2, {{1, "25"}, {2, "2"}}, "100,00"},
        FormulaCase{illuminance, 2, {{1, "25"}, {2, "-2"}}, "100,00"},
        FormulaCase{illuminance, 2, {{1, "1000000"}, {2, "1000"}}, "1,000000e+012"},
        FormulaCase{illuminance, 3, {{1, "100"}, {2, "25"}}, "2,00"},
        FormulaCase{illuminance, 3, {{1, "10"}, {2, "3"}}, "1,83"},
        FormulaCase{illuminance, 3, {{1, "-100"}, {2, "-25"}}, "2,00"},
        FormulaCase{illuminance, 3, {{1, "-100"}, {2, "25"}}, "-nan", 2, 2, {}, "root of a negative"},
        FormulaCase{illuminance, 3, {{1, "100"}, {2, "0"}}, "inf"},
        FormulaCase{illuminance, 3, {{1, "-100"}, {2, "0"}}, "-nan", 2, 2, {}, "root of -inf"},
        FormulaCase{illuminance, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{illuminance, 1, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{illuminance, 1, {{1, "-10"}, {2, "0"}}, "-inf"},
        FormulaCase{illuminance, 1, {{1, "0"}, {2, "0"}}, "-nan"}));

// Option 1 divides (100 / 0,5 = 200,00), option 2 multiplies (2000 * 0,25 = 500,00) and option 3
// divides again (500 / 2000 = 0,25). The third case also checks that box 2 keeps the exponent text
// 1e+9 as typed while the result 1e-09 is shown in exponent form.
INSTANTIATE_TEST_SUITE_P(
    Luminance, TelescopePhotometry,
    ::testing::Values(
        FormulaCase{luminance, 1, {{1, "100"}, {2, "0,5"}}, "200,00"},
        FormulaCase{luminance, 1, {{1, "2"}, {2, "3"}}, "0,67"},
        FormulaCase{luminance, 1, {{1, "1"}, {2, "1e+9"}}, "1,000000e-009", 2, 2, {{2, "1e+9"}}},
        FormulaCase{luminance, 2, {{1, "2000"}, {2, "0,25"}}, "500,00"},
        FormulaCase{luminance, 2, {{1, "-2000"}, {2, "0,25"}}, "-500,00"},
        FormulaCase{luminance, 2, {{1, "100000"}, {2, "1000000"}}, "1,000000e+011"},
        FormulaCase{luminance, 3, {{1, "500"}, {2, "2000"}}, "0,25"},
        FormulaCase{luminance, 3, {{1, "1"}, {2, "3"}}, "0,33"},
        FormulaCase{luminance, 1, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{luminance, 1, {{1, "-10"}, {2, "0"}}, "-inf"},
        FormulaCase{luminance, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{luminance, 3, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{luminance, 3, {{1, "0"}, {2, "0"}}, "-nan"}));

// An empty row holds the result back; the first filled row gets its tick alone.
TEST_F(FormulaFixture, TelescopePhotometryEmptyRowWithholdsTheResult) {
  run("choose Physik \"Optik - Beleuchtungsstärke\"");
  // Row 2 is still empty after this, so the result box stays blank and only row 1's icon turns to
  // a tick.
  run("type 1 \"100\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_tick);
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
  // With both rows filled the result appears at once (100 / 2² = 25,00), and row 2's icon changes
  // from cross to tick.
  run("type 2 \"2\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "25,00");
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_tick);
}

// Typing recomputes without touching the labels; an option change relabels the rows and
// moves Φ between the result row and row 1.
TEST_F(FormulaFixture, TelescopePhotometryFluxSymbolFollowsTheOption) {
  run("choose Physik \"Optik - Lichtstärke\"");
  // Option 2 makes flux the result, so the Φ symbol label is shown over the result row instead of
  // over row 1.
  run("option 2");
  EXPECT_TRUE(mask().label_symbol_ergebnis->shown());
  EXPECT_EQ(mask().label_symbol_ergebnis->shown_text(), "Φ");
  run("type 1 \"250\"");
  run("type 2 \"4\"");
  // 250 * 4 = 1000,00. The result label starts with two spaces, leaving room in front of it for
  // the separately shown Φ symbol.
  EXPECT_EQ(mask().textb_ergebnis->text(), "1000,00");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "  v - Lichtstrom ( lm )");
  EXPECT_EQ(mask().label(1).text(), "lv - Lichtstärke ( cd )");
  // Going back to option 1 moves Φ to row 1 and ω to row 2, hides the result symbol, and empties
  // both boxes and the result. The ω text keeps a trailing space that the check compares as well.
  run("option 1");
  EXPECT_FALSE(mask().label_symbol_ergebnis->shown());
  EXPECT_EQ(mask().label_ergebnis_2->text(), "lv - Lichtstärke ( cd )");
  EXPECT_EQ(mask().symbol(1).shown_text(), "Φ");
  EXPECT_EQ(mask().symbol(2).shown_text(), "ω ");
  EXPECT_EQ(mask().box(1).text(), "");
  EXPECT_EQ(mask().box(2).text(), "");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
}

}  // namespace
}  // namespace formula_tests
