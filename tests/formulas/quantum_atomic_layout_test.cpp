// The layouts of the quantum and atomic physics families.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// Each label is the full text a row shows: symbol, dash, description and, where there is one, the
// unit in brackets. Families reuse a symbol with another meaning, so those labels get separate
// names here, such as E_photon and E_energy, A and A_activity, or m, m_defect and m_body.
const std::string h = "h - Planck-Konstante ( Js )";
const std::string c = "c - Lichtgeschwindigkeit ( m/ s )";
const std::string WA = "WA - Austrittsarbeit aus Oberflächen ( J )";
const std::string fG = "fG - Grundfrequenz ( Hz )";
const std::string E_photon = "E - Energie eines Lichtquants (Photons) ( J )";
const std::string f = "f - Frequenz ( Hz )";
const std::string lambda = "λ - Wellenlänge ( m )";
const std::string m = "m - Masse ( kg )";
const std::string v = "v - Geschwindigkeit eines Elektrons ( m/ s )";

// Shares the symbol λ with lambda but names the Compton shift, which is the Compton family's
// result; lambda is the wavelength in the photon and de Broglie families.
const std::string shift = "λ - Wellenlängenzunahme ( m )";
const std::string lambda_c = "λc - Compton-Wellenlänge ( m )";
const std::string angle = "υ - Streuwinkel ( ° Grad )";
// Not a variable label: the Compton entry puts this note into row 3.
const std::string to_radians = "Winkel wird von Grad in Bogenmaß umgerechnet !";

// Ar, A, Z and N have no unit, so their labels end after the description.
const std::string Ar = "Ar - relative Atommasse";
const std::string mA = "mA - Masse des Atoms ( kg )";
const std::string u = "u - atomare Masseneinheit ( kg )";
const std::string A = "A - Nukleonenanzahl (Massenzahl)";
const std::string Z = "Z - Protonenzahl (Kernladungszahl)";
const std::string N = "N - Neutronenzahl";
const std::string EB = "EB - Kernbindungsenergie ( J )";
// Same symbol as m, but this is the mass defect: the result of the mass-defect family and an input
// of the binding-energy family.
const std::string m_defect = "m - Massendefekt ( kg )";
const std::string mk = "mk - Kernmasse ( kg )";
const std::string me = "me - Masse eines Elektrons ( kg )";
const std::string mp = "mp - Masse eines Protons ( kg )";
const std::string mn = "mn - Masse eines Neutrons ( kg )";

// The dose and activity labels keep their own names because E, m, A and N already mean something
// else above.
const std::string D = "D - Energiedosis ( Gy )";
const std::string E_energy = "E - aufgenommene Strahlungsenergie ( J )";
const std::string m_body = "m - Masse des Körpers ( kg )";
const std::string H = "H - Äquivalentdosis ( Sv )";
const std::string q = "q - Qualitätsfaktor";
const std::string A_activity = "A - radioaktive Aktivität ( Bq )";
const std::string N_decayed = "N - Anzahl der zerfallenen Atomkerne";
const std::string t_span = "t - Zeitspanne ( s )";

// Each FamilyLayout gives the title, the option names, and for each option a number, a picture
// name, the input labels in row order and the result label. Constants such as h, c, u, me, mp, mn
// and λc appear among the inputs in the row they occupy. For example, h is in row 1 for option 1
// of the work function and in row 2 for option 2. The work-function and wavelength families list
// option 1 again after option 2, so that layout is expected a second time.
INSTANTIATE_TEST_SUITE_P(
    QuantumAtomic, Layout,
    ::testing::Values(
        FamilyLayout{"Quantenphysik - Austrittsarbeit von Elektronen",
                     {"WA", "fG"},
                     {{1, "p_192_1", {h, fG}, WA}, {2, "p_192_2", {WA, h}, fG}, {1, "p_192_1", {h, fG}, WA}}},
        FamilyLayout{"Quantenphysik - Energie eines Lichtquants (Frequenz)",
                     {"E", "f"},
                     {{1, "p_193_1", {h, f}, E_photon}, {2, "p_193_2", {E_photon, h}, f}}},
        FamilyLayout{"Quantenphysik - Energie eines Lichtquants (Wellenlänge)",
                     {"E", {"λ", 8}},
                     {{1, "p_194_1", {h, c, lambda}, E_photon},
                      {2, "p_194_2", {h, c, E_photon}, lambda},
                      {1, "p_194_1", {h, c, lambda}, E_photon}}},
        FamilyLayout{"Quantenphysik - de-Broglie-Gleichung",
                     {{"λ", 8}, "m", "v"},
                     {{1, "p_195_1", {h, m, v}, lambda},
                      {2, "p_195_2", {h, lambda, v}, m},
                      {3, "p_195_3", {h, lambda, m}, v}}},
        FamilyLayout{"Quantenphysik - Compton-Effekt",
                     {{"λ", 8}},
                     {{1, "p_196_1", {lambda_c, angle}, shift, {{3, to_radians}}}}},
        FamilyLayout{"Atomphysik - Atome - relative Atommasse",
                     {"Ar", "mA"},
                     {{1, "p_197_1", {mA, u}, Ar}, {2, "p_197_2", {Ar, u}, mA}}},
        FamilyLayout{"Atomphysik - Atome - Nukleonenanzahl",
                     {"A", "Z", "N"},
                     {{1, "p_198_1", {Z, N}, A}, {2, "p_198_2", {A, N}, Z}, {3, "p_198_3", {A, Z}, N}}},
        FamilyLayout{"Atomphysik - Atome - Kernbindungsenergie",
                     {"EB", "m"},
                     {{1, "p_199_1", {m_defect, c}, EB}, {2, "p_199_2", {EB, c}, m_defect}}},
        FamilyLayout{"Atomphysik - Atome - Kernmasse",
                     {"mk", "mA", "Z"},
                     {{1, "p_200_1", {mA, Z, me}, mk}, {2, "p_200_2", {mk, Z, me}, mA}, {3, "p_200_3", {mk, mA, me}, Z}}},
        FamilyLayout{"Atomphysik - Strahlung - Energiedosis",
                     {"D", "E", "m"},
                     {{1, "p_201_1", {E_energy, m_body}, D},
                      {2, "p_201_2", {D, m_body}, E_energy},
                      {3, "p_201_3", {E_energy, D}, m_body}}},
        FamilyLayout{"Atomphysik - Strahlung - Äquivalentdosis",
                     {"H", "D", "q"},
                     {{1, "p_202_1", {D, q}, H}, {2, "p_202_2", {H, q}, D}, {3, "p_202_3", {H, D}, q}}},
        FamilyLayout{"Atomphysik - Strahlung - Massendefekt",
                     {"m", "mk"},
                     {{1, "p_203_1", {Z, mp, N, mn, mk}, m_defect}, {2, "p_203_2", {Z, mp, N, mn, m_defect}, mk}}},
        FamilyLayout{"Atomphysik - Strahlung - radioaktive Aktivität",
                     {"A", "N", "t"},
                     {{1, "p_204_1", {N_decayed, t_span}, A_activity},
                      {2, "p_204_2", {A_activity, t_span}, N_decayed},
                      {3, "p_204_3", {N_decayed, A_activity}, t_span}}}));

}  // namespace
}  // namespace formula_tests
