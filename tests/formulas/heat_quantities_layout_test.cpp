// The layouts of the heat-quantity and first-law families.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// These are the labels as the rows show them. The heat label of the first law reads "Wärme"
// without the "(Wärmemänge)" part, so it has its own constant, Q_first_law.
const std::string Q = "Q - Wärme (Wärmemänge) ( J )";
const std::string c = "c - spezifische Wärmekapazität ( J/ kg*K )";
const std::string m = "m - Masse ( kg )";
const std::string Cth = "Cth - Wärmekapazität (Wärmeinhalt) ( J/ K )";
const std::string theta = "ϑ - Temperatur ( K )";
const std::string H_mass = "H - Heizwert ( J/ kg )";
const std::string H_volume = "H - Heizwert ( J/ m³ )";
const std::string Vn = "Vn - Volumen im Normalzustand ( m³ )";
const std::string Pht = "Pht - Leistung von Wärmequellen ( W )";
const std::string Qab = "Qab - abgegebene (nutzbare) Wärme ( J )";
const std::string Qzu = "Qzu - zugeführte (aufgewandte) Wärme ( J )";
const std::string time = "t - Zeit ( s )";
const std::string eta = "η - Thermischer Wirkungsgrad";
const std::string U = "U - innere Energie ( J )";
const std::string Q_first_law = "Q - Wärme ( J )";
const std::string W = "W - Arbeit ( J )";
const std::string N = "N - Anzahl der Teilchen";
const std::string EK = "EK - mittlere kinetische Energie der Teilchen ( J )";
const std::string cV = "cV - Wärmekapazität d.Gases (Volumen konst) ( J/ kg*K )";
const std::string T = "T - Temperatur ( K )";

// The caloric equation, under either of its titles.
FamilyLayout caloric(const std::string& title) {
  // Both caloric titles share pictures p_125_1 to p_125_3 and the same rows. Option 1 has U as the
  // result from cV, m and T. Options 2 and 3 start with U and have m or T as the result.
  return {title,
          {"U", "m", "T"},
          {{1, "p_125_1", {cV, m, T}, U}, {2, "p_125_2", {U, cV, T}, m}, {3, "p_125_3", {U, cV, m}, T}}};
}

// The ϑ and η captions are given as pairs with 8 beside them, unlike the plain captions. The
// two-option families, such as both combustion heats, list only two variants. Picture ids count up
// from p_116 to p_124 in list order, and p_125 is shared by both caloric titles.
INSTANTIATE_TEST_SUITE_P(
    HeatQuantities, Layout,
    ::testing::Values(
        FamilyLayout{"Wärmelehre - Wärmemänge",
                     {"Q", "m", {"ϑ", 8}},
                     {{1, "p_116_1", {c, m, theta}, Q}, {2, "p_116_2", {Q, c, theta}, m}, {3, "p_116_3", {Q, c, m}, theta}}},
        FamilyLayout{"Wärmelehre - Wärmekapazität (Temperatur)",
                     {"Cth", "Q", {"ϑ", 8}},
                     {{1, "p_117_1", {Q, theta}, Cth}, {2, "p_117_2", {Cth, theta}, Q}, {3, "p_117_3", {Q, Cth}, theta}}},
        FamilyLayout{"Wärmelehre - Wärmekapazität (Masse)",
                     {"Cht", "m"},
                     {{1, "p_118_1", {c, m}, Cth}, {2, "p_118_2", {Cth, c}, m}}},
        FamilyLayout{"Wärmelehre - Verbrennungswärme (Masse)",
                     {"Q", "m"},
                     {{1, "p_119_1", {H_mass, m}, Q}, {2, "p_119_2", {Q, H_mass}, m}}},
        FamilyLayout{"Wärmelehre - Verbrennungswärme (Volumen)",
                     {"Q", "Vn"},
                     {{1, "p_120_1", {H_volume, Vn}, Q}, {2, "p_120_2", {Q, H_volume}, Vn}}},
        FamilyLayout{"Wärmelehre - Leistung von Wärmequellen",
                     {"Pht", "Qab", "t"},
                     {{1, "p_121_1", {Qab, time}, Pht}, {2, "p_121_2", {Pht, time}, Qab}, {3, "p_121_3", {Qab, Pht}, time}}},
        FamilyLayout{"Wärmelehre - thermischer Wirkungsgrad",
                     {{"η", 8}, "Qab", "Qzu"},
                     {{1, "p_122_1", {Qab, Qzu}, eta}, {2, "p_122_2", {eta, Qzu}, Qab}, {3, "p_122_3", {Qab, eta}, Qzu}}},
        FamilyLayout{"Wärmelehre - Thermodynamik - 1.Hauptsatz",
                     {"U", "Q", "W"},
                     {{1, "p_123_1", {Q_first_law, W}, U},
                      {2, "p_123_2", {U, W}, Q_first_law},
                      {3, "p_123_3", {U, Q_first_law}, W}}},
        FamilyLayout{"Wärmelehre - Thermodynamik - Energie",
                     {"U", "N", "EK"},
                     {{1, "p_124_1", {N, EK}, U}, {2, "p_124_2", {U, EK}, N}, {3, "p_124_3", {U, N}, EK}}},
        caloric("Wärmelehre - Thermodynamik - Energie (Temperatur)"),
        caloric("Wärmelehre - Thermodynamik - kalorische Gleichung")));

}  // namespace
}  // namespace formula_tests
