// The layouts of the capacitor families and of the field strength of a straight conductor.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// Describes each capacitor family and the straight-conductor family for the Layout suite. Every
// FamilyLayout gives the family text, the option captions and, per option, its number, the picture
// id, the labels of the input rows in order and the label of the result row. The labels are shared
// strings, so one text change reaches every family that uses it.
const std::string C = "C - Kapazität ( F )";
const std::string Q = "Q - elektrische Ladung ( C )";
const std::string U = "U - elektrische Spannung ( V )";
const std::string E = "E - elektrische Feldstärke ( V/ m )";
const std::string d = "d - Abstand der Platten ( m )";
const std::string eps0 = "εo - elektrische Feldkonstante ( As/ Vm )";
const std::string epsr = "εr - Dielektrizitätszahl";
const std::string A = "A - Fläche ( m² )";
// The energy label starts with the letter E but has its own text, separate from the field-strength
// E, and the energy family's first caption is also "E".
const std::string W = "E - Energie des elektrischen Feldes ( Ws )";
const std::string H = "H - magnetische Feldstärke ( A/ m )";
const std::string I = "I - elektrische Stromstärke ( A )";
// π is listed among the input labels of every conductor option because it fills a row of its own.
const std::string pi = "π - Pi";
const std::string r = "r - Abstand vom Leiter ( m )";

// Labels follow row order, so plate capacitor option 2 lists C and d before the two ε rows, while
// options 1 and 3 start with them.
INSTANTIATE_TEST_SUITE_P(
    Capacitors, Layout,
    ::testing::Values(
        FamilyLayout{"Elektrizitätslehre - Kondensator - Kapazität(Kondensator)",
                     {"C", "Q", "U"},
                     {{1, "p_157_1", {Q, U}, C}, {2, "p_157_2", {C, U}, Q}, {3, "p_157_3", {Q, C}, U}}},
        FamilyLayout{"Elektrizitätslehre - Kondensator - elektrische Feldstärke",
                     {"E", "U", "d"},
                     {{1, "p_158_1", {U, d}, E}, {2, "p_158_2", {E, d}, U}, {3, "p_158_3", {U, E}, d}}},
        FamilyLayout{"Elektrizitätslehre - Kondensator - Kapazität(Plattenkond.)",
                     {"C", "A", "d"},
                     {{1, "p_159_1", {eps0, epsr, A, d}, C},
                      {2, "p_159_2", {C, d, eps0, epsr}, A},
                      {3, "p_159_3", {eps0, epsr, A, C}, d}}},
        FamilyLayout{"Elektrizitätslehre - Kondensator - Energie d.elekt.Feldes",
                     {"E", "C", "U"},
                     {{1, "p_160_1", {C, U}, W}, {2, "p_160_2", {W, U}, C}, {3, "p_160_3", {W, C}, U}}},
        FamilyLayout{"Elektrizitätslehre - magnet. Feld - Feldstärke (Leiter)",
                     {"H", "I", "r"},
                     {{1, "p_161_1", {I, pi, r}, H}, {2, "p_161_2", {H, pi, r}, I}, {3, "p_161_3", {I, pi, H}, r}}}));

}  // namespace
}  // namespace formula_tests
