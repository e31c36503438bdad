// The layouts of the osmosis, water-balance and human-biology families.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

const std::string S = "S - Saugkraft der Zelle";
const std::string O = "O - osmotischer Druck";
const std::string W = "W - Turgordruck od. Wanddruck";
// S, O and W carry no unit; each use as a pressure label appends this suffix, so the unit text is
// shared by every pressure row of both osmosis families.
const std::string pa = " ( Pa )";
const std::string c = "c - Konzentration";
// R stands second among the inputs in every osmotic-pressure option, the row where the gas
// constant stays.
const std::string R = "R - universelle Gaskonstante ( J/ K mol )";
const std::string T = "T - absolute Temperatur ( K )";
const std::string FG = "FG - Frischgewicht ( kg )";
const std::string WG = "WG - Wassergehalt ( kg )";
const std::string TG = "TG - Trockengewicht ( kg )";
const std::string AG = "AG - Aschegewicht ( kg )";
const std::string mv = "mv - Verlustmasse beim Glühen ( kg )";
const std::string BAG = "BAG - Blutalkoholgehalt ( ‰ )";
const std::string mA = "mA - aufgenommene Alkoholmenge ( kg )";
const std::string mK = "mK - Körpermasse ( kg )";
// The reduction factor keeps one label and is the last input row in all three options of the blood
// alcohol content.
const std::string r = "r - Reduktionsfaktor (Mann 0,7)(Frau 0,6)";

// Each FamilyLayout lists the option texts, then for each option its number, picture id, the input
// labels in row order and the result label. A label list's order is the row order, so swapping two
// entries describes a different layout. Wasserdefizit and Pearl-Index offer a single option.
INSTANTIATE_TEST_SUITE_P(
    OsmosisWaterHumanBiology, Layout,
    ::testing::Values(
        FamilyLayout{"Biochemie - Osmose - Saugkraft einer Zelle",
                     {"S", "O", "W"},
                     {{1, "b_7_1", {O + pa, W + pa}, S},
                      {2, "b_7_2", {S + pa, W + pa}, O},
                      {3, "b_7_3", {O + pa, S + pa}, W}}},
        FamilyLayout{"Biochemie - Osmose - osmotischer Druck",
                     {"O", "c", "T"},
                     {{1, "b_8_1", {c, R, T}, O + pa}, {2, "b_8_2", {O + pa, R, T}, c}, {3, "b_8_3", {O + pa, R, c}, T}}},
        FamilyLayout{"Biochemie - Wasserhaushalt - Trockengewicht",
                     {"TG", "FG", "WG"},
                     {{1, "b_9_1", {FG, WG}, TG}, {2, "b_9_2", {TG, WG}, FG}, {3, "b_9_3", {FG, TG}, WG}}},
        FamilyLayout{"Biochemie - Wasserhaushalt - Aschegewicht",
                     {"AG", "TG", "mv"},
                     {{1, "b_10_1", {TG, mv}, AG}, {2, "b_10_2", {AG, mv}, TG}, {3, "b_10_3", {TG, AG}, mv}}},
        FamilyLayout{"Biochemie - Wasserhaushalt - Wasserdefizit",
                     {"Wd"},
                     {{1, "b_11_1", {"Wmax - maximaler Wassergehalt", "Wa - aktueller Wassergehalt"},
                       "Wd - Wasserdefizit od. Wasserverlust"}}},
        FamilyLayout{"Humanbiologie - Sexualbiologie - Pearl-Index",
                     {"PI"},
                     {{1, "b_12_1",
                       {"N - Zahl der ungewollten Schwangerschaften", "NA - Zahl der Anwenderinnen",
                        "t - Beobachtungszeitraum (Jahre)"},
                       "PI - Pearl-Index od. Versagerquote"}}},
        FamilyLayout{"Humanbiologie - Ernährung - Blutalkoholgehalt",
                     {"BAG", "mA", "mK"},
                     {{1, "b_13_1", {mA, mK, r}, BAG}, {2, "b_13_2", {BAG, mK, r}, mA}, {3, "b_13_3", {mA, BAG, r}, mK}}}));

}  // namespace
}  // namespace formula_tests
