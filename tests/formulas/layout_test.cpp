// The layouts of the families of the first subsystems.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// --- Commercial arithmetic and interest ---
const std::string K = "K - Kapital ( EUR )";
// Each label is compared character for character, spaces around the unit included, with what
// seen() reads from a row's symbol and label. Sharing one constant keeps every family that shows a
// quantity on the same text. p_interest serves both as a row label and as a result label.
const std::string p_interest = "p - Zinssatz ( % )";
// Used as the term row of the yearly-interest family, and as a row or the result of the
// compound-interest, payment and repayment families.
const std::string n_years = "n - Jahre";
// G_base, p_percent and P_amount make up the percentage family. The markup family reuses G_base
// and p_percent as rows, but its results carry their own "(vermehrt)" or "(vermindert)" text.
const std::string G_base = "G - Grundwert";
const std::string p_percent = "p - Prozentsatz ( % )";
const std::string P_amount = "P - Prozentwert";
const std::string Ko = "Ko - Grundkapital ( EUR )";
const std::string R_payment = "R - Betrag ( EUR )";
// Kn_arrears and Kn_advance differ only in the parenthesised word, which is what tells the two
// kinds of final-capital results apart.
const std::string Kn_arrears = "Kn - Kapital (nachschüssig) ( EUR )";
const std::string Kn_advance = "Kn - Kapital (vorschüssig) ( EUR )";

// Builds the four variants shared by the yearly, monthly and daily interest families. Within the
// body, interest names the parameter, which is the interest label, and not this function. term is
// the label of the time row.
std::vector<VariantLayout> interest(const std::string& stem, const std::string& term, const std::string& interest) {
  // Option k loads picture stem + "_k". Option 1 computes the interest, and each later option
  // moves one other quantity from the rows into the result. Example: interest("m_6", "m - Monate",
  // Zm) gives option 4 picture "m_6_4", rows p, Zm and K, and the result "m - Monate".
  return {{1, stem + "_1", {K, p_interest, term}, interest},
          {2, stem + "_2", {K, interest, term}, p_interest},
          {3, stem + "_3", {p_interest, interest, term}, K},
          {4, stem + "_4", {p_interest, interest, K}, term}};
}

// Both proportionality options show these three rows and the same result; only the picture and the
// note in row 5 tell them apart. Row 5 lies past the three rows, so expect_variant takes its note
// branch there: the label shows the note, and the box and icon are hidden. Row 4 must be fully
// hidden.
const std::vector<std::string> rule_of_three_rows = {"a1 - Menge (Wert bekannt)", "a2 - Menge (Wert gesucht)",
                                                     "b1 - Wert der Menge a1"};

