// The layouts of the general-triangle families.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// These are full row labels. Each variant below names its inputs in row order and then its result,
// while the option captions stay short.
const std::string a = "a - Seitenlänge ( cm )";
const std::string b = "b - Seitenlänge ( cm )";
const std::string c = "c - Seitenlänge ( cm )";
// Angles are entered in degrees, as the unit in the label says.
const std::string alpha = "α - Winkel ( ° Grad )";
const std::string beta = "β - Winkel ( ° Grad )";
const std::string gamma = "γ - Winkel ( ° Grad )";
const std::string area = "A - Fläche ( cm² )";
const std::string rho = "ρ - Inkreisradius ( cm )";
const std::string circumradius = "r - Umkreisradius ( cm )";
// Both notes stand in row 6, below the input rows, and name the other family to use when one input
// is missing. Incircle variants carry the cosines note; projection variants carry the sines note.
const Note to_cosines{6, "1 Seite oder Winkel fehlt? ->  Kosinussatz"};
const Note to_sines{6, "1 Winkel fehlt? ->  Sinussatz"};
// Every family after the law of sines uses this as option 4. The law of sines builds its own
// picture variant at option 6 with the same picture id.
const VariantLayout triangle_picture = general_picture(4, "m_174_bild");

// The law of sines opens on option 1, an equation variant with no result, a single-space caption
// and its two notes in rows 3 and 4. Its options 2 to 5 change which of a, b, α and β is sought,
// so the angle options read a side, an angle and a side. The area family seeks A in all three
// options and changes only the given side. The height, median and bisector families write their
// result labels inline. Greek captions here carry 8 where the segment bisectors carried 10.
INSTANTIATE_TEST_SUITE_P(
    TriangleTrigonometryLayouts, Layout,
    ::testing::Values(
        FamilyLayout{"Dreieck allgemein - Sinussatz",
                     {" ", "a", "b", {"α", 8}, {"β", 8}, "Bild"},
                     {equation(1, "m_174_1",
                               {{3, "a und ´alpa´ oder b und ´beta´"},
                                {4, "können ersetzt werden durch: c und ´gamma´"}}),
                      {2, "m_174_2", {alpha, beta, b}, a},
                      {3, "m_174_3", {alpha, beta, a}, b},
                      {4, "m_174_4", {a, beta, b}, alpha},
                      {5, "m_174_5", {a, alpha, b}, beta},
                      general_picture(6, "m_174_bild")}},
        FamilyLayout{"Dreieck allgemein - Kosinussatz (gesucht: a,b,c)",
                     {"a", "b", "c", "Bild"},
                     {{1, "m_175_1", {alpha, b, c}, a},
                      {2, "m_175_2", {beta, a, c}, b},
                      {3, "m_175_3", {gamma, a, b}, c},
                      triangle_picture}},
        FamilyLayout{"Dreieck allgem. - Kosinussatz (ges.: alpha,beta,gamma)",
                     {{"α", 8}, {"β", 8}, {"γ", 8}, "Bild"},
                     {{1, "m_176_1", {a, b, c}, alpha},
                      {2, "m_176_2", {a, b, c}, beta},
                      {3, "m_176_3", {a, b, c}, gamma},
                      triangle_picture}},
        FamilyLayout{"Dreieck allgemein - Fläche (geg.: 1 Seite, 3 Winkel)",
                     {"A1", "A2", "A3", "Bild"},
                     {{1, "m_177_1", {alpha, beta, gamma, a}, area},
                      {2, "m_177_2", {alpha, beta, gamma, b}, area},
                      {3, "m_177_3", {alpha, beta, gamma, c}, area},
                      triangle_picture}},
        FamilyLayout{"Dreieck allgemein - Höhe (geg.: 1 Seite, 1 Winkel)",
                     {"ha", "hb", "hc", "Bild"},
                     {{1, "m_178_1", {gamma, b}, "ha - Höhe ( cm )"},
                      {2, "m_178_2", {gamma, a}, "hb - Höhe ( cm )"},
                      {3, "m_178_3", {alpha, b}, "hc - Höhe ( cm )"},
                      triangle_picture}},
        FamilyLayout{"Dreieck allgem. - Seitenhalb. (geg.: 2 Seiten, 1 Winkel)",
                     {"sa", "sb", "sc", "Bild"},
                     {{1, "m_179_1", {alpha, b, c}, "sa - Seitenhalbierende ( cm )"},
                      {2, "m_179_2", {beta, a, c}, "sb - Seitenhalbierende ( cm )"},
                      {3, "m_179_3", {gamma, a, b}, "sc - Seitenhalbierende ( cm )"},
                      triangle_picture}},
        FamilyLayout{"Dreieck allgem. - Winkelhalbierende(geg:2Seiten,1Winkel)",
                     {{"α", 8}, {"β", 8}, {"γ", 8}, "Bild"},
                     {{1, "m_180_1", {alpha, b, c}, "α - Winkelhalbierende ( cm )"},
                      {2, "m_180_2", {a, beta, c}, "β - Winkelhalbierende ( cm )"},
                      {3, "m_180_3", {a, b, gamma}, "γ - Winkelhalbierende ( cm )"},
                      triangle_picture}},
        FamilyLayout{"Dreieck allgem. - Inkreisradius (geg:3 Seiten, 1 Winkel)",
                     {{"ρ1", 8}, {"ρ2", 8}, {"ρ3", 8}, "Bild"},
                     {{1, "m_181_1", {a, b, c, alpha}, rho, {to_cosines}},
                      {2, "m_181_2", {a, b, c, beta}, rho, {to_cosines}},
                      {3, "m_181_3", {a, b, c, gamma}, rho, {to_cosines}},
                      triangle_picture}},
        FamilyLayout{"Dreieck allgem. - Projektionssatz (geg:2 Seiten,2 Winkel)",
                     {"a", "b", "c", "Bild"},
                     {{1, "m_182_1", {b, c, beta, gamma}, a, {to_sines}},
                      {2, "m_182_2", {a, c, alpha, gamma}, b, {to_sines}},
                      {3, "m_182_3", {a, b, alpha, beta}, c, {to_sines}},
                      triangle_picture}},
        FamilyLayout{"Dreieck allgem. - Umkreisradius (geg:1 Seite, 1 Winkel)",
                     {"r1", "r2", "r3", "Bild"},
                     {{1, "m_183_1", {a, alpha}, circumradius},
                      {2, "m_183_2", {b, beta}, circumradius},
                      {3, "m_183_3", {c, gamma}, circumradius},
                      triangle_picture}}));

}  // namespace
}  // namespace formula_tests
