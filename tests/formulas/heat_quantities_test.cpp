// Heat quantities: heat and heat capacity, heat of combustion, heat sources, efficiency, the
// first law and the internal energy.
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

// Each case chooses its family by this exact title. caloric and caloric_too are two titles for one
// family.
const char* const heat = "Wärmelehre - Wärmemänge";
const char* const capacity_temperature = "Wärmelehre - Wärmekapazität (Temperatur)";
const char* const capacity_mass = "Wärmelehre - Wärmekapazität (Masse)";
const char* const combustion_mass = "Wärmelehre - Verbrennungswärme (Masse)";
const char* const combustion_volume = "Wärmelehre - Verbrennungswärme (Volumen)";
const char* const source = "Wärmelehre - Leistung von Wärmequellen";
const char* const efficiency = "Wärmelehre - thermischer Wirkungsgrad";
const char* const first_law = "Wärmelehre - Thermodynamik - 1.Hauptsatz";
const char* const particles = "Wärmelehre - Thermodynamik - Energie";
const char* const caloric = "Wärmelehre - Thermodynamik - Energie (Temperatur)";
const char* const caloric_too = "Wärmelehre - Thermodynamik - kalorische Gleichung";

// Every case in the four suites below goes through one test that hands its parameter to check.
class HeatQuantities : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(HeatQuantities, ShowsTheResult) { check(GetParam()); }

