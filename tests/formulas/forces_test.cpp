// Forces, torque and simple machines; the fixed-constant rows of the chemistry titles too.
#include "tests/formulas/constant_row_case.h"
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

// Fg = m * g. Row 2 holds g preset to 9,806650, so only the mass is typed: 10 kg gives 98,0665,
// shown as 98,07. Option 2 solves for m: 100 / 9,80665 ≈ 10,197, shown as 10,20.
const char* const weight = "Mechanik - Kraft - Gewichtskraft";
// F = µ * N, with options 1, 2 and 3 giving F, N and µ; 0,3 * 100 = 30. A typed coefficient of
// 0,125 is expected to read 0,12 in row 1 and to give 0,12 * 100 = 12,00.
const char* const friction = "Mechanik - Kraft - Reibungskraft";
// F = m * v² / r, so 2 * 9 / 1,5 = 12. Option 3 takes a square root, √(12 * 1,5 / 2) = 3, so a
// negative force gives -nan there. Option 4's r = 2 * 9 / 12 = 1,5.
const char* const orbital = "Mechanik - Kraft - Radialkraft (Bahngeschwindigkeit)";
// F = m * ω² * r, so 2 * 9 * 1,5 = 27. Option 3 gives ω = √(27 / (2 * 1,5)) = 3, with m in row 2
// and r in row 3. As with the orbital form, a negative force under the root gives -nan.
const char* const angular = "Mechanik - Kraft - Radialkraft (Winkelgeschwindigkeit)";
// F = D * s: 2,5 * 4 = 10. Options 2 and 3 divide F by the other factor.
const char* const spring = "Mechanik - Kraft - Federspannkraft";
// Fa = ρ * V * g with g preset in row 3 for every option, so 1000 * 2 * 9,80665 = 19613,3.
const char* const buoyancy = "Mechanik - Kraft - Auftriebskraft";
// F = G * m1 * m2 / r², with G preset. 6,67259e-11 * 1e12 / 100 ≈ 0,667 gives 0,67, and option 4's
// r = √(66,7259 / 0,67) ≈ 9,98.
const char* const gravitation_law = "Mechanik - Gravitation - Gravitationsgesetz";
// Runs the same calculation as the gravitation law title. The ConstantRow list shows which row
// holds G for each option.
const char* const gravitational_force = "Mechanik - Kraft - Gravitationskraft";
// The result is the product of the two rows, 0,5 * 20 = 10, and options 2 and 3 divide it back.
const char* const torque = "Mechanik - Drehmoment";
// F = G / n, so 100 / 4 = 25, and option 3's n = 100 / 30 = 3,33. The case notes say option 2
// reaches G through the reciprocal of n, so n = 0 gives 25 / inf = 0,00.
const char* const pulley = "Mechanik - Kraftumformung - Flaschenzug";
// Opens on its equation-only option 1. Options 2 and 3 rearrange F1 * l1 = F2 * l2: 30 * 0,5 / 1,5
// = 10 and 30 * 0,5 / 10 = 1,5.
const char* const lever = "Mechanik - Kraftumformung - Hebel";

// Same shape as the Equations fixture: every parameter goes through check unchanged.
class Forces : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(Forces, ShowsTheResult) { check(GetParam()); }

