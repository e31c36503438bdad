// Translation: uniform and accelerated motion, free fall, circular motion, Newton's second law.
#include "tests/formulas/constant_row_case.h"

namespace formula_tests {

namespace {

const char* const uniform = "Mechanik - Translation - geradlinige Bewegung";
const char* const period = "Mechanik - Translation - Kreisbewegung (Umlaufzeit)";
const char* const rotation = "Mechanik - Translation - Kreisbewegung (Drehzahl)";
const char* const accel_distance = "Mechanik - Translation - Beschleunigung (Weg)";
const char* const accel_speed = "Mechanik - Translation - Beschleunigung (Geschw.)";
const char* const fall_distance = "Mechanik - Translation - freier Fall (Weg)";
const char* const fall_speed = "Mechanik - Translation - freier Fall (Geschw.)";
const char* const newton = "Mechanik - newtonsches Grundgesetz";
// The constant is compared as box text with twenty decimals, so it must match the constant row's
// written form digit for digit, not only its rounded value.
const std::string pi_text = "3,14159265358979323846";
// Every translation family runs through one check body. Cases differ in title, option, typed rows
// and expected text, plus optional decimal counts, expected box contents and a note.
class Translation : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};
TEST_P(Translation, ShowsTheResult) { check(GetParam()); }
// Option 1 is v = s / t (100 / 8 = 12,50), option 2 is s = v * t (3,5 * 2 = 7,00) and option 3 is
// t = s / v. The zero result also pins the decimal count: with 0 it prints 0 with no comma, and
// with 8 it prints six places. The large products show an uneven fixed range: 2e10 and -2e10 go to
// exponent form, while -1,2e10 still prints fixed.
INSTANTIATE_TEST_SUITE_P(
    TranslationUniformMotion, Translation,
    ::testing::Values(
        FormulaCase{uniform, 1, {{1, "100"}, {2, "8"}}, "12,50"},
        FormulaCase{uniform, 2, {{1, "3,5"}, {2, "2"}}, "7,00"},
        FormulaCase{uniform, 3, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{uniform, 1, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{uniform, 1, {{1, "-10"}, {2, "0"}}, "-inf"},
        FormulaCase{uniform, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{uniform, 3, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{uniform, 2, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{uniform, 2, {{1, "0"}, {2, "5"}}, "0", 2, 0},
        FormulaCase{uniform, 2, {{1, "0"}, {2, "5"}}, "0,000000", 2, 8},
        FormulaCase{uniform, 2, {{1, "100000"}, {2, "200000"}}, "2,000000e+010"},
        FormulaCase{uniform, 2, {{1, "-100000"}, {2, "200000"}}, "-2,000000e+010"},
        FormulaCase{uniform, 2, {{1, "-60000"}, {2, "200000"}}, "-12000000000,00", 2, 2, {}, "plain down to -14294967295"}));

// For Umlaufzeit, option 1 is v = 2πr / T (2π * 2 / 4 = 3,14), option 2 is r = vT / 2π (10 * 2 /
// 2π = 3,18) and option 3 is T = 2πr / v (2π * 3 / 2 = 9,42), with π in row 3. For Drehzahl, π
// fills row 1 in option 1, so the inputs sit in rows 2 and 3 (2π * 1 * 1 = 6,28). In options 2 and
// 3 π fills row 2, so the inputs are rows 1 and 3 (10 / (2π * 2) = 0,80).
INSTANTIATE_TEST_SUITE_P(
    TranslationCircularMotion, Translation,
    ::testing::Values(
        FormulaCase{period, 1, {{1, "2"}, {2, "4"}}, "3,14", 2, 2, {{3, pi_text}}},
        FormulaCase{period, 2, {{1, "10"}, {2, "2"}}, "3,18"},
        FormulaCase{period, 3, {{1, "3"}, {2, "2"}}, "9,42"},
        FormulaCase{period, 1, {{1, "2"}, {2, "0"}}, "inf"},
        FormulaCase{period, 1, {{1, "-2"}, {2, "0"}}, "-inf"},
        FormulaCase{period, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{period, 3, {{1, "3"}, {2, "0"}}, "inf"},
        FormulaCase{period, 2, {{1, "0"}, {2, "2"}}, "0,00"},
        FormulaCase{rotation, 1, {{2, "1"}, {3, "1"}}, "6,28", 2, 2, {{1, pi_text}}},
        FormulaCase{rotation, 2, {{1, "10"}, {3, "2"}}, "0,80", 2, 2, {{2, pi_text}}},
        FormulaCase{rotation, 3, {{1, "10"}, {3, "2"}}, "0,80"},
        FormulaCase{rotation, 2, {{1, "10"}, {3, "0"}}, "inf"},
        FormulaCase{rotation, 3, {{1, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{rotation, 1, {{2, "-1"}, {3, "1"}}, "-6,28"}));

// For Weg, option 1 is a = 2s / t² (2 * 10 / 2² = 5,00), option 2 is s = at² / 2 (2 * 3² / 2 =
// 9,00) and option 3 is t = √(2s / a) (√(20 / 5) = 2,00), so a negative acceleration under the
// root gives -nan. The Geschw. family has no square: a = v / t, v = at and t = v / a.
INSTANTIATE_TEST_SUITE_P(
    TranslationAcceleratedMotion, Translation,
    ::testing::Values(
        // Button 1 seeks a (the id p_21_2), button 2 s (p_21_1).
        FormulaCase{accel_distance, 1, {{1, "10"}, {2, "2"}}, "5,00"},
        FormulaCase{accel_distance, 2, {{1, "2"}, {2, "3"}}, "9,00"},
        FormulaCase{accel_distance, 3, {{1, "10"}, {2, "5"}}, "2,00"},
        FormulaCase{accel_distance, 2, {{1, "0"}, {2, "3"}}, "0,00"},
        FormulaCase{accel_distance, 1, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{accel_distance, 1, {{1, "-10"}, {2, "0"}}, "-inf"},
        FormulaCase{accel_distance, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{accel_distance, 3, {{1, "10"}, {2, "-5"}}, "-nan"},
        FormulaCase{accel_distance, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{accel_distance, 3, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{accel_speed, 1, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{accel_speed, 2, {{1, "2,5"}, {2, "4"}}, "10,00"},
        FormulaCase{accel_speed, 3, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{accel_speed, 1, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{accel_speed, 3, {{1, "0"}, {2, "0"}}, "-nan"}));

// Both free-fall families take only row 1, while row 2 holds g = 9,806650, checked as box text in
// two cases. Distance is s = gt² / 2 (9,80665 * 4 / 2 = 19,61), and t = -1 still gives 4,90
// because of the square. Its inverse t = √(2s / g) (√(40 / 9,80665) = 2,02) shows -nan for a
// negative s. Speed is v = gt and t = v / g (98 / 9,80665 = 9,99), so signs carry through.
INSTANTIATE_TEST_SUITE_P(
    TranslationFreeFall, Translation,
    ::testing::Values(
        FormulaCase{fall_distance, 1, {{1, "2"}}, "19,61", 2, 2, {{2, "9,806650"}}},
        FormulaCase{fall_distance, 1, {{1, "3"}}, "44,13"},
        FormulaCase{fall_distance, 1, {{1, "-1"}}, "4,90"},
        FormulaCase{fall_distance, 1, {{1, "0"}}, "0,00"},
        FormulaCase{fall_distance, 2, {{1, "20"}}, "2,02", 2, 2, {{2, "9,806650"}}},
        FormulaCase{fall_distance, 2, {{1, "100"}}, "4,52"},
        FormulaCase{fall_distance, 2, {{1, "0"}}, "0,00"},
        FormulaCase{fall_distance, 2, {{1, "-20"}}, "-nan"},
        FormulaCase{fall_speed, 1, {{1, "2"}}, "19,61"},
        FormulaCase{fall_speed, 1, {{1, "5"}}, "49,03"},
        FormulaCase{fall_speed, 1, {{1, "-1"}}, "-9,81"},
        FormulaCase{fall_speed, 2, {{1, "10"}}, "1,02"},
        FormulaCase{fall_speed, 2, {{1, "98"}}, "9,99"},
        FormulaCase{fall_speed, 2, {{1, "-10"}}, "-1,02"},
        FormulaCase{fall_speed, 1, {{1, "2e+9"}}, "1,961330e+010"}));
// Option 1 is F = m * a, option 2 is m = F / a and option 3 is a = F / m. The two cases with
// 0,000001 and 0,001 differ only in the input decimal count. With 6 the product 1e-09 prints in
// exponent form. With 2, box 1 is cut to 0,00 before the multiply and the result is 0,00.
INSTANTIATE_TEST_SUITE_P(
    TranslationNewton, Translation,
    ::testing::Values(
        FormulaCase{newton, 1, {{1, "2"}, {2, "9,81"}}, "19,62"},
        FormulaCase{newton, 2, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{newton, 3, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{newton, 2, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{newton, 2, {{1, "-10"}, {2, "0"}}, "-inf"},
        FormulaCase{newton, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{newton, 3, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{newton, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{newton, 1, {{1, "0,000001"}, {2, "0,001"}}, "1,000000e-009", 6, 2},
        FormulaCase{newton, 1, {{1, "0,000001"}, {2, "0,001"}}, "0,00", 2, 2, {{1, "0,00"}}, "inputs cut first"},
        FormulaCase{newton, 1, {{1, "2"}, {2, "-5"}}, "-10,00"},
        FormulaCase{newton, 1, {{1, "100000"}, {2, "-200000"}}, "-2,000000e+010"}));
// Each ConstantRow below names the family, the option, the row that must be read-only and hold the
// constant, its text and its label.
const std::string g_label = "g - Fallbeschleunigung ( m/ s²)";
const std::string pi_label = "π - Pi";

// The constant row follows the option only for Drehzahl (row 1, then row 2). Umlaufzeit keeps π in
// row 3, and both free-fall families keep g in row 2.
INSTANTIATE_TEST_SUITE_P(
    TranslationConstants, ReadOnlyConstant,
    ::testing::Values(ConstantRow{period, 1, 3, pi_text, pi_label},
                      ConstantRow{period, 2, 3, pi_text, pi_label},
                      ConstantRow{period, 3, 3, pi_text, pi_label},
                      ConstantRow{rotation, 1, 1, pi_text, pi_label},
                      ConstantRow{rotation, 2, 2, pi_text, pi_label},
                      ConstantRow{rotation, 3, 2, pi_text, pi_label},
                      ConstantRow{fall_distance, 1, 2, "9,806650", g_label},
                      ConstantRow{fall_distance, 2, 2, "9,806650", g_label},
                      ConstantRow{fall_speed, 1, 2, "9,806650", g_label},
                      ConstantRow{fall_speed, 2, 2, "9,806650", g_label}));
// Waiting for the second box: the first box's edit empties the result box and shows no result.
TEST_F(FormulaFixture, TranslationWaitsForEveryShownRow) {
  run("choose Physik \"Mechanik - Translation - geradlinige Bewegung\"");
  // Choosing the family shows option 1's picture before anything is typed.
  EXPECT_EQ(workbench().picture_id, "p_19_1");
  // Only row 1 is filled, so row 2 keeps its cross and no result is written.
  run("type 1 \"100\"");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_tick);
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  run("type 2 \"8\"");
  // Once both rows hold numbers, 100 / 8 = 12,50.
  EXPECT_EQ(mask().textb_ergebnis->text(), "12,50");
  // Emptying a box takes the result away again.
  run("clear 2");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);

  // Another option empties the boxes and relabels the rows.
  run("type 2 \"8\"");
  // Row 2 was refilled first so the option change has a filled box to empty. Option 3 shows p_19_3
  // and swaps the labels to s and v.
  run("option 3");
  EXPECT_EQ(workbench().picture_id, "p_19_3");
  EXPECT_EQ(mask().box(1).text(), "");
  EXPECT_EQ(mask().box(2).text(), "");
  EXPECT_EQ(mask().label(1).text(), "s - Weg ( m )");
  EXPECT_EQ(mask().label(2).text(), "v - Geschwindigkeit ( m/ s )");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
}
// The π row moves with the option; the box that held it becomes an empty input again.
TEST_F(FormulaFixture, TranslationPiRowMovesWithTheOption) {
  run("choose Physik \"Mechanik - Translation - Kreisbewegung (Drehzahl)\"");
  // In option 1 of Drehzahl, row 1 is the read-only π row and its symbol label is shown.
  EXPECT_TRUE(mask().box(1).read_only());
  EXPECT_TRUE(mask().symbol(1).shown());
  EXPECT_EQ(mask().symbol(1).shown_text(), "π");
  run("type 2 \"1\"");
  run("type 3 \"1\"");
  // 2π * 1 * 1 = 6,28.
  EXPECT_EQ(mask().textb_ergebnis->text(), "6,28");
  // Recomputing keeps the Symbol label and writes the constant again.
  EXPECT_TRUE(mask().symbol(1).shown());
  EXPECT_EQ(mask().box(1).text(), pi_text);

  // Option 2 moves π to row 2. Row 1 becomes a writable, empty speed row with no symbol, and row 3
  // is emptied as well.
  run("option 2");
  EXPECT_FALSE(mask().box(1).read_only());
  EXPECT_EQ(mask().box(1).text(), "");
  EXPECT_EQ(mask().label(1).text(), "v - Geschwindigkeit ( m/ s )");
  EXPECT_FALSE(mask().symbol(1).shown());
  EXPECT_TRUE(mask().symbol(2).shown());
  EXPECT_TRUE(mask().box(2).read_only());
  EXPECT_EQ(mask().box(2).text(), pi_text);
  EXPECT_EQ(mask().box(3).text(), "");
}
}  // namespace
}  // namespace formula_tests