// One test instance per family, named through operator<< by its title. The caption list sets how
// many option buttons must show. Währungsrechnen lists two, so buttons 1 and 2 must read "K" and
// "AK" in a font without Symbol, and every higher button must be hidden. Variants are checked in
// list order.
INSTANTIATE_TEST_SUITE_P(
    Commercial, Layout,
    ::testing::Values(
        FamilyLayout{"Kaufmännisches Rechnen - Währungsrechnen",
                     {"K", "AK"},
                     {{1, "m_1_1", {"AW - Auslandswährung", "IW - Inlandswährung"}, "K - Kurs"},
                      {2, "m_1_2", {"K - Kurs (zu 100)", "IW - Inlandswährung"}, "AW - Auslandswährung"}}},
        FamilyLayout{"Kaufmännisches Rechnen - Dreisatz",
                     {"di.P.", "um.P."},
                     {{1, "m_2_1", rule_of_three_rows, "b2 - Wert der Menge a2", {{5, "(direkte Proportionalität)"}}},
                      {2, "m_2_2", rule_of_three_rows, "b2 - Wert der Menge a2",
                       {{5, "(umgekehrte Proportionalität)"}}}}},
        FamilyLayout{"Kaufmännisches Rechnen - Prozentrechnung",
                     {"P", "p", "G"},
                     {{1, "m_3_1", {G_base, p_percent}, P_amount},
                      {2, "m_3_2", {G_base, P_amount}, p_percent},
                      {3, "m_3_3", {p_percent, P_amount}, G_base}}},
        FamilyLayout{"Kaufmännisches Rechnen - Grundwert (Zu-/Abschlag)",
                     {"G(+)", "G(-)"},
                     {{1, "m_4_1", {p_percent, G_base}, "G - Grundwert (vermehrt)"},
                      {2, "m_4_2", {p_percent, G_base}, "G - Grundwert (vermindert)"}}},
        FamilyLayout{"Zinsrechnung - Jahreszins", {"Zn", "p", "K", "n"},
                     interest("m_5", n_years, "Zn - Jahreszinsen ( EUR )")},
        FamilyLayout{"Zinsrechnung - Monatszins", {"Zm", "p", "K", "m"},
                     interest("m_6", "m - Monate", "Zm - Monatszinsen ( EUR )")},
        FamilyLayout{"Zinsrechnung - Tageszins", {"Zt", "p", "K", "t"},
                     interest("m_7", "t - Tage", "Zt - Tageszinsen ( EUR )")},
        FamilyLayout{"Zinsrechnung - Zinsfaktor",
                     {"q", "p"},
                     {{1, "m_8_1", {p_interest}, "q - Zinsfaktor"}, {2, "m_8_2", {"q - Zinsfaktor"}, p_interest}}},
        FamilyLayout{"Zinsrechnung - Zinseszinsformel",
                     {"Kn", "Ko", "n", "p"},
                     {{1, "m_9_1", {Ko, p_interest, n_years}, K},
                      {2, "m_9_2", {K, p_interest, n_years}, Ko},
                      {3, "m_9_3", {Ko, p_interest, K}, n_years},
                      {4, "m_9_4", {Ko, K, n_years}, p_interest}}},
        FamilyLayout{"Zinsrechnung - Zahlungsendwert",
                     {"Kn (n)", "Kn (v)"},
                     {{1, "m_10_1", {R_payment, p_interest, n_years}, Kn_arrears},
                      {2, "m_10_2", {R_payment, p_interest, n_years}, Kn_advance}}},
        FamilyLayout{"Zinsrechnung - Kapitalvermehrung/minderung (nachsch.)",
                     {"Kn (+)", "Kn (-)"},
                     {{1, "m_11_1", {R_payment, p_interest, n_years, Ko}, Kn_arrears},
                      {2, "m_11_2", {R_payment, p_interest, n_years, Ko}, Kn_arrears}}},
        FamilyLayout{"Zinsrechnung - Kapitalvermehrung/minderung (vorsch.)",
                     {"Kn (+)", "Kn (-)"},
                     {{1, "m_12_1", {R_payment, p_interest, n_years, Ko}, Kn_advance},
                      {2, "m_12_2", {R_payment, p_interest, n_years, Ko}, Kn_advance}}},
        FamilyLayout{"Zinsrechnung - Tilgungsrate einer Schuld",
                     {"Rn", "S"},
                     {{1, "m_13_1", {"S - Schuld ( EUR )", p_interest, n_years}, "Rn - Jahresrate ( EUR )"},
                      {2, "m_13_2", {"Rn - Jahresrate ( EUR )", p_interest, n_years}, "S - Schuld ( EUR )"}}}));

// --- Equations ---
const std::string a = "a - Zahl";
// b and c serve as rows. The linear families pass only the bare letter ("b" or "c") as rhs, which
// becomes the caption of option 1.
const std::string b = "b - Zahl";
const std::string c = "c - Zahl";
// The result label of every linear family; the quadratic and system families use their own x1, x2
// and y labels instead.
const std::string x = "x - gesuchte Variable";

// Option 1 shows the equation, option 2 computes x; going back to option 1 hides the rows again.
FamilyLayout linear(const char* text, const char* rhs, const std::string& stem, bool three_rows) {
  // Every linear equation has at least a and b. three_rows adds c for the forms with a third
  // constant. For example, linear("a * x + b = c", "c", "m_18", true) expects rows a, b and c
  // under picture "m_18_2".
  std::vector<std::string> rows = {a, b};
  if (three_rows) rows.push_back(c);
  // The title is the fixed prefix, which ends in two spaces, followed by the equation text; it
  // must match the listed title exactly for subject_of and the choose command. The third variant
  // repeats option 1, so the test clicks option 1 after option 2 and expects the equation-only
  // mask again.
  return {std::string("Umformungen nach x - Variante:  ") + text,
          {rhs, "x"},
          {equation(1, stem + "_1"), {2, stem + "_2", rows, x}, equation(1, stem + "_1")}};
}

// Two equations with three constants each fill six rows. Options 2 and 3 of the system family
// differ only in picture and result.
const std::vector<std::string> system_rows = {"a1 - Zahl", "b1 - Zahl", "c1 - Zahl",
                                              "a2 - Zahl", "b2 - Zahl", "c2 - Zahl"};

