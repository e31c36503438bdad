// The layouts of the pressure and flow families.
#include "tests/formulas/layout_case.h"

namespace formula_tests {
namespace {

// Lists each pressure and flow family for the shared Layout suite: its title in the chooser, the
// symbols of its rows and its options. Each option gives its number, the picture id it should
// show, the labels of its input rows from the top and the label of its result row. The strings
// here are full row labels (symbol, name and unit), and several families reuse the same one, so
// changing a label changes what every family naming it expects.
const std::string F = "F - Kraft ( N )";
const std::string p = "p - Druck ( Pa )";
const std::string A = "A - Fläche ( m² )";
const std::string Fg = "Fg - Gewichtskraft ( N )";
// The gravitational-pressure families use this label for p, while the plain pressure family uses p
// above; both print the symbol p.
const std::string ps = "p - Schweredruck ( Pa )";
const std::string m = "m - Masse ( kg )";
// Sits among the inputs of the mass and density families; pressure_flow_test.cpp checks it as a
// constant row holding 9,806650.
const std::string g = "g - Fallbeschleunigung ( m/ s²)";
const std::string rho = "ρ - Dichte ( kg/ m³ )";
const std::string h = "h - Höhe ( m )";
const std::string F1 = "F1 - Kraft am Kolben 1 ( N )";
const std::string F2 = "F2 - Kraft am Kolben 2 ( N )";
// A1k and A2k serve the hydraulic family and A1 and A2 below serve the continuity equation; both
// pairs print the symbols A1 and A2.
const std::string A1k = "A1 - Fläche des Kolben 1 ( m² )";
const std::string A2k = "A2 - Fläche des Kolben 2 ( m² )";
const std::string A1 = "A1 - Fläche 1 ( m² )";
const std::string A2 = "A2 - Fläche 2 ( m² )";
const std::string v1 = "v1 - Geschwindigkeit der Strömung 1 ( m/ s )";
const std::string v2 = "v2 - Geschwindigkeit der Strömung 2 ( m/ s )";
const std::string pi = "π - Pi";
const std::string Fw = "Fw - Strömungswiderstand einer Kugel ( N )";
// Stokes' law takes viscosity in µPas and the pipe family takes it in Pas (eta below), so only the
// unit tells the two labels apart.
const std::string eta_micro = "η - dynamische Viskosität ( µPas )";
const std::string rk = "rk - Radius der Kugel ( m )";
const std::string v_flow = "v - Geschwindigkeit (Strömung od. Körper) ( m/ s )";
const std::string Fwl = "Fwl - Strömungswiderstandskraft ( N )";
const std::string cw = "cw - Luftwiderstandszahl";
const std::string v = "v - Geschwindigkeit ( m/ s )";
const std::string r = "r - Innenradius des Rohres ( m )";
// Names a pressure difference under the symbol p; only the pipe family uses it.
const std::string dp = "p - Druckdifferenz ( Pa )";
const std::string l = "l - Rohrlänge ( m )";
const std::string eta = "η - dynamische Viskosität ( Pas )";

// A symbol given as a pair, ρ or η, carries a second value besides its text. equation(...) marks
// an option that shows only the equation, and pressure_flow_test.cpp checks for the continuity
// equation that such an option hides the boxes.
INSTANTIATE_TEST_SUITE_P(
    PressureFlow, Layout,
    ::testing::Values(
        FamilyLayout{"Mechanik - Druck",
                     {"p", "F", "A"},
                     {{1, "p_71_1", {F, A}, p}, {2, "p_71_2", {p, A}, F}, {3, "p_71_3", {F, p}, A}}},
        FamilyLayout{"Mechanik - Druck - Schweredruck (Kraft)",
                     {"p", "Fg", "A"},
                     {{1, "p_72_1", {Fg, A}, ps}, {2, "p_72_2", {ps, A}, Fg}, {3, "p_72_3", {Fg, ps}, A}}},
        FamilyLayout{"Mechanik - Druck - Schweredruck (Masse)",
                     {"p", "m", "A"},
                     {{1, "p_73_1", {m, g, A}, ps}, {2, "p_73_2", {ps, A, g}, m}, {3, "p_73_3", {m, g, ps}, A}}},
        FamilyLayout{"Mechanik - Druck - Schweredruck (Dichte)",
                     {"p", {"ρ", 8}, "h"},
                     {{1, "p_74_1", {rho, h, g}, ps}, {2, "p_74_2", {ps, h, g}, rho}, {3, "p_74_3", {ps, rho, g}, h}}},
        FamilyLayout{"Mechanik - Druck - hydrau. und pneum. Anlagen",
                     {"", "F1", "A1"},
                     {equation(1, "p_75_1"), {2, "p_75_2", {F2, A1k, A2k}, F1}, {3, "p_75_3", {F1, A2k, F2}, A1k}}},
        FamilyLayout{"Mechanik - Strömung - Kontinuitätsgleichung",
                     {"", "A1", "v1"},
                     {equation(1, "p_76_1"), {2, "p_76_2", {A2, v2, v1}, A1}, {3, "p_76_3", {A2, v2, A1}, v1}}},
        FamilyLayout{"Mechanik - Strömung - stokessches Gesetz",
                     {"Fw", {"η", 8}, "rk", "v"},
                     {{1, "p_77_1", {pi, eta_micro, rk, v_flow}, Fw},
                      {2, "p_77_2", {Fw, pi, rk, v_flow}, eta_micro},
                      {3, "p_77_3", {Fw, pi, eta_micro, v_flow}, rk},
                      {4, "p_77_4", {Fw, pi, rk, eta_micro}, v_flow}}},
        FamilyLayout{"Mechanik - Strömung - Strömungswiderstand (Körper)",
                     {"Fwl", "cw", "A", {"ρ", 8}, "v"},
                     {{1, "p_78_1", {cw, A, rho, v_flow}, Fwl},
                      {2, "p_78_2", {Fwl, A, rho, v_flow}, cw},
                      {3, "p_78_3", {Fwl, cw, rho, v_flow}, A},
                      {4, "p_78_4", {Fwl, cw, A, v_flow}, rho},
                      {5, "p_78_5", {Fwl, cw, A, rho}, v_flow}}},
        FamilyLayout{"Mechanik - Strömung - mittlere Strömungsgeschw.",
                     {"v", "r", "p", "l"},
                     {{1, "p_108_1", {r, eta, dp, l}, v},
                      {2, "p_108_2", {v, eta, l, dp}, r},
                      {3, "p_108_3", {v, eta, l, r}, dp},
                      {4, "p_108_4", {r, eta, dp, v}, l}}}));

}  // namespace
}  // namespace formula_tests
