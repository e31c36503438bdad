// The layouts of the triangle segment families, and their picture options.
#include "tests/formulas/layout_case.h"
#include "tests/formulas/general_picture_case.h"
#include "tests/formulas/triangle_layout.h"

namespace formula_tests {

// Each family here pairs with one picture option. Its second value is the position of "Bild" in
// that family's caption list below: 5 for the four-caption families and 4 for the three-caption
// ones. The three intercept families share one picture id, the height and median families share a
// second, and the two bisector families a third.
INSTANTIATE_TEST_SUITE_P(TriangleSegments, GeneralPicture,
                         ::testing::Values(PictureOption{"Planimetrie - gleichliegende Strahlenabschnitte", 5, "m_39_bild", 3},
                                           PictureOption{"Planimetrie - gleichliegende Parallelenabschnitte", 5, "m_39_bild", 3},
                                           PictureOption{"Planimetrie - zugehörige Parallelenabschnitte", 5, "m_39_bild", 3},
                                           PictureOption{"Dreiecke - Höhen im Dreieck (geg.:2Seiten,1Seitenhöhe)", 5, "m_42_bild", 3},
                                           PictureOption{"Dreiecke - Seitenhalbierende (gegeben: 3 Seiten)", 4, "m_42_bild", 3},
                                           PictureOption{"Dreiecke - Seitenhalbierende - zugehörige Seitenlänge", 4, "m_42_bild", 3},
                                           PictureOption{"Dreiecke - Seitenhalbierende - nicht zugeh. Seitenlänge", 4, "m_42_bild", 3},
                                           PictureOption{"Dreiecke - Winkelhalbierende (gegeben: 3 Seiten)", 4, "m_46_bild", 3},
                                           PictureOption{"Dreiecke - Winkelhalbierende (Seitenlänge gesucht)", 4, "m_46_bild", 3}));

namespace {

using namespace triangle_labels;

// These are full row labels, with the unit in brackets. Each variant below lists the labels of its
// input rows in row order and then its one result label.
const std::string ZA = "ZA - Strahlenabschnitt ( cm )";
const std::string ZB = "ZB - Strahlenabschnitt ( cm )";
const std::string ZC = "ZC - Strahlenabschnitt ( cm )";
const std::string ZD = "ZD - Strahlenabschnitt ( cm )";
// The 'zugehörige' family uses all four parallel segments. The 'gleichliegende' family uses only
// AC and BD, beside ZA and ZB.
const std::string AC = "AC - Parallelenabschnitt ( cm )";
const std::string BD = "BD - Parallelenabschnitt ( cm )";
const std::string CE = "CE - Parallelenabschnitt ( cm )";
const std::string DF = "DF - Parallelenabschnitt ( cm )";
// The median labels are results in the first median family and given inputs in the two side-length
// families; a, b, c, ha and hb come from triangle_labels.
const std::string sa = "sa - Seitenhalbierende ( cm )";
const std::string sb = "sb - Seitenhalbierende ( cm )";
const std::string sc = "sc - Seitenhalbierende ( cm )";
// The bisector labels keep the Greek letter in their own text, while the family's option captions
// pair each letter with a number. For the first bisector family the segment tests expect option 1
// in the font 10.Symbol.CharSet=2.
const std::string w_alpha = "α - Winkelhalbierende ( cm )";
const std::string w_beta = "β - Winkelhalbierende ( cm )";
const std::string w_gamma = "γ - Winkelhalbierende ( cm )";

// Each FamilyLayout gives the title, the option captions in order and one variant per computing
// option: option number, picture id, the input labels from row 1 on, then the result label. Within
// a family each quantity is sought once, and the others serve as inputs; for example, option 3 of
// the rays family computes ZC from ZA, ZB and ZD. The 'zugehörige' family lists CE first in
// options 3 and 4. The 'nicht zugeh.' median family takes sb for a but sa for b and c.
INSTANTIATE_TEST_SUITE_P(
    TriangleSegments, Layout,
    ::testing::Values(
        FamilyLayout{"Planimetrie - gleichliegende Strahlenabschnitte",
                     {"ZA", "ZB", "ZC", "ZD", "Bild"},
                     {{1, "m_39_1", {ZB, ZC, ZD}, ZA},
                      {2, "m_39_2", {ZA, ZC, ZD}, ZB},
                      {3, "m_39_3", {ZA, ZB, ZD}, ZC},
                      {4, "m_39_4", {ZA, ZB, ZC}, ZD}}},
        FamilyLayout{"Planimetrie - gleichliegende Parallelenabschnitte",
                     {"ZA", "ZB", "AC", "BD", "Bild"},
                     {{1, "m_40_1", {ZB, AC, BD}, ZA},
                      {2, "m_40_2", {ZA, AC, BD}, ZB},
                      {3, "m_40_3", {ZA, ZB, BD}, AC},
                      {4, "m_40_4", {ZA, ZB, AC}, BD}}},
        FamilyLayout{"Planimetrie - zugehörige Parallelenabschnitte",
                     {"AC", "CE", "BD", "DF", "Bild"},
                     {{1, "m_41_1", {CE, BD, DF}, AC},
                      {2, "m_41_2", {AC, BD, DF}, CE},
                      {3, "m_41_3", {CE, AC, DF}, BD},
                      {4, "m_41_4", {CE, BD, AC}, DF}}},
        FamilyLayout{"Dreiecke - Höhen im Dreieck (geg.:2Seiten,1Seitenhöhe)",
                     {"ha", "hb", "a", "b", "Bild"},
                     {{1, "m_42_1", {a, b, hb}, ha},
                      {2, "m_42_2", {a, b, ha}, hb},
                      {3, "m_42_3", {ha, hb, b}, a},
                      {4, "m_42_4", {ha, hb, a}, b}}},
        FamilyLayout{"Dreiecke - Seitenhalbierende (gegeben: 3 Seiten)",
                     {"sa", "sb", "sc", "Bild"},
                     {{1, "m_43_1", {a, b, c}, sa}, {2, "m_43_2", {a, b, c}, sb}, {3, "m_43_3", {a, b, c}, sc}}},
        FamilyLayout{"Dreiecke - Seitenhalbierende - zugehörige Seitenlänge",
                     {"a", "b", "c", "Bild"},
                     {{1, "m_44_1", {sa, b, c}, a}, {2, "m_44_2", {a, sb, c}, b}, {3, "m_44_3", {a, b, sc}, c}}},
        FamilyLayout{"Dreiecke - Seitenhalbierende - nicht zugeh. Seitenlänge",
                     {"a", "b", "c", "Bild"},
                     {{1, "m_45_1", {sb, b, c}, a}, {2, "m_45_2", {a, sa, c}, b}, {3, "m_45_3", {a, b, sa}, c}}},
        FamilyLayout{"Dreiecke - Winkelhalbierende (gegeben: 3 Seiten)",
                     {{"α", 10}, {"β", 10}, {"γ", 10}, "Bild"},
                     {{1, "m_46_1", {a, b, c}, w_alpha},
                      {2, "m_46_2", {a, b, c}, w_beta},
                      {3, "m_46_3", {a, b, c}, w_gamma}}},
        FamilyLayout{"Dreiecke - Winkelhalbierende (Seitenlänge gesucht)",
                     {"a", "b", "c", "Bild"},
                     {{1, "m_47_1", {w_alpha, b, c}, a},
                      {2, "m_47_2", {a, w_beta, c}, b},
                      {3, "m_47_3", {a, b, w_gamma}, c}}}));

}  // namespace
}  // namespace formula_tests
