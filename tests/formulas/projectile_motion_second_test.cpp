// Projectile motion: the speed and paths of the vertical throw upwards and downwards, and the
// height, parabola and speed of the oblique throw.
#include "tests/formulas/constant_row_case.h"

namespace formula_tests {
namespace {

// A test chooses a family by this text, as the loop at the plain-button test shows, so each title
// must match the layout file's title character for character.
const char* const upwards_speed = "Mechanik - Wurf - senkrechter Wurf - Geschw. n.oben";
const char* const downwards_path = "Mechanik - Wurf - senkrechter Wurf - Weg nach unten";
const char* const upwards_path = "Mechanik - Wurf - senkrechter Wurf - Weg nach oben";
const char* const oblique_y = "Mechanik - Wurf - schräger Wurf - y Achse";
const char* const oblique_parabola = "Mechanik - Wurf - schräger Wurf - y Achse (mit x)";
const char* const oblique_speed = "Mechanik - Wurf - schräger Wurf - Geschwindigkeit";

// Each FormulaCase names the family, the option, the typed rows by row number and the expected
// result text, and is passed whole to the fixture's check.
class ProjectileSecondShare : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(ProjectileSecondShare, ShowsTheResult) { check(GetParam()); }

// With g = 9.80665 the upward speed expected is vo − g·t: 20 − 9.80665 = 10,19, and a throw from
// rest is already at −9,81 after one second. Option 2 adds g·t back: 5 + 19,61 = 24,61. Option 3
// divides the speed lost by g: 20/9.80665 = 2,04, or 2,039432 at six decimals, and an end speed
// above the start gives −1,02. The paths are 10·2 + 9.80665·4/2 = 39,61 down and 20 − 19,61 = 0,39
// up. The values 100000 and 100000 give 1e10 − 4,903325e10, shown in exponent form as
// −3,903325e+010.
INSTANTIATE_TEST_SUITE_P(
    ProjectileVerticalUpwardsAndPaths, ProjectileSecondShare,
    ::testing::Values(
        FormulaCase{upwards_speed, 1, {{1, "0"}, {3, "1"}}, "-9,81", 2, 2, {}, "falling again"},
        FormulaCase{upwards_speed, 1, {{1, "20"}, {3, "1"}}, "10,19"},
        FormulaCase{upwards_speed, 2, {{1, "5"}, {3, "2"}}, "24,61"},
        FormulaCase{upwards_speed, 3, {{1, "20"}, {2, "0"}}, "2,04"},
        FormulaCase{upwards_speed, 3, {{1, "5"}, {2, "5"}}, "0,00"},
        FormulaCase{upwards_speed, 3, {{1, "0"}, {2, "10"}}, "-1,02"},
        FormulaCase{upwards_speed, 3, {{1, "20"}, {2, "0"}}, "2,039432", 2, 6},
        FormulaCase{downwards_path, 1, {{1, "10"}, {2, "2"}}, "39,61"},
        FormulaCase{downwards_path, 1, {{1, "10"}, {2, "0"}}, "0,00"},
        FormulaCase{downwards_path, 1, {{1, "0"}, {2, "1"}}, "4,90"},
        FormulaCase{upwards_path, 1, {{1, "10"}, {2, "2"}}, "0,39"},
        FormulaCase{upwards_path, 1, {{1, "10"}, {2, "3"}}, "-14,13", 2, 2, {}, "below the launch point"},
        FormulaCase{upwards_path, 1, {{1, "10"}, {2, "0"}}, "0,00"},
        FormulaCase{upwards_path, 1, {{1, "-10"}, {2, "0"}}, "0,00", 2, 2, {}, "a negative zero shows no minus"},
        FormulaCase{upwards_path, 1, {{1, "100000"}, {2, "100000"}}, "-3,903325e+010"}));

// The oblique y values match vo·t·sin α − g·t²/2: 20·2·0.5 − 19,61 = 0,39, and at 0° only the
// fall, −4,90, is left. The parabola matches x·tan α − g·x²/(2·vo²·cos²α): 10 − 9.80665·100/100 =
// 0,19 at 45°, and a start speed of 0 divides down to −inf. The speed matches √(vo² − 2·vo·g·t·sin
// α + g²·t²): 20 m/s, 2 s and 30° give √392,4 = 19,81, and a flat throw gives √(100 + 96,17) =
// 14,01.
INSTANTIATE_TEST_SUITE_P(
    ProjectileObliquePathAndSpeed, ProjectileSecondShare,
    ::testing::Values(
        FormulaCase{oblique_y, 1, {{2, "2"}, {3, "20"}, {4, "30"}}, "0,39", 2, 2, {{1, "9,806650"}}},
        FormulaCase{oblique_y, 1, {{2, "1"}, {3, "10"}, {4, "90"}}, "5,10", 2, 2, {}, "straight up"},
        FormulaCase{oblique_y, 1, {{2, "1"}, {3, "10"}, {4, "90"}}, "5,096675", 2, 6},
        FormulaCase{oblique_y, 1, {{2, "1"}, {3, "10"}, {4, "0"}}, "-4,90"},
        FormulaCase{oblique_y, 1, {{2, "0"}, {3, "10"}, {4, "45"}}, "0,00"},
        FormulaCase{oblique_parabola, 1, {{1, "45"}, {2, "10"}, {4, "10"}}, "0,19", 2, 2, {{3, "9,806650"}}},
        FormulaCase{oblique_parabola, 1, {{1, "0"}, {2, "10"}, {4, "10"}}, "-4,90"},
        FormulaCase{oblique_parabola, 1, {{1, "30"}, {2, "20"}, {4, "15"}}, "-0,08"},
        FormulaCase{oblique_parabola, 1, {{1, "45"}, {2, "10"}, {4, "0"}}, "-inf", 2, 2, {}, "no speed"},
        FormulaCase{oblique_parabola, 1, {{1, "90"}, {2, "10"}, {4, "10"}}, "-1,307763e+033", 2, 2, {}, "cos 90° is not 0"},
        FormulaCase{oblique_speed, 1, {{1, "10"}, {3, "1"}, {4, "90"}}, "0,19", 2, 2, {{2, "9,806650"}}},
        FormulaCase{oblique_speed, 1, {{1, "12,5"}, {3, "0"}, {4, "30"}}, "12,50"},
        FormulaCase{oblique_speed, 1, {{1, "20"}, {3, "2"}, {4, "30"}}, "19,81"},
        FormulaCase{oblique_speed, 1, {{1, "10"}, {3, "1"}, {4, "0"}}, "14,01", 2, 2, {}, "thrown flat"}));

// The text each g row is expected to show; it is the same 9,806650 that several cases above list
// with their g row.
const std::string g_text = "9,806650";
const std::string g_label = "g - Fallbeschleunigung ( m/ s²)";

// Each row gives a title, an option and the row that holds g. The row numbers follow the g
// positions in projectile_motion_second_layout_test.cpp, for example row 3 for upward-speed option
// 3, whose inputs are vo, v and g.
INSTANTIATE_TEST_SUITE_P(
    ProjectileSecondShareConstants, ReadOnlyConstant,
    ::testing::Values(ConstantRow{upwards_speed, 1, 2, g_text, g_label},
                      ConstantRow{upwards_speed, 2, 2, g_text, g_label},
                      ConstantRow{upwards_speed, 3, 3, g_text, g_label},
                      ConstantRow{downwards_path, 1, 3, g_text, g_label},
                      ConstantRow{upwards_path, 1, 3, g_text, g_label},
                      ConstantRow{oblique_y, 1, 1, g_text, g_label},
                      ConstantRow{oblique_parabola, 1, 3, g_text, g_label},
                      ConstantRow{oblique_speed, 1, 2, g_text, g_label}));

// One option: a single button, rows 1 to 4 with boxes, and the note in row 5 without a box,
// which never holds the result back. A recompute keeps the α label and the note.
TEST_F(FormulaFixture, ProjectileObliqueThrowShowsOneButtonAndTheNote) {
  // This family has four input rows, so its note falls into row 5, which must show neither a box
  // nor a status icon.
  run("choose Physik \"Mechanik - Wurf - schräger Wurf - y Achse (mit x)\"");
  EXPECT_TRUE(mask().label_formel_umstellen->shown());
  EXPECT_TRUE(mask().option(1).shown());
  EXPECT_FALSE(mask().option(2).shown());
  EXPECT_EQ(mask().option(1).shown_text(), "y");
  EXPECT_TRUE(mask().symbol(1).shown());
  EXPECT_EQ(mask().symbol(1).shown_text(), "α");
  EXPECT_EQ(mask().label(1).text(), "   - Abwurfwinkel ( ° Grad )");
  EXPECT_TRUE(mask().label(5).shown());
  EXPECT_EQ(mask().label(5).text(), "Winkel wird von Grad in Bogenmaß umgerechnet !");
  EXPECT_FALSE(mask().box(5).shown());
  EXPECT_FALSE(mask().icon(5).shown());
  // Rows 1 and 2 are typed and row 4 is still empty, so no result shows, and the cross marks the
  // missing start speed; g in row 3 never needs typing.
  run("type 1 \"45\"");
  run("type 2 \"10\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(4).icon(), wb::icon_cross);
  // 45°, 10 m and 10 m/s give 10 − 9.80665·100/100 = 0,19. The checks after it make sure the
  // recompute hid neither the α symbol nor the note.
  run("type 4 \"10\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "0,19");
  EXPECT_TRUE(mask().symbol(1).shown());
  EXPECT_TRUE(mask().label(5).shown());
  // Row 3 is the prefilled g, and it carries a tick although it was never typed.
  EXPECT_EQ(mask().box(3).text(), "9,806650");
  EXPECT_EQ(mask().icon(3).icon(), wb::icon_tick);
}

// The single button of a family with one option is checked and keeps its plain font after a
// family with a Greek caption on that button.
TEST_F(FormulaFixture, ProjectilePathFamiliesShowOnePlainButton) {
  // A rotation family first puts button 1 in the Symbol font, so the loop must show that the path
  // families reset that font rather than keep it.
  run("choose Physik \"Mechanik - Rotation - Winkelgeschwindigkeit (Umlaufz.)\"");
  EXPECT_EQ(mask().option(1).font(), "8.Symbol.CharSet=2");
  // Both path families have the single button s, which must be checked without a click; each other
  // button up to wb::option_count stays hidden.
  for (const char* title : {downwards_path, upwards_path}) {
    SCOPED_TRACE(title);
    run("choose Physik \"" + std::string(title) + "\"");
    EXPECT_TRUE(mask().option(1).shown());
    EXPECT_TRUE(mask().option(1).checked());
    EXPECT_EQ(mask().option(1).shown_text(), "s");
    EXPECT_EQ(mask().option(1).font().find("Symbol"), std::string::npos);
    for (int k = 2; k <= wb::option_count; ++k) EXPECT_FALSE(mask().option(k).shown()) << k;
  }
}

// Only option 1 has a variant: any other sought quantity (from a hand-edited history entry)
// resets the mask and captions the button, but loads no picture and computes nothing.
TEST_F(FormulaFixture, ProjectileOneOptionFamilyRunsNoOtherVariant) {
  // A real result comes first, so the empty boxes and empty result later show that the mask was
  // reset.
  run("choose Physik \"Mechanik - Wurf - senkrechter Wurf - Weg nach unten\"");
  run("type 1 \"10\"");
  run("type 2 \"2\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "39,61");
  // Setting these fields directly asks for option 2, which this family lacks. picture_pending is
  // still true after switch_gruppe, which shows that no picture was loaded.
  workbench().sought_quantity = 2;
  workbench().picture_pending = true;
  workbench().inputs_pending = true;
  workbench().switch_gruppe();
  EXPECT_TRUE(workbench().picture_pending);
  EXPECT_EQ(mask().option(1).shown_text(), "s");
  // All three rows, the g row included, come back shown but empty, and nothing is computed.
  for (int k = 1; k <= 3; ++k) {
    EXPECT_TRUE(mask().box(k).shown()) << k;
    EXPECT_EQ(mask().box(k).text(), "") << k;
  }
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
}

}  // namespace
}  // namespace formula_tests
