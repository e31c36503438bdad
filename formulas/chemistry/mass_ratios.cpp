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

// Every computing variant of both families: (row 1 * row 2 * row 3) / (row 4 * row 5).
double ratio(const Values& v) { return (v[1] * v[2] * v[3]) / (v[4] * v[5]); }
}  // namespace

// m1 / m2 = (M1 * n1) / (M2 * n2). Option 1 only shows the equation.
const Variant variante_c_5_1{.id = "c_5_1"};
const Variant variante_c_5_2{.id = "c_5_2", .result = m1, .rows = {M1, n1, m2, M2, n2}, .formula = ratio};
const Variant variante_c_5_3{.id = "c_5_3", .result = M1, .rows = {M2, n2, m1, n1, m2}, .formula = ratio};
const Variant variante_c_5_4{.id = "c_5_4", .result = n1, .rows = {M2, n2, m1, M1, m2}, .formula = ratio};
const Family formel_c_5{
    .name = "c_5",
    .group = chemie,
    .titles = {txt("Stöchiometrie - Verhältnisse (Masse/Masse)")},
    .rows = 5,
    .option_count = 4,
    .options = {{{"", {}, &variante_c_5_1},
                 {"m1", {}, &variante_c_5_2},
                 {"M1", {}, &variante_c_5_3},
                 {"n1", {}, &variante_c_5_4}}},
};

// m1 / V2 = (M1 * n1) / (Vn2 * n2). The equation alone has no button: the family opens on
// it after a choice in the list, as the sought quantity 0.
const Variant variante_c_6_1{.id = "c_6_1"};
const Variant variante_c_6_2{.id = "c_6_2", .result = m1, .rows = {M1, n1, V2, Vn2, n2}, .formula = ratio};
const Variant variante_c_6_3{.id = "c_6_3", .result = M1, .rows = {Vn2, n2, m1, n1, V2}, .formula = ratio};
const Variant variante_c_6_4{.id = "c_6_4", .result = n1, .rows = {Vn2, n2, m1, M1, V2}, .formula = ratio};
const Variant variante_c_6_5{.id = "c_6_5", .result = V2, .rows = {Vn2, n2, m1, M1, n1}, .formula = ratio};
const Variant variante_c_6_6{.id = "c_6_6", .result = n2, .rows = {M1, n1, V2, Vn2, m1}, .formula = ratio};
const Variant variante_c_6_7{.id = "c_6_7", .result = Vn2, .rows = {M1, n1, V2, n2, m1}, .formula = ratio};

namespace {
// A choice in the list (options pending, newest history entry current) opens on the
// equation: no button checked, sought quantity 0. A history step or a later run skips this.
void open_on_equation(Workbench& w) {
  if (!w.options_pending || !w.history_at_end) return;
  w.picture_pending = true;
  w.inputs_pending = true;
  w.mask().option(1).set_checked(false);
  w.sought_quantity = 0;
}
const FamilyHooks mass_volume_entry{.before_options = open_on_equation, .unsought = &variante_c_6_1};
}  // namespace

const Family formel_c_6{
    .name = "c_6",
    .group = chemie,
    .titles = {txt("Stöchiometrie - Verhältnisse (Masse/Volumen)")},
    .rows = 5,
    .option_count = 6,
    .options = {{{"m1", {}, &variante_c_6_2},
                 {"M1", {}, &variante_c_6_3},
                 {"n1", {}, &variante_c_6_4},
                 {"V2", {}, &variante_c_6_5},
                 {"n2", {}, &variante_c_6_6},
                 {"Vn2", {}, &variante_c_6_7}}},
    .hooks = &mass_volume_entry,
};

}  // namespace formulas::chemistry
