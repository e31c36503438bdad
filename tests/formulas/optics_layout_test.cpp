// The layouts of the lens and optical-instrument families.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// Lens labels are in metres; the microscope family uses the _mm variants further down.
const std::string f = "f - Brennweite ( m )";
const std::string g = "g - Gegenstandsweite ( m )";
const std::string b = "b - Bildweite ( m )";
const std::string V = "V - Vergrößerung";
const std::string so = "so - deutliche Sehweite (25 cm) ( m )";
const std::string A = "A - Abbildungsmaßstab";
const std::string B = "B - Bildgröße ( m )";
const std::string G = "G - Gegenstandsgröße ( m )";
const std::string D = "D - Brechwert ( dpt )";
const std::string alpha_1 = "α 1 - Sehwinkel ohne optischem Gerät ( ° Grad )";
const std::string alpha_2 = "α 2 - Sehwinkel mit optischem Gerät ( ° Grad )";
// The microscope rows are in millimetres. Each of its options lists the inputs in its own order;
// option 2, for example, puts V first and so last. So the same quantity sits on different rows
// from option to option.
const std::string f_mm = "f - Brennweite ( mm )";
const std::string g_mm = "g - Gegenstandsweite ( mm )";
const std::string b_mm = "b - Bildweite ( mm )";
const std::string so_mm = "so - deutliche Sehweite (25 cm) ( mm )";

// The notes' labels, with the two blanks that their α covers.
const std::string to_radians = "Winkel wird von Grad in Bogenmaß umgerechnet !";
const std::string to_degrees = "Winkel wird von Bogenmaß in Grad umgerechnet !";
// Row 3 carries the note for α1 and row 4 the note for α2, numbered 1 and 2 after the two blanks.
// The note of the angle sought reads to_degrees: option 2 seeks α2, so row 4 gets it, and option 3
// seeks α1, so row 3 does. Option 1 seeks V, so both notes read to_radians.
std::vector<Note> angle_notes(const std::string& row_3, const std::string& row_4) {
  return {{3, "  1 " + row_3}, {4, "  2 " + row_4}};
}

// Focal length option 1 has no input rows, as the lens-equation test in the optics tests shows,
// and is given through equation(). The last visual-angle option shows the figure alone and is
// given through general_picture().
INSTANTIATE_TEST_SUITE_P(
    Optics, Layout,
    ::testing::Values(
        FamilyLayout{"Optik - Brennweite",
                     {"", "f", "g", "b"},
                     {equation(1, "p_180_1"),
                      {2, "p_180_2", {g, b}, f},
                      {3, "p_180_3", {f, b}, g},
                      {4, "p_180_4", {f, g}, b}}},
        FamilyLayout{"Optik - Vergrößerung (Lupe)",
                     {"V", "so", "f"},
                     {{1, "p_181_1", {so, f}, V}, {2, "p_181_2", {V, f}, so}, {3, "p_181_3", {so, V}, f}}},
        FamilyLayout{"Optik - Abbildungsmaßstab (Weite)",
                     {"A", "b", "g"},
                     {{1, "p_182_1", {b, g}, A}, {2, "p_182_2", {A, g}, b}, {3, "p_182_3", {b, A}, g}}},
        FamilyLayout{"Optik - Abbildungsmaßstab (Größe)",
                     {"A", "B", "G"},
                     {{1, "p_183_1", {B, G}, A}, {2, "p_183_2", {A, G}, B}, {3, "p_183_3", {B, A}, G}}},
        FamilyLayout{"Optik - Brechwert von Linsen",
                     {"D", "f"},
                     {{1, "p_184_1", {f}, D}, {2, "p_184_2", {D}, f}}},
        FamilyLayout{"Optik - Vergrößerung (optischer Geräte)",
                     {"V", {"α2", 8}, {"α1", 8}, "Bild"},
                     {{1, "p_185_1", {alpha_2, alpha_1}, V, angle_notes(to_radians, to_radians)},
                      {2, "p_185_2", {V, alpha_1}, alpha_2, angle_notes(to_radians, to_degrees)},
                      {3, "p_185_3", {alpha_2, V}, alpha_1, angle_notes(to_degrees, to_radians)},
                      general_picture(4, "p_185_bild")}},
        FamilyLayout{"Optik - Vergrößerung (Mikroskop)",
                     {"V", "b", "so", "g", "f2"},
                     {{1, "p_186_1", {b_mm, so_mm, g_mm, f_mm}, V},
                      {2, "p_186_2", {V, g_mm, f_mm, so_mm}, b_mm},
                      {3, "p_186_3", {V, g_mm, f_mm, b_mm}, so_mm},
                      {4, "p_186_4", {b_mm, so_mm, V, f_mm}, g_mm},
                      {5, "p_186_5", {b_mm, so_mm, g_mm, V}, f_mm}}}));

}  // namespace
}  // namespace formula_tests
