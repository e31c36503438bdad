// Pressure and flow: pressure, gravitational and hydrostatic pressure, hydraulic systems, the
// continuity equation, Stokes' law, the drag of a body and the mean flow velocity in a pipe.
#include "tests/formulas/constant_row_case.h"

namespace formula_tests {
namespace {

// Types inputs into each pressure and flow family and checks the result text, the boxes left
// behind, the constant rows, and how labels and symbols move between rows. FormulaCase rows go
// through check(), which needs the family title, the option and the typed rows; ConstantRow rows
// go to the shared ReadOnlyConstant suite. The TEST_F cases drive the mask with run() commands
// such as choose, option, type, clear and settings, then read it back through mask(). Results use
// a decimal comma, inf for division by zero, -nan for 0/0 and exponent form for large values.
const char* const pressure = "Mechanik - Druck";
const char* const by_weight = "Mechanik - Druck - Schweredruck (Kraft)";
// Computes p = m·g/A with g already filled in: m 10 and A 2 give 49,03325, shown as 49,03. With A
// 0, option 2 gives 100·0/g = 0,00, since g is the only divisor.
const char* const by_mass = "Mechanik - Druck - Schweredruck (Masse)";
// Computes p = ρ·h·g: 2·3·9,80665 gives 58,84. Option 3 divides by ρ·g, so ρ 0 gives inf.
const char* const by_density = "Mechanik - Druck - Schweredruck (Dichte)";
// Computes F1 = F2·A1/A2: 10·2/0,5 gives 40,00.
const char* const hydraulics = "Mechanik - Druck - hydrau. und pneum. Anlagen";
const char* const continuity = "Mechanik - Strömung - Kontinuitätsgleichung";
// Option 2 solves for η: 0,06/(6·π·2·3) ≈ 0,00053 Pas, shown as 530,52 in the µPas row.
const char* const stokes = "Mechanik - Strömung - stokessches Gesetz";
// Computes Fwl = cw·A·ρ·v²/2: 0,5·2·1,2·100/2 = 60,00, and v −10 gives the same. Solving for v
// takes a square root, so a negative force gives -nan.
const char* const drag = "Mechanik - Strömung - Strömungswiderstand (Körper)";
// Computes v = r²·Δp/(8·η·l): 0,1²·100/(8·0,001·10) = 12,50. Options 2 to 4 invert it, and r comes
// from a square root, so a negative Δp gives -nan.
const char* const pipe = "Mechanik - Strömung - mittlere Strömungsgeschw.";

// The g text a box shows keeps six decimals even with settings 0, 5, as the "g keeps its decimals"
// case expects.
const std::string g_text = "9,806650";
// Fills the π row. In Stokes option 1, η 500 µPas, r 2 and v 3 give 6·π·0,0005·2·3 ≈ 0,0565, shown
// as 0,06 at two result decimals and 0,0565 at four.
const std::string pi_text = "3,14159265358979323846";

class PressureFlow : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

// A FormulaCase holds a family, an option, the rows to type with their text and the expected
// result. Optional trailing fields give the box and result decimals, the box texts expected
// afterwards and a note. The pipe rows use 3, 2 so that 0,001 survives, while its 2, 2 case
// expects box 2 cut to 0,00 and the result inf.
TEST_P(PressureFlow, ShowsTheResult) { check(GetParam()); }

// Computes p = F/A: 10/4 = 2,50. Option 2 gives F = 2,5·4 = 10,00 and option 3 gives A = 10/2,5 =
// 4,00. A 0 gives inf, 0/0 gives -nan, and 100000·200000 appears as 2,000000e+010.
INSTANTIATE_TEST_SUITE_P(
    Pressure, PressureFlow,
    ::testing::Values(
        FormulaCase{pressure, 1, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{pressure, 2, {{1, "2,5"}, {2, "4"}}, "10,00"},
        FormulaCase{pressure, 3, {{1, "10"}, {2, "2,5"}}, "4,00"},
        FormulaCase{pressure, 1, {{1, "-10"}, {2, "4"}}, "-2,50"},
        FormulaCase{pressure, 1, {{1, "0"}, {2, "4"}}, "0,00"},
        FormulaCase{pressure, 1, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{pressure, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{pressure, 3, {{1, "-10"}, {2, "0"}}, "-inf"},
        FormulaCase{pressure, 2, {{1, "100000"}, {2, "200000"}}, "2,000000e+010"},
        FormulaCase{by_weight, 1, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{by_weight, 2, {{1, "2,5"}, {2, "4"}}, "10,00"},
        FormulaCase{by_weight, 3, {{1, "10"}, {2, "2,5"}}, "4,00"},
        FormulaCase{by_weight, 2, {{1, "-2,5"}, {2, "4"}}, "-10,00"},
        FormulaCase{by_weight, 2, {{1, "0"}, {2, "4"}}, "0,00"},
        FormulaCase{by_weight, 3, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{by_weight, 3, {{1, "0"}, {2, "0"}}, "-nan"}));

// The typed rows skip the row g already holds. By_mass option 1 types rows 1 and 3 and option 2
// types rows 1 and 2, so g sits in row 2 or 3, as the expected box texts show.
INSTANTIATE_TEST_SUITE_P(
    GravitationalPressure, PressureFlow,
    ::testing::Values(
        FormulaCase{by_mass, 1, {{1, "10"}, {3, "2"}}, "49,03", 2, 2, {{2, g_text}}},
        FormulaCase{by_mass, 2, {{1, "100"}, {2, "2"}}, "20,39", 2, 2, {{3, g_text}}},
        FormulaCase{by_mass, 2, {{1, "-100"}, {2, "2"}}, "-20,39"},
        FormulaCase{by_mass, 3, {{1, "1"}, {3, "1"}}, "9,81", 2, 2, {{2, g_text}}},
        FormulaCase{by_mass, 1, {{1, "0"}, {3, "2"}}, "0,00"},
        FormulaCase{by_mass, 3, {{1, "1"}, {3, "0"}}, "inf"},
        FormulaCase{by_mass, 3, {{1, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{by_mass, 2, {{1, "100"}, {2, "0"}}, "0,00", 2, 2, {}, "only g divides"},
        FormulaCase{by_mass, 1, {{1, "10"}, {3, "2"}}, "49,03325", 0, 5, {{2, g_text}}, "g keeps its decimals"},
        FormulaCase{by_density, 1, {{1, "2"}, {2, "3"}}, "58,84", 2, 2, {{3, g_text}}},
        FormulaCase{by_density, 2, {{1, "100"}, {2, "2"}}, "5,10", 2, 2, {{3, g_text}}},
        FormulaCase{by_density, 3, {{1, "100"}, {2, "5"}}, "2,04", 2, 2, {{3, g_text}}},
        FormulaCase{by_density, 1, {{1, "0"}, {2, "3"}}, "0,00"},
        FormulaCase{by_density, 3, {{1, "100"}, {2, "0"}}, "inf"},
        FormulaCase{by_density, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{by_density, 2, {{1, "-100"}, {2, "0"}}, "-inf"}));

// Both families divide a product by one row: 10·2/0,5 = 40,00 and 2·3/1,5 = 4,00. A zero divisor
// gives inf, and a zero numerator with it gives -nan.
INSTANTIATE_TEST_SUITE_P(
    HydraulicsAndContinuity, PressureFlow,
    ::testing::Values(
        FormulaCase{hydraulics, 2, {{1, "10"}, {2, "2"}, {3, "0,5"}}, "40,00"},
        FormulaCase{hydraulics, 3, {{1, "40"}, {2, "0,5"}, {3, "10"}}, "2,00"},
        FormulaCase{hydraulics, 2, {{1, "1"}, {2, "1"}, {3, "3"}}, "0,33"},
        FormulaCase{hydraulics, 2, {{1, "-10"}, {2, "2"}, {3, "0,5"}}, "-40,00"},
        FormulaCase{hydraulics, 2, {{1, "10"}, {2, "2"}, {3, "0"}}, "inf"},
        FormulaCase{hydraulics, 2, {{1, "0"}, {2, "2"}, {3, "0"}}, "-nan"},
        FormulaCase{hydraulics, 3, {{1, "40"}, {2, "0,5"}, {3, "0"}}, "inf"},
        FormulaCase{continuity, 2, {{1, "2"}, {2, "3"}, {3, "1,5"}}, "4,00"},
        FormulaCase{continuity, 3, {{1, "2"}, {2, "3"}, {3, "4"}}, "1,50"},
        FormulaCase{continuity, 3, {{1, "2"}, {2, "1"}, {3, "3"}}, "0,67"},
        FormulaCase{continuity, 2, {{1, "-2"}, {2, "3"}, {3, "1,5"}}, "-4,00"},
        FormulaCase{continuity, 2, {{1, "0"}, {2, "5"}, {3, "2"}}, "0,00"},
        FormulaCase{continuity, 2, {{1, "2"}, {2, "3"}, {3, "0"}}, "inf"},
        FormulaCase{continuity, 2, {{1, "0"}, {2, "3"}, {3, "0"}}, "-nan"},
        FormulaCase{continuity, 3, {{1, "2"}, {2, "3"}, {3, "0"}}, "inf"}));

// The viscosity rows of Stokes' law are in µPas: a typed 500 is 0.0005 Pas.
INSTANTIATE_TEST_SUITE_P(
    Stokes, PressureFlow,
    ::testing::Values(
        FormulaCase{stokes, 1, {{2, "500"}, {3, "2"}, {4, "3"}}, "0,06", 2, 2, {{1, pi_text}}},
        FormulaCase{stokes, 1, {{2, "500"}, {3, "2"}, {4, "3"}}, "0,0565", 2, 4},
        FormulaCase{stokes, 1, {{2, "1"}, {3, "1"}, {4, "1"}}, "0,00"},
        FormulaCase{stokes, 1, {{2, "1"}, {3, "1"}, {4, "1"}}, "0,000019", 2, 6},
        FormulaCase{stokes, 2, {{1, "0,06"}, {3, "2"}, {4, "3"}}, "530,52", 2, 2, {{2, pi_text}}},
        FormulaCase{stokes, 3, {{1, "0,06"}, {3, "500"}, {4, "3"}}, "2,12", 2, 2, {{2, pi_text}}},
        FormulaCase{stokes, 4, {{1, "0,06"}, {3, "2"}, {4, "500"}}, "3,18", 2, 2, {{2, pi_text}}},
        FormulaCase{stokes, 1, {{2, "500"}, {3, "2"}, {4, "-3"}}, "-0,06"},
        FormulaCase{stokes, 3, {{1, "0,06"}, {3, "500"}, {4, "0"}}, "inf"},
        FormulaCase{stokes, 2, {{1, "0"}, {3, "0"}, {4, "3"}}, "-nan"},
        FormulaCase{stokes, 4, {{1, "-0,06"}, {3, "2"}, {4, "0"}}, "-inf"}));

// Flow resistance: drag coefficient, area, density and velocity from the same data; the pipe
// takes a viscosity of thousandths, so its boxes keep three decimals.
INSTANTIATE_TEST_SUITE_P(
    DragAndPipe, PressureFlow,
    ::testing::Values(
        FormulaCase{drag, 1, {{1, "0,5"}, {2, "2"}, {3, "1,2"}, {4, "10"}}, "60,00"},
        FormulaCase{drag, 2, {{1, "60"}, {2, "2"}, {3, "1,2"}, {4, "10"}}, "0,50"},
        FormulaCase{drag, 3, {{1, "60"}, {2, "0,5"}, {3, "1,2"}, {4, "10"}}, "2,00"},
        FormulaCase{drag, 4, {{1, "60"}, {2, "0,5"}, {3, "2"}, {4, "10"}}, "1,20"},
        FormulaCase{drag, 5, {{1, "60"}, {2, "0,5"}, {3, "2"}, {4, "1,2"}}, "10,00"},
        FormulaCase{drag, 5, {{1, "-60"}, {2, "0,5"}, {3, "2"}, {4, "1,2"}}, "-nan"},
        FormulaCase{drag, 3, {{1, "60"}, {2, "0,5"}, {3, "1,2"}, {4, "0"}}, "inf"},
        FormulaCase{drag, 2, {{1, "0"}, {2, "2"}, {3, "1,2"}, {4, "0"}}, "-nan"},
        FormulaCase{drag, 1, {{1, "0,5"}, {2, "2"}, {3, "1,2"}, {4, "-10"}}, "60,00", 2, 2, {}, "v squared"},
        FormulaCase{pipe, 1, {{1, "0,1"}, {2, "0,001"}, {3, "100"}, {4, "10"}}, "12,50", 3, 2},
        FormulaCase{pipe, 2, {{1, "12,5"}, {2, "0,001"}, {3, "10"}, {4, "100"}}, "0,10", 3, 2},
        FormulaCase{pipe, 3, {{1, "12,5"}, {2, "0,001"}, {3, "10"}, {4, "0,1"}}, "100,00", 3, 2},
        FormulaCase{pipe, 4, {{1, "0,1"}, {2, "0,001"}, {3, "100"}, {4, "12,5"}}, "10,00", 3, 2},
        FormulaCase{pipe, 1, {{1, "0,1"}, {2, "0"}, {3, "100"}, {4, "10"}}, "inf"},
        FormulaCase{pipe, 1, {{1, "0,1"}, {2, "0,001"}, {3, "100"}, {4, "10"}}, "inf", 2, 2, {{2, "0,00"}},
                    "viscosity cut to zero"},
        FormulaCase{pipe, 2, {{1, "12,5"}, {2, "0,001"}, {3, "10"}, {4, "-100"}}, "-nan", 3, 2},
        FormulaCase{pipe, 3, {{1, "12,5"}, {2, "0,001"}, {3, "10"}, {4, "0"}}, "inf", 3, 2},
        FormulaCase{pipe, 4, {{1, "0,1"}, {2, "0,001"}, {3, "-100"}, {4, "0"}}, "-inf", 3, 2}));

// ConstantRow compares this with the g row's label; for π the label is written inline.
const std::string g_label = "g - Fallbeschleunigung ( m/ s²)";

// Each ConstantRow names a family, option, row, constant text and label. The rows listed match the
// layouts, e.g. by_mass option 2 puts g in row 3 after p and A.
INSTANTIATE_TEST_SUITE_P(
    PressureFlow, ReadOnlyConstant,
    ::testing::Values(ConstantRow{by_mass, 1, 2, g_text, g_label}, ConstantRow{by_mass, 2, 3, g_text, g_label},
                      ConstantRow{by_mass, 3, 2, g_text, g_label}, ConstantRow{by_density, 1, 3, g_text, g_label},
                      ConstantRow{by_density, 2, 3, g_text, g_label}, ConstantRow{by_density, 3, 3, g_text, g_label},
                      ConstantRow{stokes, 1, 1, pi_text, "π - Pi"}, ConstantRow{stokes, 2, 2, pi_text, "π - Pi"},
                      ConstantRow{stokes, 4, 2, pi_text, "π - Pi"}));

// An emptied row gets the cross and takes the result away until it is filled again.
TEST_F(FormulaFixture, PressureWaitsForAnEmptiedRow) {
  run("choose Physik \"Mechanik - Druck\"");
  run("type 1 \"10\"");
  run("type 2 \"4\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "2,50");
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_tick);
  // Clearing row 2 must turn its icon into the cross and blank the result; typing 5 recomputes
  // 10/5 = 2,00 without choosing the family again.
  run("clear 2");
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  run("type 2 \"5\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "2,00");
}

// The density symbol follows the density row and stays while the user types.
TEST_F(FormulaFixture, HydrostaticPressureMovesItsRho) {
  run("choose Physik \"Mechanik - Druck - Schweredruck (Dichte)\"");
  EXPECT_TRUE(mask().symbol(1).shown());
  EXPECT_EQ(mask().symbol(1).shown_text(), "ρ");
  // The label keeps spaces where ρ would stand, because symbol(1) draws it separately; typing must
  // not bring the letter back into the text.
  EXPECT_EQ(mask().label(1).text(), "   - Dichte ( kg/ m³ )");
  run("type 1 \"2\"");
  run("type 2 \"3\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "58,84");
  EXPECT_TRUE(mask().symbol(1).shown());
  EXPECT_EQ(mask().label(1).text(), "   - Dichte ( kg/ m³ )");

  // Option 3 solves for h with rows p, ρ, g, so the ρ symbol moves from row 1 to row 2 and row 1's
  // label carries its own p.
  run("option 3");
  EXPECT_FALSE(mask().symbol(1).shown());
  EXPECT_EQ(mask().label(1).text(), "p - Schweredruck ( Pa )");
  EXPECT_TRUE(mask().symbol(2).shown());
  EXPECT_EQ(mask().label(2).text(), "   - Dichte ( kg/ m³ )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "h - Höhe ( m )");
  EXPECT_EQ(mask().box(3).text(), g_text);

  // Option 2 makes ρ the result, so its symbol moves to label_symbol_ergebnis; 100/(2·9,80665) =
  // 5,10.
  run("option 2");
  EXPECT_FALSE(mask().symbol(2).shown());
  EXPECT_TRUE(mask().label_symbol_ergebnis->shown());
  EXPECT_EQ(mask().label_symbol_ergebnis->shown_text(), "ρ");
  run("type 1 \"100\"");
  run("type 2 \"2\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "5,10");
  EXPECT_TRUE(mask().label_symbol_ergebnis->shown());
}

// The equation-only option shows no box; a computing option brings the three rows back empty.
TEST_F(FormulaFixture, ContinuityOpensOnItsEquation) {
  run("choose Physik \"Mechanik - Strömung - Kontinuitätsgleichung\"");
  // Option 1 is equation-only: it shows picture p_76_1, puts the notice into row 1's label and
  // hides the result box.
  EXPECT_EQ(workbench().picture_id, "p_76_1");
  EXPECT_TRUE(mask().option(1).checked());
  EXPECT_EQ(mask().label(1).text(), "Berechnung nur nach Umformung ! ");
  EXPECT_FALSE(mask().textb_ergebnis->shown());
  // Option 3 solves for v1, and all three boxes come back empty, each marked by the cross.
  run("option 3");
  for (int k = 1; k <= 3; ++k) {
    EXPECT_TRUE(mask().box(k).shown()) << k;
    EXPECT_EQ(mask().icon(k).icon(), wb::icon_cross) << k;
  }
  run("type 1 \"2\"");
  run("type 2 \"3\"");
  run("type 3 \"4\"");
  // Computes v1 = A2·v2/A1 = 2·3/4.
  EXPECT_EQ(mask().textb_ergebnis->text(), "1,50");
  // Returning to option 1 hides the boxes again even though they hold values.
  run("option 1");
  EXPECT_FALSE(mask().box(1).shown());
  EXPECT_FALSE(mask().textb_ergebnis->shown());
}

// The pipe's eta stays on row 2 after typing; the Stokes viscosity says the unit it is typed in.
TEST_F(FormulaFixture, ViscosityRowsNameTheirUnits) {
  // Three box decimals keep 0,001 intact; with two it would become 0,00 and the velocity inf.
  run("settings 3 2");
  run("choose Physik \"Mechanik - Strömung - mittlere Strömungsgeschw.\"");
  run("type 1 \"0,1\"");
  run("type 2 \"0,001\"");
  run("type 3 \"100\"");
  run("type 4 \"10\"");
  // Computes 0,1²·100/(8·0,001·10) = 12,50; afterwards η must still be drawn as row 2's own
  // symbol.
  EXPECT_EQ(mask().textb_ergebnis->text(), "12,50");
  EXPECT_TRUE(mask().symbol(2).shown());
  EXPECT_EQ(mask().symbol(2).shown_text(), "η");
  EXPECT_EQ(mask().label(2).text(), "   - dynamische Viskosität ( Pas )");

  // Switches families without clearing; Stokes' row 2 must name µPas rather than the pipe's Pas.
  run("choose Physik \"Mechanik - Strömung - stokessches Gesetz\"");
  EXPECT_EQ(mask().label(2).text(), "   - dynamische Viskosität ( µPas )");
  // Option 2 makes η the result, so its µPas label moves to label_ergebnis_2.
  run("option 2");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "   - dynamische Viskosität ( µPas )");
  EXPECT_EQ(mask().label_symbol_ergebnis->shown_text(), "η");
}

}  // namespace
}  // namespace formula_tests
