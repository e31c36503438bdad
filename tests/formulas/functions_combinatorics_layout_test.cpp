// The layouts of the function, combinatorics and angle-measure families.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// Label texts as the mask shows them, shared by the families below. They are compared whole, so
// the spaces around the dashes count.
const std::string y_value = "y - Funktionswert";
const std::string slope = "m - Steigung";
const std::string variable = "x - Variable";
const std::string intercept = "t - Abschnitt der y - Achse";
const std::string a_coefficient = "a - Koeffizient";
const std::string b_coefficient = "b - Koeffizient";
const std::string c_coefficient = "c - Koeffizient";
// The factorial and the binomial label n differently from the permutation and counting families.
const std::string n_factorial = "n - Fakultät von n";
const std::string n_elements = "n - Anzahl der Elemente";
const std::string k = "k - Teilmengen";
const std::string count = "x - Ergebnis";
// Its doubled space and its trailing space are part of the text; it stands in the label of row 4.
const std::string counting_note = "Es gilt:  k <= n ,n < 150 ";

// The four combination and variation families share one shape: one option, inputs n and k, result
// x, and counting_note in row 4. Only the title and the picture differ between them.
FamilyLayout counting(const std::string& title, const std::string& picture) {
  return {title, {"x"}, {{1, picture, {n_elements, k}, count, {{4, counting_note}}}}};
}

// Each option entry gives its number, its picture id, the input labels in box order and the result
// label, with optional row notes. Picture ids may repeat across families: the permutation shows
// the factorial's m_32_1. The parabola lists option 1 again after its zeros, so the layout is
// checked once more after row 4 was hidden. The notes are matched exactly, spaces and commas
// included.
INSTANTIATE_TEST_SUITE_P(
    FunctionsCombinatorics, Layout,
    ::testing::Values(
        FamilyLayout{"Funktionen - Gerade durch den Ursprung",
                     {"y", "x", "m"},
                     {{1, "m_28_1", {slope, variable}, y_value}, {2, "m_28_2", {slope, y_value}, variable}, {3, "m_28_3", {y_value, variable}, slope}}},
        FamilyLayout{"Funktionen - Geradengleichung (lineare Funktion)",
                     {"y", "m", "x", "t"},
                     {{1, "m_29_1", {slope, variable, intercept}, y_value},
                      {2, "m_29_2", {y_value, variable, intercept}, slope},
                      {3, "m_29_3", {y_value, slope, intercept}, variable},
                      {4, "m_29_4", {y_value, slope, variable}, intercept}}},
        FamilyLayout{"Funktionen - Steigung durch 2 Punkte",
                     {"m"},
                     {{1,
                       "m_30_1",
                       {"x1 - x Koordinate Punkt1", "x2 - x Koordinate Punkt2", "y1 - y Koordinate Punkt1",
                        "y2 - y Koordinate Punkt2"},
                       slope}}},
        // The zeros hide row 4, which the function value uses.
        FamilyLayout{"Funktionen - Parabel (quadratische Funktion)",
                     {"f(x)", "x1", "x2"},
                     {{1, "m_31_1", {variable, a_coefficient, b_coefficient, c_coefficient}, "f(x) - Funktionswert"},
                      {2, "m_31_2", {a_coefficient, b_coefficient, c_coefficient}, "x1 - gesuchte Variable"},
                      {3, "m_31_3", {a_coefficient, b_coefficient, c_coefficient}, "x2 - gesuchte Variable"},
                      {1, "m_31_1", {variable, a_coefficient, b_coefficient, c_coefficient}, "f(x) - Funktionswert"}}},
        FamilyLayout{"Kombinatorik - Fakultät", {"x"}, {{1, "m_32_1", {n_factorial}, count, {{4, " n <= 150 "}}}}},
        FamilyLayout{"Kombinatorik - Binominalkoeffizient",
                     {"x"},
                     {{1, "m_33_1", {n_factorial, k}, count, {{4, "Es gilt:  k <= n n <= 150 "}}}}},
        FamilyLayout{"Kombinatorik - Permutation von n Elementen",
                     {"x"},
                     {{1, "m_32_1", {n_elements}, count, {{4, "Es gilt:  n < 170"}}}}},
        counting("Kombinatorik - Kombination ohne Anordn.,ohne Wiederh.", "m_34_1"),
        counting("Kombinatorik - Kombination ohne Anordn.,mit Wiederh.", "m_35_1"),
        counting("Kombinatorik - Variation mit Anordn.,ohne Wiederh.", "m_36_1"),
        counting("Kombinatorik - Variation mit Anordn.,mit Wiederh.", "m_37_1"),
        FamilyLayout{"Winkelmaße - Umrechnung (Grad - Bogenmaß)",
                     {{"α", 8}, "arc"},
                     {{1, "m_170_1", {"α - Winkel ( rad Bogenmaß )", "π - Pi"}, "α - Winkel ( ° Grad )"},
                      {2, "m_170_2", {"α - Winkel ( ° Grad )", "π - Pi"}, "α - Winkel ( rad Bogenmaß )"}}}));

}  // namespace
}  // namespace formula_tests
