// Projectile motion: vertical, horizontal and oblique throws.
#include "tests/formulas/constant_row_case.h"

namespace formula_tests {
namespace {

const char* const downwards = "Mechanik - Wurf - senkrechter Wurf - Geschw. n.unten";
const char* const rise_time = "Mechanik - Wurf - senkrechter Wurf - Steigzeit";
const char* const rise_height = "Mechanik - Wurf - senkrechter Wurf - Steighöhe";
const char* const horizontal_x = "Mechanik - Wurf - waagerechter Wurf - x Achse";
const char* const horizontal_y = "Mechanik - Wurf - waagerechter Wurf - y Achse";
const char* const horizontal_v = "Mechanik - Wurf - waagerechter Wurf - Geschw.";
// The oblique x cases expect vo·t·cos α: 20·2·0.5 = 20,00, or 40,00 at 0°. At 90° the result is
// 2,449294e-015, not 0, and dividing by that cosine gives 1,633124e+017 for the start speed. The
// angle variant takes the arc cosine of x/(vo·t): 10/20 = 0.5 gives 60,00, a quotient of 1 gives
// 0,00, −1 gives 180,00 and 0 gives 90,00.
const char* const oblique_x = "Mechanik - Wurf - schräger Wurf - x Achse";
const char* const oblique_range = "Mechanik - Wurf - schräger Wurf - Wurfweite";
const char* const oblique_rise = "Mechanik - Wurf - schräger Wurf - Steigzeit";
const char* const oblique_height = "Mechanik - Wurf - schräger Wurf - Wurfhöhe";

// Each FormulaCase is passed whole to the fixture's check; rows not typed in a case are left to
// the mask, such as the prefilled g.
class ProjectileMotion : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(ProjectileMotion, ShowsTheResult) { check(GetParam()); }

// Downward speed adds g·t: 2 + 9.80665·3 = 31,42. Option 2 takes it back to 2,00, and option 3
// gives (31,42 − 2)/9.80665 = 3,00, or (10 − 20)/9.80665 = −1,02 when the end speed is lower. Rise
// time is vo/g: 20/9.80665 = 2,04. Rise height vo²/(2g) squares the sign away, so ±10 both give
// 5,10. Going back, √(2·g·5,1) = 10,00, while a negative height gives −nan.
INSTANTIATE_TEST_SUITE_P(
    ProjectileVerticalThrow, ProjectileMotion,
    ::testing::Values(
        FormulaCase{downwards, 1, {{1, "2"}, {3, "3"}}, "31,42", 2, 2, {{2, "9,806650"}}},
        FormulaCase{downwards, 1, {{1, "0"}, {3, "1"}}, "9,81"},
        FormulaCase{downwards, 2, {{1, "31,42"}, {3, "3"}}, "2,00"},
        FormulaCase{downwards, 3, {{1, "2"}, {2, "31,42"}}, "3,00", 2, 2, {{3, "9,806650"}}},
        FormulaCase{downwards, 3, {{1, "10"}, {2, "10"}}, "0,00"},
        FormulaCase{downwards, 3, {{1, "20"}, {2, "10"}}, "-1,02"},
        FormulaCase{rise_time, 1, {{1, "20"}}, "2,04"},
        FormulaCase{rise_time, 1, {{1, "0"}}, "0,00"},
        FormulaCase{rise_time, 1, {{1, "-5"}}, "-0,51"},
        FormulaCase{rise_time, 2, {{2, "2"}}, "19,61", 2, 2, {{1, "9,806650"}}},
        FormulaCase{rise_height, 1, {{1, "10"}}, "5,10"},
        FormulaCase{rise_height, 1, {{1, "-10"}}, "5,10"},
        FormulaCase{rise_height, 2, {{1, "5,1"}}, "10,00"},
        FormulaCase{rise_height, 2, {{1, "0"}}, "0,00"},
        FormulaCase{rise_height, 2, {{1, "-5"}}, "-nan"}));

// Horizontal x is vo·t: 10·2 = 20,00, a zero time gives inf and 0/0 gives −nan. The y row expects
// −g·x²/(2·vo²): 10 m at 10 m/s gives −4,90. Because a throw only goes down, a positive y gives
// −nan in options 2 and 3, while y −5 gives x = 10·√(10/9.80665) = 10,10 and vo = 9,90. Speed is
// √(vo² + g²·t²): 10 m/s after 1 s gives 14,01. A start speed sought from too small an end speed
// gives −nan.
INSTANTIATE_TEST_SUITE_P(
    ProjectileHorizontalThrow, ProjectileMotion,
    ::testing::Values(
        FormulaCase{horizontal_x, 1, {{1, "10"}, {2, "2"}}, "20,00"},
        FormulaCase{horizontal_x, 1, {{1, "-10"}, {2, "2"}}, "-20,00"},
        FormulaCase{horizontal_x, 2, {{1, "20"}, {2, "4"}}, "5,00"},
        FormulaCase{horizontal_x, 3, {{1, "20"}, {2, "5"}}, "4,00"},
        FormulaCase{horizontal_x, 2, {{1, "20"}, {2, "0"}}, "inf"},
        FormulaCase{horizontal_x, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{horizontal_x, 3, {{1, "-20"}, {2, "0"}}, "-inf"},
        FormulaCase{horizontal_y, 1, {{2, "10"}, {3, "10"}}, "-4,90", 2, 2, {{1, "9,806650"}}},
        FormulaCase{horizontal_y, 1, {{2, "10"}, {3, "0"}}, "0,00", 2, 2, {}, "a negative zero shows no minus"},
        FormulaCase{horizontal_y, 1, {{2, "0"}, {3, "10"}}, "-inf"},
        FormulaCase{horizontal_y, 1, {{2, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{horizontal_y, 2, {{1, "-5"}, {2, "10"}}, "10,10", 2, 2, {{3, "9,806650"}}},
        FormulaCase{horizontal_y, 2, {{1, "5"}, {2, "10"}}, "-nan"},
        FormulaCase{horizontal_y, 2, {{1, "0"}, {2, "10"}}, "0,00"},
        FormulaCase{horizontal_y, 3, {{2, "10"}, {3, "-5"}}, "9,90", 2, 2, {{1, "9,806650"}}},
        FormulaCase{horizontal_y, 3, {{2, "10"}, {3, "5"}}, "-nan"},
        FormulaCase{horizontal_y, 3, {{2, "10"}, {3, "0"}}, "-nan"},
        FormulaCase{horizontal_v, 1, {{1, "10"}, {3, "1"}}, "14,01", 2, 2, {{2, "9,806650"}}},
        FormulaCase{horizontal_v, 1, {{1, "0"}, {3, "1"}}, "9,81"},
        FormulaCase{horizontal_v, 2, {{1, "20"}, {3, "1"}}, "17,43"},
        FormulaCase{horizontal_v, 2, {{1, "10"}, {3, "2"}}, "-nan"},
        FormulaCase{horizontal_v, 3, {{1, "10"}, {2, "20"}}, "1,77", 2, 2, {{3, "9,806650"}}},
        FormulaCase{horizontal_v, 3, {{1, "10"}, {2, "10"}}, "0,00"},
        FormulaCase{horizontal_v, 3, {{1, "20"}, {2, "10"}}, "-nan"}));

// An angle sought from a distance, range, rise time or height that no throw reaches has no
// value: the arc cosine and arc sine give not-a-number there, not an angle of 0.
INSTANTIATE_TEST_SUITE_P(
    ProjectileObliqueThrowX, ProjectileMotion,
    ::testing::Values(
        FormulaCase{oblique_x, 1, {{1, "20"}, {2, "2"}, {3, "60"}}, "20,00"},
        FormulaCase{oblique_x, 1, {{1, "20"}, {2, "2"}, {3, "0"}}, "40,00"},
        FormulaCase{oblique_x, 1, {{1, "20"}, {2, "2"}, {3, "90"}}, "2,449294e-015", 2, 2, {}, "cos 90° is not 0"},
        FormulaCase{oblique_x, 2, {{1, "10"}, {2, "2"}, {3, "60"}}, "10,00"},
        FormulaCase{oblique_x, 2, {{1, "10"}, {2, "0"}, {3, "60"}}, "inf"},
        FormulaCase{oblique_x, 2, {{1, "0"}, {2, "0"}, {3, "60"}}, "-nan"},
        FormulaCase{oblique_x, 2, {{1, "10"}, {2, "1"}, {3, "90"}}, "1,633124e+017"},
        FormulaCase{oblique_x, 3, {{1, "20"}, {2, "10"}, {3, "60"}}, "4,00"},
        FormulaCase{oblique_x, 3, {{1, "20"}, {2, "0"}, {3, "60"}}, "inf"},
        FormulaCase{oblique_x, 4, {{1, "10"}, {2, "10"}, {3, "2"}}, "60,00"},
        FormulaCase{oblique_x, 4, {{1, "20"}, {2, "10"}, {3, "2"}}, "0,00", 2, 2, {}, "quotient exactly 1"},
        FormulaCase{oblique_x, 4, {{1, "-20"}, {2, "10"}, {3, "2"}}, "180,00"},
        FormulaCase{oblique_x, 4, {{1, "0"}, {2, "10"}, {3, "2"}}, "90,00"},
        FormulaCase{oblique_x, 4, {{1, "25"}, {2, "10"}, {3, "2"}}, "-nan", 2, 2, {}, "quotient 1.25"},
        FormulaCase{oblique_x, 4, {{1, "10"}, {2, "0"}, {3, "2"}}, "-nan", 2, 2, {}, "infinite quotient"},
        FormulaCase{oblique_x, 4, {{1, "0"}, {2, "0"}, {3, "0"}}, "-nan"}));

// Range expects vo²·sin 2α/g: 10 m/s at 45° gives 100/9.80665 = 10,20, and 90° gives
// 1,248792e-015. The angle is half the arc sine of sw·g/vo²: 20 m at 20 m/s gives asin(0.4903)/2 =
// 14,68, the flatter of the two angles that reach that range. Rise time expects vo·sin α/g, so
// 20·0.5/9.80665 = 1,02. Its angle is asin(th·g/vo): 1 s at 20 m/s gives 29,36, and 1 s at 9,80665
// m/s gives a quotient of exactly 1 and so 90,00.
INSTANTIATE_TEST_SUITE_P(
    ProjectileObliqueRangeAndRiseTime, ProjectileMotion,
    ::testing::Values(
        FormulaCase{oblique_range, 1, {{1, "10"}, {2, "45"}}, "10,20", 2, 2, {{3, "9,806650"}}},
        FormulaCase{oblique_range, 1, {{1, "20"}, {2, "30"}}, "35,32"},
        FormulaCase{oblique_range, 1, {{1, "20"}, {2, "-30"}}, "-35,32"},
        FormulaCase{oblique_range, 1, {{1, "10"}, {2, "90"}}, "1,248792e-015", 2, 2, {}, "sin 180° is not 0"},
        FormulaCase{oblique_range, 2, {{1, "20"}, {3, "45"}}, "14,00", 2, 2, {{2, "9,806650"}}},
        FormulaCase{oblique_range, 2, {{1, "10"}, {3, "30"}}, "10,64"},
        FormulaCase{oblique_range, 2, {{1, "10"}, {3, "0"}}, "inf"},
        FormulaCase{oblique_range, 2, {{1, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{oblique_range, 2, {{1, "10"}, {3, "120"}}, "-nan"},
        FormulaCase{oblique_range, 3, {{1, "20"}, {3, "20"}}, "14,68", 2, 2, {{2, "9,806650"}}, "the flatter angle"},
        FormulaCase{oblique_range, 3, {{1, "10"}, {3, "10"}}, "39,36"},
        FormulaCase{oblique_range, 3, {{1, "20"}, {3, "10"}}, "-nan", 2, 2, {}, "beyond the widest throw"},
        FormulaCase{oblique_range, 3, {{1, "20"}, {3, "0"}}, "-nan"},
        FormulaCase{oblique_rise, 1, {{1, "20"}, {2, "30"}}, "1,02", 2, 2, {{3, "9,806650"}}},
        FormulaCase{oblique_rise, 1, {{1, "10"}, {2, "90"}}, "1,02"},
        FormulaCase{oblique_rise, 2, {{1, "1"}, {3, "30"}}, "19,61", 2, 2, {{2, "9,806650"}}},
        FormulaCase{oblique_rise, 2, {{1, "1"}, {3, "90"}}, "9,81"},
        FormulaCase{oblique_rise, 2, {{1, "1"}, {3, "0"}}, "inf"},
        FormulaCase{oblique_rise, 2, {{1, "-1"}, {3, "0"}}, "-inf"},
        FormulaCase{oblique_rise, 2, {{1, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{oblique_rise, 3, {{1, "1"}, {3, "20"}}, "29,36"},
        FormulaCase{oblique_rise, 3, {{1, "2"}, {3, "20"}}, "78,71"},
        FormulaCase{oblique_rise, 3, {{1, "1"}, {3, "9,80665"}}, "90,00", 5, 2, {}, "quotient exactly 1"},
        FormulaCase{oblique_rise, 3, {{1, "3"}, {3, "20"}}, "-nan"},
        FormulaCase{oblique_rise, 3, {{1, "1"}, {3, "0"}}, "-nan"}));

// Height expects vo²·sin²α/(2g): 10 m/s at 45° gives 50/19.6133 = 2,55. The start speed is
// √(2·g·sh)/sin α: 5 m at 45° gives 9,903/0.7071 = 14,00, and the near-zero sine at 180° gives
// 8,086293e+016. The angle is asin(√(2·g·sh)/vo): 5 m at 20 m/s gives 29,68, while 10 m at 10 m/s
// makes the quotient 1.4, which gives −nan.
INSTANTIATE_TEST_SUITE_P(
    ProjectileObliqueHeight, ProjectileMotion,
    ::testing::Values(
        FormulaCase{oblique_height, 1, {{1, "10"}, {2, "45"}}, "2,55", 2, 2, {{3, "9,806650"}}},
        FormulaCase{oblique_height, 1, {{1, "10"}, {2, "90"}}, "5,10"},
        FormulaCase{oblique_height, 1, {{1, "10"}, {2, "0"}}, "0,00"},
        FormulaCase{oblique_height, 1, {{1, "10"}, {2, "180"}}, "7,646647e-032", 2, 2, {}, "sin 180° is not 0"},
        FormulaCase{oblique_height, 2, {{1, "5"}, {3, "45"}}, "14,00", 2, 2, {{2, "9,806650"}}},
        FormulaCase{oblique_height, 2, {{1, "5"}, {3, "0"}}, "inf"},
        FormulaCase{oblique_height, 2, {{1, "-5"}, {3, "45"}}, "-nan"},
        FormulaCase{oblique_height, 2, {{1, "5"}, {3, "180"}}, "8,086293e+016"},
        FormulaCase{oblique_height, 3, {{1, "5"}, {3, "20"}}, "29,68", 2, 2, {{2, "9,806650"}}},
        FormulaCase{oblique_height, 3, {{1, "5"}, {3, "10"}}, "82,01"},
        FormulaCase{oblique_height, 3, {{1, "10"}, {3, "10"}}, "-nan", 2, 2, {}, "higher than the throw reaches"},
        FormulaCase{oblique_height, 3, {{1, "-5"}, {3, "20"}}, "-nan"},
        FormulaCase{oblique_height, 3, {{1, "5"}, {3, "0"}}, "-nan"}));

// Same text and label as in projectile_motion_second_test.cpp; each copy stays private to its own
// unnamed namespace.
const std::string g_text = "9,806650";
const std::string g_label = "g - Fallbeschleunigung ( m/ s²)";

// Horizontal x and oblique x have no g row, so they have no rows here. Each row number follows the
// g position in projectile_motion_layout_test.cpp, for example row 1 for rise-time option 2, whose
// inputs are g and th.
INSTANTIATE_TEST_SUITE_P(
    ProjectileConstants, ReadOnlyConstant,
    ::testing::Values(ConstantRow{downwards, 1, 2, g_text, g_label},
                      ConstantRow{downwards, 2, 2, g_text, g_label},
                      ConstantRow{downwards, 3, 3, g_text, g_label},
                      ConstantRow{rise_time, 1, 2, g_text, g_label},
                      ConstantRow{rise_time, 2, 1, g_text, g_label},
                      ConstantRow{rise_height, 1, 2, g_text, g_label},
                      ConstantRow{rise_height, 2, 2, g_text, g_label},
                      ConstantRow{horizontal_y, 1, 1, g_text, g_label},
                      ConstantRow{horizontal_y, 2, 3, g_text, g_label},
                      ConstantRow{horizontal_y, 3, 1, g_text, g_label},
                      ConstantRow{horizontal_v, 1, 2, g_text, g_label},
                      ConstantRow{horizontal_v, 2, 2, g_text, g_label},
                      ConstantRow{horizontal_v, 3, 3, g_text, g_label},
                      ConstantRow{oblique_range, 1, 3, g_text, g_label},
                      ConstantRow{oblique_range, 2, 2, g_text, g_label},
                      ConstantRow{oblique_range, 3, 2, g_text, g_label},
                      ConstantRow{oblique_rise, 1, 3, g_text, g_label},
                      ConstantRow{oblique_rise, 2, 2, g_text, g_label},
                      ConstantRow{oblique_rise, 3, 2, g_text, g_label},
                      ConstantRow{oblique_height, 1, 3, g_text, g_label},
                      ConstantRow{oblique_height, 2, 2, g_text, g_label},
                      ConstantRow{oblique_height, 3, 2, g_text, g_label}));

// y is typed below the launch point: the box takes a leading minus.
TEST_F(FormulaFixture, ProjectileParabolaTakesANegativeHeight) {
  run("choose Physik \"Mechanik - Wurf - waagerechter Wurf - y Achse\"");
  // Option 2 seeks x, so row 1 holds y, which has to be negative because the throw goes down.
  run("option 2");
  run("type 1 \"-5\"");
  EXPECT_EQ(mask().box(1).text(), "-5");
  // y −5 m at 10 m/s gives 10·√(2·5/9.80665) = 10,10.
  run("type 2 \"10\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "10,10");
}

// The α label stands in row 3 while α is typed and in the result row while it is sought; the
// note below the rows says which way the angle is converted. A recompute leaves both.
TEST_F(FormulaFixture, ProjectileAngleRowMovesToTheResult) {
  run("choose Physik \"Mechanik - Wurf - schräger Wurf - x Achse\"");
  // Button 4 is the α button. With option 1 the angle is typed in row 3, and row 4 carries the
  // note without a box.
  EXPECT_EQ(mask().option(4).shown_text(), "α");
  EXPECT_EQ(mask().option(4).font(), "8.Symbol.CharSet=2");
  EXPECT_TRUE(mask().symbol(3).shown());
  EXPECT_EQ(mask().label(3).text(), "   - Abwurfwinkel ( ° Grad )");
  EXPECT_EQ(mask().label(4).text(), "Winkel wird von Grad in Bogenmaß umgerechnet !");
  EXPECT_FALSE(mask().box(4).shown());
  // 20 m/s, 2 s and 60° give 20·2·0.5 = 20,00.
  run("type 1 \"20\"");
  run("type 2 \"2\"");
  run("type 3 \"60\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "20,00");
  EXPECT_TRUE(mask().symbol(3).shown());
  // The note row keeps its status icon hidden even after a result.
  EXPECT_FALSE(mask().icon(4).shown());

  // Seeking α clears the boxes, puts the time into row 3, moves the α label into the result row
  // and turns the note around to radians-to-degrees.
  run("option 4");
  EXPECT_EQ(workbench().picture_id, "p_32_4");
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(mask().box(k).text(), "") << k;
  EXPECT_FALSE(mask().symbol(3).shown());
  EXPECT_EQ(mask().label(3).text(), "t - Zeit ( s )");
  EXPECT_TRUE(mask().label_symbol_ergebnis->shown());
  EXPECT_EQ(mask().label_symbol_ergebnis->shown_text(), "α ");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "   - Abwurfwinkel ( ° Grad )");
  EXPECT_EQ(mask().label(4).text(), "Winkel wird von Bogenmaß in Grad umgerechnet !");
  // acos(10/(10·2)) gives 60,00 in degrees, and the button keeps its Symbol font after the
  // recompute.
  run("type 1 \"10\"");
  run("type 2 \"10\"");
  run("type 3 \"2\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "60,00");
  EXPECT_TRUE(mask().label_symbol_ergebnis->shown());
  EXPECT_EQ(mask().option(4).font(), "8.Symbol.CharSet=2");

  // Another title gives the button its inherited font back.
  run("choose Physik \"Mechanik - Wurf - waagerechter Wurf - x Achse\"");
  // This family's buttons are x, vo and t. Button 3 must not carry the Symbol font, and button 4
  // and the note row are hidden because this family has no fourth option and no note.
  EXPECT_EQ(mask().option(3).font().find("Symbol"), std::string::npos);
  EXPECT_FALSE(mask().option(4).shown());
  EXPECT_FALSE(mask().label(4).shown());
}

}  // namespace
}  // namespace formula_tests
