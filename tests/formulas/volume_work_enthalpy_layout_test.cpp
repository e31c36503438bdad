// The layouts of the volume work and enthalpy families.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// Each label is the whole text a row shows, with symbol, name and unit in parentheses, and is
// matched as it stands. A variant lists the labels of its input rows in row order, then the label
// of the result.
const std::string W = "W - Volumenarbeit ( J )";
const std::string p = "p - Druck ( Pa )";
const std::string V = "V - Volumen ( m³ )";
const std::string U = "U - innere Energie ( J )";
const std::string H = "H - Enthalpie (Wärmeinhalt) ( J )";
const std::string cp = "cp - Wärmekapazität d.Gases (Druck konst.) ( J/ kg*K )";
const std::string m = "m - Masse ( kg )";
const std::string T = "T - Temperatur ( K )";

// Each family has one variant per option, numbered from 1. Option 2 of the volume work, for
// example, shows W and V in the rows and p as the result, under the picture p_126_2.
INSTANTIATE_TEST_SUITE_P(
    VolumeWorkEnthalpy, Layout,
    ::testing::Values(
        FamilyLayout{"Wärmelehre - Thermodynamik - Volumenarbeit",
                     {"W", "p", "V"},
                     {{1, "p_126_1", {p, V}, W}, {2, "p_126_2", {W, V}, p}, {3, "p_126_3", {W, p}, V}}},
        FamilyLayout{"Wärmelehre - Thermodynamik - Enthalpie (Volumen)",
                     {"H", "U", "p", "V"},
                     {{1, "p_127_1", {U, p, V}, H},
                      {2, "p_127_2", {H, p, V}, U},
                      {3, "p_127_3", {H, U, V}, p},
                      {4, "p_127_4", {H, U, p}, V}}},
        FamilyLayout{"Wärmelehre - Thermodynamik - Enthalpie (Temperatur)",
                     {"H", "m", "T"},
                     {{1, "p_128_1", {cp, m, T}, H}, {2, "p_128_2", {H, cp, T}, m}, {3, "p_128_3", {H, cp, m}, T}}}));

}  // namespace
}  // namespace formula_tests
