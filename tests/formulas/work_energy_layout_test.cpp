// The layouts of the work and energy families.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// Row labels shared by several families; the mask shows these texts as they stand, so one spelling
// here serves every family that uses the quantity.
const std::string F = "F - Kraft ( N )";
const std::string s_path = "s - Weg ( m )";
const std::string Fg = "Fg - Gewichtskraft ( N )";
const std::string Fe = "Fe - Endkraft ( N )";
const std::string s_spring = "s - Dehnung der Feder ( m )";
const std::string W_spring = "W - Federspannarbeit ( J )";
const std::string W_accel = "W - Beschleunigungsarbeit ( J )";
const std::string m = "m - Masse ( kg )";
const std::string v = "v - Geschwindigkeit ( m/ s )";
const std::string Epot = "Epot - potentielle Energie ( J )";
const std::string Ekin = "Ekin - kinetische Energie ( J )";
const std::string J = "J - Trägheitsmoment ( kg m² )";
const std::string omega = "ω - Winkelgeschwindigkeit ( 1/ s )";

// A law of three quantities x, a, b: option 1 seeks x from a and b, option 2 a from x and b,
// option 3 b from x and a.
std::vector<VariantLayout> three(const std::string& stem, const std::string& x, const std::string& a,
                                 const std::string& b) {
  // Each option's picture id is the stem with the option number appended, and its input rows keep
  // the order of the two known quantities. Example: three("p_54", W, F, s) yields option 2 as
  // p_54_2, with rows W and s and result F, which the option-change test of the work and energy
  // formulas checks on the mask.
  return {{1, stem + "_1", {a, b}, x}, {2, stem + "_2", {x, b}, a}, {3, stem + "_3", {x, a}, b}};
}

// Each FamilyLayout gives a family's title, its three short symbols in option order and its three
// variants; the titles must match the ones the formula tests choose. The rotation family gives its
// third symbol, ω, paired with a number instead of as a plain string.
INSTANTIATE_TEST_SUITE_P(
    WorkEnergy, Layout,
    ::testing::Values(
        FamilyLayout{"Mechanik - Arbeit - Grundgesetz", {"W", "F", "s"},
                     three("p_54", "W - mechanische Arbeit ( J )", F, s_path)},
        FamilyLayout{"Mechanik - Arbeit - Hubarbeit", {"W", "Fg", "s"}, three("p_55", "W - Hubarbeit ( J )", Fg, s_path)},
        FamilyLayout{"Mechanik - Arbeit - Beschleunigungsarbeit (Kraft)", {"W", "Fb", "s"},
                     three("p_56", W_accel, "Fb - Beschleunigungskraft ( N )", s_path)},
        FamilyLayout{"Mechanik - Arbeit - Beschleunigungsarbeit (Geschw.)", {"W", "m", "v"},
                     three("p_57", W_accel, m, v)},
        FamilyLayout{"Mechanik - Arbeit - Reibungsarbeit", {"W", "Fr", "s"},
                     three("p_58", "W - Reibungsarbeit ( J )", "Fr - Reibungskraft ( N )", s_path)},
        FamilyLayout{"Mechanik - Arbeit - Federspannarbeit (Endkraft)", {"W", "Fe", "s"},
                     three("p_59", W_spring, Fe, s_spring)},
        FamilyLayout{"Mechanik - Arbeit - Federspannarbeit (Federkonstante)", {"W", "D", "s"},
                     three("p_60", W_spring, "D - Federkonstante ( N/ m )", s_spring)},
        FamilyLayout{"Mechanik - Energie - potentiell (Gewichtskraft)", {"Epot", "Fg", "h"},
                     three("p_61", Epot, Fg, "h - Höhe ( m )")},
        FamilyLayout{"Mechanik - Energie - potentiell (Dehnung)", {"Epot", "Fe", "s"}, three("p_62", Epot, Fe, s_spring)},
        FamilyLayout{"Mechanik - Energie - kinetisch (Translation)", {"Ekin", "m", "v"}, three("p_63", Ekin, m, v)},
        FamilyLayout{"Mechanik - Energie - kinetisch (Rotation)", {"Ekin", "J", {"ω", 8}},
                     three("p_64", Ekin, J, omega)}));

}  // namespace
}  // namespace formula_tests
