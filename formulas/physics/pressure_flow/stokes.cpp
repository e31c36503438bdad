// Stokes' law: the drag on a sphere in a viscous flow.
#include "formulas/physics/pressure_flow/pressure_flow.h"

namespace formulas::pressure_flow {

using namespace wb;
using namespace quantities;

namespace {
constexpr const PhysicalConstant& pi_constant = physical_constants[15];
static_assert(pi_constant.symbol == "pi");

// pi is shown as its catalogue text; the formulas take the constant itself.
constexpr Row pi_row = fixed(pi_constant);
constexpr Row drag = in(txt("Fw - Strömungswiderstand einer Kugel"), txt(" ( N )"));
constexpr Row radius = in(txt("rk - Radius der Kugel"), txt(" ( m )"));
// The viscosity is typed and shown in millionths of a pascal second, so its row says µPas;
// the formulas take it in Pas.
constexpr Row viscosity = in_symbol("h", txt(" - dynamische Viskosität"), " ( µPas )");
constexpr double micro = 1000000.0;

double viscosity_in_pas(const Values& v) { return v[viscosity] / micro; }
}  // namespace

// Fw = 6 * pi * eta * rk * v
const Variant variante_p_77_1{
    .id = "p_77_1",
    .result = drag,
    .rows = {pi_row, viscosity, radius, flow_speed},
    .formula = [](const Values& v) { return (((phys::pi * 6.0) * viscosity_in_pas(v)) * v[radius]) * v[flow_speed]; },
};
const Variant variante_p_77_2{
    .id = "p_77_2",
    .result = viscosity,
    .rows = {drag, pi_row, radius, flow_speed},
    .formula = [](const Values& v) { return (v[drag] / (((phys::pi * 6.0) * v[radius]) * v[flow_speed])) * micro; },
};
const Variant variante_p_77_3{
    .id = "p_77_3",
    .result = radius,
    .rows = {drag, pi_row, viscosity, flow_speed},
    .formula = [](const Values& v) { return v[drag] / (((phys::pi * 6.0) * viscosity_in_pas(v)) * v[flow_speed]); },
};
const Variant variante_p_77_4{
    .id = "p_77_4",
    .result = flow_speed,
    .rows = {drag, pi_row, radius, viscosity},
    .formula = [](const Values& v) { return v[drag] / (((phys::pi * 6.0) * v[radius]) * viscosity_in_pas(v)); },
};
QUINTOR_FAMILY(formel_p_77){
    .name = "p_77",
    .group = physik,
    .titles = {txt("Mechanik - Strömung - stokessches Gesetz")},
    .options = {{{"Fw", {}, &variante_p_77_1},
                 {"h", symbol_font, &variante_p_77_2},
                 {"rk", {}, &variante_p_77_3},
                 {"v", {}, &variante_p_77_4}}},
};

}  // namespace formulas::pressure_flow
