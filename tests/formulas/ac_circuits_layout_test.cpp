// The layouts of the alternating-current and electromagnetic-oscillation families.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// Row and result texts shared by several layouts below, written once so that the same text is
// expected wherever a quantity appears.
const std::string U = "U - Spannung Effektivwert ( V )";
const std::string u_peak = "û - Spannung Scheitelwert ( V )";
const std::string S = "S - Scheinleistung ( W )";
const std::string I = "I - Stromstärke Effektivwert ( A )";
const std::string P = "P - Wirkleistung ( W )";
const std::string Q = "Q - Blindleistung ( W )";
const std::string alpha = "α - Phasenverschiebungswinkel ( ° Grad )";
// The one angle note, passed to every power variant and to no other layout here.
const std::vector<Note> degrees{{4, "Winkel wird von Grad in Bogenmaß umgerechnet !"}};
const std::string T = "T - Periodendauer ( s )";
const std::string L = "L - Induktivität ( H )";
const std::string C = "C - Kapazität ( F )";
const std::string f = "f - Eigenfrequenz ( Hz )";
// Pi takes a row of its own in the three oscillation period variants and in both frequency
// layouts.
const std::string pi = "π - Pi";
const std::string R = "R - ohmscher Widerstand ( Ohm )";
const std::string delta = "δ - Abklingkoeffizient ( 1/ s )";
const std::string epsilon_r = "εr - Dielektrizitätszahl";
const std::string epsilon_0 = "εo - elektrische Feldkonstante ( As/ Vm )";
const std::string mu_r = "μr - Permeabilitätszahl";
const std::string mu_0 = "μo - magnetische Feldkonstante ( Vs/ Am )";
const std::string c = "c - Ausbreitungsgeschwindigkeit ( m/ s )";

// Active and reactive power share their rows and the note on the angle.
std::vector<VariantLayout> power(const std::string& stem, const std::string& power) {
  return {{1, stem + "_1", {U, I, alpha}, power, degrees},
          {2, stem + "_2", {power, I, alpha}, U, degrees},
          {3, stem + "_3", {power, U, alpha}, I, degrees}};
}

// Each FamilyLayout pairs a title with its short symbols and its variants. Families with no angle
// pass no notes, and the families with a single variant list entry 1 only.
INSTANTIATE_TEST_SUITE_P(
    AcCircuits, Layout,
    ::testing::Values(
        FamilyLayout{"Elektrizitätslehre - Wechselstrom - elektrische Spannung",
                     {"U", "û"},
                     {{1, "p_171_1", {u_peak}, U}, {2, "p_171_2", {U}, u_peak}}},
        FamilyLayout{"Elektrizitätslehre - Wechselstrom - Scheinleistung",
                     {"S", "U", "I"},
                     {{1, "p_172_1", {U, I}, S}, {2, "p_172_2", {S, I}, U}, {3, "p_172_3", {S, U}, I}}},
        FamilyLayout{"Elektrizitätslehre - Wechselstrom - Wirkleistung", {"P", "U", "I"}, power("p_173", P)},
        FamilyLayout{"Elektrizitätslehre - Wechselstrom - Blindleistung", {"Q", "U", "I"}, power("p_174", Q)},
        FamilyLayout{"Schwingung u.Wellen - Periodendauer (elektromagn.)",
                     {"T", "L", "C"},
                     {{1, "p_175_1", {pi, L, C}, T}, {2, "p_175_2", {T, pi, C}, L}, {3, "p_175_3", {T, pi, L}, C}}},
        FamilyLayout{"Schwingung u.Wellen - Frequenz(Schwingkreis unged.)", {"f"}, {{1, "p_176_1", {pi, L, C}, f}}},
        FamilyLayout{"Schwingung u.Wellen - Frequenz(Schwingkreis gedämpft)",
                     {"f"},
                     {{1, "p_177_1", {pi, L, C, R}, f}}},
        FamilyLayout{"Schwingung u.Wellen - Abklingkoeffizient (elektromagn.)",
                     {{"δ", 8}, "R", "L"},
                     {{1, "p_178_1", {R, L}, delta}, {2, "p_178_2", {delta, L}, R}, {3, "p_178_3", {R, delta}, L}}},
        FamilyLayout{"Schwingung u.Wellen - Ausbreitungsgesch.(elektromagn.)",
                     {"c"},
                     {{1, "p_179_1", {epsilon_r, epsilon_0, mu_r, mu_0}, c}}}));

}  // namespace
}  // namespace formula_tests
