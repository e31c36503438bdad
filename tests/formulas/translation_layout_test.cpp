// The layouts of the translation families.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// Each label is compared as full text, so the space before a unit, the space after a slash and the
// unit spelling all count.
const std::string distance = "s - Weg ( m )";
const std::string time = "t - Zeit ( s )";
const std::string speed = "v - Geschwindigkeit ( m/ s )";
const std::string acceleration = "a - Beschleunigung ( m/ s²)";
const std::string g_row = "g - Fallbeschleunigung ( m/ s²)";
// The π row carries no unit part, unlike every other row here.
const std::string pi_row = "π - Pi";
const std::string radius = "r - Radius ( m )";
const std::string period = "T - Umlaufzeit ( s )";
const std::string rotational_speed = "n - Drehzahl ( 1/ s )";
const std::string force = "F - Kraft ( N )";
const std::string mass = "m - Masse ( kg )";

// Each FamilyLayout gives the title and the option buttons in order, then for each option its
// number, picture id, the labels of rows 1 onward and the result row's label. The free-fall
// families have only two options and carry the g row as their last input. The circular-motion
// families place π after the inputs for Umlaufzeit, but at row 1 and then row 2 for Drehzahl.
INSTANTIATE_TEST_SUITE_P(
    TranslationLayout, Layout,
    ::testing::Values(
        FamilyLayout{"Mechanik - Translation - geradlinige Bewegung",
                     {"v", "s", "t"},
                     {{1, "p_19_1", {distance, time}, speed},
                      {2, "p_19_2", {speed, time}, distance},
                      {3, "p_19_3", {distance, speed}, time}}},
        FamilyLayout{"Mechanik - Translation - Kreisbewegung (Umlaufzeit)",
                     {"v", "r", "T"},
                     {{1, "p_20_1", {radius, period, pi_row}, speed},
                      {2, "p_20_2", {speed, period, pi_row}, radius},
                      {3, "p_20_3", {radius, speed, pi_row}, period}}},
        FamilyLayout{"Mechanik - Translation - Kreisbewegung (Drehzahl)",
                     {"v", "r", "n"},
                     {{1, "p_25_1", {pi_row, radius, rotational_speed}, speed},
                      {2, "p_25_2", {speed, pi_row, rotational_speed}, radius},
                      {3, "p_25_3", {speed, pi_row, radius}, rotational_speed}}},
        // Button 1 ("a") shows the picture p_21_2, button 2 ("s") p_21_1.
        FamilyLayout{"Mechanik - Translation - Beschleunigung (Weg)",
                     {"a", "s", "t"},
                     {{1, "p_21_2", {distance, time}, acceleration},
                      {2, "p_21_1", {acceleration, time}, distance},
                      {3, "p_21_3", {distance, acceleration}, time}}},
        FamilyLayout{"Mechanik - Translation - Beschleunigung (Geschw.)",
                     {"a", "v", "t"},
                     {{1, "p_22_1", {speed, time}, acceleration},
                      {2, "p_22_2", {acceleration, time}, speed},
                      {3, "p_22_3", {speed, acceleration}, time}}},
        FamilyLayout{"Mechanik - Translation - freier Fall (Weg)",
                     {"s", "t"},
                     {{1, "p_23_1", {time, g_row}, distance}, {2, "p_23_2", {distance, g_row}, time}}},
        FamilyLayout{"Mechanik - Translation - freier Fall (Geschw.)",
                     {"v", "t"},
                     {{1, "p_24_1", {time, g_row}, speed}, {2, "p_24_2", {speed, g_row}, time}}},
        FamilyLayout{"Mechanik - newtonsches Grundgesetz",
                     {"F", "m", "a"},
                     {{1, "p_46_1", {mass, acceleration}, force},
                      {2, "p_46_2", {force, acceleration}, mass},
                      {3, "p_46_3", {force, mass}, acceleration}}}));

}  // namespace
}  // namespace formula_tests