// In the square-root and quadratic families, option 1 shows the equation alone and options 2 and 3
// compute one root each. Determinante has a single option whose note sits in row 6 below four
// rows. expect_variant therefore requires row 5 to be fully hidden and row 6 to show only the note
// text.
INSTANTIATE_TEST_SUITE_P(
    Equations, Layout,
    ::testing::Values(
        linear("a * x = b", "b", "m_14", false), linear("a + x = b", "b", "m_15", false),
        linear("a - x = b", "b", "m_16", false), linear("x / a = b", "b", "m_17", false),
        linear("a * x + b = c", "c", "m_18", true), linear("a * x - b = c", "c", "m_19", true),
        linear("b - a * x = c", "c", "m_20", true), linear("a / x = b", "b", "m_21", false),
        linear("a / x + b = c", "c", "m_22", true),
        FamilyLayout{"Umformungen nach x - Variante:  x² = a",
                     {"a", "x1", "x2"},
                     {equation(1, "m_23_1"),
                      {2, "m_23_2", {a}, "x1 - gesuchte Variable"},
                      {3, "m_23_3", {a}, "x2 - gesuchte Variable"}}},
        FamilyLayout{"quadratische Gleichungen nach x: a * x² + b * x + c = 0",
                     {"0", "x1", "x2"},
                     {equation(1, "m_24_1"),
                      {2, "m_24_2", {a, b, c}, "x1 - gesuchte Variable"},
                      {3, "m_24_3", {a, b, c}, "x2 - gesuchte Variable"}}},
        FamilyLayout{"quadratische Gleichungen - Diskriminante", {"D"}, {{1, "m_25_1", {a, b, c}, "D - Diskriminante"}}},
        FamilyLayout{"lineare Gleichungssysteme - Umformung nach x und y",
                     {"c1,c2", "x", "y"},
                     {equation(1, "m_26_1"),
                      {2, "m_26_2", system_rows, "x - gesuchte Variable"},
                      {3, "m_26_3", system_rows, "y - gesuchte Variable"}}},
        FamilyLayout{"lineare Gleichungssysteme - Determinante",
                     {"D"},
                     {{1, "m_27_1", {a, b, c, "d - Zahl"}, "D - Determinante",
                       {{6, "Berechnung: D = (a * d) - (b * c)"}}}}}));

// --- Forces, torque and simple machines ---
const std::string mass = "m - Masse ( kg )";
// Shared by the weight-force and buoyancy families.
const std::string g_row = "g - Fallbeschleunigung ( m/ s²)";
const std::string Fg = "Fg - Gewichtskraft ( N )";
// The friction family's caption "µ" carries no point size, so expect_captions requires a font
// without Symbol. The ω and ρ captions instead give 10 points and expect "10.Symbol.CharSet=2".
const std::string mu = "µ - Reibungszahl";
const std::string Fn = "Fn - Normalkraft ( N )";
// Fr_friction and Fr_radial share the symbol Fr but differ in text, so each family is checked
// against its own wording.
const std::string Fr_friction = "Fr - Reibungskraft ( N )";
const std::string Fr_radial = "Fr - Radialkraft ( N )";
const std::string v_orbit = "v - Bahngeschwindigkeit ( m/ s )";
const std::string r_circle = "r - Kreisbahnradius ( m )";
// Written with the Greek letter in front of its text, the form the rows of a Greek symbol label
// are compared in.
const std::string omega = "ω - Winkelgeschwindigkeit ( 1/ s )";
const std::string Fs = "Fs - Federspannkraft ( N )";
const std::string D_spring = "D - Federkonstante ( N/ m )";
const std::string s_spring = "s - Dehnung der Feder ( m )";
const std::string Fa = "Fa - Auftriebskraft ( N )";
const std::string rho = "ρ - Dichte ( kg/ m³ )";
const std::string V_volume = "V - Volumen ( m³ )";
// G_const and G_weight both start with G but carry different texts. The gravitation variants use
// G_const, and the pulley uses G_weight.
const std::string G_const = "G - Gravitationskonstante ( Nm²/ kg² )";
const std::string F_grav = "F - Gravitationskraft ( N )";
// These differ in text from the chemistry labels m1_s and m2_s, so the two sets cannot be swapped.
const std::string m1 = "m1 - Masse ( kg )";
const std::string m2 = "m2 - Masse ( kg )";
// r_dist and r_circle share the symbol r; which one a row expects depends on the family.
const std::string r_dist = "r - Abstand der Massenmittelpunkte ( m )";
const std::string M_torque = "M - Drehmoment ( Nm )";
const std::string l_arm = "l - Hebelarm ( m )";
// F_force (torque), F_pull (pulley) and F_grav (gravitation) are three distinct F labels.
const std::string F_force = "F - Kraft ( N )";
const std::string F_pull = "F - Zugkraft ( N )";
const std::string G_weight = "G - Gewichtskraft ( N )";
const std::string n_ropes = "n - Anzahl der tragenden Seile";
// The lever labels appear only in options 2 and 3 of the lever family; its option 1 shows the
// equation alone.
const std::string F1 = "F1 - Kraft 1 ( N )";
const std::string F2 = "F2 - Kraft 2 ( N )";
const std::string l1 = "l1 - Hebelarm 1 ( m )";
const std::string l2 = "l2 - Hebelarm 2 ( m )";

