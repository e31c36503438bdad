// The layouts of the vertical, horizontal and oblique throws.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// The same label text serves a quantity whether it is a typed row or the sought result; in each
// variant below, the list gives the input rows in screen order and the string after it is the
// result label.
const std::string time = "t - Zeit ( s )";
const std::string speed = "v - Geschwindigkeit ( m/ s )";
const std::string initial_speed = "vo - Anfangsgeschwindigkeit ( m/ s )";
// The g row's position in each variant list must match the read-only row in the constants suite of
// projectile_motion_test.cpp, for example row 2 in p_26_1 and row 3 in p_26_3.
const std::string g_row = "g - Fallbeschleunigung ( m/ s²)";
const std::string rise_time = "th - Steigzeit ( s )";
const std::string rise_height = "sh - Steighöhe ( m )";
// Shares the symbol sh with rise_height but has another label: the vertical rise-height family
// uses rise_height, and the oblique height family uses this one.
const std::string throw_height = "sh - Wurfhöhe ( m )";
const std::string throw_range = "sw - Wurfweite ( m )";
const std::string x_axis = "x - Achse ( m )";
// The horizontal y family uses this label with the Wurfparabel suffix; the oblique y family in
// projectile_motion_second_layout_test.cpp writes plain "y - Achse ( m )" inline.
const std::string y_axis = "y - Achse (Wurfparabel) ( m )";
// The Symbol text is "a" and a blank, laid over the two blanks in front of the label.
const std::string alpha = "α  - Abwurfwinkel ( ° Grad )";
// Both notes stand in row 4, one past the three input rows that every oblique variant here has.
// The degree-to-radian note goes with each variant where the angle is typed, and the
// radian-to-degree note with the one where it is sought; the angle test in
// projectile_motion_test.cpp reads this from label 4.
const Note to_radians{4, "Winkel wird von Grad in Bogenmaß umgerechnet !"};
const Note to_degrees{4, "Winkel wird von Bogenmaß in Grad umgerechnet !"};
// Caption of the angle button in the four oblique families; the angle test expects that button's
// font to read 8.Symbol.CharSet=2 while such a family is chosen.
const Caption alpha_caption{"α", 8};

// Each family gives its title, its button captions in option order and its variants. A variant
// gives its option number, the picture id the workbench shows, the input rows, the result label
// and any notes. The oblique x list ends with option 1 again after option 4, so the rows must come
// back once the angle variant has moved α into the result row.
INSTANTIATE_TEST_SUITE_P(
    ProjectileMotionLayout, Layout,
    ::testing::Values(
        FamilyLayout{"Mechanik - Wurf - senkrechter Wurf - Geschw. n.unten",
                     {"v", "vo", "t"},
                     {{1, "p_26_1", {initial_speed, g_row, time}, speed},
                      {2, "p_26_2", {speed, g_row, time}, initial_speed},
                      {3, "p_26_3", {initial_speed, speed, g_row}, time}}},
        FamilyLayout{"Mechanik - Wurf - senkrechter Wurf - Steigzeit",
                     {"th", "vo"},
                     {{1, "p_27_1", {initial_speed, g_row}, rise_time},
                      {2, "p_27_2", {g_row, rise_time}, initial_speed}}},
        FamilyLayout{"Mechanik - Wurf - senkrechter Wurf - Steighöhe",
                     {"sh", "vo"},
                     {{1, "p_28_1", {initial_speed, g_row}, rise_height},
                      {2, "p_28_2", {rise_height, g_row}, initial_speed}}},
        FamilyLayout{"Mechanik - Wurf - waagerechter Wurf - x Achse",
                     {"x", "vo", "t"},
                     {{1, "p_29_1", {initial_speed, time}, x_axis},
                      {2, "p_29_2", {x_axis, time}, initial_speed},
                      {3, "p_29_3", {x_axis, initial_speed}, time}}},
        FamilyLayout{"Mechanik - Wurf - waagerechter Wurf - y Achse",
                     {"y", "x", "vo"},
                     {{1, "p_30_1", {g_row, initial_speed, x_axis}, y_axis},
                      {2, "p_30_2", {y_axis, initial_speed, g_row}, x_axis},
                      {3, "p_30_3", {g_row, x_axis, y_axis}, initial_speed}}},
        FamilyLayout{"Mechanik - Wurf - waagerechter Wurf - Geschw.",
                     {"v", "vo", "t"},
                     {{1, "p_31_1", {initial_speed, g_row, time}, speed},
                      {2, "p_31_2", {speed, g_row, time}, initial_speed},
                      {3, "p_31_3", {initial_speed, speed, g_row}, time}}},
        FamilyLayout{"Mechanik - Wurf - schräger Wurf - x Achse",
                     {"x", "vo", "t", alpha_caption},
                     {{1, "p_32_1", {initial_speed, time, alpha}, x_axis, {to_radians}},
                      {2, "p_32_2", {x_axis, time, alpha}, initial_speed, {to_radians}},
                      {3, "p_32_3", {x_axis, initial_speed, alpha}, time, {to_radians}},
                      {4, "p_32_4", {x_axis, initial_speed, time}, alpha, {to_degrees}},
                      {1, "p_32_1", {initial_speed, time, alpha}, x_axis, {to_radians}}}},
        FamilyLayout{"Mechanik - Wurf - schräger Wurf - Wurfweite",
                     {"sw", "vo", alpha_caption},
                     {{1, "p_35_1", {initial_speed, alpha, g_row}, throw_range, {to_radians}},
                      {2, "p_35_2", {throw_range, g_row, alpha}, initial_speed, {to_radians}},
                      {3, "p_35_3", {throw_range, g_row, initial_speed}, alpha, {to_degrees}}}},
        FamilyLayout{"Mechanik - Wurf - schräger Wurf - Steigzeit",
                     {"th", "vo", alpha_caption},
                     {{1, "p_36_1", {initial_speed, alpha, g_row}, rise_time, {to_radians}},
                      {2, "p_36_2", {rise_time, g_row, alpha}, initial_speed, {to_radians}},
                      {3, "p_36_3", {rise_time, g_row, initial_speed}, alpha, {to_degrees}}}},
        FamilyLayout{"Mechanik - Wurf - schräger Wurf - Wurfhöhe",
                     {"sh", "vo", alpha_caption},
                     {{1, "p_37_1", {initial_speed, alpha, g_row}, throw_height, {to_radians}},
                      {2, "p_37_2", {throw_height, g_row, alpha}, initial_speed, {to_radians}},
                      {3, "p_37_3", {throw_height, g_row, initial_speed}, alpha, {to_degrees}}}}));

}  // namespace
}  // namespace formula_tests
