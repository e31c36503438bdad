// The layouts of the gravitation families.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// Each string is the full label a row or the result shows: symbol, name and unit in parentheses.
// G* and W carry no unit.
const std::string F = "F - Gravitationskraft ( N )";
const std::string m1 = "m1 - Masse ( kg )";
const std::string m2 = "m2 - Masse ( kg )";
const std::string field = "G* - Gravitationsfeldstärke";
const std::string G = "G - Gravitationskonstante ( Nm²/ kg² )";
const std::string r = "r - Abstand der Massenmittelpunkte ( m )";
const std::string W = "W - Arbeit im Gravitationsfeld";
const std::string m = "m - Masse ( kg )";
const std::string g = "g - Fallbeschleunigung ( m/ s²)";
const std::string h = "h - Höhe ( m )";
const std::string v = "v - Geschwindigkeit ( m/ s )";

// The orbital and the escape velocity share their rows.
std::vector<VariantLayout> cosmic(const std::string& stem) {
  // Both cosmic families use the same labels for each option. Option 1 has v as the result from G,
  // m and r. Option 2 has m as the result, with G last. Option 3 has r as the result. Only the
  // picture stem differs, so cosmic("p_112") gives p_112_1 to p_112_3.
  return {{1, stem + "_1", {G, m, r}, v}, {2, stem + "_2", {r, v, G}, m}, {3, stem + "_3", {G, m, v}, r}};
}

// Each FamilyLayout gives the title, the captions, then one entry per option: option number,
// picture id, the row labels in order and the result label. In Feldstärke (Masse 2) the constant G
// moves from row 1 to row 3 in option 2 and back to row 1 in option 3.
INSTANTIATE_TEST_SUITE_P(
    Gravitation, Layout,
    ::testing::Values(
        FamilyLayout{"Mechanik - Gravitation - Feldstärke (Masse 1)",
                     {"G*", "F", "m1"},
                     {{1, "p_109_1", {F, m1}, field}, {2, "p_109_2", {field, m1}, F}, {3, "p_109_3", {F, field}, m1}}},
        FamilyLayout{"Mechanik - Gravitation - Feldstärke (Masse 2)",
                     {"G*", "m2", "r"},
                     {{1, "p_110_1", {G, m2, r}, field},
                      {2, "p_110_2", {field, r, G}, m2},
                      {3, "p_110_3", {G, m2, field}, r}}},
        FamilyLayout{"Mechanik - Gravitation - Arbeit (homogenen Feld)",
                     {"W", "m", "h"},
                     {{1, "p_111_1", {m, g, h}, W}, {2, "p_111_2", {W, g, h}, m}, {3, "p_111_3", {W, g, m}, h}}},
        FamilyLayout{"Mechanik - Gravitation - kosm. Geschw. (Bahngeschw.)", {"v", "m", "r"}, cosmic("p_112")},
        FamilyLayout{"Mechanik - Gravitation - kosm. Geschw. (Fluchtgeschw.)", {"v", "m", "r"}, cosmic("p_113")}));

}  // namespace
}  // namespace formula_tests
