// The layouts of the inclined plane, strain, stress and Hooke's law families.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// Expected row label texts, with the blanks and units exactly as the mask shows them. Fg, l and
// the other shared texts appear in more than one family, so changing one touches every family that
// uses it.
const std::string Fg = "Fg - Gewichtskraft ( N )";
const std::string Fh = "Fh - Hangabtriebskraft ( N )";
const std::string Fn = "Fn - Normalkraft ( N )";
const std::string h = "h - Höhe ( m )";
const std::string l = "l - Länge ( m )";
const std::string b = "b - Breite ( m )";
// α and a blank, then the text's own leading blank.
const std::string alpha = "α  - Winkel ( ° Grad )";
// Note texts for a row without a box. to_radians goes with the options where the angle is typed,
// and to_degrees with the option that solves for the angle.
const std::string to_radians = "Winkel wird von Grad in Bogenmaß umgerechnet !";
const std::string to_degrees = "Winkel wird von Bogenmaß in Grad umgerechnet !";

const std::string epsilon = "ε - elastische Dehnung";
// The change in length carries no prefix as an input row. As the result label of strain option 2
// it is expected with "Δ " in front.
const std::string delta_l = "l - Längenänderung ( m )";
const std::string l0 = "l o - Ausgangslänge ( m )";
const std::string F_pull = "F - Zugkraft ( N )";
const std::string A = "A - Querschnittsfläche ( m² )";
// sigma_stress writes its unit without parentheses or inner blanks, unlike sigma used by Hooke's
// law, so the stress family and the Hooke family are expected to differ in this label.
const std::string sigma_stress = "σ - mechanische Spannung N/m²";
const std::string sigma = "σ - mechanische Spannung ( N/ m² )";
const std::string E = "E - Elastizitätsmodul ( N/ m² )";
const std::string F = "F - Kraft ( N )";
const std::string D = "D - Federkonstante ( N/ m )";
const std::string s = "s - Dehnung der Feder ( m )";

// Each FamilyLayout gives the title and the option captions in order. Then, step by step, it gives
// the option chosen, the picture id, the input row labels, the result label and any notes by row.
// The downhill angle family lists option 1 again after option 3, so returning to the first option
// must restore its layout and note.
INSTANTIATE_TEST_SUITE_P(
    InclinedPlaneDeformation, Layout,
    ::testing::Values(
        FamilyLayout{"Mechanik - schiefe Ebene - Hangabtriebskraft",
                     {"Fh", "Fg", "h", "l"},
                     {{1, "p_11_1", {Fg, h, l}, Fh},
                      {2, "p_11_2", {Fh, l, h}, Fg},
                      {3, "p_11_3", {Fh, l, Fg}, h},
                      {4, "p_11_4", {Fg, h, Fh}, l}}},
        FamilyLayout{"Mechanik - schiefe Ebene - Hangabtriebskraft (Winkel)",
                     {"Fh", "Fg", {"α", 10}},
                     {{1, "p_12_1", {Fg, alpha}, Fh, {{3, to_radians}}},
                      {2, "p_12_2", {Fh, alpha}, Fg, {{3, to_radians}}},
                      {3, "p_12_3", {Fh, Fg}, alpha, {{3, to_degrees}}},
                      {1, "p_12_1", {Fg, alpha}, Fh, {{3, to_radians}}}}},
        FamilyLayout{"Mechanik - schiefe Ebene - Normalkraft",
                     {"Fn", "Fg", "b", "l"},
                     {{1, "p_13_1", {Fg, b, l}, Fn},
                      {2, "p_13_2", {Fn, l, b}, Fg},
                      {3, "p_13_3", {Fn, l, Fg}, b},
                      {4, "p_13_4", {Fg, b, Fn}, l}}},
        FamilyLayout{"Mechanik - schiefe Ebene - Normalkraft (Winkel)",
                     {"Fn", "Fg", {"α", 10}},
                     {{1, "p_14_1", {Fg, alpha}, Fn, {{3, to_radians}}},
                      {2, "p_14_2", {Fn, alpha}, Fg, {{3, to_radians}}},
                      {3, "p_14_3", {Fn, Fg}, alpha, {{3, to_degrees}}}}},
        FamilyLayout{"Mechanik - Verformung - elastische Dehnung",
                     {{"ε", 10}, "l", "l o"},
                     {{1, "p_15_1", {delta_l, l0}, epsilon},
                      {2, "p_15_2", {epsilon, l0}, "Δ " + delta_l},
                      {3, "p_15_3", {delta_l, epsilon}, l0}}},
        FamilyLayout{"Mechanik - Verformung - mechanische Spannung",
                     {{"σ", 10}, "F", "A"},
                     {{1, "p_16_1", {F_pull, A}, sigma_stress},
                      {2, "p_16_2", {sigma_stress, A}, F_pull},
                      {3, "p_16_3", {F_pull, sigma_stress}, A}}},
        FamilyLayout{"Mechanik - hookesches Gesetz",
                     {{"σ", 10}, "E", {"ε", 10}},
                     {{1, "p_17_1", {E, epsilon}, sigma}, {2, "p_17_2", {sigma, epsilon}, E}, {3, "p_17_3", {sigma, E}, epsilon}}},
        FamilyLayout{"Mechanik - hookesches Gesetz für eine Feder",
                     {"F", "D", "s"},
                     {{1, "p_18_1", {D, s}, F}, {2, "p_18_2", {F, s}, D}, {3, "p_18_3", {F, D}, s}}}));

}  // namespace
}  // namespace formula_tests
