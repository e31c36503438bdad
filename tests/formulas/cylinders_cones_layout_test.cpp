// The layouts of the cylinder, hollow cylinder, cone and frustum families, and their
// general pictures.
#include "tests/formulas/general_picture_case.h"
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// Label strings shared by the variants below. Each pairs a symbol with its name and, where there
// is one, a unit in cm, cm² or cm³, and each variant lists its labels in row order.
const std::string r = "r - Radius ( cm )";
const std::string d = "d - Durchmesser ( cm )";
const std::string h = "h - Körperhöhe ( cm )";
const std::string s = "s - Mantellinie ( cm )";
const std::string a = "a - Wanddicke ( cm )";
const std::string r1 = "r1 - innerer Radius ( cm )";
const std::string r2 = "r2 - äusserer Radius ( cm )";
const std::string Am = "Am - Mantelfläche ( cm² )";
const std::string Ao = "Ao - Oberfläche ( cm² )";
const std::string V = "V - Volumen ( cm³ )";
// π is listed as a label like any input and sits last in every list that holds it. That is why the
// formula tests find π's text in box 3 (r, h, π) or box 4 (r1, r2, h, π).
const std::string pi = "π - Pi";
// The note text of the r1/r2 families. A variant attaches it as a {row, text} pair after its
// result label, and not every variant of a family carries it: the hollow cylinder's lateral area
// has it on options 1 and 4 only.
const std::string radii = "Es gilt:  r1 < r2";

// The diameter and radius of the cylinder, also those of the cone.
const std::vector<VariantLayout> diameter_radius = {{1, "m_89_1", {r}, d}, {2, "m_89_2", {d}, r}};

// One FamilyLayout per family, holding its title, a list of short texts ending in "Bild", and one
// entry per option. Each entry holds the option number, a key, the input labels and the result
// label. The short texts number one more than the formula options, so the lateral area with three
// formulas lists Am, r, h and Bild. The cylinder and the cone share diameter_radius, so both
// diameter families expect the same keys m_89_1 and m_89_2.
INSTANTIATE_TEST_SUITE_P(
    CylindersCones, Layout,
    ::testing::Values(
        FamilyLayout{"Kreiszylinder gerade - Durchmesser / Radius", {"d", "r", "Bild"}, diameter_radius},
        FamilyLayout{"Kreiszylinder gerade - Mantelfläche",
                     {"Am", "r", "h", "Bild"},
                     {{1, "m_139_1", {r, h, pi}, Am}, {2, "m_139_2", {Am, h, pi}, r}, {3, "m_139_3", {Am, r, pi}, h}}},
        FamilyLayout{"Kreiszylinder gerade - Oberfläche",
                     {"Ao", "h", "Bild"},
                     {{1, "m_140_1", {r, h, pi}, Ao}, {2, "m_140_3", {Ao, r, pi}, h}}},
        FamilyLayout{"Kreiszylinder gerade - Volumen",
                     {"V", "r", "h", "Bild"},
                     {{1, "m_141_1", {r, h, pi}, V}, {2, "m_141_2", {V, h, pi}, r}, {3, "m_141_3", {V, r, pi}, h}}},
        FamilyLayout{"Hohlzylinder gerade - Wanddicke",
                     {"a", "r1", "r2", "Bild"},
                     {{1, "m_142_1", {r1, r2}, a, {{4, radii}}},
                      {2, "m_142_2", {a, r2}, r1},
                      {3, "m_142_3", {a, r1}, r2},
                      {1, "m_142_1", {r1, r2}, a, {{4, radii}}}}},
        FamilyLayout{"Hohlzylinder gerade - Mantelfläche",
                     {"Am", "r1", "r2", "h", "Bild"},
                     {{1, "m_143_1", {r1, r2, h, pi}, Am, {{5, radii}}},
                      {2, "m_143_2", {Am, r2, h, pi}, r1},
                      {3, "m_143_3", {Am, r1, h, pi}, r2},
                      {4, "m_143_4", {Am, r1, r2, pi}, h, {{5, radii}}}}},
        FamilyLayout{"Hohlzylinder gerade - Oberfläche", {"Ao", "Bild"}, {{1, "m_144_1", {r1, r2, h, pi}, Ao, {{5, radii}}}}},
        FamilyLayout{"Hohlzylinder gerade - Volumen", {"V", "Bild"}, {{1, "m_145_1", {r1, r2, h, pi}, V, {{5, radii}}}}},
        FamilyLayout{"Kreiskegel gerade - Durchmesser / Radius", {"d", "r", "Bild"}, diameter_radius},
        FamilyLayout{"Kreiskegel gerade - Mantellinie",
                     {"s", "h", "r", "Bild"},
                     {{1, "m_147_1", {h, r}, s}, {2, "m_147_2", {s, r}, h}, {3, "m_147_3", {s, h}, r}}},
        FamilyLayout{"Kreiskegel gerade - Mantelfläche", {"Am", "Bild"}, {{1, "m_148_1", {r, h, pi}, Am}}},
        FamilyLayout{"Kreiskegel gerade - Oberfläche", {"Ao", "Bild"}, {{1, "m_149_1", {r, s, pi}, Ao}}},
        FamilyLayout{"Kreiskegel gerade - Volumen", {"V", "Bild"}, {{1, "m_150_1", {r, h, pi}, V}}},
        FamilyLayout{"Kegelstumpf gerade - Mantellinie", {"s", "Bild"}, {{1, "m_151_1", {r1, r2, h}, s, {{4, radii}}}}},
        FamilyLayout{"Kegelstumpf gerade - Mantelfläche", {"Am", "Bild"}, {{1, "m_152_1", {r1, r2, s, pi}, Am, {{5, radii}}}}},
        FamilyLayout{"Kegelstumpf gerade - Oberfläche", {"Ao", "Bild"}, {{1, "m_153_1", {r1, r2, s, pi}, Ao, {{5, radii}}}}},
        FamilyLayout{"Kegelstumpf gerade - Volumen", {"V", "Bild"}, {{1, "m_154_1", {r1, r2, h, pi}, V, {{5, radii}}}}},
        FamilyLayout{"Kegelstumpf gerade - Körperhöhe", {"h", "Bild"}, {{1, "m_155_1", {r1, r2, s}, h, {{4, radii}}}}}));

