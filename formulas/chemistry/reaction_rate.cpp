// The rate of a reaction: the change of concentration within a time span.
#include "formulas/chemistry/chemistry.h"

namespace formulas::chemistry {

using namespace wb;

namespace {
// Only the time span carries a unit.
constexpr Row rate = in(txt("v - Reaktionsgeschwindigkeit"));
constexpr Row change = in(txt("c - Konzentrationsänderung"));
constexpr Row span = in(txt("t - Zeitspanne"), txt(" ( s )"));
}  // namespace

const Variant variante_c_9_1{
    .id = "c_9_1",
    .result = rate,
    .rows = {change, span},
    .formula = [](const Values& v) { return v[change] / v[span]; },
};
const Variant variante_c_9_2{
    .id = "c_9_2",
    .result = change,
    .rows = {rate, span},
    .formula = [](const Values& v) { return v[rate] * v[span]; },
};
const Variant variante_c_9_3{
    .id = "c_9_3",
    .result = span,
    .rows = {change, rate},
    .formula = [](const Values& v) { return v[change] / v[rate]; },
};
QUINTOR_FAMILY(formel_c_9){
    .name = "c_9",
    .group = chemie,
    .titles = {txt("Kinetik - Reaktionsgeschwindigkeit")},
    .options = {{{"v", {}, &variante_c_9_1}, {"c", {}, &variante_c_9_2}, {"t", {}, &variante_c_9_3}}},
};

}  // namespace formulas::chemistry
