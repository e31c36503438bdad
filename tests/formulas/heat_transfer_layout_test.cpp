// The layouts of the heat transfer and thermal behaviour families.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// These row labels are shared by several families. T and ϑ both mean a temperature in K but differ
// in symbol, and each family uses the one its rows show.
const std::string Q = "Q - Wärme ( J )";
const std::string A = "A - Querschnittsfläche ( m² )";
const std::string duration = "t - Zeit ( s )";
const std::string T = "T - Temperatur ( K )";
const std::string l = "l - Länge des Wärmeleiters ( m )";
const std::string lambda = "λ - Wärmeleitfähigkeit ( W/ m*K )";
const std::string R = "R - Leitwiderstand ( K/ W )";
const std::string Phi = "Φ - Wärmestrom ( W )";
const std::string alpha = "α - Wärmeübergangskoeffizient ( W/ m²*K )";
const std::string k = "k - Wärmedurchgangskoeffizient ( W/ m²*K )";
const std::string m = "m - Masse ( kg )";
const std::string theta = "ϑ - Temperatur ( K )";

// Volume expansion under either of its titles.
FamilyLayout volume_expansion(const char* title) {
  // V, gamma and Vo are used only here, so they stay local. Both volume-expansion titles get
  // pictures p_143_1 to p_143_3 and identical rows, with option 1 having V as the result from γ,
  // Vo and ϑ.
  const std::string V = "V - Volumenänderung ( m³ )";
  const std::string gamma = "γ - Volumenausdehnungskoeffizient ( 1/ K )";
  const std::string Vo = "Vo - Anfangsvolumen ( m³ )";
  return {title,
          {"V", "Vo", {"ϑ", 8}},
          {{1, "p_143_1", {gamma, Vo, theta}, V}, {2, "p_143_2", {V, gamma, theta}, Vo}, {3, "p_143_3", {V, gamma, Vo}, theta}}};
}

// Wärmeleitung has five options, one per caption. Options 2 to 4 start with Q and l. Option 5
// lists its rows like option 1 with Q appended and has l as the result. Wärmeübergang and
// Wärmedurchgang lay out alike and differ only in α against k and in their picture ids.
// Mischungsregel and relative Luftfeuchte have a single option. Schmelzwärme has no unit, so
// option 1's result label and option 2's first row are the same unit-free string. Längenänderung
// writes its labels inline and shares only theta.
INSTANTIATE_TEST_SUITE_P(
    HeatTransfer, Layout,
    ::testing::Values(
        FamilyLayout{"Wärmelehre - Wärmeübertragung - Wärmeleitung",
                     {"Q", "A", "t", "T", "l"},
                     {{1, "p_133_1", {lambda, A, duration, T, l}, Q},
                      {2, "p_133_2", {Q, l, lambda, duration, T}, A},
                      {3, "p_133_3", {Q, l, lambda, A, T}, duration},
                      {4, "p_133_4", {Q, l, lambda, A, duration}, T},
                      {5, "p_133_5", {lambda, A, duration, T, Q}, l}}},
        FamilyLayout{"Wärmelehre - Wärmeübertragung - Leitwiderstand",
                     {"R", "l", "A"},
                     {{1, "p_134_1", {l, lambda, A}, R}, {2, "p_134_2", {R, lambda, A}, l}, {3, "p_134_3", {l, lambda, R}, A}}},
        FamilyLayout{"Wärmelehre - Wärmeübertragung - Wärmestrom",
                     {{"Φ", 8}, "Q", "t"},
                     {{1, "p_135_1", {Q, duration}, Phi}, {2, "p_135_2", {Phi, duration}, Q}, {3, "p_135_3", {Q, Phi}, duration}}},
        FamilyLayout{"Wärmelehre - Wärmeübertragung - Wärmeübergang",
                     {"Q", "A", "t", "T"},
                     {{1, "p_136_1", {alpha, A, duration, T}, Q},
                      {2, "p_136_2", {Q, alpha, duration, T}, A},
                      {3, "p_136_3", {Q, alpha, A, T}, duration},
                      {4, "p_136_4", {Q, alpha, A, duration}, T}}},
        FamilyLayout{"Wärmelehre - Wärmeübertragung - Wärmedurchgang",
                     {"Q", "A", "t", "T"},
                     {{1, "p_137_1", {k, A, duration, T}, Q},
                      {2, "p_137_2", {Q, k, duration, T}, A},
                      {3, "p_137_3", {Q, k, A, T}, duration},
                      {4, "p_137_4", {Q, k, A, duration}, T}}},
        // The Symbol font draws the caption's M as a capital Mu, which looks the same.
        FamilyLayout{"Wärmelehre - Wärmeübertragung - Mischungsregel",
                     {{"ϑΜ", 8}},
                     {{1,
                       "p_138_1",
                       {"c1 - Wärmekapazität (Stoff 1) ( J/ kg*K )", "m1 - Masse (Stoff 1) ( kg )",
                        "ϑ1 - Ausgangstemperatur (Stoff 1) ( K )", "c2 - Wärmekapazität (Stoff 2) ( J/ kg*K )",
                        "m2 - Masse (Stoff 2) ( kg )", "ϑ2 - Ausgangstemperatur (Stoff 2) ( K )"},
                       "ϑM - Mischungstemperatur ( K )"}}},
        // The heat of fusion has no unit.
        FamilyLayout{"Wärmelehre - therm.Verhalten - Schmelzwärme",
                     {"Qs", "m"},
                     {{1, "p_139_1", {"qs - spezifische Schmelzwärme ( J/ kg )", m}, "Qs - Schmelzwärme"},
                      {2, "p_139_2", {"Qs - Schmelzwärme", "qs - spezifische Schmelzwärme ( J/ kg )"}, m}}},
        FamilyLayout{"Wärmelehre - therm.Verhalten - Verdampfungswärme",
                     {"Qv", "m"},
                     {{1, "p_140_1", {"qv - spezifische Verdampfungswärme ( J/ kg )", m}, "Qv - Verdampfungswärme ( J )"},
                      {2, "p_140_2", {"Qv - Verdampfungswärme ( J )", "qv - spezifische Verdampfungswärme ( J/ kg )"}, m}}},
        FamilyLayout{"Wärmelehre - therm.Verhalten - relative Luftfeuchte",
                     {{"ϕ", 8}},
                     {{1,
                       "p_141_1",
                       {"ρw - absolute Feuchte ( kg/ m³ )", "ρw,max - maximale absolute Feuchte ( kg/ m³ )"},
                       "ϕ - relative Feuchte (relative Luftfeuchte)"}}},
        FamilyLayout{"Wärmelehre - therm.Verhalten - Längenänderung(Körper)",
                     {"l", "lo", {"ϑ", 8}},
                     {{1, "p_142_1",
                       {"α - Längenausdehnungskoeffizient ( 1/ K )", "lo - Anfangslänge ( m )", theta},
                       "l - Längenänderung ( m )"},
                      {2, "p_142_2",
                       {"l - Längenänderung ( m )", "α - Längenausdehnungskoeffizient ( 1/ K )", theta},
                       "lo - Anfangslänge ( m )"},
                      {3, "p_142_3",
                       {"l - Längenänderung ( m )", "α - Längenausdehnungskoeffizient ( 1/ K )", "lo - Anfangslänge ( m )"},
                       theta}}},
        volume_expansion("Wärmelehre - therm.Verhalten - Volumenänderung(Körper)"),
        volume_expansion("Wärmelehre - therm.Verhalten - Volumenänderung(Gase)")));

}  // namespace
}  // namespace formula_tests