// Shared by two families with different titles. Both must load the same pictures p_7_1 to p_7_4
// and show the same rows. In option 2, for example, F, r, G and m2 are the rows and m1 is the
// result.
const std::vector<VariantLayout> gravitation = {{1, "p_7_1", {G_const, m1, m2, r_dist}, F_grav},
                                                {2, "p_7_2", {F_grav, r_dist, G_const, m2}, m1},
                                                {3, "p_7_3", {F_grav, r_dist, G_const, m1}, m2},
                                                {4, "p_7_4", {G_const, m1, m2, F_grav}, r_dist}};

// The lever family's first caption is an empty string. Button 1 must still show, with empty text
// and a font without Symbol. Its variant list ends with option 1 again, so the equation mask is
// checked after option 3 as well.
INSTANTIATE_TEST_SUITE_P(
    Forces, Layout,
    ::testing::Values(
        FamilyLayout{"Mechanik - Kraft - Gewichtskraft",
                     {"Fg", "m"},
                     {{1, "p_1_1", {mass, g_row}, Fg}, {2, "p_1_2", {Fg, g_row}, mass}}},
        FamilyLayout{"Mechanik - Kraft - Reibungskraft",
                     {"Fr", "Fn", "µ"},
                     {{1, "p_2_1", {mu, Fn}, Fr_friction},
                      {2, "p_2_2", {Fr_friction, mu}, Fn},
                      {3, "p_2_3", {Fr_friction, Fn}, mu}}},
        FamilyLayout{"Mechanik - Kraft - Radialkraft (Bahngeschwindigkeit)",
                     {"Fr", "m", "v", "r"},
                     {{1, "p_3_1", {mass, v_orbit, r_circle}, Fr_radial},
                      {2, "p_3_2", {Fr_radial, r_circle, v_orbit}, mass},
                      {3, "p_3_3", {Fr_radial, r_circle, mass}, v_orbit},
                      {4, "p_3_4", {mass, v_orbit, Fr_radial}, r_circle}}},
        FamilyLayout{"Mechanik - Kraft - Radialkraft (Winkelgeschwindigkeit)",
                     {"Fr", "m", {"ω", 10}, "r"},
                     {{1, "p_4_1", {mass, omega, r_circle}, Fr_radial},
                      {2, "p_4_2", {Fr_radial, omega, r_circle}, mass},
                      {3, "p_4_3", {Fr_radial, mass, r_circle}, omega},
                      {4, "p_4_4", {Fr_radial, omega, mass}, r_circle}}},
        FamilyLayout{"Mechanik - Kraft - Federspannkraft",
                     {"Fs", "D", "s"},
                     {{1, "p_5_1", {D_spring, s_spring}, Fs},
                      {2, "p_5_2", {Fs, s_spring}, D_spring},
                      {3, "p_5_3", {Fs, D_spring}, s_spring}}},
        FamilyLayout{"Mechanik - Kraft - Auftriebskraft",
                     {"Fa", {"ρ", 10}, "V"},
                     {{1, "p_6_1", {rho, V_volume, g_row}, Fa},
                      {2, "p_6_2", {Fa, V_volume, g_row}, rho},
                      {3, "p_6_3", {Fa, rho, g_row}, V_volume}}},
        FamilyLayout{"Mechanik - Gravitation - Gravitationsgesetz", {"F", "m1", "m2", "r"}, gravitation},
        FamilyLayout{"Mechanik - Kraft - Gravitationskraft", {"F", "m1", "m2", "r"}, gravitation},
        FamilyLayout{"Mechanik - Drehmoment",
                     {"M", "l", "F"},
                     {{1, "p_8_1", {l_arm, F_force}, M_torque},
                      {2, "p_8_2", {M_torque, F_force}, l_arm},
                      {3, "p_8_3", {M_torque, l_arm}, F_force}}},
        FamilyLayout{"Mechanik - Kraftumformung - Flaschenzug",
                     {"F", "G", "n"},
                     {{1, "p_9_1", {G_weight, n_ropes}, F_pull},
                      {2, "p_9_2", {F_pull, n_ropes}, G_weight},
                      {3, "p_9_3", {F_pull, G_weight}, n_ropes}}},
        FamilyLayout{"Mechanik - Kraftumformung - Hebel",
                     {"", "F1", "l1"},
                     {equation(1, "p_10_1"),
                      {2, "p_10_2", {F2, l2, l1}, F1},
                      {3, "p_10_3", {F2, l2, F1}, l1},
                      equation(1, "p_10_1")}}));

