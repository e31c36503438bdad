// The layouts of the wave, sound and Doppler families.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// The layout variants below take these labels as whole row texts: the input rows first, in row
// order, and the result's label last.
const std::string w = "w - Energiedichte";
const std::string rho_medium = "ρ - Dichte des Mediums ( kg/ m³ )";
const std::string omega = "ω - Kreisfrequenz ( 1/ s )";
const std::string amplitude = "ý - Amplitude ( m )";

// f0 and f share the symbol but not the name. f0 serves the string and pipe families, and f serves
// the propagation family.
const std::string f0 = "f - Grundfrequenz ( Hz )";
const std::string l = "l - Länge ( m )";
const std::string F = "F - Spannkraft ( N )";
// rho and rho_medium differ only in name and unit text. The string and sound-speed families use
// rho, and the energy density family uses rho_medium.
const std::string rho = "ρ - Dichte ( kg/ m³ )";
const std::string A = "A - Fläche ( m² )";
// c_sound is also the result of the propagation family. The Doppler families use c_wave instead.
const std::string c_sound = "c - Schallgeschwindigkeit ( m/ s )";

const std::string kappa = "κ - Adiabatenkoeffitient";
const std::string p = "p - Druck ( Pa )";
const std::string alpha = "α - Kompressibilitätskoeffizent";
// E_modulus and E_sound both start with E but are different labels, one for solids and one for
// sound intensity.
const std::string E_modulus = "E - Elastizitätsmodul ( N/ m² )";
const std::string lambda = "λ - Wellenlänge ( m )";
const std::string f = "f - Frequenz ( Hz )";

const std::string I = "I - Schallintensität ( W/ m² )";
const std::string E_sound = "E - Schallenergie ( J )";
const std::string time = "t - Zeit ( s )";
// Both intensity families use A_through for the area, while the string family uses the plain A.
const std::string A_through = "A - durchdringende Fläche ( m² )";
const std::string P = "P - Leistung ( W )";

const std::string fS = "fS - vom Sender abgestrahlte Frequenz ( Hz )";
const std::string fE = "fE - vom Empfänger gemessene Frequenz ( Hz )";
// The label ends in a blank before the suffix's own.
const std::string VS = "VS - Geschwindigkeit des Senders  ( m/ s )";
// VE carries the same double blank before its unit as VS, and a label with a single blank would
// not match.
const std::string VE = "VE - Geschwindigkeit des Empfängers  ( m/ s )";
const std::string v = "v - Geschwindigkeit zw. Sender u. Empfänger ( m/ s )";
const std::string c_wave = "c - Ausbreitungsgeschwindigkeit ( m/ s )";
// This is a note, not a quantity. The light families place it on row 4, where it shows with
// neither box nor icon.
const std::string v_below_c = "Bedingung: v < c";

// The open and closed pipes share these three variants and their labels; only the picture prefix
// differs, so "p_90" yields p_90_1 to p_90_3.
std::vector<VariantLayout> pipe(const std::string& name) {
  return {{1, name + "_1", {c_sound, l}, f0}, {2, name + "_2", {f0, l}, c_sound}, {3, name + "_3", {c_sound, f0}, l}};
}

// The speed label is VS for a moving source, VE for a moving receiver and v for light. The notes,
// empty by default, go into every entry, so the light note is expected after the switch and back
// at option 1 too.
std::vector<VariantLayout> doppler(const std::string& name, const std::string& speed,
                                   std::vector<Note> notes = {}) {
  // Back to option 1 as well: its labels return after the switch.
  return {{1, name + "_1", {fS, speed, c_wave}, fE, notes},
          {2, name + "_2", {fE, speed, c_wave}, fS, notes},
          {1, name + "_1", {fS, speed, c_wave}, fE, notes}};
}