// Each PictureOption gives the family title and then the position of "Bild" in that family's short
// texts (3 for d, r, Bild). Next comes one picture key per solid (m_138_bild for every full
// cylinder, m_142_bild for every hollow one). The last two fields are the input-label count and
// the key of the family's option 1. Example: the hollow cylinder's lateral area has Bild fifth,
// and its m_143_1 lists r1, r2, h and π, giving 5 and 4.
INSTANTIATE_TEST_SUITE_P(
    CylindersCones, GeneralPicture,
    ::testing::Values(PictureOption{"Kreiszylinder gerade - Durchmesser / Radius", 3, "m_138_bild", 1, "m_89_1"},
                      PictureOption{"Kreiszylinder gerade - Mantelfläche", 4, "m_138_bild", 3, "m_139_1"},
                      PictureOption{"Kreiszylinder gerade - Oberfläche", 3, "m_138_bild", 3, "m_140_1"},
                      PictureOption{"Kreiszylinder gerade - Volumen", 4, "m_138_bild", 3, "m_141_1"},
                      PictureOption{"Hohlzylinder gerade - Wanddicke", 4, "m_142_bild", 2, "m_142_1"},
                      PictureOption{"Hohlzylinder gerade - Mantelfläche", 5, "m_142_bild", 4, "m_143_1"},
                      PictureOption{"Hohlzylinder gerade - Oberfläche", 2, "m_142_bild", 4, "m_144_1"},
                      PictureOption{"Hohlzylinder gerade - Volumen", 2, "m_142_bild", 4, "m_145_1"},
                      PictureOption{"Kreiskegel gerade - Durchmesser / Radius", 3, "m_146_bild", 1, "m_89_1"},
                      PictureOption{"Kreiskegel gerade - Mantellinie", 4, "m_146_bild", 2, "m_147_1"},
                      PictureOption{"Kreiskegel gerade - Mantelfläche", 2, "m_146_bild", 3, "m_148_1"},
                      PictureOption{"Kreiskegel gerade - Oberfläche", 2, "m_146_bild", 3, "m_149_1"},
                      PictureOption{"Kreiskegel gerade - Volumen", 2, "m_146_bild", 3, "m_150_1"},
                      PictureOption{"Kegelstumpf gerade - Mantellinie", 2, "m_151_bild", 3, "m_151_1"},
                      PictureOption{"Kegelstumpf gerade - Mantelfläche", 2, "m_151_bild", 4, "m_152_1"},
                      PictureOption{"Kegelstumpf gerade - Oberfläche", 2, "m_151_bild", 4, "m_153_1"},
                      PictureOption{"Kegelstumpf gerade - Volumen", 2, "m_151_bild", 4, "m_154_1"},
                      PictureOption{"Kegelstumpf gerade - Körperhöhe", 2, "m_151_bild", 3, "m_155_1"}));

}  // namespace
}  // namespace formula_tests