// --- Chemistry ---
const std::string n_amount = "n - Stoffmenge ( mol )";
// Serves as a row or the result of the mass-based amount family, and of the Faraday mass family.
const std::string M_molar = "M - molare Masse ( kg/ mol )";
const std::string Vm = "Vm - molares Volumen ( m³/ mol )";
const std::string N_particles = "N - Teilchenanzahl";
const std::string NA = "NA - Avogadro Konsatnte ( 1/ mol )";
const std::string u_row = "u - atomare Masseneinheit ( kg )";
const std::string mA = "mA - Masse des Atoms ( kg )";
const std::string Ar = "Ar - relative Atommasse";
// The Stoff 1 and Stoff 2 labels fill the ratio families, where each option lists five of them as
// rows and computes the sixth.
const std::string m1_s = "m1 - Masse (Stoff 1) ( kg )";
const std::string m2_s = "m2 - Masse (Stoff 2) ( kg )";
const std::string M1_s = "M1 - molare Masse (Stoff 1) ( kg/ mol )";
const std::string M2_s = "M2 - molare Masse (Stoff 2) ( kg/ mol )";
const std::string n1_s = "n1 - Stoffmenge (Stoff 1) ( mol )";
const std::string n2_s = "n2 - Stoffmenge (Stoff 2) ( mol )";
const std::string V1_s = "V1 - Volumen (Stoff 1) ( m³ )";
const std::string V2_s = "V2 - Volumen (Stoff 2) ( m³ )";
const std::string Vn2_s = "Vn2 - molares Normvolumen (Stoff 2) ( m³/ mol )";
// yield and efficiency both begin with η but carry different texts. Their captions give 8 points,
// so the expected font is "8.Symbol.CharSet=2".
const std::string yield = "η - Ausbeute";
// The space in "n real" and "n max" is part of both the row label and the caption.
const std::string n_real = "n real - real erhaltene Stoffmenge ( mol )";
const std::string n_max = "n max - maximal erhaltene Stoffmenge ( mol )";
const std::string v_rate = "v - Reaktionsgeschwindigkeit";
const std::string c_change = "c - Konzentrationsänderung";
const std::string t_span = "t - Zeitspanne ( s )";
const std::string efficiency = "η - Stromausbeute (Wirkungsgrad)";
const std::string I_current = "I - Stromstärke ( A )";
const std::string t_time = "t - Zeit ( s )";
const std::string z_electrons = "z - je Formelumsatz getauschter Elektronen";
// F_faraday and F_force share the symbol F; the chemistry rows must show the Faraday text.
const std::string F_faraday = "F - Faraday Konstante ( As/ mol )";