// Where a brace list follows the two numbers, each pair names a row and the text that row must
// show. Here that is the preset g, and the cut coefficient 0,12.
INSTANTIATE_TEST_SUITE_P(
    WeightAndFriction, Forces,
    ::testing::Values(
        FormulaCase{weight, 1, {{1, "10"}}, "98,07", 2, 2, {{2, "9,806650"}}},
        FormulaCase{weight, 1, {{1, "1"}}, "9,81"},
        FormulaCase{weight, 1, {{1, "-3"}}, "-29,42"},
        FormulaCase{weight, 1, {{1, "0"}}, "0,00"},
        FormulaCase{weight, 1, {{1, "2e+9"}}, "1,961330e+010"},
        FormulaCase{weight, 2, {{1, "100"}}, "10,20", 2, 2, {{2, "9,806650"}}},
        FormulaCase{weight, 2, {{1, "9,81"}}, "1,00"},
        FormulaCase{weight, 2, {{1, "0"}}, "0,00"},
        FormulaCase{friction, 1, {{1, "0,3"}, {2, "100"}}, "30,00"},
        FormulaCase{friction, 2, {{1, "30"}, {2, "0,3"}}, "100,00"},
        FormulaCase{friction, 3, {{1, "30"}, {2, "100"}}, "0,30"},
        FormulaCase{friction, 2, {{1, "30"}, {2, "0"}}, "inf"},
        FormulaCase{friction, 2, {{1, "-30"}, {2, "0"}}, "-inf"},
        FormulaCase{friction, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{friction, 3, {{1, "30"}, {2, "0"}}, "inf"},
        FormulaCase{friction, 3, {{1, "1"}, {2, "3e+8"}}, "3,333333e-009"},
        FormulaCase{friction, 1, {{1, "0,3"}, {2, "-100"}}, "-30,00"},
        FormulaCase{friction, 1, {{1, "0,125"}, {2, "100"}}, "12,00", 2, 2, {{1, "0,12"}}, "coefficient cut"}));

// Large inputs switch to exponent form: 1e5 * (1e5)² / 1 = 1e15, shown as 1,000000e+015.
INSTANTIATE_TEST_SUITE_P(
    CentripetalForce, Forces,
    ::testing::Values(
        FormulaCase{orbital, 1, {{1, "2"}, {2, "3"}, {3, "1,5"}}, "12,00"},
        FormulaCase{orbital, 2, {{1, "12"}, {2, "1,5"}, {3, "3"}}, "2,00"},
        FormulaCase{orbital, 3, {{1, "12"}, {2, "1,5"}, {3, "2"}}, "3,00"},
        FormulaCase{orbital, 4, {{1, "2"}, {2, "3"}, {3, "12"}}, "1,50"},
        FormulaCase{orbital, 1, {{1, "2"}, {2, "3"}, {3, "0"}}, "inf"},
        FormulaCase{orbital, 1, {{1, "-2"}, {2, "3"}, {3, "0"}}, "-inf"},
        FormulaCase{orbital, 1, {{1, "0"}, {2, "3"}, {3, "0"}}, "-nan"},
        FormulaCase{orbital, 2, {{1, "12"}, {2, "1,5"}, {3, "0"}}, "inf"},
        FormulaCase{orbital, 3, {{1, "-12"}, {2, "1,5"}, {3, "2"}}, "-nan"},
        FormulaCase{orbital, 3, {{1, "12"}, {2, "1,5"}, {3, "0"}}, "inf"},
        FormulaCase{orbital, 4, {{1, "2"}, {2, "3"}, {3, "0"}}, "inf"},
        FormulaCase{orbital, 1, {{1, "100000"}, {2, "100000"}, {3, "1"}}, "1,000000e+015"},
        FormulaCase{angular, 1, {{1, "2"}, {2, "3"}, {3, "1,5"}}, "27,00"},
        FormulaCase{angular, 2, {{1, "27"}, {2, "3"}, {3, "1,5"}}, "2,00"},
        FormulaCase{angular, 3, {{1, "27"}, {2, "2"}, {3, "1,5"}}, "3,00"},
        FormulaCase{angular, 4, {{1, "27"}, {2, "3"}, {3, "2"}}, "1,50"},
        FormulaCase{angular, 2, {{1, "27"}, {2, "0"}, {3, "1,5"}}, "inf"},
        FormulaCase{angular, 2, {{1, "-27"}, {2, "0"}, {3, "1,5"}}, "-inf"},
        FormulaCase{angular, 2, {{1, "0"}, {2, "0"}, {3, "1,5"}}, "-nan"},
        FormulaCase{angular, 2, {{1, "27"}, {2, "3"}, {3, "0"}}, "inf"},
        FormulaCase{angular, 3, {{1, "-27"}, {2, "2"}, {3, "1,5"}}, "-nan"},
        FormulaCase{angular, 3, {{1, "27"}, {2, "0"}, {3, "1,5"}}, "inf"},
        FormulaCase{angular, 4, {{1, "27"}, {2, "0"}, {3, "2"}}, "inf"},
        FormulaCase{angular, 1, {{1, "100000"}, {2, "100000"}, {3, "1"}}, "1,000000e+015"}));

// 1e5 * 2e5 = 2e10 and 1 / 1e9 = 1e-9 both show in exponent form.
INSTANTIATE_TEST_SUITE_P(
    SpringForceAndBuoyancy, Forces,
    ::testing::Values(
        FormulaCase{spring, 1, {{1, "2,5"}, {2, "4"}}, "10,00"},
        FormulaCase{spring, 2, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{spring, 3, {{1, "10"}, {2, "2,5"}}, "4,00"},
        FormulaCase{spring, 2, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{spring, 2, {{1, "-10"}, {2, "0"}}, "-inf"},
        FormulaCase{spring, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{spring, 3, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{spring, 1, {{1, "2"}, {2, "-0,5"}}, "-1,00"},
        FormulaCase{spring, 1, {{1, "100000"}, {2, "200000"}}, "2,000000e+010"},
        FormulaCase{spring, 2, {{1, "1"}, {2, "1e+9"}}, "1,000000e-009"},
        FormulaCase{buoyancy, 1, {{1, "1000"}, {2, "2"}}, "19613,30", 2, 2, {{3, "9,806650"}}},
        FormulaCase{buoyancy, 2, {{1, "19613,3"}, {2, "2"}}, "1000,00"},
        FormulaCase{buoyancy, 3, {{1, "19613,3"}, {2, "1000"}}, "2,00"},
        FormulaCase{buoyancy, 2, {{1, "19613,3"}, {2, "0"}}, "inf"},
        FormulaCase{buoyancy, 2, {{1, "-19613,3"}, {2, "0"}}, "-inf"},
        FormulaCase{buoyancy, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{buoyancy, 1, {{1, "1000000"}, {2, "10000"}}, "9,806650e+010"}));

// 1000 * 1000 * G / 1 ≈ 6,67e-5 shows as 0,00 with two decimals but as 0,0001 with four. This case
// checks that the trailing numbers change rounding, not only padding.
INSTANTIATE_TEST_SUITE_P(
    GravitationalForce, Forces,
    ::testing::Values(
        FormulaCase{gravitation_law, 1, {{2, "1000000"}, {3, "1000000"}, {4, "10"}}, "0,67", 2, 2,
                    {{1, "6,672590e-011"}}},
        FormulaCase{gravitational_force, 1, {{2, "1000000"}, {3, "1000000"}, {4, "10"}}, "0,67", 2, 2,
                    {{1, "6,672590e-011"}}},
        FormulaCase{gravitation_law, 4, {{2, "1000000"}, {3, "1000000"}, {4, "0,67"}}, "9,98"},
        FormulaCase{gravitation_law, 1, {{2, "1000"}, {3, "1000"}, {4, "1"}}, "0,00"},
        FormulaCase{gravitation_law, 1, {{2, "1000"}, {3, "1000"}, {4, "1"}}, "0,0001", 2, 4},
        FormulaCase{gravitation_law, 1, {{2, "1"}, {3, "1"}, {4, "1"}}, "6,672590e-011"},
        FormulaCase{gravitation_law, 2, {{1, "1"}, {2, "1"}, {4, "1"}}, "1,498668e+010", 2, 2,
                    {{3, "6,672590e-011"}}},
        FormulaCase{gravitational_force, 3, {{1, "1"}, {2, "1"}, {4, "1"}}, "1,498668e+010"},
        FormulaCase{gravitation_law, 1, {{2, "1000"}, {3, "1000"}, {4, "0"}}, "inf"},
        FormulaCase{gravitation_law, 1, {{2, "-1000"}, {3, "1000"}, {4, "0"}}, "-inf"},
        FormulaCase{gravitation_law, 1, {{2, "0"}, {3, "1000"}, {4, "0"}}, "-nan"},
        FormulaCase{gravitation_law, 2, {{1, "1"}, {2, "1"}, {4, "0"}}, "inf"},
        FormulaCase{gravitation_law, 3, {{1, "0"}, {2, "1"}, {4, "0"}}, "-nan"},
        FormulaCase{gravitation_law, 4, {{2, "1000"}, {3, "1000"}, {4, "0"}}, "inf"},
        FormulaCase{gravitation_law, 4, {{2, "-1000"}, {3, "1000"}, {4, "1"}}, "-nan"}));

// At 1e10 the expected spellings differ by sign. 1e5 * 1e5 reads 1,000000e+010, while -1e5 * 1e5
// reads -10000000000,00, as x2 of x² = 1e+20 does.
INSTANTIATE_TEST_SUITE_P(
    TorquePulleyLever, Forces,
    ::testing::Values(
        FormulaCase{torque, 1, {{1, "0,5"}, {2, "20"}}, "10,00"},
        FormulaCase{torque, 2, {{1, "10"}, {2, "20"}}, "0,50"},
        FormulaCase{torque, 3, {{1, "10"}, {2, "0,5"}}, "20,00"},
        FormulaCase{torque, 1, {{1, "-2"}, {2, "5"}}, "-10,00"},
        FormulaCase{torque, 1, {{1, "100000"}, {2, "100000"}}, "1,000000e+010"},
        FormulaCase{torque, 1, {{1, "-100000"}, {2, "100000"}}, "-10000000000,00"},
        FormulaCase{torque, 2, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{torque, 2, {{1, "-10"}, {2, "0"}}, "-inf"},
        FormulaCase{torque, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{torque, 3, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{pulley, 1, {{1, "100"}, {2, "4"}}, "25,00"},
        FormulaCase{pulley, 2, {{1, "25"}, {2, "4"}}, "100,00"},
        FormulaCase{pulley, 3, {{1, "25"}, {2, "100"}}, "4,00"},
        FormulaCase{pulley, 3, {{1, "30"}, {2, "100"}}, "3,33"},
        FormulaCase{pulley, 1, {{1, "100"}, {2, "0"}}, "inf"},
        FormulaCase{pulley, 1, {{1, "-100"}, {2, "0"}}, "-inf"},
        FormulaCase{pulley, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{pulley, 2, {{1, "25"}, {2, "0"}}, "0,00", 2, 2, {}, "through the reciprocal of n"},
        FormulaCase{pulley, 3, {{1, "0"}, {2, "100"}}, "inf"},
        FormulaCase{pulley, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{pulley, 1, {{1, "-100"}, {2, "4"}}, "-25,00"},
        FormulaCase{pulley, 2, {{1, "100000"}, {2, "200000"}}, "2,000000e+010"},
        FormulaCase{lever, 2, {{1, "30"}, {2, "0,5"}, {3, "1,5"}}, "10,00"},
        FormulaCase{lever, 3, {{1, "30"}, {2, "0,5"}, {3, "10"}}, "1,50"},
        FormulaCase{lever, 2, {{1, "30"}, {2, "0,5"}, {3, "0"}}, "inf"},
        FormulaCase{lever, 2, {{1, "-30"}, {2, "0,5"}, {3, "0"}}, "-inf"},
        FormulaCase{lever, 2, {{1, "0"}, {2, "0,5"}, {3, "0"}}, "-nan"},
        FormulaCase{lever, 3, {{1, "30"}, {2, "0,5"}, {3, "0"}}, "inf"},
        FormulaCase{lever, 2, {{1, "-30"}, {2, "0,5"}, {3, "1,5"}}, "-10,00"}));


// Each row label must match the formula's text exactly, spacing and parentheses included.
const std::string g_label = "g - Fallbeschleunigung ( m/ s²)";
const std::string G_label = "G - Gravitationskonstante ( Nm²/ kg² )";
const std::string u_label = "u - atomare Masseneinheit ( kg )";
const std::string NA_label = "NA - Avogadro Konsatnte ( 1/ mol )";
// Only constant rows are checked for these chemistry titles; u and NA sit in row 2 for both
// options.
const char* const atomic_mass = "Stöchiometrie - relative Atommasse";
const char* const particles = "Stöchiometrie - Stoffmenge (Teilchenzahl)";

// Each ConstantRow gives a title, an option, the row that must hold the constant, its text and its
// label. Buoyancy keeps g in row 3 for all three options, while the gravitation titles move G
// between rows 1 and 3 with the option.
INSTANTIATE_TEST_SUITE_P(
    PhysicsAndChemistry, ReadOnlyConstant,
    ::testing::Values(ConstantRow{weight, 1, 2, "9,806650", g_label}, ConstantRow{weight, 2, 2, "9,806650", g_label},
                      ConstantRow{buoyancy, 1, 3, "9,806650", g_label},
                      ConstantRow{buoyancy, 2, 3, "9,806650", g_label},
                      ConstantRow{buoyancy, 3, 3, "9,806650", g_label},
                      ConstantRow{gravitation_law, 1, 1, "6,672590e-011", G_label},
                      ConstantRow{gravitation_law, 2, 3, "6,672590e-011", G_label},
                      ConstantRow{gravitational_force, 3, 3, "6,672590e-011", G_label},
                      ConstantRow{gravitational_force, 4, 1, "6,672590e-011", G_label},
                      ConstantRow{atomic_mass, 1, 2, "1,660540e-027", u_label},
                      ConstantRow{atomic_mass, 2, 2, "1,660540e-027", u_label},
                      ConstantRow{particles, 1, 2, "6,022136e+023", NA_label},
                      ConstantRow{particles, 2, 2, "6,022136e+023", NA_label}));

// Row 2 already carries g, so it starts ticked. Only row 1 is crossed, and no third row appears.
TEST_F(FormulaFixture, WeightWaitsForItsOneInputRow) {
  run("choose Physik \"Mechanik - Kraft - Gewichtskraft\"");
  EXPECT_EQ(workbench().picture_id, "p_1_1");
  EXPECT_EQ(mask().option(1).text(), "Fg");
  EXPECT_EQ(mask().option(2).text(), "m");
  EXPECT_FALSE(mask().option(3).shown());
  EXPECT_EQ(mask().label(1).text(), "m - Masse ( kg )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "Fg - Gewichtskraft ( N )");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_cross);
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_tick);
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_FALSE(mask().box(3).shown());
}

// Unlike ω and ρ, the friction coefficient uses the ordinary µ character. The button's font
// therefore must not mention Symbol, and no symbol overlay is shown on the result row.
TEST_F(FormulaFixture, FrictionCoefficientIsAPlainMu) {
  run("choose Physik \"Mechanik - Kraft - Reibungskraft\"");
  EXPECT_EQ(mask().option(3).shown_text(), "µ");
  EXPECT_EQ(mask().option(3).font().find("Symbol"), std::string::npos);
  EXPECT_EQ(mask().label(1).text(), "µ - Reibungszahl");
  run("option 3");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "µ - Reibungszahl");
  EXPECT_FALSE(mask().label_symbol_ergebnis->shown());
}

// ω is drawn with a Symbol-font overlay. Row 2's label begins with three spaces so the overlay can
// sit where the letter would be.
TEST_F(FormulaFixture, AngularVelocityIsShownAsOmega) {
  run("choose Physik \"Mechanik - Kraft - Radialkraft (Winkelgeschwindigkeit)\"");
  EXPECT_EQ(mask().option(3).shown_text(), "ω");
  EXPECT_EQ(mask().option(3).font(), "10.Symbol.CharSet=2");
  EXPECT_EQ(mask().option(1).font().find("Symbol"), std::string::npos);
  EXPECT_TRUE(mask().symbol(2).shown());
  EXPECT_EQ(mask().symbol(2).shown_text(), "ω");
  EXPECT_EQ(mask().label(2).text(), "   - Winkelgeschwindigkeit ( 1/ s )");
  EXPECT_FALSE(mask().label_symbol_ergebnis->shown());

  // Option 3 seeks omega: the letter moves to the result row.
  run("option 3");
  EXPECT_FALSE(mask().symbol(2).shown());
  EXPECT_EQ(mask().label(2).text(), "m - Masse ( kg )");
  EXPECT_TRUE(mask().label_symbol_ergebnis->shown());
  EXPECT_EQ(mask().label_symbol_ergebnis->shown_text(), "ω");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "   - Winkelgeschwindigkeit ( 1/ s )");
  // The symbol stays while the user types.
  run("type 1 \"27\"");
  run("type 2 \"2\"");
  run("type 3 \"1,5\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "3,00");
  EXPECT_TRUE(mask().label_symbol_ergebnis->shown());
  // Typing and computing must not reset the button's Symbol font.
  EXPECT_EQ(mask().option(3).font(), "10.Symbol.CharSet=2");

  // Option 4 seeks r, so ω returns to row 2 and the result overlay disappears again.
  run("option 4");
  EXPECT_TRUE(mask().symbol(2).shown());
  EXPECT_FALSE(mask().label_symbol_ergebnis->shown());
  EXPECT_EQ(mask().label_ergebnis_2->text(), "r - Kreisbahnradius ( m )");
}

// ρ moves like ω. It sits in row 1 for option 1, on the result row for option 2, and in row 2 for
// option 3.
TEST_F(FormulaFixture, DensityIsShownAsRho) {
  run("choose Physik \"Mechanik - Kraft - Auftriebskraft\"");
  EXPECT_EQ(mask().option(2).shown_text(), "ρ");
  EXPECT_EQ(mask().option(2).font(), "10.Symbol.CharSet=2");
  EXPECT_EQ(mask().symbol(1).shown_text(), "ρ");
  EXPECT_TRUE(mask().symbol(1).shown());
  run("option 2");
  EXPECT_FALSE(mask().symbol(1).shown());
  EXPECT_EQ(mask().label_symbol_ergebnis->shown_text(), "ρ");
  EXPECT_EQ(mask().label(1).text(), "Fa - Auftriebskraft ( N )");
  run("option 3");
  EXPECT_TRUE(mask().symbol(2).shown());
  EXPECT_EQ(mask().symbol(2).shown_text(), "ρ");
  EXPECT_EQ(mask().label(2).text(), "   - Dichte ( kg/ m³ )");

  // Another title gives the button its inherited font back.
  run("choose Physik \"Mechanik - Kraft - Federspannkraft\"");
  EXPECT_EQ(mask().option(2).font().find("Symbol"), std::string::npos);
  EXPECT_EQ(mask().option(2).shown_text(), "D");
}

// G's read-only row follows the option. Option 1 locks box 1, while option 2 frees and clears box
// 1 and locks box 3.
TEST_F(FormulaFixture, GravitationalConstantMovesBetweenRows) {
  run("choose Physik \"Mechanik - Kraft - Gravitationskraft\"");
  EXPECT_EQ(mask().label_formelname->text(), "Mechanik - Kraft - Gravitationskraft");
  EXPECT_TRUE(mask().box(1).read_only());
  run("option 2");
  EXPECT_FALSE(mask().box(1).read_only());
  EXPECT_EQ(mask().box(1).text(), "");
  EXPECT_EQ(mask().label(1).text(), "F - Gravitationskraft ( N )");
  EXPECT_TRUE(mask().box(3).read_only());
  EXPECT_EQ(workbench().picture_id, "p_7_2");

  // The second title runs the same family, afresh on option 1.
  run("choose Physik \"Mechanik - Gravitation - Gravitationsgesetz\"");
  EXPECT_EQ(mask().label_formelname->text(), "Mechanik - Gravitation - Gravitationsgesetz");
  // Choosing a title starts on option 1 again, even though option 2 was checked before.
  EXPECT_EQ(workbench().sought_quantity, 1);
  EXPECT_TRUE(mask().box(1).read_only());
  EXPECT_FALSE(mask().box(3).read_only());
  EXPECT_EQ(mask().box(3).text(), "");
  EXPECT_EQ(workbench().picture_id, "p_7_1");
  const char* const captions[] = {"F", "m1", "m2", "r"};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(mask().option(k).text(), captions[k - 1]);
}

// The lever opens checked on option 1, with an empty caption and no input rows. Unlike the twelve
// equation titles, its picture ids start with p_.
TEST_F(FormulaFixture, LeverOpensOnItsEquation) {
  run("choose Physik \"Mechanik - Kraftumformung - Hebel\"");
  EXPECT_EQ(workbench().picture_id, "p_10_1");
  EXPECT_TRUE(mask().label(1).shown());
  EXPECT_EQ(mask().label(1).text(), "Berechnung nur nach Umformung ! ");
  for (int k = 1; k <= wb::row_count; ++k) {
    EXPECT_FALSE(mask().box(k).shown()) << k;
    EXPECT_FALSE(mask().icon(k).shown()) << k;
  }
  EXPECT_FALSE(mask().label_ergebnis_2->shown());
  EXPECT_FALSE(mask().textb_ergebnis->shown());
  EXPECT_TRUE(mask().option(1).checked());
  EXPECT_EQ(mask().option(1).text(), "");
  EXPECT_EQ(mask().option(2).text(), "F1");
  EXPECT_EQ(mask().option(3).text(), "l1");

  // Option 2 seeks F1 from three empty crossed rows. The result box shows, but stays blank while
  // row 3 is untyped.
  run("option 2");
  EXPECT_EQ(workbench().picture_id, "p_10_2");
  for (int k = 1; k <= 3; ++k) {
    EXPECT_TRUE(mask().box(k).shown()) << k;
    EXPECT_EQ(mask().box(k).text(), "") << k;
    EXPECT_EQ(mask().icon(k).icon(), wb::icon_cross) << k;
  }
  EXPECT_EQ(mask().label(3).text(), "l1 - Hebelarm 1 ( m )");
  EXPECT_TRUE(mask().textb_ergebnis->shown());
  run("type 1 \"30\"");
  run("type 2 \"0,5\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
}

}  // namespace
}  // namespace formula_tests
