// The layouts of the prism families and their general pictures.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// Gives the row labels of the prism families for the shared Layout suite, all in cm, cm² and cm³.
// Each family lists its title, its row symbols ending with Bild, options 1 to 3 solving for the
// volume or area, the height and the edge, and figure option 4. The hexagonal surface and volume
// families show the hexagonal lateral family's picture m_117_bild, just as the triangular families
// reuse m_113_bild.
const std::string a = "a - Kantenlänge ( cm )";
// Typed in each regular prism option that does not solve for it.
const std::string h = "h - Körperhöhe ( cm )";
// Only the general prism uses Ag.
const std::string Ag = "Ag - Grundfläche ( cm² )";
// In the lateral families the area comes first among the inputs, while the surface and volume
// families list it last; prisms_test.cpp types the rows in these orders.
const std::string Am = "Am - Mantelfläche ( cm² )";
const std::string Ao = "Ao - Oberfläche ( cm² )";
// Result of option 1 for each volume family and an input of its other two options.
const std::string V = "V - Volumen ( cm³ )";

// The triangular prisms show the general prism's picture; after it, option 1 brings back
// its rows, empty.
INSTANTIATE_TEST_SUITE_P(
    Prisms, Layout,
    ::testing::Values(
        FamilyLayout{"Prisma allgemein - Volumen",
                     {"V", "Ag", "h", "Bild"},
                     {{1, "m_113_1", {Ag, h}, V},
                      {2, "m_113_2", {V, h}, Ag},
                      {3, "m_113_3", {V, Ag}, h},
                      figure(4, "m_113_bild"),
                      {1, "m_113_1", {Ag, h}, V}}},
        FamilyLayout{"Prisma regelmässig dreiseitig - Mantelfläche",
                     {"Am", "h", "a", "Bild"},
                     {{1, "m_114_1", {a, h}, Am},
                      {2, "m_114_2", {Am, a}, h},
                      {3, "m_114_3", {Am, h}, a},
                      figure(4, "m_113_bild")}},
        FamilyLayout{"Prisma regelmässig dreiseitig - Oberfläche",
                     {"Ao", "h", "a", "Bild"},
                     {{1, "m_115_1", {a, h}, Ao},
                      {2, "m_115_2", {a, Ao}, h},
                      {3, "m_115_3", {h, Ao}, a},
                      figure(4, "m_113_bild")}},
        FamilyLayout{"Prisma regelmässig dreiseitig - Volumen",
                     {"V", "h", "a", "Bild"},
                     {{1, "m_116_1", {a, h}, V},
                      {2, "m_116_2", {a, V}, h},
                      {3, "m_116_3", {h, V}, a},
                      figure(4, "m_113_bild")}},
        FamilyLayout{"Prisma regelmässig sechsseitig - Mantelfläche",
                     {"Am", "h", "a", "Bild"},
                     {{1, "m_117_1", {a, h}, Am},
                      {2, "m_117_2", {Am, a}, h},
                      {3, "m_117_3", {Am, h}, a},
                      figure(4, "m_117_bild"),
                      {1, "m_117_1", {a, h}, Am}}},
        FamilyLayout{"Prisma regelmässig sechsseitig - Oberfläche",
                     {"Ao", "h", "a", "Bild"},
                     {{1, "m_118_1", {a, h}, Ao},
                      {2, "m_118_2", {a, Ao}, h},
                      {3, "m_118_3", {h, Ao}, a},
                      figure(4, "m_117_bild")}},
        FamilyLayout{"Prisma regelmässig sechsseitig - Volumen",
                     {"V", "h", "a", "Bild"},
                     {{1, "m_119_1", {a, h}, V},
                      {2, "m_119_2", {a, V}, h},
                      {3, "m_119_3", {h, V}, a},
                      figure(4, "m_117_bild")}}));

}  // namespace
}  // namespace formula_tests
