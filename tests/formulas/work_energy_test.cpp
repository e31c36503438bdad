// Work and energy: basic law, lifting, acceleration, friction and spring work, potential and
// kinetic energy.
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

// Family titles as the workbench lists them; a case names its family by this exact text, the same
// text the layout suite uses.
const char* const basic_law = "Mechanik - Arbeit - Grundgesetz";
const char* const lifting = "Mechanik - Arbeit - Hubarbeit";
const char* const accel_force = "Mechanik - Arbeit - Beschleunigungsarbeit (Kraft)";
const char* const accel_speed = "Mechanik - Arbeit - Beschleunigungsarbeit (Geschw.)";
const char* const friction = "Mechanik - Arbeit - Reibungsarbeit";
const char* const spring_end_force = "Mechanik - Arbeit - Federspannarbeit (Endkraft)";
const char* const spring_constant = "Mechanik - Arbeit - Federspannarbeit (Federkonstante)";
const char* const potential_weight = "Mechanik - Energie - potentiell (Gewichtskraft)";
const char* const potential_spring = "Mechanik - Energie - potentiell (Dehnung)";
const char* const kinetic_translation = "Mechanik - Energie - kinetisch (Translation)";
const char* const kinetic_rotation = "Mechanik - Energie - kinetisch (Rotation)";

// Each FormulaCase gives a family title, an option number, the text for each numbered row and the
// expected result text; optional trailing fields give two decimal counts, row texts expected after
// typing and a note.
class WorkEnergy : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(WorkEnergy, ShowsTheResult) { check(GetParam()); }

