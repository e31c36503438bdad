// Circle segments (chord, height, area) and regular polygons (central angle, perimeter and
// side, area).
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

// Menu title that "choose Mathematik" has to match character for character. Option 1 reads r from
// row 1 and the angle in degrees from row 2. The chord cases fit s = 2·r·sin(α/2). For example, r
// = 5 and α = 60 give 10·sin 30° = 5,00, and α = 540 gives 10·sin 270° = -10,00. Option 2 divides
// instead: s = 10 at α = 90 gives 10 / (2·0,7071) = 7,07. Option 3 takes 2·arcsin(s / 2r) with s
// in row 1, so s = 5 and r = 5 give 60,00.
const char* const chord = "Kreisabschnitt/segment - Sehne";
// The height cases fit h = r·(1 − cos(α/2)), so r = 5 and α = 60 give 5·0,134 = 0,67. Option 2
// solves for r, and h = 0,67 at 60° brings back 5,00. Option 3 takes h in row 1 and r in row 2 and
// returns 2·arccos(1 − h/r). So h = 3 and r = 5 give 2·66,42° = 132,84, and h = -5 with r = -3
// gives arccos(1 − 1,667) and 263,62.
const char* const height = "Kreisabschnitt/segment - Abschnittshöhe";
// Option 1 reads r, b, s and h in rows 1 to 4 and fits A = (r·b − s·(r − h)) / 2, so 5, 6, 5, 1
// gives (30 − 20) / 2 = 5,00. Option 2 puts A in row 4 and returns h = r − (r·b − 2A) / s: s = 0
// gives -inf, and r·b = 2A with s = 0 gives 0/0. Option 3 puts h in row 1 and returns r = (2A −
// s·h) / (b − s), so b = s gives inf or -nan.
const char* const area_from_lengths = "Kreisabschnitt/segment - Fläche (gegeben: r, b, s, h)";
// The cases fit A = r²/2 · (α in radians − sin α), with α typed in degrees in row 1. So α = 90 and
// r = 5 give 12,5·0,5708 = 7,13, and the sign of r drops out. Option 2 reads A from row 2 and
// takes a square root, so a negative angle or area gives -nan and α = 0 gives inf.
const char* const area_from_angle = "Kreisabschnitt/segment - Fläche (geg: Zentriwinkel, r)";
// Option 1 divides 360 by the corner count in row 1: 2,5 gives 144,00 and 0 gives inf. Option 2
// divides 360 by the angle, so 72 gives 5,00.
const char* const polygon_angle = "Regelmässige Vielecke (n-Ecke) - Zentriwinkel";
// Option 1 multiplies n in row 1 by the side in row 2. Option 2 returns u / n with u in row 1, so
// 10 and 3 give 3,33; option 3 returns u / a, so 15 and 6 give 2,50. The product 99999·100000
// stays plain, while 100000·100000 = 1e10 switches to the exponent form.
const char* const polygon_perimeter = "Regelmässige Vielecke (n-Ecke) - Umfang/ Seitenlänge";
// The cases fit A = n·a·h / 2 with n, a and h in rows 1 to 3, so 6·2·1,73 / 2 = 10,38. Options 2
// and 3 keep n in row 1 and A in row 2 and return 2A / (n·h) or 2A / (n·a). So 5, 100, 4 gives
// 10,00 in both, and n = 0 gives inf.
const char* const polygon_area = "Regelmässige Vielecke (n-Ecke) - Fläche";

// Expected text of the read-only pi box, written with the decimal comma the masks use. It is
// compared verbatim, with all its digits.
const char* const pi_text = "3,14159265358979323846";

// Takes FormulaCase as its parameter, so every INSTANTIATE block below adds rows to the single
// ShowsTheResult test.
class CircleSegmentsPolygons : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

// Each case gives the title, the option, the (row, text) pairs to type and the expected result.
// Where a case adds two numbers, the second matches the decimals of the result, as 0 gives "8" and
// 4 gives "7,8540". Further fields list other row texts to compare and a note.
TEST_P(CircleSegmentsPolygons, ShowsTheResult) { check(GetParam()); }

