// The layouts of the vertical throw upwards and downwards and of the oblique throw's height,
// parabola and speed.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// These labels repeat those in projectile_motion_layout_test.cpp. Each file keeps its own copy in
// its unnamed namespace, so when a label changes both copies must be edited together.
const std::string time = "t - Zeit ( s )";
const std::string speed = "v - Geschwindigkeit ( m/ s )";
const std::string initial_speed = "vo - Anfangsgeschwindigkeit ( m/ s )";
const std::string g_row = "g - Fallbeschleunigung ( m/ s²)";
const std::string path = "s - Weg ( m )";
// The Symbol text is "a" alone, laid over the two blanks in front of the label.
const std::string alpha = "α - Abwurfwinkel ( ° Grad )";
// Row 5 here, not 4, because the oblique y, parabola and speed variants have four input rows. The
// single-button test in projectile_motion_second_test.cpp reads the note from label 5, with no box
// and no icon.
const Note to_radians{5, "Winkel wird von Grad in Bogenmaß umgerechnet !"};

// Every family here has one button and one variant. The two oblique y families differ in their
// inputs: p_130_1 takes the time, and p_131_1 takes the horizontal distance and gives the result
// under the parabola label.
INSTANTIATE_TEST_SUITE_P(
    ProjectileSecondShareLayout, Layout,
    ::testing::Values(
        FamilyLayout{"Mechanik - Wurf - senkrechter Wurf - Geschw. n.oben",
                     {"v", "vo", "t"},
                     {{1, "p_33_1", {initial_speed, g_row, time}, speed},
                      {2, "p_33_2", {speed, g_row, time}, initial_speed},
                      {3, "p_33_3", {initial_speed, speed, g_row}, time}}},
        FamilyLayout{"Mechanik - Wurf - senkrechter Wurf - Weg nach unten",
                     {"s"},
                     {{1, "p_34_1", {initial_speed, time, g_row}, path}}},
        FamilyLayout{"Mechanik - Wurf - senkrechter Wurf - Weg nach oben",
                     {"s"},
                     {{1, "p_129_1", {initial_speed, time, g_row}, path}}},
        FamilyLayout{"Mechanik - Wurf - schräger Wurf - y Achse",
                     {"y"},
                     {{1, "p_130_1", {g_row, time, initial_speed, alpha}, "y - Achse ( m )", {to_radians}}}},
        FamilyLayout{"Mechanik - Wurf - schräger Wurf - y Achse (mit x)",
                     {"y"},
                     {{1, "p_131_1", {alpha, "x - Achse ( m )", g_row, initial_speed}, "y - Achse (Wurfparabel) ( m )",
                       {to_radians}}}},
        FamilyLayout{"Mechanik - Wurf - schräger Wurf - Geschwindigkeit",
                     {"v"},
                     {{1, "p_132_1", {initial_speed, g_row, time, alpha}, speed, {to_radians}}}}));

}  // namespace
}  // namespace formula_tests
