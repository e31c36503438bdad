// The layouts of the magnetic-field families.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// Label texts for the magnetic families. The symbol l has three texts (coil, plain and conductor
// length), so each family's rows must use its own one.
const std::string H = "H - magnetische Feldstärke ( A/ m )";
const std::string N = "N - Windungszahl der Spule";
const std::string I = "I - elektrische Stromstärke ( A )";
const std::string l_coil = "l - Länge der Spule ( m )";
const std::string B = "B - magnetische Flußdichte ( T )";
// μo and μr appear as inputs wherever a family needs them. The magnetism test expects μo read-only
// in the row its position here gives; for example, the inductance option 2 list l, L, μo puts it
// in row 3.
const std::string mu_0 = "μo - magnetische Feldkonstante ( Vs/ Am )";
const std::string mu_r = "μr - Permeabilitätszahl";
const std::string Phi = "Φ - magnetische Fluß ( Wb )";
const std::string A = "A - Fläche ( m² )";
const std::string alpha = "α - Winkel zwischen Flächennormale u. Flußdichte ( ° Grad )";
const std::string V = "V - magnetische Spannung ( A )";
const std::string s = "s - Weg ( m )";
const std::string Rm = "Rm - magnetischer Widerstand ( 1/ H )";
const std::string l = "l - Länge ( m )";
const std::string F = "F - Kraft (stromdurchfloßener Leiter) ( N )";
const std::string l_conductor = "l - Länge des Leiters ( m )";
const std::string E = "E - Energie des magnetischen Feldes ( Ws )";
const std::string L = "L - Induktivität der Spule ( H )";

// Note shown in row 4 of every flux option; the flux test expects label 4 to carry this text while
// box 4 stays hidden.
const std::vector<Note> to_radians = {{4, "Winkel wird von Grad in Bogenmaß umgerechnet !"}};

INSTANTIATE_TEST_SUITE_P(
    Magnetism, Layout,
    ::testing::Values(
        FamilyLayout{"Elektrizitätslehre - magnet. Feld - Feldstärke (Spule)",
                     {"H", "N", "I", "l"},
                     {{1, "p_162_1", {N, I, l_coil}, H},
                      {2, "p_162_2", {H, l_coil, I}, N},
                      {3, "p_162_3", {H, N, l_coil}, I},
                      {4, "p_162_4", {N, I, H}, l_coil}}},
        FamilyLayout{"Elektrizitätslehre - magnet. Feld - magnetische Flußdichte",
                     {"B", "H"},
                     {{1, "p_163_1", {mu_0, mu_r, H}, B}, {2, "p_163_2", {B, mu_0, mu_r}, H}}},
        FamilyLayout{"Elektrizitätslehre - magnet. Feld - magnetische Fluß",
                     {{"Φ", 8}, "B", "A"},
                     {{1, "p_164_1", {B, A, alpha}, Phi, to_radians},
                      {2, "p_164_2", {Phi, A, alpha}, B, to_radians},
                      {3, "p_164_3", {Phi, B, alpha}, A, to_radians}}},
        FamilyLayout{"Elektrizitätslehre - magnet. Feld - magnetische Spannung",
                     {"V", "H", "s"},
                     {{1, "p_165_1", {H, s}, V}, {2, "p_165_2", {V, s}, H}, {3, "p_165_3", {V, H}, s}}},
        FamilyLayout{"Elektrizitätslehre - magnet. Feld - Widerstand(Spannung)",
                     {"Rm", "V", {"Φ", 8}},
                     {{1, "p_166_1", {V, Phi}, Rm}, {2, "p_166_2", {Rm, Phi}, V}, {3, "p_166_3", {V, Rm}, Phi}}},
        FamilyLayout{"Elektrizitätslehre - magnet. Feld - Widerstand (Länge)",
                     {"Rm", "l", "A"},
                     {{1, "p_167_1", {l, mu_0, mu_r, A}, Rm},
                      {2, "p_167_2", {Rm, mu_0, mu_r, A}, l},
                      {3, "p_167_3", {l, mu_0, mu_r, Rm}, A}}},
        FamilyLayout{"Elektrizitätslehre - magnet. Feld - Kraft (Leiter)",
                     {"F", "l", "I", "B"},
                     {{1, "p_168_1", {l_conductor, I, B}, F},
                      {2, "p_168_2", {F, I, B}, l_conductor},
                      {3, "p_168_3", {F, l_conductor, B}, I},
                      {4, "p_168_4", {F, l_conductor, I}, B}}},
        FamilyLayout{"Elektrizitätslehre - magnet. Feld - Energie des Feldes",
                     {"E", "L", "I"},
                     {{1, "p_169_1", {L, I}, E}, {2, "p_169_2", {E, I}, L}, {3, "p_169_3", {E, L}, I}}},
        FamilyLayout{"Elektrizitätslehre - magnet. Feld - Induktivität (Spule)",
                     {"L", "N", "A", "l"},
                     {{1, "p_170_1", {mu_0, mu_r, N, A, l}, L},
                      {2, "p_170_2", {l, L, mu_0, mu_r, A}, N},
                      {3, "p_170_3", {l, L, mu_0, mu_r, N}, A},
                      {4, "p_170_4", {mu_0, mu_r, N, A, L}, l}}}));

}  // namespace
}  // namespace formula_tests