// Angles in degrees. An arc sine beyond [-1, 1] (a chord longer than the diameter, a zero
// radius) gives -nan, not an angle of 0; sin(pi) of the double pi is not 0.
INSTANTIATE_TEST_SUITE_P(
    CircleSegmentsChord, CircleSegmentsPolygons,
    ::testing::Values(
        FormulaCase{chord, 1, {{1, "5"}, {2, "60"}}, "5,00"},
        FormulaCase{chord, 1, {{1, "10"}, {2, "90"}}, "14,14"},
        FormulaCase{chord, 1, {{1, "2,5"}, {2, "120"}}, "4,33"},
        FormulaCase{chord, 1, {{1, "5"}, {2, "180"}}, "10,00"},
        FormulaCase{chord, 1, {{1, "5"}, {2, "0"}}, "0,00"},
        FormulaCase{chord, 1, {{1, "5"}, {2, "540"}}, "-10,00"},
        FormulaCase{chord, 1, {{1, "5"}, {2, "360"}}, "1,224647e-015"},
        FormulaCase{chord, 2, {{1, "5"}, {2, "60"}}, "5,00"},
        FormulaCase{chord, 2, {{1, "10"}, {2, "90"}}, "7,07"},
        FormulaCase{chord, 2, {{1, "10"}, {2, "180"}}, "5,00"},
        FormulaCase{chord, 2, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{chord, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{chord, 2, {{1, "10"}, {2, "360"}}, "4,082810e+016"},
        FormulaCase{chord, 3, {{1, "5"}, {2, "5"}}, "60,00"},
        FormulaCase{chord, 3, {{1, "10"}, {2, "5"}}, "180,00", 2, 2, {}, "the diameter"},
        FormulaCase{chord, 3, {{1, "9,99"}, {2, "5"}}, "174,87"},
        FormulaCase{chord, 3, {{1, "-5"}, {2, "5"}}, "-60,00"},
        FormulaCase{chord, 3, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{chord, 3, {{1, "10,01"}, {2, "5"}}, "-nan", 2, 2, {}, "longer than the diameter"},
        FormulaCase{chord, 3, {{1, "12"}, {2, "5"}}, "-nan", 2, 2, {}, "longer than the diameter"},
        FormulaCase{chord, 3, {{1, "-12"}, {2, "5"}}, "-nan", 2, 2, {}, "longer than the diameter"},
        FormulaCase{chord, 3, {{1, "5"}, {2, "0"}}, "-nan", 2, 2, {}, "zero radius"},
        FormulaCase{chord, 3, {{1, "0"}, {2, "0"}}, "-nan", 2, 2, {}, "0 / 0"}));

// Option 3 refuses h > r before computing, so its expected result is empty rather than -nan. The
// test is strict, so h = r and 0 against 0 pass. With both values negative it compares the signed
// values, which is why h = -3 against r = -5 is refused.
INSTANTIATE_TEST_SUITE_P(
    CircleSegmentsHeight, CircleSegmentsPolygons,
    ::testing::Values(
        FormulaCase{height, 1, {{1, "5"}, {2, "60"}}, "0,67"},
        FormulaCase{height, 1, {{1, "5"}, {2, "180"}}, "5,00", 2, 2, {}, "half circle"},
        FormulaCase{height, 1, {{1, "10"}, {2, "90"}}, "2,93"},
        FormulaCase{height, 1, {{1, "5"}, {2, "360"}}, "10,00", 2, 2, {}, "whole circle"},
        FormulaCase{height, 1, {{1, "5"}, {2, "0"}}, "0,00"},
        FormulaCase{height, 1, {{1, "5"}, {2, "720"}}, "1,499760e-031"},
        FormulaCase{height, 2, {{1, "5"}, {2, "180"}}, "5,00"},
        FormulaCase{height, 2, {{1, "0,67"}, {2, "60"}}, "5,00"},
        FormulaCase{height, 2, {{1, "2,93"}, {2, "90"}}, "10,00"},
        FormulaCase{height, 2, {{1, "1"}, {2, "0"}}, "inf"},
        FormulaCase{height, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{height, 3, {{1, "3"}, {2, "5"}}, "132,84"},
        FormulaCase{height, 3, {{1, "4,99"}, {2, "5"}}, "179,77"},
        FormulaCase{height, 3, {{1, "5"}, {2, "5"}}, "180,00", 2, 2, {}, "h = r passes"},
        FormulaCase{height, 3, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{height, 3, {{1, "-5"}, {2, "-3"}}, "263,62", 2, 2, {}, "both negative, h < r"},
        FormulaCase{height, 3, {{1, "0"}, {2, "0"}}, "-nan", 2, 2, {}, "0 / 0 passes the check"},
        FormulaCase{height, 3, {{1, "-1"}, {2, "5"}}, "-nan", 2, 2, {}, "root of a negative"},
        FormulaCase{height, 3, {{1, "-1"}, {2, "-0,4"}}, "-nan", 2, 2, {}, "root above 1"},
        FormulaCase{height, 3, {{1, "6"}, {2, "5"}}, "", 2, 2, {}, "h > r refused"},
        FormulaCase{height, 3, {{1, "5"}, {2, "0"}}, "", 2, 2, {}, "h > r refused"},
        FormulaCase{height, 3, {{1, "-3"}, {2, "-5"}}, "", 2, 2, {}, "h > r refused"}));

// Four lengths taken as typed; an arc shorter than its chord is not refused.
INSTANTIATE_TEST_SUITE_P(
    CircleSegmentsArea, CircleSegmentsPolygons,
    ::testing::Values(
        FormulaCase{area_from_lengths, 1, {{1, "5"}, {2, "6"}, {3, "5"}, {4, "1"}}, "5,00"},
        FormulaCase{area_from_lengths, 1, {{1, "5"}, {2, "7,85"}, {3, "7,07"}, {4, "1,46"}}, "7,11"},
        FormulaCase{area_from_lengths, 1, {{1, "2"}, {2, "6,28"}, {3, "4"}, {4, "2"}}, "6,28"},
        FormulaCase{area_from_lengths, 1, {{1, "5"}, {2, "5"}, {3, "5"}, {4, "0"}}, "0,00"},
        FormulaCase{area_from_lengths, 1, {{1, "1"}, {2, "2"}, {3, "3"}, {4, "0"}}, "-0,50"},
        FormulaCase{area_from_lengths, 2, {{1, "5"}, {2, "7,85"}, {3, "7,07"}, {4, "7,11"}}, "1,46"},
        FormulaCase{area_from_lengths, 2, {{1, "2"}, {2, "6,28"}, {3, "4"}, {4, "6,28"}}, "2,00"},
        FormulaCase{area_from_lengths, 2, {{1, "5"}, {2, "6"}, {3, "5"}, {4, "5"}}, "1,00"},
        FormulaCase{area_from_lengths, 2, {{1, "5"}, {2, "6"}, {3, "0"}, {4, "5"}}, "-inf"},
        FormulaCase{area_from_lengths, 2, {{1, "5"}, {2, "6"}, {3, "0"}, {4, "15"}}, "-nan"},
        FormulaCase{area_from_lengths, 3, {{1, "1,46"}, {2, "7,85"}, {3, "7,07"}, {4, "7,11"}}, "5,00"},
        FormulaCase{area_from_lengths, 3, {{1, "2"}, {2, "6,28"}, {3, "4"}, {4, "6,28"}}, "2,00"},
        FormulaCase{area_from_lengths, 3, {{1, "1"}, {2, "3"}, {3, "2"}, {4, "0"}}, "-2,00"},
        FormulaCase{area_from_lengths, 3, {{1, "1"}, {2, "5"}, {3, "5"}, {4, "5"}}, "inf"},
        FormulaCase{area_from_lengths, 3, {{1, "1"}, {2, "5"}, {3, "5"}, {4, "2,5"}}, "-nan"},
        FormulaCase{area_from_angle, 1, {{1, "90"}, {2, "5"}}, "7,13", 2, 2, {{3, pi_text}}},
        FormulaCase{area_from_angle, 1, {{1, "180"}, {2, "2"}}, "6,28"},
        FormulaCase{area_from_angle, 1, {{1, "60"}, {2, "10"}}, "9,06"},
        FormulaCase{area_from_angle, 1, {{1, "360"}, {2, "1"}}, "3,14"},
        FormulaCase{area_from_angle, 1, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{area_from_angle, 1, {{1, "-90"}, {2, "5"}}, "-7,13"},
        FormulaCase{area_from_angle, 1, {{1, "90"}, {2, "-5"}}, "7,13"},
        FormulaCase{area_from_angle, 1, {{1, "1"}, {2, "1"}}, "0,00", 2, 2, {}, "4.4e-07 is plain"},
        FormulaCase{area_from_angle, 1, {{1, "1"}, {2, "1"}}, "0,0000004430", 2, 10},
        FormulaCase{area_from_angle, 1, {{1, "0,01"}, {2, "1"}}, "4,430481e-013"},
        FormulaCase{area_from_angle, 2, {{1, "90"}, {2, "7,13"}}, "5,00", 2, 2, {{3, pi_text}}},
        FormulaCase{area_from_angle, 2, {{1, "180"}, {2, "6,28"}}, "2,00"},
        FormulaCase{area_from_angle, 2, {{1, "60"}, {2, "9,06"}}, "10,00"},
        FormulaCase{area_from_angle, 2, {{1, "90"}, {2, "0"}}, "0,00"},
        FormulaCase{area_from_angle, 2, {{1, "0"}, {2, "5"}}, "inf"},
        FormulaCase{area_from_angle, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{area_from_angle, 2, {{1, "-90"}, {2, "5"}}, "-nan"},
        FormulaCase{area_from_angle, 2, {{1, "90"}, {2, "-5"}}, "-nan"}));

// n is taken as typed: fractional, negative and zero corner counts compute.
INSTANTIATE_TEST_SUITE_P(
    CircleSegmentsRegularPolygons, CircleSegmentsPolygons,
    ::testing::Values(
        FormulaCase{polygon_angle, 1, {{1, "6"}}, "60,00"},
        FormulaCase{polygon_angle, 1, {{1, "7"}}, "51,43"},
        FormulaCase{polygon_angle, 1, {{1, "3"}}, "120,00"},
        FormulaCase{polygon_angle, 1, {{1, "2,5"}}, "144,00"},
        FormulaCase{polygon_angle, 1, {{1, "-8"}}, "-45,00"},
        FormulaCase{polygon_angle, 1, {{1, "0,01"}}, "36000,00"},
        FormulaCase{polygon_angle, 1, {{1, "1000000000"}}, "0,00", 2, 2, {}, "3.6e-07 is plain"},
        FormulaCase{polygon_angle, 1, {{1, "0"}}, "inf"},
        FormulaCase{polygon_angle, 2, {{1, "72"}}, "5,00"},
        FormulaCase{polygon_angle, 2, {{1, "50"}}, "7,20"},
        FormulaCase{polygon_angle, 2, {{1, "360"}}, "1,00"},
        FormulaCase{polygon_angle, 2, {{1, "-90"}}, "-4,00"},
        FormulaCase{polygon_angle, 2, {{1, "0"}}, "inf"},
        FormulaCase{polygon_perimeter, 1, {{1, "6"}, {2, "2,5"}}, "15,00"},
        FormulaCase{polygon_perimeter, 1, {{1, "7"}, {2, "1,1"}}, "7,70"},
        FormulaCase{polygon_perimeter, 1, {{1, "-3"}, {2, "2"}}, "-6,00"},
        FormulaCase{polygon_perimeter, 1, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{polygon_perimeter, 1, {{1, "99999"}, {2, "100000"}}, "9999900000,00"},
        FormulaCase{polygon_perimeter, 1, {{1, "100000"}, {2, "100000"}}, "1,000000e+010"},
        FormulaCase{polygon_perimeter, 2, {{1, "10"}, {2, "3"}}, "3,33"},
        FormulaCase{polygon_perimeter, 2, {{1, "15"}, {2, "2,5"}}, "6,00"},
        FormulaCase{polygon_perimeter, 2, {{1, "12"}, {2, "-4"}}, "-3,00"},
        FormulaCase{polygon_perimeter, 2, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{polygon_perimeter, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{polygon_perimeter, 3, {{1, "15"}, {2, "6"}}, "2,50"},
        FormulaCase{polygon_perimeter, 3, {{1, "10"}, {2, "3"}}, "3,33"},
        FormulaCase{polygon_perimeter, 3, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{polygon_area, 1, {{1, "6"}, {2, "2"}, {3, "1,73"}}, "10,38"},
        FormulaCase{polygon_area, 1, {{1, "5"}, {2, "4"}, {3, "2,75"}}, "27,50"},
        FormulaCase{polygon_area, 1, {{1, "4"}, {2, "2"}, {3, "1"}}, "4,00"},
        FormulaCase{polygon_area, 1, {{1, "-6"}, {2, "2"}, {3, "1,73"}}, "-10,38"},
        FormulaCase{polygon_area, 1, {{1, "0"}, {2, "2"}, {3, "1,73"}}, "0,00"},
        FormulaCase{polygon_area, 1, {{1, "1000"}, {2, "100000"}, {3, "1000"}}, "5,000000e+010"},
        FormulaCase{polygon_area, 2, {{1, "6"}, {2, "10,38"}, {3, "1,73"}}, "2,00"},
        FormulaCase{polygon_area, 2, {{1, "5"}, {2, "100"}, {3, "4"}}, "10,00"},
        FormulaCase{polygon_area, 2, {{1, "0"}, {2, "10"}, {3, "4"}}, "inf"},
        FormulaCase{polygon_area, 2, {{1, "0"}, {2, "0"}, {3, "4"}}, "-nan"},
        FormulaCase{polygon_area, 3, {{1, "5"}, {2, "100"}, {3, "4"}}, "10,00"},
        FormulaCase{polygon_area, 3, {{1, "6"}, {2, "10,38"}, {3, "2"}}, "1,73"},
        FormulaCase{polygon_area, 3, {{1, "4"}, {2, "4"}, {3, "2"}}, "1,00"},
        FormulaCase{polygon_area, 3, {{1, "6"}, {2, "10"}, {3, "0"}}, "inf"}));

// h > r is refused without a message: the result box is emptied, the note stays, and the
// icons are those the change handler set. h = r still passes.
TEST_F(FormulaFixture, CircleSegmentsHeightCheckEmptiesTheResultSilently) {
  // Option 3 is the angle variant, with h in row 1 and r in row 2. Its note row 4 shows only the
  // label, with no box and no icon.
  run("choose Mathematik \"Kreisabschnitt/segment - Abschnittshöhe\"");
  run("option 3");
  EXPECT_TRUE(mask().label(4).shown());
  EXPECT_EQ(mask().label(4).text(), "Es gilt:  h < r");
  EXPECT_FALSE(mask().box(4).shown());
  EXPECT_FALSE(mask().icon(4).shown());

  // Typing into an empty row sets the value, so r = 5 and then h = 5 give 2·arccos 0 = 180,00.
  run("type 2 \"5\"");
  run("type 1 \"5\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "180,00");
  // type appends to the row, so h now reads "5,0", still equal to r, and the result holds.
  run("type 1 \",0\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "180,00");
  // Appending 1 makes h = 5,01, which is above r. The result is emptied, yet both rows keep the
  // tick and no message appears.
  run("type 1 \"1\"");
  EXPECT_EQ(mask().box(1).text(), "5,01");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_tick);
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_tick);
  EXPECT_TRUE(mask().label(4).shown());
  EXPECT_EQ(mask().label(4).text(), "Es gilt:  h < r");
  EXPECT_TRUE(host().messages.empty());

  // A larger radius brings the angle back.
  run("type 2 \"0\"");
  // Appending 0 to row 2 makes r = 50, and 2·arccos(1 − 5,01/50) = 51,74.
  EXPECT_EQ(mask().textb_ergebnis->text(), "51,74");

  // The note belongs to option 3 alone.
  run("option 1");
  EXPECT_FALSE(mask().label(4).shown());
}

// An empty row withholds the result and shows the cross; the other row keeps its tick.
TEST_F(FormulaFixture, CircleSegmentsEmptyRowWithholdsTheResult) {
  run("choose Mathematik \"Kreisabschnitt/segment - Sehne\"");
  // Row 2, the angle, is still empty after row 1 is typed, so the result stays blank.
  run("type 1 \"5\"");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_tick);
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  run("type 2 \"60\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "5,00");
  // Clearing row 2 after a result has been shown both empties the result and turns that row back
  // to the cross.
  run("clear 2");
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
}

// The pi row shows its full text read-only whatever the decimal settings, with the tick,
// and is filled again after every picture change.
TEST_F(FormulaFixture, CircleSegmentsPiRowKeepsItsFullText) {
  // The decimal settings are changed before the family is chosen, to show that they do not cut the
  // pi row.
  run("settings 0 2");
  run("choose Mathematik \"Kreisabschnitt/segment - Fläche (geg: Zentriwinkel, r)\"");
  EXPECT_EQ(mask().box(3).text(), "3,14159265358979323846");
  EXPECT_TRUE(mask().box(3).read_only());
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_cross);
  run("type 1 \"90\"");
  run("type 2 \"5\"");
  EXPECT_EQ(mask().box(3).text(), "3,14159265358979323846");
  EXPECT_EQ(mask().icon(3).icon(), wb::icon_tick);
  EXPECT_EQ(mask().textb_ergebnis->text(), "7,13");

  // Option 2 empties the typed rows but leaves the pi row filled and read-only.
  run("option 2");
  EXPECT_EQ(mask().box(1).text(), "");
  EXPECT_EQ(mask().box(3).text(), "3,14159265358979323846");
  EXPECT_TRUE(mask().box(3).read_only());
  EXPECT_TRUE(mask().symbol(1).shown());
  EXPECT_TRUE(mask().symbol(3).shown());

  // The picture option hides the pi row with the others; the next option fills it again.
  run("option 3");
  // Option 3 is the picture, which hides every row, pi and its symbol included.
  EXPECT_FALSE(mask().box(3).shown());
  EXPECT_FALSE(mask().symbol(3).shown());
  run("option 1");
  EXPECT_TRUE(mask().box(3).shown());
  EXPECT_EQ(mask().box(3).text(), "3,14159265358979323846");
  EXPECT_EQ(mask().symbol(3).shown_text(), "π");
}

// The alpha label moves with the option: over the result row for alpha sought, over row 1
// for n sought; typing leaves it where it was placed.
TEST_F(FormulaFixture, CircleSegmentsPolygonAngleLabelFollowsTheOption) {
  // Option 1 seeks α, so the symbol stands over the result row and row 1 has none.
  run("choose Mathematik \"Regelmässige Vielecke (n-Ecke) - Zentriwinkel\"");
  EXPECT_TRUE(mask().label_symbol_ergebnis->shown());
  EXPECT_FALSE(mask().symbol(1).shown());
  run("option 2");
  EXPECT_TRUE(mask().symbol(1).shown());
  EXPECT_EQ(mask().symbol(1).shown_text(), "α");
  EXPECT_FALSE(mask().label_symbol_ergebnis->shown());
  EXPECT_EQ(mask().label_ergebnis_2->text(), "n - Anzahl der Ecken");
  // 72 in row 1 gives 360 / 72 = 5,00, and the label stays where option 2 placed it.
  run("type 1 \"72\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "5,00");
  EXPECT_TRUE(mask().symbol(1).shown());
  EXPECT_EQ(mask().label(1).text(), "   - Zentriwinkel ( ° Grad )");
  // Typing also leaves the font string of the option 1 caption unchanged.
  EXPECT_EQ(mask().option(1).font(), "8.Symbol.CharSet=2");
}

}  // namespace
}  // namespace formula_tests
