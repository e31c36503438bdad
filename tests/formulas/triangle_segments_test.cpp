// Triangle segments: intercept theorems, heights, medians, sides from a median, angle bisectors.
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

// These titles must match the layout test's family titles exactly, since each case opens its
// family by this text.
const char* const rays = "Planimetrie - gleichliegende Strahlenabschnitte";
const char* const parallels = "Planimetrie - gleichliegende Parallelenabschnitte";
const char* const parallel_pairs = "Planimetrie - zugehörige Parallelenabschnitte";
const char* const heights = "Dreiecke - Höhen im Dreieck (geg.:2Seiten,1Seitenhöhe)";
const char* const medians = "Dreiecke - Seitenhalbierende (gegeben: 3 Seiten)";
const char* const side_of_median = "Dreiecke - Seitenhalbierende - zugehörige Seitenlänge";
const char* const side_beside_median = "Dreiecke - Seitenhalbierende - nicht zugeh. Seitenlänge";
const char* const bisectors = "Dreiecke - Winkelhalbierende (gegeben: 3 Seiten)";
const char* const side_of_bisector = "Dreiecke - Winkelhalbierende (Seitenlänge gesucht)";

// The fixture is parameterised by FormulaCase: title, option, typed text per row and expected
// result text. Some cases add two numbers, an empty list and a note naming the edge case.
class TriangleSegments : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

// Expected texts use a decimal comma. Infinite results show as "inf" or "-inf", not-a-number as
// "-nan", and large values in exponent form such as 1,000000e+010.
TEST_P(TriangleSegments, ShowsTheResult) { check(GetParam()); }