// Rows need not keep one order across options. Option 3 of the string lists ρ and A before f and
// l, and option 2 in gases shows c, ρ, p.
INSTANTIATE_TEST_SUITE_P(
    WavesSoundDoppler, Layout,
    ::testing::Values(
        FamilyLayout{"Schwingung u.Wellen - Energiedichte",
                     {"w", {"ρ", 8}, {"ω", 8}, "ý"},
                     {{1, "p_87_1", {rho_medium, omega, amplitude}, w},
                      {2, "p_87_2", {w, omega, amplitude}, rho_medium},
                      {3, "p_87_3", {w, rho_medium, amplitude}, omega},
                      {4, "p_87_4", {w, rho_medium, omega}, amplitude}}},
        FamilyLayout{"Schwingung u.Wellen - Grundfrequenz (Saite)",
                     {"f", "l", "F", "A"},
                     {{1, "p_89_1", {l, F, rho, A}, f0},
                      {2, "p_89_2", {f0, F, rho, A}, l},
                      {3, "p_89_3", {rho, A, f0, l}, F},
                      {4, "p_89_4", {F, rho, f0, l}, A}}},
        FamilyLayout{"Schwingung u.Wellen - Grundfrequenz (offene Pfeife)", {"f", "c", "l"}, pipe("p_90")},
        FamilyLayout{"Schwingung u.Wellen - Grundfrequenz (geschl. Pfeife)", {"f", "c", "l"}, pipe("p_91")},
        FamilyLayout{"Schwingung u.Wellen - Schallgeschw. (in Gasen)",
                     {"c", {"κ", 8}, "p", {"ρ", 8}},
                     {{1, "p_93_1", {kappa, p, rho}, c_sound},
                      {2, "p_93_2", {c_sound, rho, p}, kappa},
                      {3, "p_93_3", {c_sound, rho, kappa}, p},
                      {4, "p_93_4", {kappa, p, c_sound}, rho}}},
        FamilyLayout{"Schwingung u.Wellen - Schallgeschw. (in Flüssigkeiten)",
                     {"c", {"ρ", 8}, {"α", 8}},
                     {{1, "p_94_1", {rho, alpha}, c_sound},
                      {2, "p_94_2", {c_sound, alpha}, rho},
                      {3, "p_94_3", {c_sound, rho}, alpha}}},
        FamilyLayout{"Schwingung u.Wellen - Schallgeschw. (in festen Stoffen)",
                     {"c", "E", {"ρ", 8}},
                     {{1, "p_95_1", {E_modulus, rho}, c_sound},
                      {2, "p_95_2", {c_sound, rho}, E_modulus},
                      {3, "p_95_3", {E_modulus, c_sound}, rho}}},
        FamilyLayout{"Schwingung u.Wellen - Ausbreitungsgeschwindigkeit",
                     {"c", {"λ", 8}, "f"},
                     {{1, "p_96_1", {lambda, f}, c_sound},
                      {2, "p_96_2", {c_sound, f}, lambda},
                      {3, "p_96_3", {c_sound, lambda}, f}}},
        FamilyLayout{"Schwingung u.Wellen - Schallintensität (Energie)",
                     {"I", "E", "t", "A"},
                     {{1, "p_97_1", {E_sound, time, A_through}, I},
                      {2, "p_97_2", {I, time, A_through}, E_sound},
                      {3, "p_97_3", {E_sound, I, A_through}, time},
                      {4, "p_97_4", {E_sound, I, time}, A_through}}},
        FamilyLayout{"Schwingung u.Wellen - Schallintensität (Leistung)",
                     {"I", "P", "A"},
                     {{1, "p_98_1", {P, A_through}, I}, {2, "p_98_2", {I, A_through}, P}, {3, "p_98_3", {P, I}, A_through}}},
        FamilyLayout{"Doppler Effekt - bewegter Sender (hin)", {"fE", "fS"}, doppler("p_102", VS)},
        FamilyLayout{"Doppler Effekt - bewegter Sender (weg)", {"fE", "fS"}, doppler("p_103", VS)},
        FamilyLayout{"Doppler Effekt - bewegter Empfänger (hin)", {"fE", "fS"}, doppler("p_104", VE)},
        FamilyLayout{"Doppler Effekt - bewegter Empfänger (weg)", {"fE", "fS"}, doppler("p_105", VE)},
        FamilyLayout{"Doppler Effekt - für Licht gilt (hin)", {"fE", "fS"}, doppler("p_106", v, {{4, v_below_c}})},
        FamilyLayout{"Doppler Effekt - für Licht gilt (weg)", {"fE", "fS"}, doppler("p_107", v, {{4, v_below_c}})}));

}  // namespace
}  // namespace formula_tests
