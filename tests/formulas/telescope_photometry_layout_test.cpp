// The layouts of the telescope and photometry families.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

const std::string V = "V - Vergrößerung";
const std::string f1 = "f1 - Brennweite des Objektivs ( m )";
const std::string f2 = "f2 - Brennweite des Okulars ( m )";

const std::string lv = "lv - Lichtstärke ( cd )";
// Φ over the label's two blanks, then the index v of the catalogue text.
const std::string flux = "Φv - Lichtstrom ( lm )";
// The symbol "w " is ω and a blank; the solid angle counts in steradians.
const std::string omega = "ω  - Raumwinkel ( sr )";
const std::string E = "E - Beleuchtungsstärke ( lx )";
const std::string A = "A - Fläche ( m² )";
const std::string r = "r - Abstand Lichtquelle - beleuchtete Fläche ( m )";
const std::string Lv = "Lv - Leuchtdichte ( cd/ m² )";

INSTANTIATE_TEST_SUITE_P(
    TelescopePhotometry, Layout,
    ::testing::Values(
        FamilyLayout{"Optik - Vergrößerung (Fernrohr)",
                     {"V", "f1", "f2"},
                     {{1, "p_187_1", {f1, f2}, V}, {2, "p_187_2", {V, f2}, f1}, {3, "p_187_3", {f1, V}, f2}}},
        FamilyLayout{"Optik - Lichtstärke",
                     {"lv", {"Φ∨", 8}, {"ω", 8}},
                     {{1, "p_188_1", {flux, omega}, lv},
                      {2, "p_188_2", {lv, omega}, flux},
                      {3, "p_188_3", {flux, lv}, omega},
                      {1, "p_188_1", {flux, omega}, lv}}},
        FamilyLayout{"Optik - Lichtstrom",
                     {{"Φ∨", 8}, "E", "A"},
                     {{1, "p_189_1", {E, A}, flux},
                      {2, "p_189_2", {flux, A}, E},
                      {3, "p_189_3", {flux, E}, A},
                      {1, "p_189_1", {E, A}, flux}}},
        FamilyLayout{"Optik - Beleuchtungsstärke",
                     {"E", "lv", "r"},
                     {{1, "p_190_1", {lv, r}, E}, {2, "p_190_2", {E, r}, lv}, {3, "p_190_3", {lv, E}, r}}},
        FamilyLayout{"Optik - Leuchtdichte",
                     {"Lv", "lv", "A"},
                     {{1, "p_191_1", {lv, A}, Lv}, {2, "p_191_2", {Lv, A}, lv}, {3, "p_191_3", {lv, Lv}, A}}}));

}  // namespace
}  // namespace formula_tests