// The mass/volume family's first variant has option 0, so the test checks the state right after
// choose without clicking a button, and all six buttons must already show. The Faraday amount
// family returns to option 2 after option 6 and then to option 1. This checks that revisiting an
// option restores its rows and that option 1 hides them again.
INSTANTIATE_TEST_SUITE_P(
    Chemistry, Layout,
    ::testing::Values(
        FamilyLayout{"Stöchiometrie - relative Atommasse",
                     {"Ar", "mA"},
                     {{1, "p_197_1", {mA, u_row}, Ar}, {2, "p_197_2", {Ar, u_row}, mA}}},
        FamilyLayout{"Stöchiometrie - Stoffmenge (Masse)",
                     {"n", "m", "M"},
                     {{1, "c_2_1", {mass, M_molar}, n_amount},
                      {2, "c_2_2", {n_amount, M_molar}, mass},
                      {3, "c_2_3", {mass, n_amount}, M_molar}}},
        FamilyLayout{"Stöchiometrie - Stoffmenge (Volumen)",
                     {"n", "V", "Vm"},
                     {{1, "c_3_1", {V_volume, Vm}, n_amount},
                      {2, "c_3_2", {n_amount, Vm}, V_volume},
                      {3, "c_3_3", {V_volume, n_amount}, Vm}}},
        FamilyLayout{"Stöchiometrie - Stoffmenge (Teilchenzahl)",
                     {"n", "N"},
                     {{1, "c_4_1", {N_particles, NA}, n_amount}, {2, "c_4_2", {n_amount, NA}, N_particles}}},
        FamilyLayout{"Stöchiometrie - Verhältnisse (Masse/Masse)",
                     {"", "m1", "M1", "n1"},
                     {equation(1, "c_5_1"),
                      {2, "c_5_2", {M1_s, n1_s, m2_s, M2_s, n2_s}, m1_s},
                      {3, "c_5_3", {M2_s, n2_s, m1_s, n1_s, m2_s}, M1_s},
                      {4, "c_5_4", {M2_s, n2_s, m1_s, M1_s, m2_s}, n1_s}}},
        FamilyLayout{"Stöchiometrie - Verhältnisse (Masse/Volumen)",
                     {"m1", "M1", "n1", "V2", "n2", "Vn2"},
                     {equation(0, "c_6_1"),
                      {1, "c_6_2", {M1_s, n1_s, V2_s, Vn2_s, n2_s}, m1_s},
                      {2, "c_6_3", {Vn2_s, n2_s, m1_s, n1_s, V2_s}, M1_s},
                      {3, "c_6_4", {Vn2_s, n2_s, m1_s, M1_s, V2_s}, n1_s},
                      {4, "c_6_5", {Vn2_s, n2_s, m1_s, M1_s, n1_s}, V2_s},
                      {5, "c_6_6", {M1_s, n1_s, V2_s, Vn2_s, m1_s}, n2_s},
                      {6, "c_6_7", {M1_s, n1_s, V2_s, n2_s, m1_s}, Vn2_s}}},
        FamilyLayout{"Stöchiometrie - Verhältnisse (Volumen/Volumen)",
                     {"", "V1", "n1"},
                     {equation(1, "c_7_1"),
                      {2, "c_7_2", {n1_s, V2_s, n2_s}, V1_s},
                      {3, "c_7_3", {n2_s, V1_s, V2_s}, n1_s}}},
        FamilyLayout{"Stöchiometrie - Ausbeute",
                     {{"η", 8}, "n real", "n max"},
                     {{1, "c_8_1", {n_real, n_max}, yield},
                      {2, "c_8_2", {yield, n_max}, n_real},
                      {3, "c_8_3", {n_real, yield}, n_max}}},
        FamilyLayout{"Kinetik - Reaktionsgeschwindigkeit",
                     {"v", "c", "t"},
                     {{1, "c_9_1", {c_change, t_span}, v_rate},
                      {2, "c_9_2", {v_rate, t_span}, c_change},
                      {3, "c_9_3", {c_change, v_rate}, t_span}}},
        FamilyLayout{"Elektrochemie - faradaysche Gesetz (Stoffmenge)",
                     {"", {"η", 8}, "I", "t", "n", "z"},
                     {equation(1, "c_10_1"),
                      {2, "c_10_2", {n_amount, z_electrons, F_faraday, I_current, t_time}, efficiency},
                      {3, "c_10_3", {n_amount, z_electrons, F_faraday, efficiency, t_time}, I_current},
                      {4, "c_10_4", {n_amount, z_electrons, F_faraday, efficiency, I_current}, t_time},
                      {5, "c_10_5", {efficiency, I_current, t_time, z_electrons, F_faraday}, n_amount},
                      {6, "c_10_6", {efficiency, I_current, t_time, n_amount, F_faraday}, z_electrons},
                      {2, "c_10_2", {n_amount, z_electrons, F_faraday, I_current, t_time}, efficiency},
                      equation(1, "c_10_1")}},
        FamilyLayout{"Elektrochemie - faradaysche Gesetz (Masse)",
                     {"", "M", "m", {"η", 8}, "I", "t"},
                     {equation(1, "c_11_1"),
                      {2, "c_11_2", {F_faraday, z_electrons, mass, efficiency, I_current, t_time}, M_molar},
                      {3, "c_11_3", {M_molar, efficiency, I_current, t_time, F_faraday, z_electrons}, mass},
                      {4, "c_11_4", {F_faraday, z_electrons, mass, M_molar, I_current, t_time}, efficiency},
                      {5, "c_11_5", {F_faraday, z_electrons, mass, M_molar, efficiency, t_time}, I_current},
                      {6, "c_11_6", {F_faraday, z_electrons, mass, M_molar, efficiency, I_current}, t_time},
                      equation(1, "c_11_1")}}));

