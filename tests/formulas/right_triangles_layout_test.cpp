// The layouts of the right-triangle families.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// Each label is the full text of an input or result row as the mask shows it, spacing and unit
// brackets included, so the variant entries below can share one spelling.
const std::string a = "a - Kathete ( cm )";
const std::string b = "b - Kathete ( cm )";
const std::string c = "c - Hypothenuse ( cm )";
const std::string h = "h - Höhe ( cm )";
const std::string p = "p - Hypothenusenabschnitt ( cm )";
const std::string q = "q - Hypothenusenabschnitt ( cm )";
const std::string area = "A - Fläche ( cm² )";
// Every family in this file uses this picture variant as option 4. The right-triangle test shows
// that option switching the picture to m_55_bild and hiding the input boxes and the result box.
const VariantLayout right_triangle_picture = general_picture(4, "m_55_bild");

// In each family the caption at position n names the quantity that variant n computes from its two
// listed inputs, and the fourth caption, Bild, belongs to the picture variant. For example, the
// Pythagoras captions c, a, b match variants 1 to 3, which yield c, a and b.
INSTANTIATE_TEST_SUITE_P(
    RightTriangleLayouts, Layout,
    ::testing::Values(
        FamilyLayout{"Dreieck rechtwinklig - Fläche (gegeben: 2 Seiten)",
                     {"A", "a", "b", "Bild"},
                     {{1, "m_55_1", {a, b}, area},
                      {2, "m_55_2", {area, b}, a},
                      {3, "m_55_3", {a, area}, b},
                      right_triangle_picture}},
        FamilyLayout{"Dreieck rechtwinklig - Fläche (geg.: Hypothenuse, Höhe)",
                     {"A", "c", "h", "Bild"},
                     {{1, "m_56_1", {c, h}, area},
                      {2, "m_56_2", {area, h}, c},
                      {3, "m_56_3", {area, c}, h},
                      right_triangle_picture}},
        FamilyLayout{"Dreieck rechtwinklig - Höhensatz",
                     {"h", "q", "p", "Bild"},
                     {{1, "m_57_1", {p, q}, h},
                      {2, "m_57_2", {p, h}, q},
                      {3, "m_57_3", {q, h}, p},
                      right_triangle_picture}},
        FamilyLayout{"Dreieck rechtwinklig - Satz des Pythagoras",
                     {"c", "a", "b", "Bild"},
                     {{1, "m_58_1", {a, b}, c},
                      {2, "m_58_2", {c, b}, a},
                      {3, "m_58_3", {c, a}, b},
                      right_triangle_picture}},
        FamilyLayout{"Dreieck rechtwinklig - Kathetensatz (gesucht: a)",
                     {"c", "a", "p", "Bild"},
                     {{1, "m_59_1", {a, p}, c},
                      {2, "m_59_2", {c, p}, a},
                      {3, "m_59_3", {a, c}, p},
                      right_triangle_picture}}));

}  // namespace
}  // namespace formula_tests
