// The layouts of the oscillation families.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// These are the expected row labels, several of them shared by more than one family.
const std::string F = "F - Kraft ( N )";
// D in N/m serves the spring families; the twist families use D_twist.
const std::string D = "D - Richtgröße (Federkonstante) ( N/ m )";
// The directional constant of a twist: a torque per angle.
const std::string D_twist = "D - Richtgröße (Federkonstante) ( Nm/ rad )";
const std::string y = "y - Auslenkung ( m )";
const std::string M = "M - Drehmoment ( Nm )";
const std::string sigma = "σ - Winkel ( rad Bogenmaß )";
const std::string E = "E - Energie ( J )";
const std::string y_hat = "ý - Amplitude ( m )";
const std::string m = "m - Masse ( kg )";
const std::string omega = "ω - Kreisfrequenz ( 1/ s )";
// E_wave and ρ belong to the wave energy family, whose six options solve for every quantity but ρ.
const std::string E_wave = "E - durch Welle transportierende Energie ( J )";
const std::string rho = "ρ - Dichte des Mediums ( kg/ m³ )";
const std::string A = "A - Fläche ( m² )";
const std::string c = "c - Ausbreitungsgeschwindigkeit ( m/ s )";
const std::string time_label = "t - Zeit ( s )";
const std::string T = "T - Periodendauer ( s )";
const std::string l = "l - Länge ( m )";
const std::string g = "g - Fallbeschleunigung ( m/ s²)";
const std::string pi = "π - Pi";
// J with a_axis belongs to the physical pendulum; J alone with D_twist belongs to the torsion
// pendulum.
const std::string J = "J - Trägheitsmoment ( kg m² )";
const std::string a_axis = "a - Abstand Drehachse - Schwerpunkt ( m )";
const std::string f = "f - Frequenz ( Hz )";
// T and f without a unit, used by the families that count n oscillations over a time t.
const std::string T_bare = "T - Periodendauer";
const std::string f_bare = "f - Frequenz";
// n carries no unit because it is a count.
const std::string n = "n - Anzahl der Schwingung";
// φ and ο of the Symbol font's "jo".
const std::string phi0 = "ϕο - Phasenwinkel ( ° Grad )";
const std::string a_acc = "a - Beschleunigung ( m/ s²)";
// Row 5 comes after the four inputs of the position and acceleration laws. It notes that the phase
// angle, typed in degrees, is converted to radians.
const std::vector<Note> to_radians{{5, "Winkel wird von Grad in Bogenmaß umgerechnet !"}};

