// Power, efficiency and density.
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

const char* const power = "Mechanik - Leistung";
const char* const power_force = "Mechanik - Leistung (Kraft konstant)";
const char* const power_velocity = "Mechanik - Leistung (Kraft,Geschwindigkeit konstant)";
const char* const power_torque = "Mechanik - Leistung (Drehm.,Winkelgeschw. konstant)";
const char* const efficiency = "Mechanik - Wirkungsgrad";
const char* const density = "Mechanik - Dichte";

class PowerEfficiencyDensity : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(PowerEfficiencyDensity, ShowsTheResult) { check(GetParam()); }

// Power is row1/row2, with the product in option 2: 100/4 = 25,00, 25·4 = 100,00, 100/25 = 4,00,
// and 10^6·10^5 switches to exponent form. With constant force, option 1 is row1·row2/row3: 10·5/2
// = 25,00. Options 2 to 4 solve for the other rows, as 10·5/25 = 2,00 in option 4. The 1e+200 case
// shows the multiplication comes first: 10^400 already overflows to inf, so dividing by 10^200
// cannot bring it back.
INSTANTIATE_TEST_SUITE_P(
    PowerEfficiencyDensityPower, PowerEfficiencyDensity,
    ::testing::Values(
        FormulaCase{power, 1, {{1, "100"}, {2, "4"}}, "25,00"},
        FormulaCase{power, 2, {{1, "25"}, {2, "4"}}, "100,00"},
        FormulaCase{power, 3, {{1, "100"}, {2, "25"}}, "4,00"},
        FormulaCase{power, 1, {{1, "100"}, {2, "0"}}, "inf"},
        FormulaCase{power, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{power, 3, {{1, "-100"}, {2, "0"}}, "-inf"},
        FormulaCase{power, 2, {{1, "5"}, {2, "0"}}, "0,00"},
        FormulaCase{power, 2, {{1, "1000000"}, {2, "100000"}}, "1,000000e+011"},
        FormulaCase{power, 1, {{1, "-100"}, {2, "4"}}, "-25,00"},
        FormulaCase{power_force, 1, {{1, "10"}, {2, "5"}, {3, "2"}}, "25,00"},
        FormulaCase{power_force, 2, {{1, "25"}, {2, "2"}, {3, "5"}}, "10,00"},
        FormulaCase{power_force, 3, {{1, "25"}, {2, "2"}, {3, "10"}}, "5,00"},
        FormulaCase{power_force, 4, {{1, "10"}, {2, "5"}, {3, "25"}}, "2,00"},
        FormulaCase{power_force, 1, {{1, "0"}, {2, "5"}, {3, "2"}}, "0,00"},
        FormulaCase{power_force, 1, {{1, "10"}, {2, "5"}, {3, "0"}}, "inf"},
        FormulaCase{power_force, 2, {{1, "0"}, {2, "2"}, {3, "0"}}, "-nan"},
        FormulaCase{power_force, 3, {{1, "-25"}, {2, "2"}, {3, "0"}}, "-inf"},
        FormulaCase{power_force, 4, {{1, "10"}, {2, "5"}, {3, "0"}}, "inf"},
        FormulaCase{power_force, 1, {{1, "10"}, {2, "1"}, {3, "3"}}, "3,3333333333", 2, 10},
        FormulaCase{power_force, 1, {{1, "1e+200"}, {2, "1e+200"}, {3, "1e+200"}}, "inf", 2, 2, {}, "the product first"},
        FormulaCase{power_force, 4, {{1, "-10"}, {2, "5"}, {3, "25"}}, "-2,00"}));

// Both families are products with two inverses: 200·3 = 600,00, 600/3 = 200,00, 600/200 = 3,00 and
// 50·4 = 200,00. A negative factor flips the product's sign. A zero divisor gives inf, −inf or
// -nan by the sign of the dividend.
INSTANTIATE_TEST_SUITE_P(
    PowerEfficiencyDensityConstantSpeed, PowerEfficiencyDensity,
    ::testing::Values(
        FormulaCase{power_velocity, 1, {{1, "200"}, {2, "3"}}, "600,00"},
        FormulaCase{power_velocity, 2, {{1, "600"}, {2, "3"}}, "200,00"},
        FormulaCase{power_velocity, 3, {{1, "600"}, {2, "200"}}, "3,00"},
        FormulaCase{power_velocity, 1, {{1, "1000000"}, {2, "100000"}}, "1,000000e+011"},
        FormulaCase{power_velocity, 1, {{1, "200"}, {2, "-3"}}, "-600,00"},
        FormulaCase{power_velocity, 2, {{1, "600"}, {2, "0"}}, "inf"},
        FormulaCase{power_velocity, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{power_torque, 1, {{1, "50"}, {2, "4"}}, "200,00"},
        FormulaCase{power_torque, 2, {{1, "200"}, {2, "4"}}, "50,00"},
        FormulaCase{power_torque, 3, {{1, "200"}, {2, "50"}}, "4,00"},
        FormulaCase{power_torque, 1, {{1, "50"}, {2, "-4"}}, "-200,00"},
        FormulaCase{power_torque, 2, {{1, "200"}, {2, "0"}}, "inf"},
        FormulaCase{power_torque, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{power_torque, 3, {{1, "-200"}, {2, "0"}}, "-inf"}));

// Efficiency is row1/row2 with no percent scaling and no cap at 1: 80/100 = 0,80 and 120/100 =
// 1,20. Typing 10 as a percentage in option 2 gives 80·10 = 800,00. Density is row1/row2 too:
// 2/0,5 = 4,00, and back 4·0,5 = 2,00 and 2/4 = 0,50.
INSTANTIATE_TEST_SUITE_P(
    PowerEfficiencyDensityEfficiencyAndDensity, PowerEfficiencyDensity,
    ::testing::Values(
        FormulaCase{efficiency, 1, {{1, "80"}, {2, "100"}}, "0,80"},
        FormulaCase{efficiency, 2, {{1, "0,8"}, {2, "100"}}, "80,00"},
        FormulaCase{efficiency, 3, {{1, "80"}, {2, "0,8"}}, "100,00"},
        FormulaCase{efficiency, 2, {{1, "80"}, {2, "10"}}, "800,00", 2, 2, {}, "a percentage taken as a fraction"},
        FormulaCase{efficiency, 1, {{1, "120"}, {2, "100"}}, "1,20"},
        FormulaCase{efficiency, 1, {{1, "80"}, {2, "0"}}, "inf"},
        FormulaCase{efficiency, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{efficiency, 3, {{1, "80"}, {2, "0"}}, "inf"},
        FormulaCase{efficiency, 1, {{1, "1"}, {2, "3"}}, "0,333333", 2, 6},
        FormulaCase{density, 1, {{1, "2"}, {2, "0,5"}}, "4,00"},
        FormulaCase{density, 2, {{1, "4"}, {2, "0,5"}}, "2,00"},
        FormulaCase{density, 3, {{1, "2"}, {2, "4"}}, "0,50"},
        FormulaCase{density, 1, {{1, "-2"}, {2, "0,5"}}, "-4,00"},
        FormulaCase{density, 1, {{1, "2"}, {2, "0"}}, "inf"},
        FormulaCase{density, 3, {{1, "2"}, {2, "0"}}, "inf"},
        FormulaCase{density, 3, {{1, "0"}, {2, "0"}}, "-nan"}));

// Four options and three rows: every row must be filled before a result shows.
TEST_F(FormulaFixture, PowerEfficiencyDensityConstantForceWaitsForThreeRows) {
  run("choose Physik \"Mechanik - Leistung (Kraft konstant)\"");
  // A fourth option reading t is shown and no fifth; only rows 1 to 3 are shown.
  EXPECT_TRUE(mask().option(4).shown());
  EXPECT_EQ(mask().option(4).text(), "t");
  EXPECT_FALSE(mask().option(5).shown());
  EXPECT_TRUE(mask().box(3).shown());
  EXPECT_FALSE(mask().box(4).shown());
  run("option 4");
  // The picture follows the chosen option.
  EXPECT_EQ(workbench().picture_id, "p_66_4");
  run("type 1 \"10\"");
  run("type 2 \"5\"");
  // With two of the three rows filled, the third still shows the cross and no result is written.
  EXPECT_EQ(mask().icon(3).icon(), wb::icon_cross);
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  run("type 3 \"25\"");
  EXPECT_EQ(mask().icon(3).icon(), wb::icon_tick);
  // 10·5/25 = 2,00 once row 3 is filled.
  EXPECT_EQ(mask().textb_ergebnis->text(), "2,00");
  // No message was raised along the way.
  EXPECT_TRUE(host().messages.empty());
}

// The Greek label moves to the row of its quantity with the option and stays put while
// the user types.
struct SymbolPlace {
  const char* title;
  int option;
  int row;  // wb::result_row for the result row
  // The text the symbol label must show, compared through shown_text.
  const char* symbol;
  // The rest of the row label after the symbol; the row label is expected to read two spaces
  // followed by this text.
  const char* label;
};

// Prints family and option only; in every case listed below these two decide the row.
std::ostream& operator<<(std::ostream& os, const SymbolPlace& p) {
  return os << p.title << " / option " << p.option;
}

class PowerEfficiencyDensitySymbol : public FormulaFixture, public ::testing::WithParamInterface<SymbolPlace> {};

TEST_P(PowerEfficiencyDensitySymbol, StandsInTheRowOfItsQuantity) {
  const SymbolPlace& p = GetParam();
  run("choose Physik \"" + std::string(p.title) + "\"");
  // Assumes choose leaves option 1 selected, so only other options are switched to.
  if (p.option != 1) run("option " + std::to_string(p.option));
  // Both labels are fetched once and checked again after each typed row, so they must keep the
  // symbol and text while the user types.
  const wb::MaskLabel& symbol = mask().row_symbol(p.row);
  const wb::MaskLabel& label = mask().row_label(p.row);
  auto expect_in_place = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_TRUE(symbol.shown());
    EXPECT_EQ(symbol.shown_text(), p.symbol);
    EXPECT_EQ(label.text(), std::string("  ") + p.label);
    // Only rows 1 and 2 are checked, the input rows of these families; no other input row may show
    // a symbol.
    for (int k = 1; k <= 2; ++k) {
      if (k != p.row) {
        EXPECT_FALSE(mask().symbol(k).shown()) << "row " << k;
      }
    }
    // When the symbol sits in an input row, the result row's symbol must stay hidden; when it sits
    // in the result row, the loop above covers both input rows.
    if (p.row != wb::result_row) {
      EXPECT_FALSE(mask().label_symbol_ergebnis->shown());
    }
  };
  expect_in_place("chosen");
  run("type 1 \"2\"");
  expect_in_place("row 1 typed");
  run("type 2 \"3\"");
  expect_in_place("row 2 typed");
  // After both rows are typed the result is written, with the labels still in place.
  EXPECT_NE(mask().textb_ergebnis->text(), "");
}

// ω sits in row 2 for options 1 and 2 and in the result row for option 3. η and ρ take the result
// row for option 1, row 1 for option 2 and row 2 for option 3, matching the row order of the
// layouts.
INSTANTIATE_TEST_SUITE_P(
    PowerEfficiencyDensityGreek, PowerEfficiencyDensitySymbol,
    ::testing::Values(SymbolPlace{power_torque, 1, 2, "ω", " - Winkelgeschwindigkeit ( 1/ s )"},
                      SymbolPlace{power_torque, 2, 2, "ω", " - Winkelgeschwindigkeit ( 1/ s )"},
                      SymbolPlace{power_torque, 3, wb::result_row, "ω", " - Winkelgeschwindigkeit ( 1/ s )"},
                      SymbolPlace{efficiency, 1, wb::result_row, "η", " - Wirkungsgrad"},
                      SymbolPlace{efficiency, 2, 1, "η", " - Wirkungsgrad"},
                      SymbolPlace{efficiency, 3, 2, "η", " - Wirkungsgrad"},
                      SymbolPlace{density, 1, wb::result_row, "ρ", " - Dichte ( kg/ m³ )"},
                      SymbolPlace{density, 2, 1, "ρ", " - Dichte ( kg/ m³ )"},
                      SymbolPlace{density, 3, 2, "ρ", " - Dichte ( kg/ m³ )"}));

}  // namespace
}  // namespace formula_tests
