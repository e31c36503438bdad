// The layouts of the leg theorem for b and of the sine, cosine and tangent families.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// Label texts shared across options, so that a quantity asked as an input in one option and as the
// result in another is checked against the same string.
const std::string b = "b - Kathete ( cm )";
const std::string c = "c - Hypothenuse ( cm )";
const std::string q = "q - Hypothenusenabschnitt ( cm )";
const std::string opposite = "a - Gegenkathete ( cm )";
const std::string adjacent = "b - Ankathete ( cm )";
const std::string alpha = "α - Winkel ( ° Grad )";

// Each family gives its title, a list of symbols with one per option, and one entry per option:
// the option number, the picture id, the labels of the input rows in row order, and the label of
// the result row. The b² option spells its result label out in full rather than building it from
// b. The cosine and tangent figures reuse the sine family's picture m_171_bild, and the alpha test
// expects that same picture after option 4.
INSTANTIATE_TEST_SUITE_P(
    LegTheoremTrigonometry, Layout,
    ::testing::Values(
        FamilyLayout{"Dreieck rechtwinklig - Kathetensatz (gesucht: b)",
                     {"c", "b", "q", "b²", "Bild"},
                     {{1, "m_60_1", {b, q}, c},
                      {2, "m_60_2", {c, q}, b},
                      {3, "m_60_3", {b, c}, q},
                      {4, "m_60_4", {c, q}, "b - Kathete ( cm )²"},
                      figure(5, "m_55_bild")}},
        FamilyLayout{"Dreieck rechtwinklig - Definition - Sinus (sin)",
                     {{"α", 8}, "a", "c", "Bild"},
                     {{1, "m_171_1", {opposite, c}, alpha},
                      {2, "m_171_2", {alpha, c}, opposite},
                      {3, "m_171_3", {alpha, opposite}, c},
                      figure(4, "m_171_bild")}},
        FamilyLayout{"Dreieck rechtwinklig - Definition - Kosinus (cos)",
                     {{"α", 8}, "b", "c", "Bild"},
                     {{1, "m_172_1", {adjacent, c}, alpha},
                      {2, "m_172_2", {alpha, c}, adjacent},
                      {3, "m_172_3", {alpha, adjacent}, c},
                      figure(4, "m_171_bild")}},
        FamilyLayout{"Dreieck rechtwinklig - Definition - Tangens (tan)",
                     {{"α", 8}, "a", "b", "Bild"},
                     {{1, "m_173_1", {opposite, adjacent}, alpha},
                      {2, "m_173_2", {alpha, adjacent}, opposite},
                      {3, "m_173_3", {alpha, opposite}, adjacent},
                      figure(4, "m_171_bild")}}));

}  // namespace
}  // namespace formula_tests
