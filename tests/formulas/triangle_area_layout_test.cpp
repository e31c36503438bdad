// The layouts of the triangle area and perimeter families, and their picture options.
#include "tests/formulas/layout_case.h"
#include "tests/formulas/general_picture_case.h"
#include "tests/formulas/triangle_layout.h"

namespace formula_tests {

// Each PictureOption names a family, the number of its Bild button, the picture shown and a count.
// The Bild button is the last button in every family's list below. The count matches the number of
// input rows in that family's layouts, for example 2 for base and height and 4 for the
// circumradius from three sides and area. Several area families share m_48_bild, and the perimeter
// and circumradius share m_46_bild.
INSTANTIATE_TEST_SUITE_P(
    TriangleArea, GeneralPicture,
    ::testing::Values(PictureOption{"Dreieck allgem. - Fläche (gegeben: Grundseite, Höhe)", 4, "m_48_bild", 2},
                      PictureOption{"Dreieck allgem. - Höhe (gegeben: Fläche, Grundseite)", 2, "m_48_bild", 2},
                      PictureOption{"Dreieck allgem. - Fläche (gegeben: 2 Seiten,1 Winkel)", 4, "m_48_bild", 3},
                      PictureOption{"Dreieck allgem. - Fläche (gegeben: 3 Seiten)", 2, "m_48_bild", 3},
                      PictureOption{"Dreieck allgem. - Umfang (gegeben: 3 Seiten)", 5, "m_46_bild", 3},
                      PictureOption{"Dreieck allgem. - Umkreisradius (geg.: 3 Seiten, Fläche)", 2, "m_46_bild", 4},
                      PictureOption{"Dreieck allgem. - Höhen (geg.: 2 Seiten, Umkreisradius)", 4, "m_48_bild", 3},
                      PictureOption{"Dreieck gleichseitig - Fläche", 3, "m_61_bild", 1},
                      PictureOption{"Dreieck gleichseitig - Höhe", 3, "m_61_bild", 1},
                      PictureOption{"Dreieck gleichseitig - Umfang", 3, "m_61_bild", 1}));

namespace {

using namespace triangle_labels;

// The side and height rows a, b, c, ha, hb and hc come from triangle_labels. The constants here
// are the rows only this file needs, such as the area, base and circumradius labels.
const std::string A = "A - Fläche ( cm² )";
const std::string g = "g - Grundseite ( cm )";
const std::string h = "h - Höhe ( cm )";
const std::string u = "u - Umfang ( cm )";
const std::string r = "r - Umkreisradius ( cm )";
// The angle labels begin with the Greek letter itself and, like every other row, are compared as
// whole strings.
const std::string alpha = "α - Winkel ( ° Grad )";
const std::string beta = "β - Winkel ( ° Grad )";
const std::string gamma = "γ - Winkel ( ° Grad )";

// Each entry gives the title and buttons, then for each option its number, picture id, input
// labels and result label. The three area buttons of the two-sides, one-angle family all yield A
// and differ only in which angle sits among the sides. In the Höhen family, the circumradius row
// takes the place of the side that matches the sought height. The height title reuses picture
// m_48_3 and the rows of option 3 of the base and height family.
INSTANTIATE_TEST_SUITE_P(
    TriangleArea, Layout,
    ::testing::Values(
        FamilyLayout{"Dreieck allgem. - Fläche (gegeben: Grundseite, Höhe)",
                     {"A", "g", "h", "Bild"},
                     {{1, "m_48_1", {g, h}, A}, {2, "m_48_2", {A, h}, g}, {3, "m_48_3", {A, g}, h}}},
        FamilyLayout{"Dreieck allgem. - Höhe (gegeben: Fläche, Grundseite)", {"h", "Bild"}, {{1, "m_48_3", {A, g}, h}}},
        FamilyLayout{"Dreieck allgem. - Fläche (gegeben: 2 Seiten,1 Winkel)",
                     {"A1", "A2", "A3", "Bild"},
                     {{1, "m_49_1", {a, b, gamma}, A}, {2, "m_49_2", {a, beta, c}, A}, {3, "m_49_3", {alpha, b, c}, A}}},
        FamilyLayout{"Dreieck allgem. - Fläche (gegeben: 3 Seiten)", {"A", "Bild"}, {{1, "m_51_1", {a, b, c}, A}}},
        FamilyLayout{"Dreieck allgem. - Umfang (gegeben: 3 Seiten)",
                     {"U", "a", "b", "c", "Bild"},
                     {{1, "m_50_1", {a, b, c}, u},
                      {2, "m_50_2", {u, b, c}, a},
                      {3, "m_50_3", {a, u, c}, b},
                      {4, "m_50_4", {a, b, u}, c}}},
        FamilyLayout{"Dreieck allgem. - Umkreisradius (geg.: 3 Seiten, Fläche)", {"r", "Bild"},
                     {{1, "m_52_1", {a, b, c, A}, r}}},
        FamilyLayout{"Dreieck allgem. - Höhen (geg.: 2 Seiten, Umkreisradius)",
                     {"ha", "hb", "hc", "Bild"},
                     {{1, "m_53_1", {r, b, c}, ha},
                      {2, "m_53_2", {a, r, c}, hb},
                      {3, "m_53_3", {a, b, r}, hc}}},
        FamilyLayout{"Dreieck gleichseitig - Fläche", {"A", "a", "Bild"}, {{1, "m_61_1", {a}, A}, {2, "m_61_2", {A}, a}}},
        FamilyLayout{"Dreieck gleichseitig - Höhe", {"h", "a", "Bild"}, {{1, "m_62_1", {a}, h}, {2, "m_62_2", {h}, a}}},
        FamilyLayout{"Dreieck gleichseitig - Umfang", {"u", "a", "Bild"}, {{1, "m_63_1", {a}, u}, {2, "m_63_2", {u}, a}}}));

}  // namespace
}  // namespace formula_tests
