// The layouts of the pyramid, tetrahedron and frustum families, and their general pictures.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// Row labels for all families here; the frustum families use a1 and a2 where the others use a.
const std::string a = "a - Kantenlänge ( cm )";
const std::string a1 = "a1 - Kantenlänge ( cm )";
const std::string a2 = "a2 - Kantenlänge ( cm )";
const std::string hs = "hs - Seitenkantenhöhe ( cm )";
const std::string h = "h - Körperhöhe ( cm )";
const std::string Am = "Am - Mantelfläche ( cm² )";
const std::string Ao = "Ao - Oberfläche ( cm² )";
const std::string V = "V - Volumen ( cm³ )";

// A frustum family: its one variant, the figure, and the variant once more with its rows
// back.
FamilyLayout frustum(const std::string& title, const char* caption, const std::string& id, const std::string& sought,
                     const std::string& third, const std::string& figure_id) {
  // Option 1 takes a1 and a2 in rows 1 and 2, and a third row that is hs for the surface families
  // and h for the volume families.
  const VariantLayout variant{1, id, {a1, a2, third}, sought};
  // The buttons are the result caption and Bild, so the figure takes option 2. The same variant
  // object stands on both sides of the figure, so both checks expect identical rows.
  return {title, {caption, "Bild"}, {variant, figure(2, figure_id), variant}};
}

// Each figure entry uses the option number of Bild, the last caption. All families of one solid
// share one picture, for example m_120_bild for the three square pyramids and m_123_bild for the
// three tetrahedra. Where a variant follows the figure it repeats an earlier one, so that
// variant's rows must return after the figure. A tetrahedron variant has a single input row: a, or
// the result quantity when a is sought.
INSTANTIATE_TEST_SUITE_P(
    Pyramids, Layout,
    ::testing::Values(
        FamilyLayout{"Pyramide gerade quadratisch - Mantelfläche",
                     {"Am", "hs", "a", "Bild"},
                     {{1, "m_120_1", {a, hs}, Am},
                      {2, "m_120_2", {Am, a}, hs},
                      {3, "m_120_3", {Am, hs}, a},
                      figure(4, "m_120_bild"),
                      {2, "m_120_2", {Am, a}, hs}}},
        FamilyLayout{"Pyramide gerade quadratisch - Oberfläche",
                     {"Ao", "Bild"},
                     {{1, "m_121_1", {a, hs}, Ao}, figure(2, "m_120_bild"), {1, "m_121_1", {a, hs}, Ao}}},
        FamilyLayout{"Pyramide gerade quadratisch - Volumen",
                     {"V", "h", "a", "Bild"},
                     {{1, "m_122_1", {a, h}, V},
                      {2, "m_122_2", {a, V}, h},
                      {3, "m_122_3", {h, V}, a},
                      figure(4, "m_120_bild")}},
        FamilyLayout{"Pyramide (Tetraeder) - Mantelfläche",
                     {"Am", "a", "Bild"},
                     {{1, "m_123_1", {a}, Am}, {2, "m_123_2", {Am}, a}, figure(3, "m_123_bild"), {1, "m_123_1", {a}, Am}}},
        FamilyLayout{"Pyramide (Tetraeder) - Oberfläche",
                     {"Ao", "a", "Bild"},
                     {{1, "m_124_1", {a}, Ao}, {2, "m_124_2", {Ao}, a}, figure(3, "m_123_bild")}},
        FamilyLayout{"Pyramide (Tetraeder) - Volumen",
                     {"V", "a", "Bild"},
                     {{1, "m_125_1", {a}, V}, {2, "m_125_2", {V}, a}, figure(3, "m_123_bild")}},
        FamilyLayout{"Pyramide regelmässig sechsseitig - Mantelfläche",
                     {"Am", "hs", "a", "Bild"},
                     {{1, "m_126_1", {a, hs}, Am},
                      {2, "m_126_2", {a, Am}, hs},
                      {3, "m_126_3", {hs, Am}, a},
                      figure(4, "m_126_bild")}},
        FamilyLayout{"Pyramide regelmässig sechsseitig - Oberfläche",
                     {"Ao", "Bild"},
                     {{1, "m_127_1", {a, hs}, Ao}, figure(2, "m_126_bild"), {1, "m_127_1", {a, hs}, Ao}}},
        FamilyLayout{"Pyramide regelmässig sechsseitig - Volumen)",
                     {"V", "h", "a", "Bild"},
                     {{1, "m_128_1", {a, h}, V},
                      {2, "m_128_2", {a, V}, h},
                      {3, "m_128_3", {h, V}, a},
                      figure(4, "m_126_bild")}},
        frustum("Pyramidenstumpf quadratisch - Mantelfläche", "Am", "m_129_1", Am, hs, "m_129_bild"),
        frustum("Pyramidenstumpf quadratisch - Oberfläche", "Ao", "m_130_1", Ao, hs, "m_129_bild"),
        frustum("Pyramidenstumpf quadratisch - Volumen", "V", "m_131_1", V, h, "m_129_bild"),
        frustum("Pyramidenstumpf regelmässig dreiseitig - Mantelfläche", "Am", "m_132_1", Am, hs, "m_132_bild"),
        frustum("Pyramidenstumpf regelmässig dreiseitig - Oberfläche", "Ao", "m_133_1", Ao, hs, "m_132_bild"),
        frustum("Pyramidenstumpf regelmässig dreiseitig - Volumen", "V", "m_134_1", V, h, "m_132_bild"),
        frustum("Pyramidenstumpf regelmässig sechsseitig - Mantelfläche", "Am", "m_135_1", Am, hs, "m_135_bild"),
        frustum("Pyramidenstumpf regelmässig sechsseitig - Oberfläche", "Ao", "m_136_1", Ao, hs, "m_135_bild"),
        frustum("Pyramidenstumpf regelmässig sechsseitig - Volumen", "V", "m_137_1", V, h, "m_135_bild")));

}  // namespace
}  // namespace formula_tests
