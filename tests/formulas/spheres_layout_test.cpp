// The layouts of the sphere, spherical zone, sector and segment families, and their general
// pictures.
#include "tests/formulas/general_picture_case.h"
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// Checks, family by family, the rows that each option of the sphere, zone, sector and segment
// families lays out. For each family it checks the option captions, then for each variant its
// picture, its input labels in row order, its result label and any note placed in a later row. A
// second suite pairs each family with its general picture. The label strings are shared constants,
// so each wording is written once and reused wherever a variant shows that quantity.
const std::string r = "r - Radius ( cm )";
const std::string d = "d - Durchmesser ( cm )";
const std::string h = "h - Körperhöhe ( cm )";
const std::string R = "R - Kreisradius ( cm )";
const std::string R1 = "R1 - Kreisradius ( cm )";
const std::string R2 = "R2 - Kreisradius ( cm )";
const std::string Am = "Am - Mantelfläche ( cm² )";
const std::string Ao = "Ao - Oberfläche ( cm² )";
const std::string V = "V - Volumen ( cm³ )";
const std::string pi = "π - Pi";
// Outside base_circle, each note sits in the row right after the variant's last input row. For
// example, the zone surface's five inputs R1, R2, h, r and π put zone in row 6, and the zone
// volume's four inputs put it in row 5.
const std::string zone = "Es gilt:  R1 > R2, h < 2r, r >= R1";
const std::string sector = "Es gilt:  h < 2r, r >= R";
const std::string segment = "Es gilt:  h < 2r";

// The cylinder's lateral area, solved for Am, r and h: the zone's and the cap's.
const std::vector<VariantLayout> cylinder_lateral = {
    {1, "m_139_1", {r, h, pi}, Am}, {2, "m_139_2", {Am, h, pi}, r}, {3, "m_139_3", {Am, r, pi}, h}};
// R from r and h, with row 3 left empty above the note.
const VariantLayout base_circle = {1, "m_162_1", {r, h}, R, {{4, sector}}};

// The number leading each variant matches the caption of the quantity it solves for, e.g. variant
// 2 of the sphere surface has result label r, the caption of option 2. The zone and segment
// lateral families reuse cylinder_lateral, and the sector and segment radius families reuse
// base_circle. In the sector lateral family only variant 1 carries the note, and it is listed both
// first and last.
INSTANTIATE_TEST_SUITE_P(
    Spheres, Layout,
    ::testing::Values(
        FamilyLayout{"Kugel - Durchmesser / Radius", {"d", "r", "Bild"}, {{1, "m_89_1", {r}, d}, {2, "m_89_2", {d}, r}}},
        FamilyLayout{"Kugel - Oberfläche", {"Ao", "r", "Bild"}, {{1, "m_157_1", {r, pi}, Ao}, {2, "m_157_2", {Ao, pi}, r}}},
        FamilyLayout{"Kugel - Volumen", {"V", "r", "Bild"}, {{1, "m_158_1", {r, pi}, V}, {2, "m_158_2", {V, pi}, r}}},
        FamilyLayout{"Kugelschicht (Kugelzone) - Mantelfläche", {"Am", "r", "h", "Bild"}, cylinder_lateral},
        FamilyLayout{"Kugelschicht (Kugelzone) - Oberfläche",
                     {"Ao", "Bild"},
                     {{1, "m_160_1", {R1, R2, h, r, pi}, Ao, {{6, zone}}}}},
        FamilyLayout{"Kugelschicht (Kugelzone) - Volumen", {"V", "Bild"}, {{1, "m_161_1", {R1, R2, h, pi}, V, {{5, zone}}}}},
        FamilyLayout{"Kugelausschnitt (Kugelsektor) - Kreisradius", {"R", "Bild"}, {base_circle}},
        FamilyLayout{"Kugelausschnitt (Kugelsektor) - Mantelfläche",
                     {"Am", "r", "R", "Bild"},
                     {{1, "m_163_1", {R, r, pi}, Am, {{4, sector}}},
                      {2, "m_163_2", {R, Am, pi}, r},
                      {3, "m_163_3", {r, Am, pi}, R},
                      {1, "m_163_1", {R, r, pi}, Am, {{4, sector}}}}},
        FamilyLayout{"Kugelausschnitt (Kugelsektor) - Oberfläche", {"Ao", "Bild"}, {{1, "m_164_1", {h, r, pi}, Ao, {{4, sector}}}}},
        FamilyLayout{"Kugelausschnitt (Kugelsektor) - Volumen", {"V", "Bild"}, {{1, "m_165_1", {h, r, pi}, V, {{4, sector}}}}},
        FamilyLayout{"Kugelabschnitt (Kugelsegment) - Kreisradius", {"R", "Bild"}, {base_circle}},
        FamilyLayout{"Kugelabschnitt (Kugelsegment) - Mantelfläche", {"Am", "r", "h", "Bild"}, cylinder_lateral},
        FamilyLayout{"Kugelabschnitt (Kugelsegment) - Oberfläche",
                     {"Ao", "Bild"},
                     {{1, "m_168_1", {R, r, h, pi}, Ao, {{5, segment}}}}},
        FamilyLayout{"Kugelabschnitt (Kugelsegment) - Volumen", {"V", "Bild"}, {{1, "m_169_1", {r, h, pi}, V, {{4, segment}}}}}));