// --- Number bases: no option buttons, one row ---
const std::string decimal_16 = "dezimal (0 bis 65535)";
// The ranges are part of the row text and are compared as written. The binary-to-decimal family's
// result is the plain word "dezimal" without a range.
const std::string decimal_32 = "dezimal (-2147483648 bis 2147483647)";
const std::string hex_16 = "hexadezimal (16 bit)";
const std::string hex_32 = "hexadezimal (32 bit)";
const std::string binary_16 = "binär (16 bit)";

// With an empty caption list, expect_captions requires every option button and
// label_formel_umstellen to be hidden. Option 0 means the test sends no option command, so the one
// variant is checked as left by choose.
INSTANTIATE_TEST_SUITE_P(
    NumberBases, Layout,
    ::testing::Values(FamilyLayout{"Umrechnung - Dezimal zu Binär", {}, {{0, "i_1_1", {decimal_16}, binary_16}}},
                      FamilyLayout{"Umrechnung - Hexadezimal zu Binär", {}, {{0, "i_1_2", {hex_16}, binary_16}}},
                      FamilyLayout{"Umrechnung - Dezimal zu Hexadezimal", {}, {{0, "i_1_3", {decimal_32}, hex_32}}},
                      FamilyLayout{"Umrechnung - Hexadezimal zu Dezimal", {}, {{0, "i_1_4", {hex_32}, decimal_32}}},
                      FamilyLayout{"Umrechnung - Binär zu Dezimal", {}, {{0, "i_1_5", {binary_16}, "dezimal"}}},
                      FamilyLayout{"Umrechnung - Binär zu Hexadezimal", {}, {{0, "i_1_6", {binary_16}, hex_16}}}));

// --- Biology ---
const std::string S_gain = "S - Stoffgewinn des Organismus ( kg )";
// Each biomass label appears once as the result and otherwise as a row. For example, option 2 of
// the gain family computes Pb from S, R and mv.
const std::string Pb = "Pb - Brutto Primärproduktion ( kg )";
const std::string Pn = "Pn - Netto Primärproduktion ( kg )";
const std::string R_respiration = "R - Stoffverlust durch Atmung ( kg )";
const std::string mv = "mv - Verlustmasse ( kg )";
const std::string t_diffusion = "t - Diffusionszeit ( s )";
const std::string A_area = "A - Durchtrittsfläche ( m² )";
const std::string D_diffusion = "D - Diffusionskonstante";
// The first diffusion law uses one concentration row, while the membrane family uses the two rows
// ci and ca instead.
const std::string c_concentration = "c - Konzentration";
const std::string x_distance = "x - Diffusionsweg ( m )";
const std::string tmax = "tmax - maximale Diffusionszeit ( s )";
const std::string ci = "ci - Konzentration innen";
const std::string ca = "ca - Konzentration außen";
// The membrane thickness takes the place that x_distance holds in the first diffusion law.
const std::string z_membrane = "z - Dicke der Membran ( m )";

