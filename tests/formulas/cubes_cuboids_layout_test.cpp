// The layouts of the cube and cuboid families and their general pictures.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// These are the row and result labels as shown. In each step after the option texts, the number is
// the option and the m_ string the expected picture id. Then come the input labels from row 1 down
// and the result's label. figure(n, id) stands for the picture option, whose id all four cube or
// all four cuboid families share.
const std::string a = "a - Kantenlänge ( cm )";
const std::string b = "b - Kantenlänge ( cm )";
const std::string c = "c - Kantenlänge ( cm )";
// The diagonal families list their options as e, then c, b, a. So option 2 solves for c from a, b
// and e in rows 1 to 3, and option 4 solves for a from b, e and c.
const std::string e = "e - Körperdiagonale ( cm )";
// For a, lateral area and surface give the rows as b, Am, c. Volume instead puts V where a stood.
const std::string Am = "Am - Mantelfläche ( cm² )";
const std::string Ao = "Ao - Oberfläche ( cm² )";
// Only the two diagonal families repeat option 1 after the picture step, which checks that its
// rows come back empty.
const std::string V = "V - Volumen ( cm³ )";

// After the picture option, option 1 brings back its rows, empty.
INSTANTIATE_TEST_SUITE_P(
    CubesCuboids, Layout,
    ::testing::Values(
        FamilyLayout{"Würfel - Körperdiagonale (gegeben: Kantenl. a)",
                     {"e", "a", "Bild"},
                     {{1, "m_105_1", {a}, e}, {2, "m_105_2", {e}, a}, figure(3, "m_105_bild"), {1, "m_105_1", {a}, e}}},
        FamilyLayout{"Würfel - Mantelfläche (gegeben: Kantenl. a)",
                     {"Am", "a", "Bild"},
                     {{1, "m_106_1", {a}, Am}, {2, "m_106_2", {Am}, a}, figure(3, "m_105_bild")}},
        FamilyLayout{"Würfel - Oberfläche (gegeben: Kantenl. a)",
                     {"Ao", "a", "Bild"},
                     {{1, "m_107_1", {a}, Ao}, {2, "m_107_2", {Ao}, a}, figure(3, "m_105_bild")}},
        FamilyLayout{"Würfel - Volumen (gegeben: Kantenl. a)",
                     {"V", "a", "Bild"},
                     {{1, "m_108_1", {a}, V}, {2, "m_108_2", {V}, a}, figure(3, "m_105_bild")}},
        FamilyLayout{"Quader - Körperdiagonale (gegeben: Kantenl. a, b, c)",
                     {"e", "c", "b", "a", "Bild"},
                     {{1, "m_109_1", {a, b, c}, e},
                      {2, "m_109_2", {a, b, e}, c},
                      {3, "m_109_3", {a, e, c}, b},
                      {4, "m_109_4", {b, e, c}, a},
                      figure(5, "m_109_bild"),
                      {1, "m_109_1", {a, b, c}, e}}},
        FamilyLayout{"Quader - Mantelfläche (gegeben: Kantenl. a, b, c)",
                     {"Am", "a", "b", "c", "Bild"},
                     {{1, "m_110_1", {a, b, c}, Am},
                      {2, "m_110_2", {b, Am, c}, a},
                      {3, "m_110_3", {a, Am, c}, b},
                      {4, "m_110_4", {a, b, Am}, c},
                      figure(5, "m_109_bild")}},
        FamilyLayout{"Quader - Oberfläche (gegeben: Kantenl. a, b, c)",
                     {"Ao", "a", "b", "c", "Bild"},
                     {{1, "m_111_1", {a, b, c}, Ao},
                      {2, "m_111_2", {b, Ao, c}, a},
                      {3, "m_111_3", {a, Ao, c}, b},
                      {4, "m_111_4", {a, b, Ao}, c},
                      figure(5, "m_109_bild")}},
        FamilyLayout{"Quader - Volumen (gegeben: Kantenl. a, b, c)",
                     {"V", "a", "b", "c", "Bild"},
                     {{1, "m_112_1", {a, b, c}, V},
                      {2, "m_112_2", {V, b, c}, a},
                      {3, "m_112_3", {a, V, c}, b},
                      {4, "m_112_4", {a, b, V}, c},
                      figure(5, "m_109_bild")}}));

}  // namespace
}  // namespace formula_tests
