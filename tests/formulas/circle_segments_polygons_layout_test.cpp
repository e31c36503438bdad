// The layouts of the circle segment and regular polygon families, and their picture options.
#include "tests/formulas/general_picture_case.h"
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// Describes the circle segment and regular polygon families for two suites. Layout gets each
// family's option captions and, per option, the picture id, the labels of the input rows and the
// result label. GeneralPicture gets the option number of the last caption, "Bild", and the picture
// id it shows. The segment families share m_98_bild and the polygon families share m_102_bild.
const std::string r = "r - Radius ( cm )";
const std::string s = "s - Sehne ( cm )";
const std::string h = "h - Abschnittshöhe ( cm )";
const std::string b = "b - Kreisbogen ( cm )";
const std::string A = "A - Fläche ( cm² )";
// The angle label for segments and for polygons, used as an input or as the result.
const std::string alpha = "α - Zentriwinkel ( ° Grad )";
// π fills an input row in both options of the segment area given by angle and radius.
const std::string pi = "π - Pi";
const std::string n = "n - Anzahl der Ecken";
const std::string a = "a - Seitenlänge ( cm )";
const std::string u = "u - Umfang ( cm )";
const std::string r1 = "r1 - Inkreisradius ( cm )";

// The option that solves the segment height for α adds an entry for row 4 holding the note that h
// < r.
INSTANTIATE_TEST_SUITE_P(
    CircleSegmentsPolygons, Layout,
    ::testing::Values(
        FamilyLayout{"Kreisabschnitt/segment - Sehne",
                     {"s", "r", {"α", 8}, "Bild"},
                     {{1, "m_98_1", {r, alpha}, s}, {2, "m_98_2", {s, alpha}, r}, {3, "m_98_3", {s, r}, alpha}}},
        FamilyLayout{"Kreisabschnitt/segment - Abschnittshöhe",
                     {"h", "r", {"α", 8}, "Bild"},
                     {{1, "m_99_1", {r, alpha}, h},
                      {2, "m_99_2", {h, alpha}, r},
                      {3, "m_99_3", {h, r}, alpha, {{4, "Es gilt:  h < r"}}}}},
        FamilyLayout{"Kreisabschnitt/segment - Fläche (gegeben: r, b, s, h)",
                     {"A", "h", "r", "Bild"},
                     {{1, "m_100_1", {r, b, s, h}, A}, {2, "m_100_2", {r, b, s, A}, h}, {3, "m_100_3", {h, b, s, A}, r}}},
        FamilyLayout{"Kreisabschnitt/segment - Fläche (geg: Zentriwinkel, r)",
                     {"A", "r", "Bild"},
                     {{1, "m_101_1", {alpha, r, pi}, A}, {2, "m_101_2", {alpha, A, pi}, r}}},
        FamilyLayout{"Regelmässige Vielecke (n-Ecke) - Zentriwinkel",
                     {{"α", 8}, "n", "Bild"},
                     {{1, "m_102_1", {n}, alpha}, {2, "m_102_2", {alpha}, n}}},
        FamilyLayout{"Regelmässige Vielecke (n-Ecke) - Umfang/ Seitenlänge",
                     {"u", "n", "a", "Bild"},
                     {{1, "m_103_1", {n, a}, u}, {2, "m_103_2", {u, a}, n}, {3, "m_103_3", {u, n}, a}}},
        FamilyLayout{"Regelmässige Vielecke (n-Ecke) - Fläche",
                     {"A", "a", "r1", "Bild"},
                     {{1, "m_104_1", {n, a, r1}, A}, {2, "m_104_2", {n, A, r1}, a}, {3, "m_104_3", {n, A, a}, r1}}}));

// The picture option number matches each family's caption count: 4 where three quantities precede
// "Bild", and 3 where two do.
INSTANTIATE_TEST_SUITE_P(
    CircleSegmentsPolygons, GeneralPicture,
    ::testing::Values(PictureOption{"Kreisabschnitt/segment - Sehne", 4, "m_98_bild"},
                      PictureOption{"Kreisabschnitt/segment - Abschnittshöhe", 4, "m_98_bild"},
                      PictureOption{"Kreisabschnitt/segment - Fläche (gegeben: r, b, s, h)", 4, "m_98_bild"},
                      PictureOption{"Kreisabschnitt/segment - Fläche (geg: Zentriwinkel, r)", 3, "m_98_bild"},
                      PictureOption{"Regelmässige Vielecke (n-Ecke) - Zentriwinkel", 3, "m_102_bild"},
                      PictureOption{"Regelmässige Vielecke (n-Ecke) - Umfang/ Seitenlänge", 4, "m_102_bild"},
                      PictureOption{"Regelmässige Vielecke (n-Ecke) - Fläche", 4, "m_102_bild"}));

}  // namespace
}  // namespace formula_tests