// n_amount is reused from chemistry, so the diffusion rows expect the same "Stoffmenge ( mol )"
// text. The membrane options have six rows each and compute the quantity named by their caption.
INSTANTIATE_TEST_SUITE_P(
    Biology, Layout,
    ::testing::Values(
        FamilyLayout{"Biochemie - Fotosynthese - Biomasse - Stoffgewinn",
                     {"S", "Pb", "R", "mv"},
                     {{1, "b_1_1", {Pb, R_respiration, mv}, S_gain},
                      {2, "b_1_2", {S_gain, R_respiration, mv}, Pb},
                      {3, "b_1_3", {Pb, S_gain, mv}, R_respiration},
                      {4, "b_1_4", {Pb, S_gain, R_respiration}, mv}}},
        FamilyLayout{"Biochemie - Fotosynthese - Biomasse - Primärproduktion",
                     {"Pn", "Pb", "R"},
                     {{1, "b_2_1", {Pb, R_respiration}, Pn},
                      {2, "b_2_2", {Pn, R_respiration}, Pb},
                      {3, "b_2_3", {Pb, Pn}, R_respiration}}},
        FamilyLayout{"Biochemie - Diffusion - 1.ficksches Gesetz",
                     {"", "n", "t", "A", "c", "x"},
                     {equation(1, "b_3_1"),
                      {2, "b_3_2", {D_diffusion, t_diffusion, A_area, c_concentration, x_distance}, n_amount},
                      {3, "b_3_3", {n_amount, x_distance, D_diffusion, A_area, c_concentration}, t_diffusion},
                      {4, "b_3_4", {n_amount, x_distance, D_diffusion, t_diffusion, c_concentration}, A_area},
                      {5, "b_3_5", {n_amount, x_distance, D_diffusion, t_diffusion, A_area}, c_concentration},
                      {6, "b_3_6", {D_diffusion, t_diffusion, A_area, c_concentration, n_amount}, x_distance}}},
        FamilyLayout{"Biochemie - Diffusion - 2.ficksches Gesetz (Weg)",
                     {"x", "D", "t"},
                     {{1, "b_4_1", {D_diffusion, t_diffusion}, x_distance},
                      {2, "b_4_2", {x_distance, t_diffusion}, D_diffusion},
                      {3, "b_4_3", {x_distance, D_diffusion}, t_diffusion}}},
        FamilyLayout{"Biochemie - Diffusion - 2.ficksches Gesetz (Zeit)",
                     {"tmax", "x", "D"},
                     {{1, "b_5_1", {x_distance, D_diffusion}, tmax},
                      {2, "b_5_2", {tmax, D_diffusion}, x_distance},
                      {3, "b_5_3", {x_distance, tmax}, D_diffusion}}},
        FamilyLayout{"Biochemie - Diffusion - Membran",
                     {"", "n", "t", "A", "z"},
                     {equation(1, "b_6_1"),
                      {2, "b_6_2", {D_diffusion, t_diffusion, A_area, ci, ca, z_membrane}, n_amount},
                      {3, "b_6_3", {n_amount, z_membrane, D_diffusion, A_area, ci, ca}, t_diffusion},
                      {4, "b_6_4", {n_amount, z_membrane, D_diffusion, t_diffusion, ci, ca}, A_area},
                      {5, "b_6_5", {D_diffusion, t_diffusion, A_area, ci, ca, n_amount}, z_membrane}}}));

// A sought quantity without a variant (only a history entry edited by hand holds one): the
// entry resets the mask and captions the buttons, and then runs no variant: no picture is
// loaded and nothing is computed or written.
TEST_F(FormulaFixture, SoughtQuantityWithoutAVariantRunsNone) {
  // Lists one family, a sought quantity to force, and what the mask must show afterwards.
  struct Case {
    const char* title;
    // The value written into sought_quantity. Three cases use one past the last option listed for
    // that family in the tables above, and the membrane case uses 0.
    int sought;
    // How many input boxes, counted from row 1, must be shown after the reset. Drehmoment expects
    // 2, matching the two rows of each of its options.
    int rows;
  };
  // The cases cover a family with a single option and families with three, four and five options.
  for (const Case& c : {Case{"Mechanik - Drehmoment", 4, 2}, Case{"quadratische Gleichungen - Diskriminante", 2, 3},
                        Case{"Biochemie - Diffusion - Membran", 0, 6}, Case{"Zinsrechnung - Zinseszinsformel", 5, 3}}) {
    // Names the family in any failure, since all four cases run in one test.
    SCOPED_TRACE(c.title);
    // Same choose command as the Layout test, built from the family's subject and quoted title.
    run("choose " + subject_of(c.title) + " \"" + c.title + "\"");
    // Types into row 1 when it is shown, so the empty-text check below proves the reset cleared
    // what was typed.
    if (mask().box(1).shown()) run("type 1 \"5\"");
    // Recorded before the switch, so the test can show that the switch loads no other picture.
    const std::string picture = workbench().picture_id;
    // Sets the state a hand-edited history entry would leave: a sought quantity plus both pending
    // flags.
    workbench().sought_quantity = c.sought;
    workbench().picture_pending = true;
    workbench().inputs_pending = true;
    // Reruns the entry with that state; the checks below hold only if no variant ran.
    workbench().switch_gruppe();
    // The flag is still set and the picture id is unchanged, which is how the test observes that
    // no picture was loaded.
    EXPECT_TRUE(workbench().picture_pending);
    EXPECT_EQ(workbench().picture_id, picture);
    // The first c.rows boxes must show and the rest must be hidden. Every box must be empty,
    // including row 1 that was typed into.
    for (int k = 1; k <= wb::row_count; ++k) {
      EXPECT_EQ(mask().box(k).shown(), k <= c.rows) << "row " << k;
      EXPECT_EQ(mask().box(k).text(), "") << "row " << k;
    }
    // The result box stays shown but empty: nothing was computed or written.
    EXPECT_TRUE(mask().textb_ergebnis->shown());
    EXPECT_EQ(mask().textb_ergebnis->text(), "");
  }
}

}  // namespace
}  // namespace formula_tests
