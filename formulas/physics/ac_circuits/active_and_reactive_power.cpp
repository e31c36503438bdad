// Active and reactive power from the effective voltage, the effective current and the phase
// shift. The two are twins: cosine against sine of the angle.
#include <cmath>

#include "formulas/physics/ac_circuits/ac_rows.h"

namespace formulas::ac_circuits {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row active_power = in(txt("P - Wirkleistung"), txt(" ( W )"));
constexpr Row reactive_power = in(txt("Q - Blindleistung"), txt(" ( W )"));
// "a" is alpha in the Symbol font; typed in degrees.
constexpr Row phase_angle = in_symbol("a", txt(" - Phasenverschiebungswinkel"), txt(" ( ° Grad )"));
constexpr Row degrees_note = note(txt("Winkel wird von Grad in Bogenmaß umgerechnet !"));

double radians(const Values& v) { return (v[phase_angle] * phys::pi) / 180.0; }

// power = (U · I) · f, U = power / (f · I), I = power / (f · U), f the cosine or the sine.
double power_of(const Values& v, double f) { return (v[effective_voltage] * v[effective_current]) * f; }
double voltage_of(const Values& v, const Row& power, double f) { return v[power] / (f * v[effective_current]); }
double current_of(const Values& v, const Row& power, double f) { return v[power] / (f * v[effective_voltage]); }
}  // namespace

// P = U · I · cos α
const Variant variante_p_173_1{
    .id = "p_173_1",
    .result = active_power,
    .rows = {effective_voltage, effective_current, phase_angle, degrees_note},
    .formula = [](const Values& v) { return power_of(v, std::cos(radians(v))); },
};
const Variant variante_p_173_2{
    .id = "p_173_2",
    .result = effective_voltage,
    .rows = {active_power, effective_current, phase_angle, degrees_note},
    .formula = [](const Values& v) { return voltage_of(v, active_power, std::cos(radians(v))); },
};
const Variant variante_p_173_3{
    .id = "p_173_3",
    .result = effective_current,
    .rows = {active_power, effective_voltage, phase_angle, degrees_note},
    .formula = [](const Values& v) { return current_of(v, active_power, std::cos(radians(v))); },
};
QUINTOR_FAMILY(formel_p_173){
    .name = "p_173",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - Wechselstrom - Wirkleistung")},
    .options = {{{"P", {}, &variante_p_173_1}, {"U", {}, &variante_p_173_2}, {"I", {}, &variante_p_173_3}}},
};

// Q = U · I · sin α
const Variant variante_p_174_1{
    .id = "p_174_1",
    .result = reactive_power,
    .rows = {effective_voltage, effective_current, phase_angle, degrees_note},
    .formula = [](const Values& v) { return power_of(v, std::sin(radians(v))); },
};
const Variant variante_p_174_2{
    .id = "p_174_2",
    .result = effective_voltage,
    .rows = {reactive_power, effective_current, phase_angle, degrees_note},
    .formula = [](const Values& v) { return voltage_of(v, reactive_power, std::sin(radians(v))); },
};
const Variant variante_p_174_3{
    .id = "p_174_3",
    .result = effective_current,
    .rows = {reactive_power, effective_voltage, phase_angle, degrees_note},
    .formula = [](const Values& v) { return current_of(v, reactive_power, std::sin(radians(v))); },
};
QUINTOR_FAMILY(formel_p_174){
    .name = "p_174",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - Wechselstrom - Blindleistung")},
    .options = {{{"Q", {}, &variante_p_174_1}, {"U", {}, &variante_p_174_2}, {"I", {}, &variante_p_174_3}}},
};

}  // namespace formulas::ac_circuits
