// Rotation and momentum: uniform and accelerated rotation, moment of inertia, torque and
// rotational energy, translation and rotation, momentum and angular momentum.
#include "tests/formulas/constant_row_case.h"

namespace formula_tests {
namespace {

// These are the family names used in the layout test, repeated word for word; each case and
// constant row selects its family by this text.
const char* const uniform = "Mechanik - Rotation - gleichförmige Rotation";
const char* const from_period = "Mechanik - Rotation - Winkelgeschwindigkeit (Umlaufz.)";
const char* const from_speed = "Mechanik - Rotation - Winkelgeschwindigkeit (Drehzahl)";
const char* const accel_angle = "Mechanik - Rotation - Beschleunigung (Winkel)";
const char* const accel_velocity = "Mechanik - Rotation - Beschleunigung (Winkelgeschw.)";
const char* const inertia = "Mechanik - Rotation - Trägheitsmoment";
const char* const fundamental = "Mechanik - Rotation - Grundgesetz";
const char* const energy = "Mechanik - Rotation - Rotationsenergie";
const char* const on_path = "Mechanik - Zusammenhang Transl./Rotation (Weg)";
const char* const on_speed = "Mechanik - Zusammenhang Transl./Rotation (Geschw.)";
const char* const on_accel = "Mechanik - Zusammenhang Transl./Rotation (Beschl.)";
const char* const momentum_speed = "Mechanik - Impuls (Geschwindigkeit)";
const char* const momentum_force = "Mechanik - Impuls (Kraft)";
const char* const spin_inertia = "Mechanik - Impuls - Drehimpuls (Trägheitsmoment)";
const char* const spin_torque = "Mechanik - Impuls - Drehimpuls (Drehmoment)";

// This is the text expected in the read-only π box. The π-row test requires the box to keep it in
// full, never cut to the shown decimals. Cases that list {1, pi_text} or {2, pi_text} also expect
// it in that row.
const std::string pi_text = "3,14159265358979323846";

// Each FormulaCase runs once through check via the parameter interface, as in the right-triangle
// test.
class RotationMomentum : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

// The case's last text is only a note describing the case, such as "rounded by the format".
TEST_P(RotationMomentum, ShowsTheResult) { check(GetParam()); }

// Uniform rotation uses σ = ω·t with the angle in radians and no conversion, so 1·90 = 90,00. The
// product -2·0 is a negative zero, shown as 0,00. Options 2 and 3 divide, 3/2 = 1,50, and a zero
// divisor gives inf or -inf. For the period family, ω = 2π/T gives 3,14 for T = 2, and the case
// with numbers 2, 10 expects ten decimals. Option 2 gives T = 2π/ω, so ω = -1 shows -6,28. For the
// speed family, option 1 gives ω = 2π·n, and option 2 gives n = ω/(2π): 1/6,2832 = 0,16, while
// 6,283185 shows 1,000000 at six decimals.
INSTANTIATE_TEST_SUITE_P(
    RotationUniform, RotationMomentum,
    ::testing::Values(
        FormulaCase{uniform, 1, {{1, "1"}, {2, "90"}}, "90,00", 2, 2, {}, "the typed numbers unchanged"},
        FormulaCase{uniform, 1, {{1, "-2"}, {2, "0"}}, "0,00", 2, 2, {}, "a negative zero shows no minus"},
        FormulaCase{uniform, 2, {{1, "3"}, {2, "2"}}, "1,50"},
        FormulaCase{uniform, 2, {{1, "1"}, {2, "0"}}, "inf"},
        FormulaCase{uniform, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{uniform, 3, {{1, "3"}, {2, "2"}}, "1,50"},
        FormulaCase{uniform, 3, {{1, "-1"}, {2, "0"}}, "-inf"},
        FormulaCase{from_period, 1, {{2, "2"}}, "3,14", 2, 2, {{1, pi_text}}},
        FormulaCase{from_period, 1, {{2, "2"}}, "3,1415926536", 2, 10},
        FormulaCase{from_period, 1, {{2, "0"}}, "inf"},
        FormulaCase{from_period, 2, {{2, "-1"}}, "-6,28", 2, 2, {{1, pi_text}}},
        FormulaCase{from_period, 2, {{2, "0"}}, "inf"},
        FormulaCase{from_speed, 1, {{2, "1"}}, "6,28", 2, 2, {{1, pi_text}}},
        FormulaCase{from_speed, 1, {{2, "0"}}, "0,00"},
        FormulaCase{from_speed, 2, {{1, "1"}}, "0,16", 2, 2, {{2, pi_text}}},
        FormulaCase{from_speed, 2, {{1, "6,283185"}}, "1,000000", 6, 6}));

// The angle family uses σ = α·t²/2, so 2·9/2 = 9,00. Option 2 gives α = 2σ/t² = 18/9. Option 3
// gives t = √(2σ/α) = √(18/2) = 3,00; a negative quotient becomes -nan, and α = 0 gives inf. The
// velocity family uses α = ω/t: 2/3 shows 0,67. Option 2 gives ω = α·t, where 100000·1000000
// switches to exponent form. Option 3 gives t = ω/α = 10/4.
INSTANTIATE_TEST_SUITE_P(
    RotationAccelerated, RotationMomentum,
    ::testing::Values(
        FormulaCase{accel_angle, 1, {{1, "2"}, {2, "3"}}, "9,00"},
        FormulaCase{accel_angle, 2, {{1, "9"}, {2, "3"}}, "2,00"},
        FormulaCase{accel_angle, 2, {{1, "9"}, {2, "0"}}, "inf"},
        FormulaCase{accel_angle, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{accel_angle, 3, {{1, "9"}, {2, "2"}}, "3,00"},
        FormulaCase{accel_angle, 3, {{1, "-1"}, {2, "2"}}, "-nan", 2, 2, {}, "angle and acceleration of opposite signs"},
        FormulaCase{accel_angle, 3, {{1, "9"}, {2, "0"}}, "inf"},
        FormulaCase{accel_velocity, 1, {{1, "2"}, {2, "3"}}, "0,67", 2, 2, {}, "rounded by the format"},
        FormulaCase{accel_velocity, 1, {{1, "2"}, {2, "0"}}, "inf"},
        FormulaCase{accel_velocity, 2, {{1, "1,5"}, {2, "4"}}, "6,00"},
        FormulaCase{accel_velocity, 2, {{1, "100000"}, {2, "1000000"}}, "1,000000e+011"},
        FormulaCase{accel_velocity, 3, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{accel_velocity, 3, {{1, "0"}, {2, "0"}}, "-nan"}));

// Inertia is J = m·r², with r typed in row 1 and m in row 2, so 3·2² = 12,00 and 4·0,5² = 1,00.
// Option 2 gives r = √(J/m) = √4, and a negative J makes -nan. Option 3 gives m = J/r² = 12/4. The
// fundamental law M = J·α and its quotients follow the same pattern. Energy E = J·ω²/2 gives 2·9/2
// = 9,00 for ω = ±3. Option 3 gives ω = √(2E/J) = √9.
INSTANTIATE_TEST_SUITE_P(
    RotationInertiaTorqueEnergy, RotationMomentum,
    ::testing::Values(
        FormulaCase{inertia, 1, {{1, "2"}, {2, "3"}}, "12,00"},
        FormulaCase{inertia, 1, {{1, "0,5"}, {2, "4"}}, "1,00"},
        FormulaCase{inertia, 1, {{1, "100000"}, {2, "2000000"}}, "2,000000e+016"},
        FormulaCase{inertia, 2, {{1, "12"}, {2, "3"}}, "2,00"},
        FormulaCase{inertia, 2, {{1, "-12"}, {2, "3"}}, "-nan"},
        FormulaCase{inertia, 2, {{1, "12"}, {2, "0"}}, "inf"},
        FormulaCase{inertia, 3, {{1, "12"}, {2, "2"}}, "3,00"},
        FormulaCase{inertia, 3, {{1, "12"}, {2, "0"}}, "inf"},
        FormulaCase{fundamental, 1, {{1, "2"}, {2, "3"}}, "6,00"},
        FormulaCase{fundamental, 2, {{1, "6"}, {2, "3"}}, "2,00"},
        FormulaCase{fundamental, 2, {{1, "6"}, {2, "0"}}, "inf"},
        FormulaCase{fundamental, 3, {{1, "6"}, {2, "2"}}, "3,00"},
        FormulaCase{fundamental, 3, {{1, "6"}, {2, "0"}}, "inf"},
        FormulaCase{fundamental, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{energy, 1, {{1, "2"}, {2, "3"}}, "9,00"},
        FormulaCase{energy, 1, {{1, "2"}, {2, "-3"}}, "9,00"},
        FormulaCase{energy, 2, {{1, "9"}, {2, "3"}}, "2,00"},
        FormulaCase{energy, 2, {{1, "9"}, {2, "0"}}, "inf"},
        FormulaCase{energy, 3, {{1, "9"}, {2, "2"}}, "3,00"},
        FormulaCase{energy, 3, {{1, "-9"}, {2, "2"}}, "-nan"},
        FormulaCase{energy, 3, {{1, "9"}, {2, "0"}}, "inf"}));

// These follow the linear = angular·r relation. For speed, option 3 gives r = v/ω = 2/1,5 = 1,33,
// and a zero ω gives inf. For acceleration, option 2 with both inputs zero gives 0/0 = -nan.
INSTANTIATE_TEST_SUITE_P(
    RotationTranslation, RotationMomentum,
    ::testing::Values(
        FormulaCase{on_path, 1, {{1, "2"}, {2, "1,5"}}, "3,00"},
        FormulaCase{on_path, 2, {{1, "3"}, {2, "1,5"}}, "2,00"},
        FormulaCase{on_path, 2, {{1, "3"}, {2, "0"}}, "inf"},
        FormulaCase{on_path, 3, {{1, "3"}, {2, "2"}}, "1,50"},
        FormulaCase{on_speed, 1, {{1, "2"}, {2, "1,5"}}, "3,00"},
        FormulaCase{on_speed, 1, {{1, "0"}, {2, "1,5"}}, "0,00"},
        FormulaCase{on_speed, 2, {{1, "3"}, {2, "1,5"}}, "2,00"},
        FormulaCase{on_speed, 3, {{1, "2"}, {2, "1,5"}}, "1,33"},
        FormulaCase{on_speed, 3, {{1, "2"}, {2, "0"}}, "inf"},
        FormulaCase{on_accel, 1, {{1, "2"}, {2, "3"}}, "6,00"},
        FormulaCase{on_accel, 2, {{1, "5"}, {2, "0"}}, "inf"},
        FormulaCase{on_accel, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{on_accel, 3, {{1, "6"}, {2, "3"}}, "2,00"}));

// Momentum: p = m·v gives 2·3,5 = 7,00, while -2·0 is a negative zero shown as 0,00. Option 3
// gives v = p/m, so m = 0 shows inf. With force, 100000·100000 shows 1,000000e+010, option 2 gives
// F = p/t = -5/2, and option 3 gives t = p/F = 2/3 = 0,67. The angular-momentum families do the
// same with L = J·ω and L = M·t, for example 2,5·4 = 10,00.
INSTANTIATE_TEST_SUITE_P(
    RotationMomentumAndSpin, RotationMomentum,
    ::testing::Values(
        FormulaCase{momentum_speed, 1, {{1, "2"}, {2, "3,5"}}, "7,00"},
        FormulaCase{momentum_speed, 1, {{1, "-2"}, {2, "0"}}, "0,00", 2, 2, {}, "a negative zero shows no minus"},
        FormulaCase{momentum_speed, 2, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{momentum_speed, 3, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{momentum_speed, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{momentum_force, 1, {{1, "100000"}, {2, "100000"}}, "1,000000e+010"},
        FormulaCase{momentum_force, 1, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{momentum_force, 2, {{1, "-5"}, {2, "2"}}, "-2,50"},
        FormulaCase{momentum_force, 3, {{1, "2"}, {2, "3"}}, "0,67"},
        FormulaCase{spin_inertia, 1, {{1, "2,5"}, {2, "4"}}, "10,00"},
        FormulaCase{spin_inertia, 2, {{1, "3"}, {2, "0"}}, "inf"},
        FormulaCase{spin_inertia, 2, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{spin_inertia, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{spin_inertia, 3, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{spin_torque, 1, {{1, "0,5"}, {2, "0"}}, "0,00"},
        FormulaCase{spin_torque, 2, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{spin_torque, 2, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{spin_torque, 3, {{1, "10"}, {2, "4"}}, "2,50"}));

// This must equal the pi label used in the layout test, since the constant rows check that label.
const std::string pi_label = "π - Pi";

// Each ConstantRow names a family, an option and the row holding π. The rotational-speed family's
// option 2 places π in row 2, matching its layout entry {angular_velocity, pi}.
INSTANTIATE_TEST_SUITE_P(RotationConstants, ReadOnlyConstant,
                         ::testing::Values(ConstantRow{from_period, 1, 1, pi_text, pi_label},
                                           ConstantRow{from_period, 2, 1, pi_text, pi_label},
                                           ConstantRow{from_speed, 1, 1, pi_text, pi_label},
                                           ConstantRow{from_speed, 2, 2, pi_text, pi_label}));

// A Symbol row is placed once after each mask reset; typing keeps it, another option moves it
// (here ω from row 2 to the result row) and empties the boxes.
TEST_F(FormulaFixture, RotationSpinSymbolRowMovesWithTheOption) {
  // After choosing the family, option 1 has ω as input row 2, so only row 2's symbol label is
  // shown. The result L is a plain letter, so the result symbol label stays hidden.
  run("choose Physik \"Mechanik - Impuls - Drehimpuls (Trägheitsmoment)\"");
  EXPECT_TRUE(mask().symbol(2).shown());
  EXPECT_FALSE(mask().symbol(1).shown());
  EXPECT_FALSE(mask().label_symbol_ergebnis->shown());
  run("type 1 \"2,5\"");
  run("type 2 \"4\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "10,00");
  EXPECT_TRUE(mask().symbol(2).shown());
  // The row label keeps its text, with spaces where the Greek letter stands, because the symbol
  // label draws ω over that place.
  EXPECT_EQ(mask().label(2).text(), "   - Winkelgeschwindigkeit ( 1/ s )");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_tick);
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_tick);

  // Option 3 puts ω in the result. The boxes and result are emptied, row 2 reverts to the plain J
  // label, and the symbol moves to the result row.
  run("option 3");
  EXPECT_EQ(workbench().picture_id, "p_52_3");
  EXPECT_EQ(mask().box(1).text(), "");
  EXPECT_EQ(mask().box(2).text(), "");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_FALSE(mask().symbol(2).shown());
  EXPECT_EQ(mask().label(2).text(), "J - Trägheitsmoment ( kg m² )");
  EXPECT_TRUE(mask().label_symbol_ergebnis->shown());
  EXPECT_EQ(mask().label_symbol_ergebnis->shown_text(), "ω");
  // With only row 1 typed, no result is computed and row 2's icon stays a cross.
  run("type 1 \"10\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
  run("type 2 \"4\"");
  // Option 3 computes ω = L/J = 10/4 = 2,50, and the symbol stays on the result row.
  EXPECT_EQ(mask().textb_ergebnis->text(), "2,50");
  EXPECT_TRUE(mask().label_symbol_ergebnis->shown());
  // Option 3's caption is ω, a Symbol caption, so its font names Symbol at size 8. Option 1's
  // caption "L" carries no Symbol font.
  EXPECT_EQ(mask().option(3).font(), "8.Symbol.CharSet=2");
  EXPECT_EQ(mask().option(1).font().find("Symbol"), std::string::npos);
}

// The π row moves from row 1 to row 2 with the option: the box it leaves becomes a writable,
// empty ω box; the constant's text is never cut and never read.
TEST_F(FormulaFixture, RotationPiRowMovesWithTheOption) {
  run("settings 0 2");
  run("choose Physik \"Mechanik - Rotation - Winkelgeschwindigkeit (Drehzahl)\"");
  // At option 1, π is row 1. The box is read-only, already holds the full constant and is ticked
  // before anything is typed.
  EXPECT_TRUE(mask().box(1).read_only());
  EXPECT_EQ(mask().box(1).text(), pi_text);
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_tick);
  // ω = 2π·n = 6,2832·1 shows 6,28, while the π box keeps its full text rather than the rounded
  // one.
  run("type 2 \"1\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "6,28");
  EXPECT_EQ(mask().box(1).text(), pi_text);

  // Option 2 moves π to row 2, so row 1 becomes a writable, empty ω box with the Greek letter in
  // its symbol label.
  run("option 2");
  EXPECT_FALSE(mask().box(1).read_only());
  EXPECT_EQ(mask().box(1).text(), "");
  EXPECT_TRUE(mask().symbol(1).shown());
  EXPECT_EQ(mask().symbol(1).shown_text(), "ω");
  EXPECT_TRUE(mask().box(2).read_only());
  EXPECT_EQ(mask().box(2).text(), pi_text);
  EXPECT_EQ(mask().symbol(2).shown_text(), "π");
  // Option 2 computes n = ω/(2π) = 6/6,2832 = 0,9549, shown as 0,95.
  run("type 1 \"6\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "0,95");
}

}  // namespace
}  // namespace formula_tests