// Q = c · m · ϑ gives 4,2 · 2 · 10 = 84,00. Option 2 divides back, 84 / (4,2 · 10) = 2,00, and
// option 3 gives 84 / (4,2 · 2) = 10,00. 4200 · 100000 · 100 = 4,2e10 exceeds the plain range and
// shows with an exponent. For the capacity, Cth = Q / ϑ = 100 / 4 = 25,00, option 2 gives 25 · -4
// = -100,00, and 1 / 1e9 shows as 1,000000e-009.
INSTANTIATE_TEST_SUITE_P(
    HeatAndHeatCapacity, HeatQuantities,
    ::testing::Values(
        FormulaCase{heat, 1, {{1, "4,2"}, {2, "2"}, {3, "10"}}, "84,00"},
        FormulaCase{heat, 1, {{1, "4,2"}, {2, "1"}, {3, "-5"}}, "-21,00"},
        FormulaCase{heat, 1, {{1, "4,2"}, {2, "0"}, {3, "10"}}, "0,00"},
        FormulaCase{heat, 1, {{1, "4200"}, {2, "100000"}, {3, "100"}}, "4,200000e+010"},
        FormulaCase{heat, 2, {{1, "84"}, {2, "4,2"}, {3, "10"}}, "2,00"},
        FormulaCase{heat, 2, {{1, "84"}, {2, "0"}, {3, "10"}}, "inf"},
        FormulaCase{heat, 2, {{1, "0"}, {2, "4,2"}, {3, "0"}}, "-nan"},
        FormulaCase{heat, 3, {{1, "84"}, {2, "4,2"}, {3, "2"}}, "10,00"},
        FormulaCase{heat, 3, {{1, "-84"}, {2, "4,2"}, {3, "0"}}, "-inf"},
        FormulaCase{capacity_temperature, 1, {{1, "100"}, {2, "4"}}, "25,00"},
        FormulaCase{capacity_temperature, 1, {{1, "100"}, {2, "0"}}, "inf"},
        FormulaCase{capacity_temperature, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{capacity_temperature, 2, {{1, "25"}, {2, "-4"}}, "-100,00"},
        FormulaCase{capacity_temperature, 3, {{1, "100"}, {2, "25"}}, "4,00"},
        FormulaCase{capacity_temperature, 3, {{1, "1"}, {2, "1000000000"}}, "1,000000e-009"},
        FormulaCase{capacity_temperature, 3, {{1, "1"}, {2, "0"}}, "inf"}));

// Cth = c · m gives 4,19 · 2 = 8,38. Q = H · m gives 42000000 · 1000 = 4,200000e+010. In the
// volume form, 1 / 36000000 ≈ 2,78e-08 still shows plainly as 0,00, while 0,1 / 36000000 ≈
// 2,78e-09 switches to an exponent.
INSTANTIATE_TEST_SUITE_P(
    HeatCapacityAndCombustion, HeatQuantities,
    ::testing::Values(
        FormulaCase{capacity_mass, 1, {{1, "4,19"}, {2, "2"}}, "8,38"},
        FormulaCase{capacity_mass, 2, {{1, "8,38"}, {2, "4,19"}}, "2,00"},
        FormulaCase{capacity_mass, 2, {{1, "8,38"}, {2, "0"}}, "inf"},
        FormulaCase{combustion_mass, 1, {{1, "42000000"}, {2, "1000"}}, "4,200000e+010"},
        FormulaCase{combustion_mass, 1, {{1, "42000000"}, {2, "0"}}, "0,00"},
        FormulaCase{combustion_mass, 2, {{1, "84"}, {2, "42"}}, "2,00"},
        FormulaCase{combustion_mass, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{combustion_volume, 1, {{1, "36"}, {2, "0,5"}}, "18,00"},
        FormulaCase{combustion_volume, 2, {{1, "1"}, {2, "36000000"}}, "0,00", 2, 2, {}, "2.78e-08, still plain"},
        FormulaCase{combustion_volume, 2, {{1, "0,1"}, {2, "36000000"}}, "2,777778e-009"},
        FormulaCase{combustion_volume, 2, {{1, "1"}, {2, "0"}}, "inf"}));

// The efficiency is a ratio: 35 % is 0,35.
INSTANTIATE_TEST_SUITE_P(
    HeatSourcesAndEfficiency, HeatQuantities,
    ::testing::Values(
        FormulaCase{source, 1, {{1, "1000"}, {2, "60"}}, "16,67"},
        FormulaCase{source, 1, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{source, 1, {{1, "1000"}, {2, "0"}}, "inf"},
        FormulaCase{source, 2, {{1, "2000"}, {2, "3600"}}, "7200000,00"},
        FormulaCase{source, 2, {{1, "100000"}, {2, "200000"}}, "2,000000e+010"},
        FormulaCase{source, 3, {{1, "7200000"}, {2, "2000"}}, "3600,00"},
        FormulaCase{source, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{efficiency, 1, {{1, "350"}, {2, "1000"}}, "0,35"},
        FormulaCase{efficiency, 1, {{1, "350"}, {2, "0"}}, "inf"},
        FormulaCase{efficiency, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{efficiency, 2, {{1, "0,35"}, {2, "1000"}}, "350,00"},
        FormulaCase{efficiency, 3, {{1, "350"}, {2, "0,35"}}, "1000,00"},
        FormulaCase{efficiency, 3, {{1, "350"}, {2, "0"}}, "inf"}));

// The first law counts work done on the system positive: W = U - Q.
INSTANTIATE_TEST_SUITE_P(
    FirstLawAndInternalEnergy, HeatQuantities,
    ::testing::Values(
        FormulaCase{first_law, 1, {{1, "5"}, {2, "-2"}}, "3,00"},
        FormulaCase{first_law, 1, {{1, "0"}, {2, "0"}}, "0,00"},
        FormulaCase{first_law, 2, {{1, "10"}, {2, "4"}}, "6,00"},
        FormulaCase{first_law, 3, {{1, "10"}, {2, "4"}}, "6,00"},
        FormulaCase{first_law, 3, {{1, "4"}, {2, "10"}}, "-6,00"},
        FormulaCase{particles, 1, {{1, "100000"}, {2, "100000"}}, "1,000000e+010"},
        FormulaCase{particles, 1, {{1, "3"}, {2, "0,5"}}, "1,50"},
        FormulaCase{particles, 2, {{1, "10"}, {2, "4"}}, "2,50", 2, 2, {}, "not rounded to a whole number"},
        FormulaCase{particles, 2, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{particles, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{particles, 3, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{particles, 3, {{1, "-10"}, {2, "0"}}, "-inf"},
        FormulaCase{caloric, 1, {{1, "1000"}, {2, "2"}, {3, "300"}}, "600000,00"},
        FormulaCase{caloric, 2, {{1, "600000"}, {2, "1000"}, {3, "300"}}, "2,00"},
        FormulaCase{caloric, 2, {{1, "600000"}, {2, "1000"}, {3, "0"}}, "inf"},
        FormulaCase{caloric, 3, {{1, "600000"}, {2, "1000"}, {3, "2"}}, "300,00"},
        FormulaCase{caloric, 3, {{1, "0"}, {2, "0"}, {3, "2"}}, "-nan"},
        FormulaCase{caloric_too, 1, {{1, "1000"}, {2, "2"}, {3, "300"}}, "600000,00"},
        FormulaCase{caloric_too, 2, {{1, "600000"}, {2, "1000"}, {3, "300"}}, "2,00"},
        FormulaCase{caloric_too, 3, {{1, "600000"}, {2, "1000"}, {3, "2"}}, "300,00"}));

// An empty row withholds the result; the ϑ label stays over its row while the user types.
TEST_F(FormulaFixture, HeatQuantitiesEmptyRowWithholdsTheResult) {
  // The sequence checks that no result appears until every row holds a value, and that the result
  // goes again as soon as one row is cleared.
  run("choose Physik \"Wärmelehre - Wärmemänge\"");
  run("type 1 \"4,2\"");
  run("type 2 \"2\"");
  // Rows 1 and 2 hold values and show ticks. Row 3 is still empty, so it keeps its cross and the
  // result box stays empty.
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_tick);
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_tick);
  EXPECT_EQ(mask().icon(3).icon(), wb::icon_cross);
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  run("type 3 \"10\"");
  // The third value completes the rows: 4,2 · 2 · 10 = 84,00.
  EXPECT_EQ(mask().textb_ergebnis->text(), "84,00");
  EXPECT_EQ(mask().symbol(3).shown_text(), "ϑ");
  // The live label leaves blanks where ϑ stands, and the symbol control beside it draws the
  // letter. The layout still lists "ϑ - Temperatur ( K )" for this row.
  EXPECT_EQ(mask().label(3).text(), "   - Temperatur ( K )");
  // Clearing row 2 removes the result instead of keeping the last value.
  run("clear 2");
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
}

// Both titles of the caloric equation lead to one family; only the title differs.
TEST_F(FormulaFixture, HeatQuantitiesCaloricEquationHasTwoTitles) {
  // SCOPED_TRACE tags each failure with the title, since both passes run identical checks.
  for (const char* title : {caloric, caloric_too}) {
    SCOPED_TRACE(title);
    run(std::string("choose Physik \"") + title + "\"");
    // Both titles open on option 1 with the same picture id.
    EXPECT_EQ(workbench().picture_id, "p_125_1");
    // The name label is the only place where the chosen title shows.
    EXPECT_EQ(mask().label_formelname->text(), title);
    run("option 3");
    run("type 1 \"600000\"");
    run("type 2 \"1000\"");
    // Option 3 has the rows U, cV and m, so T = 600000 / (1000 · 2) = 300,00.
    run("type 3 \"2\"");
    EXPECT_EQ(mask().textb_ergebnis->text(), "300,00");
  }
}

}  // namespace
}  // namespace formula_tests