// Option 1 of the rays family computes ZA = ZB * ZC / ZD, so ZD = 0 gives 24 / 0 = inf. A negative
// ZB then gives -inf, and ZB = 0 as well gives 0 / 0, shown as -nan; option 4 divides by ZA
// instead. The parallels family's option 2 computes ZB = ZA * BD / AC, so AC = 0 gives 12 / 0. For
// the pairs family, option 3 gives BD = AC * DF / CE = 2 * 9 / 3 = 6, and 100000 * 100000 / 1
// shows in exponent form.
INSTANTIATE_TEST_SUITE_P(
    InterceptTheorems, TriangleSegments,
    ::testing::Values(
        // ZA * ZD = ZB * ZC with 8 * 3 = 4 * 6, each length from the other three.
        FormulaCase{rays, 1, {{1, "4"}, {2, "6"}, {3, "3"}}, "8,00"},
        FormulaCase{rays, 2, {{1, "8"}, {2, "6"}, {3, "3"}}, "4,00"},
        FormulaCase{rays, 3, {{1, "8"}, {2, "4"}, {3, "3"}}, "6,00"},
        FormulaCase{rays, 4, {{1, "8"}, {2, "4"}, {3, "6"}}, "3,00"},
        FormulaCase{rays, 1, {{1, "4"}, {2, "6"}, {3, "0"}}, "inf"},
        FormulaCase{rays, 1, {{1, "-4"}, {2, "6"}, {3, "0"}}, "-inf"},
        FormulaCase{rays, 1, {{1, "0"}, {2, "6"}, {3, "0"}}, "-nan"},
        FormulaCase{rays, 4, {{1, "0"}, {2, "4"}, {3, "6"}}, "inf"},
        FormulaCase{rays, 1, {{1, "2,5"}, {2, "-3"}, {3, "2"}}, "-3,75"},
        // ZA : ZB = AC : BD with 2 : 4 = 3 : 6.
        FormulaCase{parallels, 1, {{1, "4"}, {2, "3"}, {3, "6"}}, "2,00"},
        FormulaCase{parallels, 2, {{1, "2"}, {2, "3"}, {3, "6"}}, "4,00"},
        FormulaCase{parallels, 3, {{1, "2"}, {2, "4"}, {3, "6"}}, "3,00"},
        FormulaCase{parallels, 4, {{1, "2"}, {2, "4"}, {3, "3"}}, "6,00"},
        FormulaCase{parallels, 1, {{1, "4"}, {2, "3"}, {3, "0"}}, "inf"},
        FormulaCase{parallels, 1, {{1, "0"}, {2, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{parallels, 2, {{1, "2"}, {2, "0"}, {3, "6"}}, "inf"},
        // AC : CE = BD : DF with 2 : 3 = 6 : 9; options 3 and 4 take CE first.
        FormulaCase{parallel_pairs, 1, {{1, "3"}, {2, "6"}, {3, "9"}}, "2,00"},
        FormulaCase{parallel_pairs, 2, {{1, "2"}, {2, "6"}, {3, "9"}}, "3,00"},
        FormulaCase{parallel_pairs, 3, {{1, "3"}, {2, "2"}, {3, "9"}}, "6,00"},
        FormulaCase{parallel_pairs, 4, {{1, "3"}, {2, "6"}, {3, "2"}}, "9,00"},
        FormulaCase{parallel_pairs, 3, {{1, "0"}, {2, "2"}, {3, "9"}}, "inf"},
        FormulaCase{parallel_pairs, 4, {{1, "3"}, {2, "6"}, {3, "0"}}, "inf"},
        FormulaCase{parallel_pairs, 1, {{1, "100000"}, {2, "100000"}, {3, "1"}}, "1,000000e+010"}));

// Option 1 computes ha = b * hb / a, so a = 0 gives inf, hb = 0 as well gives -nan, and a = -4
// gives -3. Option 2 gives hb = a * ha / b = 4 * 1 / 3, shown rounded as 1,33. Option 4 computes b
// = a * ha / hb.
INSTANTIATE_TEST_SUITE_P(
    Heights, TriangleSegments,
    ::testing::Values(
        // a * ha = b * hb with 4 * 3 = 6 * 2.
        FormulaCase{heights, 1, {{1, "4"}, {2, "6"}, {3, "2"}}, "3,00"},
        FormulaCase{heights, 2, {{1, "4"}, {2, "6"}, {3, "3"}}, "2,00"},
        FormulaCase{heights, 3, {{1, "3"}, {2, "2"}, {3, "6"}}, "4,00"},
        FormulaCase{heights, 4, {{1, "3"}, {2, "2"}, {3, "4"}}, "6,00"},
        FormulaCase{heights, 1, {{1, "0"}, {2, "6"}, {3, "2"}}, "inf"},
        FormulaCase{heights, 1, {{1, "0"}, {2, "6"}, {3, "0"}}, "-nan"},
        FormulaCase{heights, 4, {{1, "3"}, {2, "0"}, {3, "4"}}, "inf"},
        FormulaCase{heights, 1, {{1, "-4"}, {2, "6"}, {3, "2"}}, "-3,00"},
        FormulaCase{heights, 2, {{1, "4"}, {2, "3"}, {3, "1"}}, "1,33"}));

// The median is sa = sqrt(2b² + 2c² - a²) / 2: for 3, 4, 5 the radicand is 32 + 50 - 9 = 73, the
// root 8,544 and half of it 4,272. For 2, 1, 1 the radicand is 0, and for 3, 1, 1 it is -5, hence
// -nan. Option 1 of the side family gives a = sqrt(2b² + 2c² - 4sa²), here 50 + 50 - 64 = 36. The
// other side family gives a² = (4sb² + b² - 2c²) / 2 = (64 + 36 - 50) / 2 = 25.
INSTANTIATE_TEST_SUITE_P(
    Medians, TriangleSegments,
    ::testing::Values(
        FormulaCase{medians, 1, {{1, "3"}, {2, "4"}, {3, "5"}}, "4,27"},
        FormulaCase{medians, 2, {{1, "3"}, {2, "4"}, {3, "5"}}, "3,61"},
        FormulaCase{medians, 3, {{1, "3"}, {2, "4"}, {3, "5"}}, "2,50"},
        FormulaCase{medians, 1, {{1, "3"}, {2, "4"}, {3, "5"}}, "4,2720019", 2, 7},
        FormulaCase{medians, 2, {{1, "2"}, {2, "2"}, {3, "2"}}, "1,73"},
        FormulaCase{medians, 1, {{1, "2"}, {2, "1"}, {3, "1"}}, "0,00", 2, 2, {}, "degenerate"},
        FormulaCase{medians, 1, {{1, "3"}, {2, "1"}, {3, "1"}}, "-nan", 2, 2, {}, "negative radicand"},
        FormulaCase{medians, 1, {{1, "-3"}, {2, "4"}, {3, "-5"}}, "4,27", 2, 2, {}, "lengths are squared"},
        // A side from the median on it and the two other sides.
        FormulaCase{side_of_median, 1, {{1, "4"}, {2, "5"}, {3, "5"}}, "6,00"},
        FormulaCase{side_of_median, 2, {{1, "5"}, {2, "4"}, {3, "5"}}, "6,00"},
        FormulaCase{side_of_median, 3, {{1, "6"}, {2, "8"}, {3, "5"}}, "10,00"},
        FormulaCase{side_of_median, 1, {{1, "0"}, {2, "3"}, {3, "4"}}, "7,07", 2, 2, {}, "no triangle, a number"},
        FormulaCase{side_of_median, 1, {{1, "1"}, {2, "1"}, {3, "1"}}, "0,00"},
        FormulaCase{side_of_median, 1, {{1, "10"}, {2, "1"}, {3, "1"}}, "-nan"},
        // a from sb; b and c from sa.
        FormulaCase{side_beside_median, 1, {{1, "4"}, {2, "6"}, {3, "5"}}, "5,00"},
        FormulaCase{side_beside_median, 2, {{1, "6"}, {2, "4"}, {3, "5"}}, "5,00"},
        FormulaCase{side_beside_median, 3, {{1, "10"}, {2, "6"}, {3, "5"}}, "8,00"},
        FormulaCase{side_beside_median, 1, {{1, "1"}, {2, "2"}, {3, "5"}}, "-nan"}));

// The bisector is wα = 2 / (b + c) * sqrt(b * c * s * (s - a)), with s the half perimeter. For 3,
// 4, 5: s = 6, radicand 360, root 18,97, factor 2 / 9, result 4,22. For 2, 10, 3 the radicand
// 1237,5 stays positive although no triangle exists. All zeros give 2 / 0 times 0, which is -nan.
// The side cases solve a² = (b + c)² * (1 - wα² / (b * c)).
INSTANTIATE_TEST_SUITE_P(
    AngleBisectors, TriangleSegments,
    ::testing::Values(
        // s = 8, radicand 400, root 20, factor 0.2.
        FormulaCase{bisectors, 1, {{1, "6"}, {2, "5"}, {3, "5"}}, "4,00"},
        FormulaCase{bisectors, 2, {{1, "5"}, {2, "6"}, {3, "5"}}, "4,00"},
        FormulaCase{bisectors, 3, {{1, "5"}, {2, "5"}, {3, "6"}}, "4,00"},
        FormulaCase{bisectors, 1, {{1, "3"}, {2, "4"}, {3, "5"}}, "4,22"},
        FormulaCase{bisectors, 2, {{1, "3"}, {2, "4"}, {3, "5"}}, "3,35"},
        FormulaCase{bisectors, 3, {{1, "3"}, {2, "4"}, {3, "5"}}, "2,42"},
        FormulaCase{bisectors, 1, {{1, "10"}, {2, "2"}, {3, "3"}}, "-nan", 2, 2, {}, "a beyond b + c"},
        FormulaCase{bisectors, 1, {{1, "2"}, {2, "10"}, {3, "3"}}, "5,41", 2, 2, {}, "no triangle, a number"},
        FormulaCase{bisectors, 3, {{1, "1"}, {2, "1"}, {3, "3"}}, "-nan"},
        FormulaCase{bisectors, 1, {{1, "0"}, {2, "0"}, {3, "0"}}, "-nan", 2, 2, {}, "b + c is 0"},
        // The side facing the bisected angle: radicand 9 * 100 / 25 = 36.
        FormulaCase{side_of_bisector, 1, {{1, "4"}, {2, "5"}, {3, "5"}}, "6,00"},
        FormulaCase{side_of_bisector, 2, {{1, "5"}, {2, "4"}, {3, "5"}}, "6,00"},
        FormulaCase{side_of_bisector, 3, {{1, "5"}, {2, "5"}, {3, "4"}}, "6,00"},
        FormulaCase{side_of_bisector, 1, {{1, "6"}, {2, "5"}, {3, "5"}}, "-nan", 2, 2, {}, "bisector too long"},
        // wα of the 3-4-5 triangle leads back to a = 3.
        FormulaCase{side_of_bisector, 1, {{1, "4,2163702135578"}, {2, "4"}, {3, "5"}}, "3,00", 13, 2}));

// After an option change the result row's Greek letter follows the option and stays while
// the user types.
TEST_F(FormulaFixture, TriangleSegmentsBisectorSymbolFollowsTheOption) {
  // The family opens on option 1; option 2 then computes wβ. The result label leaves spaces where
  // the separate symbol label shows the letter.
  run("choose Mathematik \"" + std::string(bisectors) + "\"");
  EXPECT_EQ(mask().label_symbol_ergebnis->shown_text(), "α");
  run("option 2");
  EXPECT_TRUE(mask().label_symbol_ergebnis->shown());
  EXPECT_EQ(mask().label_symbol_ergebnis->shown_text(), "β");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "   - Winkelhalbierende ( cm )");
  // With a = 5, b = 6, c = 5, s is 8 and the radicand is 5 * 5 * 8 * 2 = 400, so the factor 2 / 10
  // gives 4,00 as in the parameterised case.
  run("type 1 \"5\"");
  run("type 2 \"6\"");
  run("type 3 \"5\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "4,00");
  EXPECT_TRUE(mask().label_symbol_ergebnis->shown());
  EXPECT_EQ(mask().label_symbol_ergebnis->shown_text(), "β");
  // No message may reach the host during the option change or the typing.
  EXPECT_TRUE(host().messages.empty());
}

// The Symbol font of the bisector captions does not carry over to the next title.
TEST_F(FormulaFixture, TriangleSegmentsGreekCaptionsEndWithTheirTitle) {
  run("choose Mathematik \"" + std::string(bisectors) + "\"");
  // The Greek captions of the bisector family use the Symbol font. Choosing the next title must
  // reset every caption's font, so option 1 there shows a plain a.
  EXPECT_EQ(mask().option(1).font(), "10.Symbol.CharSet=2");
  run("choose Mathematik \"" + std::string(side_of_bisector) + "\"");
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(mask().option(k).font().find("Symbol"), std::string::npos) << "option " << k;
  }
  EXPECT_EQ(mask().option(1).shown_text(), "a");
}

// A shown, empty row holds the result back and keeps its cross.
TEST_F(FormulaFixture, TriangleSegmentsEmptyRowWithholdsTheResult) {
  // The rays family opens on option 1, ZA from the rows ZB, ZC and ZD; row 2 is left empty.
  run("choose Mathematik \"" + std::string(rays) + "\"");
  run("type 1 \"4\"");
  run("type 3 \"3\"");
  // A result needs every shown row filled. The empty row keeps its cross while the filled rows get
  // a tick.
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_tick);
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
  EXPECT_EQ(mask().icon(3).icon(), wb::icon_tick);
  run("type 2 \"6\"");
  // The result is 4 * 6 / 3 = 8.
  EXPECT_EQ(mask().textb_ergebnis->text(), "8,00");
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_tick);
}

}  // namespace
}  // namespace formula_tests
