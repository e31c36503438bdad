// The layouts of rotation, translation and rotation, momentum and angular momentum.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// The angle enters the relations unconverted: its rows say radians.
const std::string angle = "σ - Winkel ( rad Bogenmaß )";
// Labels are kept exactly as the mask prints them, spacing and letters included, because the tests
// compare such label texts whole with EXPECT_EQ.
const std::string angular_velocity = "ω - Winkelgeschwindigkeit ( 1/ s )";
const std::string angular_acceleration = "α - Winkelbeschleunignung ( 1/ s² )";
const std::string time = "t - Zeit ( s )";
// The π row has no unit. The rotation-momentum test shows it filled with a fixed read-only text
// instead of typed input.
const std::string pi = "π - Pi";
const std::string period = "T - Umlaufzeit ( s )";
const std::string rotational_speed = "n - Drehzahl ( 1/ s )";
const std::string inertia = "J - Trägheitsmoment ( kg m² )";
// The moment-of-inertia families use this r label, while the translation and rotation families use
// radius below. The two texts differ, so each family must use its own.
const std::string axis_distance = "r - Abstand zw. Massepunkt und Drehachse ( m )";
const std::string mass = "m - Masse ( kg )";
const std::string torque = "M - Drehmoment ( Nm )";
const std::string energy = "E - Rotationsenergie ( J )";
const std::string path = "s - Weg ( m )";
const std::string speed = "v - Geschwindigkeit ( m/ s )";
// Unlike the other labels, this one has no space before "s²)", and it must stay that way to match
// the mask text.
const std::string acceleration = "a - Beschleunigung ( m/ s²)";
const std::string radius = "r - Radius ( m )";
const std::string momentum = "p - Impuls ( Ns )";
const std::string force = "F - Kraft ( N )";
const std::string angular_momentum = "L - Drehimpuls ( Nms )";
// Greek-letter captions are Caption values carrying the number 8. In the rotation-momentum test,
// an option whose caption is such a letter has the font "8.Symbol.CharSet=2", while a plain string
// caption such as "L" has no Symbol font.
const Caption sigma_caption{"σ", 8};
const Caption omega_caption{"ω", 8};
const Caption alpha_caption{"α", 8};

// The caption count matches the computing variants: the two angular-velocity families have two
// captions and two options. In both, π sits among the inputs, in row 1 for p_39_1, p_39_2 and
// p_40_1 and in row 2 for p_40_2. That placement is why the constant-row checks expect row 2 only
// for option 2 of the rotational-speed family.
INSTANTIATE_TEST_SUITE_P(
    RotationLayout, Layout,
    ::testing::Values(
        FamilyLayout{"Mechanik - Rotation - gleichförmige Rotation",
                     {sigma_caption, omega_caption, "t"},
                     {{1, "p_38_1", {angular_velocity, time}, angle},
                      {2, "p_38_2", {angle, time}, angular_velocity},
                      {3, "p_38_3", {angle, angular_velocity}, time}}},
        FamilyLayout{"Mechanik - Rotation - Winkelgeschwindigkeit (Umlaufz.)",
                     {omega_caption, "T"},
                     {{1, "p_39_1", {pi, period}, angular_velocity},
                      {2, "p_39_2", {pi, angular_velocity}, period}}},
        FamilyLayout{"Mechanik - Rotation - Winkelgeschwindigkeit (Drehzahl)",
                     {omega_caption, "n"},
                     {{1, "p_40_1", {pi, rotational_speed}, angular_velocity},
                      {2, "p_40_2", {angular_velocity, pi}, rotational_speed}}},
        FamilyLayout{"Mechanik - Rotation - Beschleunigung (Winkel)",
                     {sigma_caption, alpha_caption, "t"},
                     {{1, "p_41_1", {angular_acceleration, time}, angle},
                      {2, "p_41_2", {angle, time}, angular_acceleration},
                      {3, "p_41_3", {angle, angular_acceleration}, time}}},
        FamilyLayout{"Mechanik - Rotation - Beschleunigung (Winkelgeschw.)",
                     {alpha_caption, omega_caption, "t"},
                     {{1, "p_42_1", {angular_velocity, time}, angular_acceleration},
                      {2, "p_42_2", {angular_acceleration, time}, angular_velocity},
                      {3, "p_42_3", {angular_velocity, angular_acceleration}, time}}},
        FamilyLayout{"Mechanik - Rotation - Trägheitsmoment",
                     {"J", "r", "m"},
                     {{1, "p_43_1", {axis_distance, mass}, inertia},
                      {2, "p_43_2", {inertia, mass}, axis_distance},
                      {3, "p_43_3", {inertia, axis_distance}, mass}}},
        FamilyLayout{"Mechanik - Rotation - Grundgesetz",
                     {"M", "J", alpha_caption},
                     {{1, "p_44_1", {inertia, angular_acceleration}, torque},
                      {2, "p_44_2", {torque, angular_acceleration}, inertia},
                      {3, "p_44_3", {torque, inertia}, angular_acceleration}}},
        FamilyLayout{"Mechanik - Rotation - Rotationsenergie",
                     {"E", "J", omega_caption},
                     {{1, "p_45_1", {inertia, angular_velocity}, energy},
                      {2, "p_45_2", {energy, angular_velocity}, inertia},
                      {3, "p_45_3", {energy, inertia}, angular_velocity}}}));