// In each entry the first number matches the position of Bild among the family's options: 3 for
// the sphere, 4 where three quantities precede it, 2 where one does. The second number matches the
// input rows of the variant closing the entry, e.g. 5 for m_160_1's R1, R2, h, r and π. All
// families of one body share one picture id, and both lateral families close on m_139_1 because
// they reuse cylinder_lateral.
INSTANTIATE_TEST_SUITE_P(
    Spheres, GeneralPicture,
    ::testing::Values(PictureOption{"Kugel - Durchmesser / Radius", 3, "m_156_bild", 1, "m_89_1"},
                      PictureOption{"Kugel - Oberfläche", 3, "m_156_bild", 2, "m_157_1"},
                      PictureOption{"Kugel - Volumen", 3, "m_156_bild", 2, "m_158_1"},
                      PictureOption{"Kugelschicht (Kugelzone) - Mantelfläche", 4, "m_159_bild", 3, "m_139_1"},
                      PictureOption{"Kugelschicht (Kugelzone) - Oberfläche", 2, "m_159_bild", 5, "m_160_1"},
                      PictureOption{"Kugelschicht (Kugelzone) - Volumen", 2, "m_159_bild", 4, "m_161_1"},
                      PictureOption{"Kugelausschnitt (Kugelsektor) - Kreisradius", 2, "m_162_bild", 2, "m_162_1"},
                      PictureOption{"Kugelausschnitt (Kugelsektor) - Mantelfläche", 4, "m_162_bild", 3, "m_163_1"},
                      PictureOption{"Kugelausschnitt (Kugelsektor) - Oberfläche", 2, "m_162_bild", 3, "m_164_1"},
                      PictureOption{"Kugelausschnitt (Kugelsektor) - Volumen", 2, "m_162_bild", 3, "m_165_1"},
                      PictureOption{"Kugelabschnitt (Kugelsegment) - Kreisradius", 2, "m_166_bild", 2, "m_162_1"},
                      PictureOption{"Kugelabschnitt (Kugelsegment) - Mantelfläche", 4, "m_166_bild", 3, "m_139_1"},
                      PictureOption{"Kugelabschnitt (Kugelsegment) - Oberfläche", 2, "m_166_bild", 4, "m_168_1"},
                      PictureOption{"Kugelabschnitt (Kugelsegment) - Volumen", 2, "m_166_bild", 3, "m_169_1"}));

}  // namespace
}  // namespace formula_tests
