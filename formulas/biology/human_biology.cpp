// Human biology: the Pearl index and the blood alcohol content. Both are the plain
// quotients: the index is not taken times 100, and the alcohol content, shown under the
// per-mille suffix, is the quotient of the masses as typed.
#include "formulas/biology/biology.h"

namespace formulas::biology {

using namespace wb;

namespace {
constexpr Row pregnancies = in(txt("N - Zahl der ungewollten Schwangerschaften"));
constexpr Row users = in(txt("NA - Zahl der Anwenderinnen"));
constexpr Row years = in(txt("t - Beobachtungszeitraum (Jahre)"));
constexpr Row pearl_index = result(txt("PI - Pearl-Index od. Versagerquote"));

constexpr Row alcohol_content = in(txt("BAG - Blutalkoholgehalt"), txt(" ( ‰ )"));
constexpr Row alcohol = in(txt("mA - aufgenommene Alkoholmenge"), txt(" ( kg )"));
constexpr Row body_mass = in(txt("mK - Körpermasse"), txt(" ( kg )"));
constexpr Row reduction = in(txt("r - Reduktionsfaktor (Mann 0,7)(Frau 0,6)"));
}  // namespace

// PI = N / (NA * t)
const Variant variante_b_12_1{
    .id = "b_12_1",
    .result = pearl_index,
    .rows = {pregnancies, users, years},
    .formula = [](const Values& v) { return v[pregnancies] / (v[users] * v[years]); },
};
QUINTOR_FAMILY(formel_b_12){
    .name = "b_12",
    .group = biologie,
    .titles = {txt("Humanbiologie - Sexualbiologie - Pearl-Index")},
    .options = {{{"PI", {}, &variante_b_12_1}}},
};

// BAG = mA / (mK * r)
const Variant variante_b_13_1{
    .id = "b_13_1",
    .result = alcohol_content,
    .rows = {alcohol, body_mass, reduction},
    .formula = [](const Values& v) { return v[alcohol] / (v[body_mass] * v[reduction]); },
};
const Variant variante_b_13_2{
    .id = "b_13_2",
    .result = alcohol,
    .rows = {alcohol_content, body_mass, reduction},
    .formula = [](const Values& v) { return (v[alcohol_content] * v[body_mass]) * v[reduction]; },
};
const Variant variante_b_13_3{
    .id = "b_13_3",
    .result = body_mass,
    .rows = {alcohol, alcohol_content, reduction},
    .formula = [](const Values& v) { return v[alcohol] / (v[alcohol_content] * v[reduction]); },
};
QUINTOR_FAMILY(formel_b_13){
    .name = "b_13",
    .group = biologie,
    .titles = {txt("Humanbiologie - Ernährung - Blutalkoholgehalt")},
    .options = {{{"BAG", {}, &variante_b_13_1}, {"mA", {}, &variante_b_13_2}, {"mK", {}, &variante_b_13_3}}},
};

}  // namespace formulas::biology
