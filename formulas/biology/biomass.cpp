// Biomass gain of an organism and primary production; all masses in kilograms.
#include "formulas/biology/biology.h"

namespace formulas::biology {

using namespace wb;

namespace {
// Every row of both families carries this kilogram suffix, so all masses are typed in the same
// unit.
constexpr auto kg = txt(" ( kg )");
constexpr Row gain = in(txt("S - Stoffgewinn des Organismus"), kg);
constexpr Row gross = in(txt("Pb - Brutto Primärproduktion"), kg);
constexpr Row net = in(txt("Pn - Netto Primärproduktion"), kg);
constexpr Row respiration = in(txt("R - Stoffverlust durch Atmung"), kg);
constexpr Row loss = in(txt("mv - Verlustmasse"), kg);
}  // namespace

// S = Pb - (R + mv): the losses are summed first and subtracted once.
const Variant variante_b_1_1{
    .id = "b_1_1",
    .result = gain,
    .rows = {gross, respiration, loss},
    .formula = [](const Values& v) { return v[gross] - (v[respiration] + v[loss]); },
};
// Pb = R + mv + S is the first equation solved for Pb; R 2, mv 1 and S 5 give 8.
const Variant variante_b_1_2{
    .id = "b_1_2",
    .result = gross,
    .rows = {gain, respiration, loss},
    .formula = [](const Values& v) { return (v[respiration] + v[loss]) + v[gain]; },
};
// R = Pb - (S + mv); the example above gives 8 - 6 = 2.
const Variant variante_b_1_3{
    .id = "b_1_3",
    .result = respiration,
    .rows = {gross, gain, loss},
    .formula = [](const Values& v) { return v[gross] - (v[gain] + v[loss]); },
};
// mv = Pb - (S + R) = 8 - 7 = 1 with the same numbers.
const Variant variante_b_1_4{
    .id = "b_1_4",
    .result = loss,
    .rows = {gross, gain, respiration},
    .formula = [](const Values& v) { return v[gross] - (v[gain] + v[respiration]); },
};
// Each option pairs a quantity's symbol with the variant that computes it, so each of the four
// quantities can be solved for.
QUINTOR_FAMILY(formel_b_1){
    .name = "b_1",
    .group = biologie,
    .titles = {txt("Biochemie - Fotosynthese - Biomasse - Stoffgewinn")},
    .options = {{{"S", {}, &variante_b_1_1},
                 {"Pb", {}, &variante_b_1_2},
                 {"R", {}, &variante_b_1_3},
                 {"mv", {}, &variante_b_1_4}}},
};

// Pn = Pb - R
const Variant variante_b_2_1{
    .id = "b_2_1",
    .result = net,
    .rows = {gross, respiration},
    .formula = [](const Values& v) { return v[gross] - v[respiration]; },
};
// Pb = Pn + R; Pn 5 and R 2 give 7, and b_2_1 gives back 7 - 2 = 5.
const Variant variante_b_2_2{
    .id = "b_2_2",
    .result = gross,
    .rows = {net, respiration},
    .formula = [](const Values& v) { return v[net] + v[respiration]; },
};
// R = Pb - Pn = 7 - 5 = 2 with the same numbers.
const Variant variante_b_2_3{
    .id = "b_2_3",
    .result = respiration,
    .rows = {gross, net},
    .formula = [](const Values& v) { return v[gross] - v[net]; },
};
QUINTOR_FAMILY(formel_b_2){
    .name = "b_2",
    .group = biologie,
    .titles = {txt("Biochemie - Fotosynthese - Biomasse - Primärproduktion")},
    .options = {{{"Pn", {}, &variante_b_2_1}, {"Pb", {}, &variante_b_2_2}, {"R", {}, &variante_b_2_3}}},
};

}  // namespace formulas::biology
