// The layouts of the power, efficiency and density families.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

const std::string P = "P - Leistung ( W )";
const std::string F = "F - Kraft ( N )";
const std::string s = "s - Weg ( m )";
const std::string t_time = "t - Zeit ( s )";
// The plain power family labels its power with this text; the other power families use P.
const std::string P_mech = "P - mechanische Leistung ( W )";
const std::string W = "W - verrichtete Arbeit ( J )";
const std::string v = "v - Geschwindigkeit ( m/ s )";
const std::string M = "M - Drehmoment ( Nm )";
const std::string omega = "ω - Winkelgeschwindigkeit ( 1/ s )";
const std::string Pab = "Pab - abgegebene Leistung ( W )";
const std::string Pzu = "Pzu - zugeführte Leistung ( W )";
const std::string eta = "η - Wirkungsgrad";
const std::string m = "m - Masse ( kg )";
const std::string V = "V - Volumen ( m³ )";
const std::string rho = "ρ - Dichte ( kg/ m³ )";

// For each option the entries give the number, picture id, input labels in row order and result
// label. In the constant-force family row 3 reads s in option 2 and F in option 3, so a row's
// label depends on the option. Greek option texts are given as pairs with a number, Latin ones as
// plain strings.
INSTANTIATE_TEST_SUITE_P(
    PowerEfficiencyDensity, Layout,
    ::testing::Values(
        FamilyLayout{"Mechanik - Leistung",
                     {"P", "W", "t"},
                     {{1, "p_65_1", {W, t_time}, P_mech}, {2, "p_65_2", {P_mech, t_time}, W}, {3, "p_65_3", {W, P_mech}, t_time}}},
        FamilyLayout{"Mechanik - Leistung (Kraft konstant)",
                     {"P", "F", "s", "t"},
                     {{1, "p_66_1", {F, s, t_time}, P},
                      {2, "p_66_2", {P, t_time, s}, F},
                      {3, "p_66_3", {P, t_time, F}, s},
                      {4, "p_66_4", {F, s, P}, t_time}}},
        FamilyLayout{"Mechanik - Leistung (Kraft,Geschwindigkeit konstant)",
                     {"P", "F", "v"},
                     {{1, "p_67_1", {F, v}, P}, {2, "p_67_2", {P, v}, F}, {3, "p_67_3", {P, F}, v}}},
        FamilyLayout{"Mechanik - Leistung (Drehm.,Winkelgeschw. konstant)",
                     {"P", "M", {"ω", 8}},
                     {{1, "p_68_1", {M, omega}, P}, {2, "p_68_2", {P, omega}, M}, {3, "p_68_3", {P, M}, omega}}},
        FamilyLayout{"Mechanik - Wirkungsgrad",
                     {{"η", 8}, "Pab", "Pzu"},
                     {{1, "p_69_1", {Pab, Pzu}, eta}, {2, "p_69_2", {eta, Pzu}, Pab}, {3, "p_69_3", {Pab, eta}, Pzu}}},
        FamilyLayout{"Mechanik - Dichte",
                     {{"ρ", 8}, "m", "V"},
                     {{1, "p_70_1", {m, V}, rho}, {2, "p_70_2", {rho, V}, m}, {3, "p_70_3", {m, rho}, V}}}));

}  // namespace
}  // namespace formula_tests