// Each family here pairs a linear quantity with its angular counterpart times a radius. The
// captions are linear, angular, r, and variant n yields caption n. For example, s = σ·r gives
// 2·1,5 = 3,00.
INSTANTIATE_TEST_SUITE_P(
    RotationTranslationLayout, Layout,
    ::testing::Values(
        FamilyLayout{"Mechanik - Zusammenhang Transl./Rotation (Weg)",
                     {"s", sigma_caption, "r"},
                     {{1, "p_47_1", {angle, radius}, path},
                      {2, "p_47_2", {path, radius}, angle},
                      {3, "p_47_3", {path, angle}, radius}}},
        FamilyLayout{"Mechanik - Zusammenhang Transl./Rotation (Geschw.)",
                     {"v", omega_caption, "r"},
                     {{1, "p_48_1", {angular_velocity, radius}, speed},
                      {2, "p_48_2", {speed, radius}, angular_velocity},
                      {3, "p_48_3", {speed, angular_velocity}, radius}}},
        FamilyLayout{"Mechanik - Zusammenhang Transl./Rotation (Beschl.)",
                     {"a", alpha_caption, "r"},
                     {{1, "p_49_1", {angular_acceleration, radius}, acceleration},
                      {2, "p_49_2", {acceleration, radius}, angular_acceleration},
                      {3, "p_49_3", {acceleration, angular_acceleration}, radius}}}));

// Momentum families use p = m·v and p = F·t, and angular momentum uses L = J·ω and L = M·t. Each
// family's caption n again names what variant n yields. In the J·ω family the ω caption is a
// Symbol caption, and the rotation-momentum test follows its symbol label from row 2 to the result
// row when option 3 is chosen.
INSTANTIATE_TEST_SUITE_P(
    MomentumLayout, Layout,
    ::testing::Values(
        FamilyLayout{"Mechanik - Impuls (Geschwindigkeit)",
                     {"p", "m", "v"},
                     {{1, "p_50_1", {mass, speed}, momentum},
                      {2, "p_50_2", {momentum, speed}, mass},
                      {3, "p_50_3", {momentum, mass}, speed}}},
        FamilyLayout{"Mechanik - Impuls (Kraft)",
                     {"p", "F", "t"},
                     {{1, "p_51_1", {force, time}, momentum},
                      {2, "p_51_2", {momentum, time}, force},
                      {3, "p_51_3", {momentum, force}, time}}},
        FamilyLayout{"Mechanik - Impuls - Drehimpuls (Trägheitsmoment)",
                     {"L", "J", omega_caption},
                     {{1, "p_52_1", {inertia, angular_velocity}, angular_momentum},
                      {2, "p_52_2", {angular_momentum, angular_velocity}, inertia},
                      {3, "p_52_3", {angular_momentum, inertia}, angular_velocity},
                      {1, "p_52_1", {inertia, angular_velocity}, angular_momentum}}},
        FamilyLayout{"Mechanik - Impuls - Drehimpuls (Drehmoment)",
                     {"L", "M", "t"},
                     {{1, "p_53_1", {torque, time}, angular_momentum},
                      {2, "p_53_2", {angular_momentum, time}, torque},
                      {3, "p_53_3", {angular_momentum, torque}, time}}}));

}  // namespace
}  // namespace formula_tests
