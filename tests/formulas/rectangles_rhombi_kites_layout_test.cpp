// The layouts of the rectangle, square, rhombus and kite families, their picture options
// included.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// Sides a, b and c share one description and differ only in the symbol; lengths are in cm and the
// area in cm².
const std::string a = "a - Seitenlänge ( cm )";
const std::string b = "b - Seitenlänge ( cm )";
const std::string c = "c - Seitenlänge ( cm )";
// One row stands for both diagonals in the rectangle and square families; the rhombus and kite use
// e and f in separate rows.
const std::string e_f = "e = f - Diagonale ( cm )";
const std::string e = "e - Diagonale ( cm )";
const std::string f = "f - Diagonale ( cm )";
const std::string u = "u - Umfang ( cm )";
const std::string A = "A - Fläche ( cm² )";
// The angle in degrees, used only by the rhombus area by side and angle, where it is an input in
// both options.
const std::string alpha = "α - Winkel ( ° Grad )";

// The square's perimeter, shown under the square's and the rhombus's titles alike.
const VariantLayout square_perimeter_1{1, "m_68_1", {a}, u};
// Option 2 solves the same relation for a from u.
const VariantLayout square_perimeter_2{2, "m_68_2", {u}, a};

// The last entry of each family is figure, with the option number after the formula options and a
// picture name. The rectangles share m_64_bild, the squares m_67_bild, the rhombi m_71_bild and
// the kites m_82_bild. The rhombus perimeter repeats the square's entries but pairs them with
// m_71_bild. The kite area reuses the picture names m_72_1 to m_72_3 with its inputs in another
// order, such as {e, f} for option 1 where the rhombus has {f, e}.
INSTANTIATE_TEST_SUITE_P(
    RectanglesRhombiKites, Layout,
    ::testing::Values(
        FamilyLayout{"Vierecke Rechteck - Diagonalen",
                     {"e/f", "a", "b", "Bild"},
                     {{1, "m_64_1", {a, b}, e_f},
                      {2, "m_64_2", {e_f, b}, a},
                      {3, "m_64_3", {e_f, a}, b},
                      figure(4, "m_64_bild")}},
        FamilyLayout{"Vierecke Rechteck - Umfang",
                     {"u", "a", "b", "Bild"},
                     {{1, "m_79_1", {a, b}, u}, {2, "m_79_2", {u, b}, a}, {3, "m_79_3", {u, a}, b}, figure(4, "m_64_bild")}},
        FamilyLayout{"Vierecke Rechteck - Fläche",
                     {"A", "a", "b", "Bild"},
                     {{1, "m_66_1", {a, b}, A}, {2, "m_66_2", {A, b}, a}, {3, "m_66_3", {A, a}, b}, figure(4, "m_64_bild")}},
        FamilyLayout{"Vierecke Quadrat - Diagonalen",
                     {"e/f", "a", "Bild"},
                     {{1, "m_67_1", {a}, e_f}, {2, "m_67_2", {e_f}, a}, figure(3, "m_67_bild")}},
        FamilyLayout{"Vierecke Quadrat - Umfang",
                     {"u", "a", "Bild"},
                     {square_perimeter_1, square_perimeter_2, figure(3, "m_67_bild")}},
        FamilyLayout{"Vierecke Quadrat - Fläche (gegeben:Seite a)",
                     {"A", "a", "Bild"},
                     {{1, "m_69_1", {a}, A}, {2, "m_69_2", {A}, a}, figure(3, "m_67_bild")}},
        FamilyLayout{"Vierecke Quadrat - Fläche (gegeben:Diagonale e/f)",
                     {"A", "e/f", "Bild"},
                     {{1, "m_70_1", {e_f}, A}, {2, "m_70_2", {A}, e_f}, figure(3, "m_67_bild")}},
        FamilyLayout{"Vierecke Rhombus(Raute) - Diagonalen",
                     {"e", "a", "f", "Bild"},
                     {{1, "m_71_1", {f, a}, e}, {2, "m_71_2", {f, e}, a}, {3, "m_71_3", {e, a}, f}, figure(4, "m_71_bild")}},
        FamilyLayout{"Vierecke Rhombus(Raute) - Fläche(gegeben:Diagonalen)",
                     {"A", "e", "f", "Bild"},
                     {{1, "m_72_1", {f, e}, A}, {2, "m_72_2", {f, A}, e}, {3, "m_72_3", {e, A}, f}, figure(4, "m_71_bild")}},
        FamilyLayout{"Vierecke Rhombus(Raute) - Fläche(geg.:Seitenl.,Winkel)",
                     {"A", "a", "Bild"},
                     {{1, "m_73_1", {a, alpha}, A}, {2, "m_73_2", {A, alpha}, a}, figure(3, "m_71_bild")}},
        FamilyLayout{"Vierecke Rhombus(Raute) - Umfang",
                     {"u", "a", "Bild"},
                     {square_perimeter_1, square_perimeter_2, figure(3, "m_71_bild")}},
        FamilyLayout{"Vierecke Drachenviereck - Umfang (geg:Seiten a, c)",
                     {"u", "a", "c", "Bild"},
                     {{1, "m_82_1", {a, c}, u}, {2, "m_82_2", {u, c}, a}, {3, "m_82_3", {u, a}, c}, figure(4, "m_82_bild")}},
        FamilyLayout{"Vierecke Drachenviereck - Fläche (geg:Diagonalen e, f)",
                     {"A", "e", "f", "Bild"},
                     {{1, "m_72_1", {e, f}, A}, {2, "m_72_2", {A, f}, e}, {3, "m_72_3", {A, e}, f}, figure(4, "m_82_bild")}}));

}  // namespace
}  // namespace formula_tests
