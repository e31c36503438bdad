// The layouts of the circle, arc, sector and annulus families.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// Row captions shared by the families below; each keeps its unit in brackets exactly as the mask
// shows it.
const std::string r = "r - Radius ( cm )";
const std::string d = "d - Durchmesser ( cm )";
const std::string u = "u - Umfang ( cm )";
const std::string A = "A - Fläche ( cm² )";
const std::string b = "b - Kreisbogen ( cm )";
const std::string pi = "π - Pi";
// The radian and degree variants differ in this caption, and only the degree variants also list
// the pi row.
const std::string alpha_rad = "α - Zentriwinkel ( rad Bogenmaß )";
const std::string alpha_deg = "α - Zentriwinkel ( ° Grad )";
const std::string r1 = "r1 - innerer Radius ( cm )";
const std::string r2 = "r2 - äusserer Radius ( cm )";
const std::string width = "a - Ringbreite ( cm )";
// Note for row 4, attached only to option 1 of the annulus families, the variant that computes
// from r1 and r2.
const Note r1_below_r2{4, "Es gilt:  r1 < r2"};

// Each FamilyLayout gives the title, then the option captions in order with Bild last. Then, step
// by step, it gives an option number, its picture name, the input captions by row and the result
// caption. Steps that go back to option 1 check that the first layout returns after the others.
// The α and β captions carry a number alongside their text.
INSTANTIATE_TEST_SUITE_P(
    CirclesLayout, Layout,
    ::testing::Values(
        FamilyLayout{"Kreis - Umfang (Kreisumfang, geg.: Kreisdurchmesser)",
                     {"u", "d", "Bild"},
                     {{1, "m_87_1", {d, pi}, u}, {2, "m_87_2", {u, pi}, d}}},
        FamilyLayout{"Kreis - Fläche (Kreisfläche, geg.: Kreisdurchmesser)",
                     {"A", "r", "Bild"},
                     {{1, "m_88_1", {r, pi}, A}, {2, "m_88_2", {A, pi}, r}}},
        FamilyLayout{"Kreis - Radius <-> Durchmesser",
                     {"d", "r", "Bild"},
                     {{1, "m_89_1", {r}, d}, {2, "m_89_2", {d}, r}}},
        FamilyLayout{"Kreis - Sehnentangentenwinkel / Zentriwinkel",
                     {{"α", 8}, {"β", 8}, "Bild"},
                     {{1, "m_90_1", {"β - Zentriwinkel ( ° Grad )"}, "α - Sehnentangentenwinkel ( ° Grad )"},
                      {2, "m_90_2", {"α - Sehnentangentenwinkel ( ° Grad )"}, "β - Zentriwinkel ( ° Grad )"}}},
        FamilyLayout{"Kreis - Kreisbogen (Bogenmaß)(gegeben:Winkel,Radius)",
                     {"b", "r", {"α", 8}, "Bild"},
                     {{1, "m_91_1", {r, alpha_rad}, b},
                      {2, "m_91_2", {b, alpha_rad}, r},
                      {3, "m_91_3", {r, b}, alpha_rad},
                      {1, "m_91_1", {r, alpha_rad}, b}}},
        FamilyLayout{"Kreis - Kreisbogen (Grad) (gegeben: Winkel, Radius)",
                     {"b", "r", {"α", 8}, "Bild"},
                     {{1, "m_92_1", {r, alpha_deg, pi}, b},
                      {2, "m_92_2", {b, alpha_deg, pi}, r},
                      {3, "m_92_3", {r, b, pi}, alpha_deg}}},
        FamilyLayout{"Kreis - Fläche Kreissektor (Bogenmaß)",
                     {"A", "r", {"α", 8}, "Bild"},
                     {{1, "m_93_1", {r, alpha_rad}, A},
                      {2, "m_93_2", {A, alpha_rad}, r},
                      {3, "m_93_3", {r, A}, alpha_rad}}},
        FamilyLayout{"Kreis - Fläche Kreissektor (Grad)",
                     {"A", "r", {"α", 8}, "Bild"},
                     {{1, "m_94_1", {r, alpha_deg, pi}, A},
                      {2, "m_94_2", {A, alpha_deg, pi}, r},
                      {3, "m_94_3", {r, A, pi}, alpha_deg},
                      {1, "m_94_1", {r, alpha_deg, pi}, A}}},
        FamilyLayout{"Kreisring - Ringbreite",
                     {"a", "r2", "r1", "Bild"},
                     {{1, "m_95_1", {r1, r2}, width, {r1_below_r2}},
                      {2, "m_95_2", {r1, width}, r2},
                      {3, "m_95_3", {width, r2}, r1},
                      {1, "m_95_1", {r1, r2}, width, {r1_below_r2}}}},
        FamilyLayout{"Kreisring - Umfang",
                     {"u", "r1", "r2", "Bild"},
                     {{1, "m_96_1", {r1, r2, pi}, u, {r1_below_r2}},
                      {2, "m_96_2", {u, r2, pi}, r1},
                      {3, "m_96_3", {r1, u, pi}, r2}}},
        FamilyLayout{"Kreisring - Fläche",
                     {"A", "r1", "r2", "Bild"},
                     {{1, "m_97_1", {r1, r2, pi}, A, {r1_below_r2}},
                      {2, "m_97_2", {A, r2, pi}, r1},
                      {3, "m_97_3", {r1, A, pi}, r2}}}));

}  // namespace
}  // namespace formula_tests
