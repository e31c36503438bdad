// The mass-to-mass and the mass-to-volume ratio of two substances.
#include "formulas/chemistry/chemistry.h"

namespace formulas::chemistry {

using namespace wb;

namespace {
constexpr Row m1 = in(txt("m1 - Masse (Stoff 1)"), txt(" ( kg )"));
constexpr Row m2 = in(txt("m2 - Masse (Stoff 2)"), txt(" ( kg )"));
constexpr Row M1 = in(txt("M1 - molare Masse (Stoff 1)"), txt(" ( kg/ mol )"));
constexpr Row M2 = in(txt("M2 - molare Masse (Stoff 2)"), txt(" ( kg/ mol )"));
constexpr Row n1 = in(txt("n1 - Stoffmenge (Stoff 1)"), txt(" ( mol )"));
constexpr Row n2 = in(txt("n2 - Stoffmenge (Stoff 2)"), txt(" ( mol )"));
constexpr Row V2 = in(txt("V2 - Volumen (Stoff 2)"), txt(" ( m³ )"));
constexpr Row Vn2 = in(txt("Vn2 - molares Normvolumen (Stoff 2)"), txt(" ( m³/ mol )"));
}  // namespace

// m1 / m2 = (M1 * n1) / (M2 * n2). Option 1 only shows the equation.
const Variant variante_c_5_1{.id = "c_5_1"};
const Variant variante_c_5_2{
    .id = "c_5_2",
    .result = m1,
    .rows = {M1, n1, m2, M2, n2},
    .formula = [](const Values& v) { return (v[M1] * v[n1] * v[m2]) / (v[M2] * v[n2]); },
};
const Variant variante_c_5_3{
    .id = "c_5_3",
    .result = M1,
    .rows = {M2, n2, m1, n1, m2},
    .formula = [](const Values& v) { return (v[M2] * v[n2] * v[m1]) / (v[n1] * v[m2]); },
};
const Variant variante_c_5_4{
    .id = "c_5_4",
    .result = n1,
    .rows = {M2, n2, m1, M1, m2},
    .formula = [](const Values& v) { return (v[M2] * v[n2] * v[m1]) / (v[M1] * v[m2]); },
};
QUINTOR_FAMILY(formel_c_5){
    .name = "c_5",
    .group = chemie,
    .titles = {txt("Stöchiometrie - Verhältnisse (Masse/Masse)")},
    .options = {{{"", {}, &variante_c_5_1},
                 {"m1", {}, &variante_c_5_2},
                 {"M1", {}, &variante_c_5_3},
                 {"n1", {}, &variante_c_5_4}}},
};

// m1 / V2 = (M1 * n1) / (Vn2 * n2). The equation alone has no button: the family opens on
// it after a choice in the list, as the sought quantity 0.
const Variant variante_c_6_1{.id = "c_6_1"};
const Variant variante_c_6_2{
    .id = "c_6_2",
    .result = m1,
    .rows = {M1, n1, V2, Vn2, n2},
    .formula = [](const Values& v) { return (v[M1] * v[n1] * v[V2]) / (v[Vn2] * v[n2]); },
};
const Variant variante_c_6_3{
    .id = "c_6_3",
    .result = M1,
    .rows = {Vn2, n2, m1, n1, V2},
    .formula = [](const Values& v) { return (v[Vn2] * v[n2] * v[m1]) / (v[n1] * v[V2]); },
};
const Variant variante_c_6_4{
    .id = "c_6_4",
    .result = n1,
    .rows = {Vn2, n2, m1, M1, V2},
    .formula = [](const Values& v) { return (v[Vn2] * v[n2] * v[m1]) / (v[M1] * v[V2]); },
};
const Variant variante_c_6_5{
    .id = "c_6_5",
    .result = V2,
    .rows = {Vn2, n2, m1, M1, n1},
    .formula = [](const Values& v) { return (v[Vn2] * v[n2] * v[m1]) / (v[M1] * v[n1]); },
};
const Variant variante_c_6_6{
    .id = "c_6_6",
    .result = n2,
    .rows = {M1, n1, V2, Vn2, m1},
    .formula = [](const Values& v) { return (v[M1] * v[n1] * v[V2]) / (v[Vn2] * v[m1]); },
};
const Variant variante_c_6_7{
    .id = "c_6_7",
    .result = Vn2,
    .rows = {M1, n1, V2, n2, m1},
    .formula = [](const Values& v) { return (v[M1] * v[n1] * v[V2]) / (v[n2] * v[m1]); },
};

namespace {
// A choice in the list (options pending, newest history entry current) opens on the
// equation: no button checked, sought quantity 0. A history step or a later run skips this.
void open_on_equation(Run& run) {
  FormulaState& s = run.state();
  if (!s.options_pending || !s.history_at_end) return;
  s.picture_pending = true;
  s.inputs_pending = true;
  run.mask().option(1).set_checked(false);
  s.sought_quantity = 0;
}
const FamilyHooks mass_volume_entry{.before_options = open_on_equation, .unsought = &variante_c_6_1};
}  // namespace

QUINTOR_FAMILY(formel_c_6){
    .name = "c_6",
    .group = chemie,
    .titles = {txt("Stöchiometrie - Verhältnisse (Masse/Volumen)")},
    .options = {{{"m1", {}, &variante_c_6_2},
                 {"M1", {}, &variante_c_6_3},
                 {"n1", {}, &variante_c_6_4},
                 {"V2", {}, &variante_c_6_5},
                 {"n2", {}, &variante_c_6_6},
                 {"Vn2", {}, &variante_c_6_7}}},
    .hooks = &mass_volume_entry,
};

}  // namespace formulas::chemistry