// Results use a decimal comma and two decimals. Option 1 multiplies, 2,5 · 4 = 10,00; option 2
// divides W by s, 10 / 4 = 2,50. The cases pin the switch to scientific form, with six mantissa
// decimals and a three-digit exponent: 9999999999 stays plain while 100000 · 100000 gives
// 1,000000e+010, and 1/100000000 shows 0,00 while 1/1000000000 gives 1,000000e-009. Division by
// zero gives inf or -inf by the dividend's sign, and 0/0 gives -nan. Typing 2,555 keeps 2,55, so
// the product is 10,20.
INSTANTIATE_TEST_SUITE_P(
    WorkEnergyBasicAndLifting, WorkEnergy,
    ::testing::Values(
        FormulaCase{basic_law, 1, {{1, "2,5"}, {2, "4"}}, "10,00"},
        FormulaCase{basic_law, 2, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{basic_law, 3, {{1, "10"}, {2, "2,5"}}, "4,00"},
        FormulaCase{basic_law, 1, {{1, "-5"}, {2, "3"}}, "-15,00"},
        FormulaCase{basic_law, 1, {{1, "-5"}, {2, "0"}}, "0,00", 2, 2, {}, "a zero of negative sign"},
        FormulaCase{basic_law, 1, {{1, "9999999999"}, {2, "1"}}, "9999999999,00"},
        FormulaCase{basic_law, 1, {{1, "100000"}, {2, "100000"}}, "1,000000e+010"},
        FormulaCase{basic_law, 1, {{1, "-14294967295"}, {2, "1"}}, "-14294967295,00"},
        FormulaCase{basic_law, 1, {{1, "-14294967296"}, {2, "1"}}, "-1,429497e+010"},
        FormulaCase{basic_law, 3, {{1, "1"}, {2, "100000000"}}, "0,00", 2, 2, {}, "1e-08 still plain"},
        FormulaCase{basic_law, 3, {{1, "1"}, {2, "1000000000"}}, "1,000000e-009"},
        FormulaCase{basic_law, 3, {{1, "-1"}, {2, "100000000"}}, "0,00", 2, 2, {}, "-1e-08 still plain, no minus"},
        FormulaCase{basic_law, 3, {{1, "-1"}, {2, "200000000"}}, "-5,000000e-009"},
        FormulaCase{basic_law, 2, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{basic_law, 2, {{1, "-10"}, {2, "0"}}, "-inf"},
        FormulaCase{basic_law, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{basic_law, 3, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{basic_law, 1, {{1, "2,555"}, {2, "4"}}, "10,20", 2, 2, {{1, "2,55"}}, "typed decimals cut"},
        FormulaCase{lifting, 1, {{1, "300"}, {2, "2"}}, "600,00"},
        FormulaCase{lifting, 2, {{1, "600"}, {2, "2"}}, "300,00"},
        FormulaCase{lifting, 3, {{1, "600"}, {2, "300"}}, "2,00"},
        FormulaCase{lifting, 2, {{1, "600"}, {2, "0"}}, "inf"},
        FormulaCase{lifting, 3, {{1, "0"}, {2, "0"}}, "-nan"}));

// Acceleration by force and friction follow W = F·s like the basic law. Acceleration by speed uses
// W = m·v²/2: option 1 gives 2·3²/2 = 9,00, option 2 gives 2·9/3² = 2,00 and option 3 takes the
// root of 2·9/2, giving 3,00. A negative speed is squared and so gives the same result as a
// positive one. Under option 3 a negative work gives -nan, as does -9 over a mass of 0, whose
// quotient is minus infinity before the root.
INSTANTIATE_TEST_SUITE_P(
    WorkEnergyAccelerationAndFriction, WorkEnergy,
    ::testing::Values(
        FormulaCase{accel_force, 1, {{1, "2,5"}, {2, "4"}}, "10,00"},
        FormulaCase{accel_force, 2, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{accel_force, 3, {{1, "10"}, {2, "2,5"}}, "4,00"},
        FormulaCase{accel_force, 2, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{accel_force, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{accel_speed, 1, {{1, "2"}, {2, "3"}}, "9,00"},
        FormulaCase{accel_speed, 2, {{1, "9"}, {2, "3"}}, "2,00"},
        FormulaCase{accel_speed, 3, {{1, "9"}, {2, "2"}}, "3,00"},
        FormulaCase{accel_speed, 1, {{1, "2"}, {2, "-3"}}, "9,00"},
        FormulaCase{accel_speed, 2, {{1, "9"}, {2, "-3"}}, "2,00"},
        FormulaCase{accel_speed, 1, {{1, "-2"}, {2, "3"}}, "-9,00"},
        FormulaCase{accel_speed, 2, {{1, "9"}, {2, "0"}}, "inf"},
        FormulaCase{accel_speed, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{accel_speed, 3, {{1, "9"}, {2, "0"}}, "inf"},
        FormulaCase{accel_speed, 3, {{1, "-9"}, {2, "0"}}, "-nan", 2, 2, {}, "root of minus infinity"},
        FormulaCase{accel_speed, 3, {{1, "-9"}, {2, "2"}}, "-nan"},
        FormulaCase{accel_speed, 3, {{1, "0"}, {2, "2"}}, "0,00"},
        FormulaCase{friction, 1, {{1, "2,5"}, {2, "4"}}, "10,00"},
        FormulaCase{friction, 2, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{friction, 3, {{1, "10"}, {2, "2,5"}}, "4,00"},
        FormulaCase{friction, 2, {{1, "-10"}, {2, "0"}}, "-inf"},
        FormulaCase{friction, 3, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{friction, 1, {{1, "-2,5"}, {2, "4"}}, "-10,00"}));

// End force: W = Fe·s/2, so 3·1/2 = 1,50, and option 3 gives s = 2·10/10 = 2,00. Spring constant:
// W = D·s²/2, so 5·2²/2 = 10,00, and option 3 gives s as the root of 2·10/5, which is 2,00. The
// last case asks for ten decimals and expects 2,0000000000.
INSTANTIATE_TEST_SUITE_P(
    WorkEnergySpring, WorkEnergy,
    ::testing::Values(
        FormulaCase{spring_end_force, 1, {{1, "10"}, {2, "2"}}, "10,00"},
        FormulaCase{spring_end_force, 2, {{1, "10"}, {2, "2"}}, "10,00"},
        FormulaCase{spring_end_force, 3, {{1, "10"}, {2, "10"}}, "2,00"},
        FormulaCase{spring_end_force, 1, {{1, "10"}, {2, "-2"}}, "-10,00"},
        FormulaCase{spring_end_force, 2, {{1, "10"}, {2, "-2"}}, "-10,00"},
        FormulaCase{spring_end_force, 1, {{1, "3"}, {2, "1"}}, "1,50"},
        FormulaCase{spring_end_force, 2, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{spring_end_force, 3, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{spring_end_force, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{spring_constant, 1, {{1, "5"}, {2, "2"}}, "10,00"},
        FormulaCase{spring_constant, 2, {{1, "10"}, {2, "2"}}, "5,00"},
        FormulaCase{spring_constant, 3, {{1, "10"}, {2, "5"}}, "2,00"},
        FormulaCase{spring_constant, 1, {{1, "5"}, {2, "-2"}}, "10,00"},
        FormulaCase{spring_constant, 2, {{1, "10"}, {2, "-2"}}, "5,00"},
        FormulaCase{spring_constant, 2, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{spring_constant, 3, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{spring_constant, 3, {{1, "-10"}, {2, "5"}}, "-nan"},
        FormulaCase{spring_constant, 3, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{spring_constant, 3, {{1, "10"}, {2, "5"}}, "2,0000000000", 2, 10}));

// By weight Epot = Fg·h, so 2,5·4 = 10,00. By extension Epot = Fe·s/2, so 10·0,5/2 = 2,50, and
// option 3 gives s = 2·2,5/10 = 0,50. With a zero force the sign of the energy decides between inf
// and -inf.
INSTANTIATE_TEST_SUITE_P(
    WorkEnergyPotential, WorkEnergy,
    ::testing::Values(
        FormulaCase{potential_weight, 1, {{1, "2,5"}, {2, "4"}}, "10,00"},
        FormulaCase{potential_weight, 2, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{potential_weight, 3, {{1, "10"}, {2, "2,5"}}, "4,00"},
        FormulaCase{potential_weight, 1, {{1, "2,5"}, {2, "-4"}}, "-10,00"},
        FormulaCase{potential_weight, 2, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{potential_weight, 3, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{potential_weight, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{potential_spring, 1, {{1, "10"}, {2, "0,5"}}, "2,50"},
        FormulaCase{potential_spring, 2, {{1, "2,5"}, {2, "0,5"}}, "10,00"},
        FormulaCase{potential_spring, 3, {{1, "2,5"}, {2, "10"}}, "0,50"},
        FormulaCase{potential_spring, 1, {{1, "-10"}, {2, "0,5"}}, "-2,50"},
        FormulaCase{potential_spring, 2, {{1, "2,5"}, {2, "0"}}, "inf"},
        FormulaCase{potential_spring, 3, {{1, "-2,5"}, {2, "0"}}, "-inf"},
        FormulaCase{potential_spring, 3, {{1, "0"}, {2, "0"}}, "-nan"}));

// Both kinetic families take half the product of the first quantity and the square of the second:
// 2·3²/2 = 9,00, and 2·100000²/2 crosses into scientific form as 1,000000e+010. The root of a
// negative quotient, as with option 3 on -9 and 2 or on 9 and -2, gives -nan.
INSTANTIATE_TEST_SUITE_P(
    WorkEnergyKinetic, WorkEnergy,
    ::testing::Values(
        FormulaCase{kinetic_translation, 1, {{1, "2"}, {2, "3"}}, "9,00"},
        FormulaCase{kinetic_translation, 2, {{1, "9"}, {2, "3"}}, "2,00"},
        FormulaCase{kinetic_translation, 3, {{1, "9"}, {2, "2"}}, "3,00"},
        FormulaCase{kinetic_translation, 1, {{1, "2"}, {2, "100000"}}, "1,000000e+010"},
        FormulaCase{kinetic_translation, 1, {{1, "2"}, {2, "-3"}}, "9,00"},
        FormulaCase{kinetic_translation, 1, {{1, "-2"}, {2, "3"}}, "-9,00"},
        FormulaCase{kinetic_translation, 2, {{1, "9"}, {2, "0"}}, "inf"},
        FormulaCase{kinetic_translation, 3, {{1, "9"}, {2, "0"}}, "inf"},
        FormulaCase{kinetic_translation, 3, {{1, "-9"}, {2, "2"}}, "-nan"},
        FormulaCase{kinetic_rotation, 1, {{1, "2"}, {2, "3"}}, "9,00"},
        FormulaCase{kinetic_rotation, 2, {{1, "9"}, {2, "3"}}, "2,00"},
        FormulaCase{kinetic_rotation, 3, {{1, "9"}, {2, "2"}}, "3,00"},
        FormulaCase{kinetic_rotation, 1, {{1, "2"}, {2, "100000"}}, "1,000000e+010"},
        FormulaCase{kinetic_rotation, 1, {{1, "2"}, {2, "-3"}}, "9,00"},
        FormulaCase{kinetic_rotation, 2, {{1, "9"}, {2, "0"}}, "inf"},
        FormulaCase{kinetic_rotation, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{kinetic_rotation, 3, {{1, "9"}, {2, "0"}}, "inf"},
        FormulaCase{kinetic_rotation, 3, {{1, "9"}, {2, "-2"}}, "-nan"}));

// An empty row withholds the result and shows the cross; the other row keeps its tick.
TEST_F(FormulaFixture, WorkEnergyEmptyRowWithholdsTheResult) {
  // Before any typing every row shows the cross, and the third box stays hidden because the family
  // has two input rows.
  run("choose Physik \"Mechanik - Arbeit - Grundgesetz\"");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_cross);
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
  EXPECT_EQ(mask().icon(3).icon(), wb::icon_cross);
  EXPECT_FALSE(mask().box(3).shown());
  run("type 1 \"5\"");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_tick);
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
  // One filled row is not enough: the result stays empty while any row is empty.
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  run("type 2 \"3\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "15,00");
  // Emptying a row puts its cross back and withdraws the result again, and no message is raised.
  run("clear 2");
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_TRUE(host().messages.empty());
}

// A new option empties both rows and the result and relabels the rows.
TEST_F(FormulaFixture, WorkEnergyOptionChangeEmptiesAndRelabels) {
  run("choose Physik \"Mechanik - Arbeit - Grundgesetz\"");
  run("type 1 \"5\"");
  run("type 2 \"3\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "15,00");
  // Option 2 seeks F, so the rows become W and s, the result row becomes F, and the picture
  // switches to that option's id.
  run("option 2");
  EXPECT_EQ(mask().box(1).text(), "");
  EXPECT_EQ(mask().box(2).text(), "");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().label(1).text(), "W - mechanische Arbeit ( J )");
  EXPECT_EQ(mask().label(2).text(), "s - Weg ( m )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "F - Kraft ( N )");
  EXPECT_EQ(workbench().picture_id, "p_54_2");
}

// The omega label moves with the option, between row 2 and the result row; typing leaves
// the labels as they are.
TEST_F(FormulaFixture, WorkEnergyRotationOmegaFollowsTheOption) {
  run("choose Physik \"Mechanik - Energie - kinetisch (Rotation)\"");
  EXPECT_TRUE(mask().symbol(2).shown());
  EXPECT_EQ(mask().symbol(2).shown_text(), "ω");
  // Row 2's label leaves blanks where the separate symbol label shows ω in the symbol font.
  EXPECT_EQ(mask().label(2).text(), "   - Winkelgeschwindigkeit ( 1/ s )");
  EXPECT_FALSE(mask().label_symbol_ergebnis->shown());
  run("type 1 \"2\"");
  run("type 2 \"3\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "9,00");
  EXPECT_TRUE(mask().symbol(2).shown());
  // The third option button carries a symbol font descriptor, so Option::shown_text renders its
  // text as ω.
  EXPECT_EQ(mask().option(3).font(), "8.Symbol.CharSet=2");

  // Option 3 seeks ω, so the symbol leaves row 2 and appears beside the result row, whose label
  // again has blanks in its place.
  run("option 3");
  EXPECT_FALSE(mask().symbol(2).shown());
  EXPECT_EQ(mask().label(2).text(), "J - Trägheitsmoment ( kg m² )");
  EXPECT_TRUE(mask().label_symbol_ergebnis->shown());
  EXPECT_EQ(mask().label_symbol_ergebnis->shown_text(), "ω");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "   - Winkelgeschwindigkeit ( 1/ s )");
  run("type 1 \"9\"");
  run("type 2 \"2\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "3,00");
  EXPECT_TRUE(mask().label_symbol_ergebnis->shown());

  // Back on option 1, the symbol returns to row 2 and leaves the result row.
  run("option 1");
  EXPECT_FALSE(mask().label_symbol_ergebnis->shown());
  EXPECT_TRUE(mask().symbol(2).shown());
}

}  // namespace
}  // namespace formula_tests