// In the angle force law and the angular frequency families, option 1 is listed again after the
// last option with the same picture and labels, so returning to it must give the first layout
// back. The pendulum families take π and g as rows although neither is an option name. The input
// order varies by option; option 2 of the thread pendulum, for example, lists g, T, π.
INSTANTIATE_TEST_SUITE_P(
    Oscillations, Layout,
    ::testing::Values(
        FamilyLayout{"Schwingung u.Wellen - Kraftgesetz (Auslenkung)",
                     {"F", "D", "y"},
                     {{1, "p_79_1", {D, y}, F}, {2, "p_79_2", {F, y}, D}, {3, "p_79_3", {F, D}, y}}},
        FamilyLayout{"Schwingung u.Wellen - Kraftgesetz (Winkel)",
                     {"M", "D", {"σ", 8}},
                     {{1, "p_80_1", {D_twist, sigma}, M},
                      {2, "p_80_2", {M, sigma}, D_twist},
                      {3, "p_80_3", {M, D_twist}, sigma},
                      {1, "p_80_1", {D_twist, sigma}, M}}},
        FamilyLayout{"Schwingung u.Wellen - Energie (Richtgröße)",
                     {"E", "D", "ý"},
                     {{1, "p_81_1", {D, y_hat}, E}, {2, "p_81_2", {E, y_hat}, D}, {3, "p_81_3", {E, D}, y_hat}}},
        FamilyLayout{"Schwingung u.Wellen - Energie (Kreisfrequenz)",
                     {"E", "m", {"ω", 8}, "ý"},
                     {{1, "p_82_1", {m, omega, y_hat}, E},
                      {2, "p_82_2", {E, omega, y_hat}, m},
                      {3, "p_82_3", {E, m, y_hat}, omega},
                      {4, "p_82_4", {E, m, omega}, y_hat}}},
        FamilyLayout{"Schwingung u.Wellen - Energie",
                     {"E", {"ω", 8}, "ý", "A", "c", "t"},
                     {{1, "p_88_1", {rho, omega, y_hat, A, c, time_label}, E_wave},
                      {2, "p_88_2", {E_wave, rho, y_hat, A, c, time_label}, omega},
                      {3, "p_88_3", {E_wave, rho, omega, A, c, time_label}, y_hat},
                      {4, "p_88_4", {E_wave, rho, omega, y_hat, c, time_label}, A},
                      {5, "p_88_5", {E_wave, rho, omega, y_hat, A, time_label}, c},
                      {6, "p_88_6", {E_wave, rho, omega, y_hat, A, c}, time_label}}},
        FamilyLayout{"Schwingung u.Wellen - Periodendauer (Fadenpendel)",
                     {"T", "l"},
                     {{1, "p_83_1", {pi, l, g}, T}, {2, "p_83_2", {g, T, pi}, l}}},
        FamilyLayout{"Schwingung u.Wellen - Periodendauer (Federschwing.)",
                     {"T", "m", "D"},
                     {{1, "p_84_1", {pi, m, D}, T}, {2, "p_84_2", {D, T, pi}, m}, {3, "p_84_3", {m, pi, T}, D}}},
        FamilyLayout{"Schwingung u.Wellen - Periodendauer (Torsionspend.)",
                     {"T", "J", "D"},
                     {{1, "p_85_1", {pi, J, D_twist}, T},
                      {2, "p_85_2", {D_twist, T, pi}, J},
                      {3, "p_85_3", {J, pi, T}, D_twist}}},
        FamilyLayout{"Schwingung u.Wellen - Periodendauer (phys. Pendel)",
                     {"T", "J", "m", "a"},
                     {{1, "p_86_1", {pi, J, m, g, a_axis}, T},
                      {2, "p_86_2", {m, g, a_axis, T, pi}, J},
                      {3, "p_86_3", {J, g, a_axis, pi, T}, m},
                      {4, "p_86_4", {J, g, m, pi, T}, a_axis}}},
        FamilyLayout{"Schwingung u.Wellen - Periodendauer (Frequenz)",
                     {"T", "f"},
                     {{1, "p_92_1", {f}, T}, {2, "p_92_2", {T}, f}}},
        FamilyLayout{"Schwingung u.Wellen - Periodendauer (Zeit)",
                     {"T", "t", "n"},
                     {{1, "p_99_1", {time_label, n}, T_bare}, {2, "p_99_2", {T_bare, n}, time_label}, {3, "p_99_3", {time_label, T_bare}, n}}},
        FamilyLayout{"Schwingung u.Wellen - Frequenz(Zeit)",
                     {"f", "n", "t"},
                     {{1, "p_100_1", {n, time_label}, f_bare},
                      {2, "p_100_2", {f_bare, time_label}, n},
                      {3, "p_100_3", {n, f_bare}, time_label}}},
        FamilyLayout{"Schwingung u.Wellen - Kreisfrequenz",
                     {{"ω", 8}, "f"},
                     {{1, "p_101_1", {pi, f}, omega}, {2, "p_101_2", {omega, pi}, f}, {1, "p_101_1", {pi, f}, omega}}},
        FamilyLayout{"Schwingung u.Wellen - Weg Zeit Gesetz",
                     {"y", "ý"},
                     {{1, "p_114_1", {y_hat, omega, time_label, phi0}, y, to_radians},
                      {2, "p_114_2", {y, omega, time_label, phi0}, y_hat, to_radians}}},
        FamilyLayout{"Schwingung u.Wellen - Beschleunigung Zeit Gesetz",
                     {"a"},
                     {{1, "p_115_1", {y_hat, omega, time_label, phi0}, a_acc, to_radians}}}));

}  // namespace
}  // namespace formula_tests
