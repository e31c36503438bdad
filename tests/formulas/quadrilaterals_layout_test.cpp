// The layouts of the trapezoid, parallelogram and cyclic quadrilateral families, and their
// picture options.
#include "tests/formulas/general_picture_case.h"
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// Each variant entry below lists its option number, its picture id, the labels of its input rows
// in order and the label of its result, all built from these strings.
const std::string a = "a - Seitenlänge ( cm )";
const std::string b = "b - Seitenlänge ( cm )";
const std::string c = "c - Seitenlänge ( cm )";
const std::string d = "d - Seitenlänge ( cm )";
const std::string e = "e - Diagonale ( cm )";
const std::string f = "f - Diagonale ( cm )";
const std::string u = "u - Umfang ( cm )";
const std::string m = "m - Mittelparallele ( cm )";
const std::string h = "h - Höhe ( cm )";
const std::string ha = "ha - Höhe ( cm )";
const std::string A = "A - Fläche ( cm² )";
// The angle row is given in degrees.
const std::string alpha = "α - Winkel ( ° Grad )";

// The perimeter takes the row of the side sought.
const std::vector<VariantLayout> perimeter_variants = {{1, "m_75_1", {a, b, c, d}, u},
                                                       {2, "m_75_2", {u, b, c, d}, a},
                                                       {3, "m_75_3", {a, u, c, d}, b},
                                                       {4, "m_75_4", {a, b, u, d}, c},
                                                       {5, "m_75_5", {a, b, c, u}, d}};

// Each family lists its option captions in order, ending with Bild where it has a picture option,
// and the result of variant k is the quantity named by caption k. For the cyclic diagonals, the
// captions e, f, a, c, b, d match variants 3 to 6, which seek a, c, b and d. That family is the
// only one with six captions and no Bild, and it has no entry in the picture list below. Both
// perimeter families share perimeter_variants, so one edit changes both.
INSTANTIATE_TEST_SUITE_P(
    Quadrilaterals, Layout,
    ::testing::Values(
        FamilyLayout{"Vierecke Trapez - Mittelparallele",
                     {"m", "a", "c", "Bild"},
                     {{1, "m_74_1", {a, c}, m}, {2, "m_74_2", {m, c}, a}, {3, "m_74_3", {m, a}, c}}},
        FamilyLayout{"Vierecke Trapez - Umfang", {"u", "a", "b", "c", "d", "Bild"}, perimeter_variants},
        FamilyLayout{"Vierecke Trapez - Fläche (geg.:Seiten a, c und Höhe h)",
                     {"A", "a", "c", "h", "Bild"},
                     {{1, "m_76_1", {a, h, c}, A},
                      {2, "m_76_2", {A, h, c}, a},
                      {3, "m_76_3", {A, h, a}, c},
                      {4, "m_76_4", {A, a, c}, h}}},
        FamilyLayout{"Vierecke Trapez - Fläche (geg.:Mittelparallele, Höhe)",
                     {"A", "m", "h", "Bild"},
                     {{1, "m_77_1", {m, h}, A}, {2, "m_77_2", {A, h}, m}, {3, "m_77_3", {A, m}, h}}},
        FamilyLayout{"Vierecke Parallelogramm - Diagonalen",
                     {"e", "f", "a", "b", "Bild"},
                     {{1, "m_78_1", {a, b, f}, e},
                      {2, "m_78_2", {a, b, e}, f},
                      {3, "m_78_3", {e, b, f}, a},
                      {4, "m_78_4", {e, a, f}, b}}},
        FamilyLayout{"Vierecke Parallelogramm - Umfang",
                     {"u", "a", "b", "Bild"},
                     {{1, "m_79_1", {a, b}, u}, {2, "m_79_2", {u, b}, a}, {3, "m_79_3", {a, u}, b}}},
        FamilyLayout{"Vierecke Parallelogramm - Fläche (geg.:Seite a, Höhe h)",
                     {"A", "a", "ha", "Bild"},
                     {{1, "m_80_1", {a, ha}, A}, {2, "m_80_2", {A, ha}, a}, {3, "m_80_3", {A, a}, ha}}},
        FamilyLayout{"Vierecke Parallelogramm - Fläche (geg.:2Seiten,1Winkel)",
                     {"A", "a", "b", "Bild"},
                     {{1, "m_81_1", {a, b, alpha}, A},
                      {2, "m_81_2", {A, b, alpha}, a},
                      {3, "m_81_3", {A, a, alpha}, b}}},
        FamilyLayout{"Vierecke Sehnenviereck - Umfang", {"u", "a", "b", "c", "d", "Bild"}, perimeter_variants},
        FamilyLayout{"Vierecke Sehnenviereck - Diagonalen ",
                     {"e", "f", "a", "c", "b", "d"},
                     {{1, "m_85_1", {a, b, c, d, f}, e},
                      {2, "m_85_2", {a, b, c, d, e}, f},
                      {3, "m_85_3", {f, b, c, d, e}, a},
                      {4, "m_85_4", {a, b, f, d, e}, c},
                      {5, "m_85_5", {a, c, f, d, e}, b},
                      {6, "m_85_6", {a, b, f, c, e}, d}}},
        FamilyLayout{"Vierecke Sehnenviereck - Fläche ", {"A", "Bild"}, {{1, "m_86_1", {a, b, c, d}, A}}}));

// The option number is the position of Bild among the family's captions above: 4 for a
// four-caption family and 6 for the perimeters. All trapezoid families share one picture, and so
// do all parallelogram and all cyclic ones.
INSTANTIATE_TEST_SUITE_P(
    Quadrilaterals, GeneralPicture,
    ::testing::Values(PictureOption{"Vierecke Trapez - Mittelparallele", 4, "m_74_bild"},
                      PictureOption{"Vierecke Trapez - Umfang", 6, "m_74_bild"},
                      PictureOption{"Vierecke Trapez - Fläche (geg.:Seiten a, c und Höhe h)", 5, "m_74_bild"},
                      PictureOption{"Vierecke Trapez - Fläche (geg.:Mittelparallele, Höhe)", 4, "m_74_bild"},
                      PictureOption{"Vierecke Parallelogramm - Diagonalen", 5, "m_78_bild"},
                      PictureOption{"Vierecke Parallelogramm - Umfang", 4, "m_78_bild"},
                      PictureOption{"Vierecke Parallelogramm - Fläche (geg.:Seite a, Höhe h)", 4, "m_78_bild"},
                      PictureOption{"Vierecke Parallelogramm - Fläche (geg.:2Seiten,1Winkel)", 4, "m_78_bild"},
                      PictureOption{"Vierecke Sehnenviereck - Umfang", 6, "m_84_bild"},
                      PictureOption{"Vierecke Sehnenviereck - Fläche ", 2, "m_84_bild"}));

}  // namespace
}  // namespace formula_tests
