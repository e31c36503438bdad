// Water balance of a tissue sample: dry weight, ash weight and water deficit.
#include "formulas/biology/biology.h"

namespace formulas::biology {

using namespace wb;

namespace {
// All rows of b_9 and b_10 share this kilogram suffix.
constexpr auto kg = txt(" ( kg )");
constexpr Row fresh_weight = in(txt("FG - Frischgewicht"), kg);
constexpr Row water_content = in(txt("WG - Wassergehalt"), kg);
// TG belongs to both b_9 and b_10, so the two families share one row for it.
constexpr Row dry_weight = in(txt("TG - Trockengewicht"), kg);
constexpr Row ash_weight = in(txt("AG - Aschegewicht"), kg);
constexpr Row ignition_loss = in(txt("mv - Verlustmasse beim Glühen"), kg);
// The deficit is a percentage of the maximal water content; its rows carry no unit.
constexpr Row maximal_water = in(txt("Wmax - maximaler Wassergehalt"));
constexpr Row actual_water = in(txt("Wa - aktueller Wassergehalt"));
// This row is only ever a result, since b_11 has no variant solving for Wmax or Wa. Wmax 50 and Wa
// 40 give (10 / 50)·100 = 20.
constexpr Row water_deficit = result(txt("Wd - Wasserdefizit od. Wasserverlust"));
}  // namespace

// TG = FG - WG
const Variant variante_b_9_1{
    .id = "b_9_1",
    .result = dry_weight,
    .rows = {fresh_weight, water_content},
    .formula = [](const Values& v) { return v[fresh_weight] - v[water_content]; },
};
// FG = TG + WG; TG 2 and WG 8 give 10, and b_9_1 gives back 10 - 8 = 2.
const Variant variante_b_9_2{
    .id = "b_9_2",
    .result = fresh_weight,
    .rows = {dry_weight, water_content},
    .formula = [](const Values& v) { return v[dry_weight] + v[water_content]; },
};
// WG = FG - TG = 10 - 2 = 8 with the same numbers.
const Variant variante_b_9_3{
    .id = "b_9_3",
    .result = water_content,
    .rows = {fresh_weight, dry_weight},
    .formula = [](const Values& v) { return v[fresh_weight] - v[dry_weight]; },
};
QUINTOR_FAMILY(formel_b_9){
    .name = "b_9",
    .group = biologie,
    .titles = {txt("Biochemie - Wasserhaushalt - Trockengewicht")},
    .options = {{{"TG", {}, &variante_b_9_1}, {"FG", {}, &variante_b_9_2}, {"WG", {}, &variante_b_9_3}}},
};

// AG = TG - mv
const Variant variante_b_10_1{
    .id = "b_10_1",
    .result = ash_weight,
    .rows = {dry_weight, ignition_loss},
    .formula = [](const Values& v) { return v[dry_weight] - v[ignition_loss]; },
};
// TG = AG + mv; AG 1 and mv 3 give 4, and b_10_1 gives back 4 - 3 = 1.
const Variant variante_b_10_2{
    .id = "b_10_2",
    .result = dry_weight,
    .rows = {ash_weight, ignition_loss},
    .formula = [](const Values& v) { return v[ash_weight] + v[ignition_loss]; },
};
// mv = TG - AG = 4 - 1 = 3 with the same numbers.
const Variant variante_b_10_3{
    .id = "b_10_3",
    .result = ignition_loss,
    .rows = {dry_weight, ash_weight},
    .formula = [](const Values& v) { return v[dry_weight] - v[ash_weight]; },
};
// There are three options, each solving AG = TG - mv for one of its quantities.
QUINTOR_FAMILY(formel_b_10){
    .name = "b_10",
    .group = biologie,
    .titles = {txt("Biochemie - Wasserhaushalt - Aschegewicht")},
    .options = {{{"AG", {}, &variante_b_10_1}, {"TG", {}, &variante_b_10_2}, {"mv", {}, &variante_b_10_3}}},
};

// Wd = (Wmax - Wa) / Wmax * 100; Wmax = 0 gives inf or -nan, unreported.
const Variant variante_b_11_1{
    .id = "b_11_1",
    .result = water_deficit,
    .rows = {maximal_water, actual_water},
    .formula = [](const Values& v) { return ((v[maximal_water] - v[actual_water]) / v[maximal_water]) * 100.0; },
};
// Only Wd can be computed; the division by Wmax happens before the factor 100.
QUINTOR_FAMILY(formel_b_11){
    .name = "b_11",
    .group = biologie,
    .titles = {txt("Biochemie - Wasserhaushalt - Wasserdefizit")},
    .options = {{{"Wd", {}, &variante_b_11_1}}},
};

}  // namespace formulas::biology
