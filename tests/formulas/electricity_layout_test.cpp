// The layouts of the direct-current and electric-field families.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// Label strings for the electricity families. A symbol that recurs with another meaning or unit
// gets one constant per meaning: W_mech and W_shift in J, W_el in Ws, A_mm in mm² and A in m².
const std::string U = "U - elektrische Spannung ( V )";
const std::string W_mech = "W - mechanische Arbeit ( J )";
const std::string Q = "Q - elektrische Ladung ( C )";
const std::string I = "I - elektrische Stromstärke ( A )";
const std::string t_s = "t - Zeit ( s )";
const std::string R = "R - elektrische Widerstand ( Ohm )";
const std::string P = "P - elektrische Leistung ( W )";
const std::string W_el = "W - elektrische Arbeit ( Ws )";
// The resistivity's unit is Ohm·mm²/m, so the resistance law takes its area in mm² (A_mm), not in
// m².
const std::string rho = "ρ - spezifischer elekt. Widerstand ( Ohm*mm²/ m )";
const std::string l = "l - Länge ( m )";
const std::string A_mm = "A - Fläche ( mm² )";
const std::string N = "N - Anzahl der Teilchen";
const std::string e = "e - Elementarladung ( C )";
// π and the two ε constants are listed as labels. In Coulomb's law they fill rows 1 to 3 ahead of
// the quantities; εo's value and εr are typed or shown in those rows.
const std::string pi = "π - Pi";
const std::string eps0 = "εo - elektrische Feldkonstante ( As/ Vm )";
const std::string epsr = "εr - Dielektrizitätszahl";
const std::string F = "F - Kraft ( N )";
const std::string Q1 = "Q1 - elektrische Ladung 1 ( C )";
const std::string Q2 = "Q2 - elektrische Ladung 2 ( C )";
// r here is the distance of the point charge in m; the cylinder file's r is a radius in cm.
const std::string r = "r - Abstand der Punktladung ( m )";
const std::string E = "E - elektrische Feldstärke ( V/ m )";
const std::string s = "s - Abstand in dem die Spannung besteht ( m )";
const std::string D = "D - elektrische Flußdichte ( C/ m² )";
const std::string psi = "Ψ - elektrischer Fluß ( C )";
const std::string A = "A - Fläche ( m² )";
const std::string phi = "ϕ - elektrisches Potential ( V )";
const std::string W_shift = "W - Verschiebungsarbeit an einer Ladung ( J )";

// These short-text lists have no "Bild" entry, just one text per option, and no GeneralPicture
// suite follows. Flux and potential give their first text as the pairs {"Ψ", 8} and {"ϕ", 8}
// instead of plain text; these are the two families whose symbol the tests see move from the
// result row to an input row. Input labels need not follow the short texts: the resistance law's
// option 2 lists R, A and ρ to find l, and Coulomb's option 2 lists F and r before Q2.
INSTANTIATE_TEST_SUITE_P(
    Electricity, Layout,
    ::testing::Values(
        FamilyLayout{"Elektrizitätslehre - Gleichstrom - elektrische Spannung",
                     {"U", "W", "Q"},
                     {{1, "p_144_1", {W_mech, Q}, U}, {2, "p_144_2", {U, Q}, W_mech}, {3, "p_144_3", {W_mech, U}, Q}}},
        FamilyLayout{"Elektrizitätslehre - Gleichstrom - elektrische Stromstärke",
                     {"I", "Q", "t"},
                     {{1, "p_145_1", {Q, t_s}, I}, {2, "p_145_2", {I, t_s}, Q}, {3, "p_145_3", {Q, I}, t_s}}},
        FamilyLayout{"Elektrizitätslehre - Gleichstrom - elektrischer Widerstand",
                     {"R", "U", "I"},
                     {{1, "p_146_1", {U, I}, R}, {2, "p_146_2", {R, I}, U}, {3, "p_146_3", {U, R}, I}}},
        FamilyLayout{"Elektrizitätslehre - Gleichstrom - elektrische Leistung",
                     {"P", "U", "I"},
                     {{1, "p_147_1", {U, I}, P}, {2, "p_147_2", {P, I}, U}, {3, "p_147_3", {P, U}, I}}},
        FamilyLayout{"Elektrizitätslehre - Gleichstrom - elektrische Arbeit",
                     {"W", "U", "I", "t"},
                     {{1, "p_148_1", {U, I, t_s}, W_el},
                      {2, "p_148_2", {W_el, I, t_s}, U},
                      {3, "p_148_3", {W_el, U, t_s}, I},
                      {4, "p_148_4", {W_el, U, I}, t_s}}},
        FamilyLayout{"Elektrizitätslehre - Gleichstrom - Widerstandsgesetz",
                     {"R", "l", "A"},
                     {{1, "p_149_1", {rho, l, A_mm}, R}, {2, "p_149_2", {R, A_mm, rho}, l}, {3, "p_149_3", {rho, l, R}, A_mm}}},
        FamilyLayout{"Elektrizitätslehre - elekt. Feld - elektrische Ladung",
                     {"Q", "N"},
                     {{1, "p_150_1", {N, e}, Q}, {2, "p_150_2", {Q, e}, N}}},
        FamilyLayout{"Elektrizitätslehre - elekt. Feld - coulombsches Gesetz",
                     {"F", "Q1", "r"},
                     {{1, "p_151_1", {pi, eps0, epsr, Q1, Q2, r}, F},
                      {2, "p_151_2", {pi, eps0, epsr, F, r, Q2}, Q1},
                      {3, "p_151_3", {pi, eps0, epsr, Q1, Q2, F}, r}}},
        FamilyLayout{"Elektrizitätslehre - elekt. Feld - Feldstärke (Kraft)",
                     {"E", "F", "Q"},
                     {{1, "p_152_1", {F, Q}, E}, {2, "p_152_2", {E, Q}, F}, {3, "p_152_3", {F, E}, Q}}},
        FamilyLayout{"Elektrizitätslehre - elekt. Feld - Feldstärke (Spannung)",
                     {"E", "U", "s"},
                     {{1, "p_153_1", {U, s}, E}, {2, "p_153_2", {E, s}, U}, {3, "p_153_3", {U, E}, s}}},
        FamilyLayout{"Elektrizitätslehre - elekt. Feld - elektrische Flußdichte",
                     {"D", "E"},
                     {{1, "p_154_1", {eps0, epsr, E}, D}, {2, "p_154_2", {D, eps0, epsr}, E}}},
        FamilyLayout{"Elektrizitätslehre - elekt. Feld - elektrischer Fluß",
                     {{"Ψ", 8}, "D", "A"},
                     {{1, "p_155_1", {D, A}, psi}, {2, "p_155_2", {psi, A}, D}, {3, "p_155_3", {psi, D}, A}}},
        FamilyLayout{"Elektrizitätslehre - elekt. Feld - elektrisches Potential",
                     {{"ϕ", 8}, "W", "Q"},
                     {{1, "p_156_1", {W_shift, Q}, phi}, {2, "p_156_2", {phi, Q}, W_shift}, {3, "p_156_3", {W_shift, phi}, Q}}}));

}  // namespace
}  // namespace formula_tests
