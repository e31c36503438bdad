// The intercept theorem: segments on the rays from Z and on the parallels that cut them.
// Every variant multiplies two known lengths first and divides by the third.
#include "formulas/mathematics/triangle_segments/triangle_segments.h"

namespace formulas::triangles {

using namespace wb;

namespace {
// The four segments on the rays from Z, in centimetres; the variants read their values by these
// rows.
constexpr Row za = in(txt("ZA - Strahlenabschnitt"), cm);
constexpr Row zb = in(txt("ZB - Strahlenabschnitt"), cm);
constexpr Row zc = in(txt("ZC - Strahlenabschnitt"), cm);
constexpr Row zd = in(txt("ZD - Strahlenabschnitt"), cm);
// The segments on the parallels; each formula below takes three of these eight rows and yields the
// fourth.
constexpr Row ac = in(txt("AC - Parallelenabschnitt"), cm);
constexpr Row bd = in(txt("BD - Parallelenabschnitt"), cm);
constexpr Row ce = in(txt("CE - Parallelenabschnitt"), cm);
constexpr Row df = in(txt("DF - Parallelenabschnitt"), cm);

// The three families share one figure: rays from Z cut by two parallels.
constexpr Option intercept_picture{picture_caption, {}, nullptr, "m_39_bild"};
}  // namespace

// ZA * ZD = ZB * ZC
const Variant variante_m_39_1{
    .id = "m_39_1",
    .result = za,
    .rows = {zb, zc, zd},
    .formula = [](const Values& v) { return (v[zb] * v[zc]) / v[zd]; },
};
// ZB = ZA · ZD / ZC; ZA = 2, ZD = 6, ZC = 4 gives 12 / 4 = 3. No check is set, so a ZC of 0
// divides by zero.
const Variant variante_m_39_2{
    .id = "m_39_2",
    .result = zb,
    .rows = {za, zc, zd},
    .formula = [](const Values& v) { return (v[za] * v[zd]) / v[zc]; },
};
// ZC = ZD · ZA / ZB, the same product rearranged.
const Variant variante_m_39_3{
    .id = "m_39_3",
    .result = zc,
    .rows = {za, zb, zd},
    .formula = [](const Values& v) { return (v[zd] * v[za]) / v[zb]; },
};
// ZD = ZC · ZB / ZA; ZA stands alone in the divisor.
const Variant variante_m_39_4{
    .id = "m_39_4",
    .result = zd,
    .rows = {za, zb, zc},
    .formula = [](const Values& v) { return (v[zc] * v[zb]) / v[za]; },
};
// The buttons follow the order of the variants, with the shared figure last.
QUINTOR_FAMILY(formel_m_39){
    .name = "m_39",
    .group = mathematik,
    .titles = {txt("Planimetrie - gleichliegende Strahlenabschnitte")},
    .options = {{{"ZA", {}, &variante_m_39_1},
                 {"ZB", {}, &variante_m_39_2},
                 {"ZC", {}, &variante_m_39_3},
                 {"ZD", {}, &variante_m_39_4},
                 intercept_picture}},
};

// ZA : ZB = AC : BD
const Variant variante_m_40_1{
    .id = "m_40_1",
    .result = za,
    .rows = {zb, ac, bd},
    .formula = [](const Values& v) { return (v[zb] * v[ac]) / v[bd]; },
};
// ZB = ZA · BD / AC; ZA = 3, BD = 8, AC = 4 gives 24 / 4 = 6.
const Variant variante_m_40_2{
    .id = "m_40_2",
    .result = zb,
    .rows = {za, ac, bd},
    .formula = [](const Values& v) { return (v[za] * v[bd]) / v[ac]; },
};
// AC = ZA · BD / ZB, the cross product divided by the other ray segment.
const Variant variante_m_40_3{
    .id = "m_40_3",
    .result = ac,
    .rows = {za, zb, bd},
    .formula = [](const Values& v) { return (v[za] * v[bd]) / v[zb]; },
};
// BD = ZB · AC / ZA.
const Variant variante_m_40_4{
    .id = "m_40_4",
    .result = bd,
    .rows = {za, zb, ac},
    .formula = [](const Values& v) { return (v[zb] * v[ac]) / v[za]; },
};
// Same figure as the other two families, so the picture option is shared.
QUINTOR_FAMILY(formel_m_40){
    .name = "m_40",
    .group = mathematik,
    .titles = {txt("Planimetrie - gleichliegende Parallelenabschnitte")},
    .options = {{{"ZA", {}, &variante_m_40_1},
                 {"ZB", {}, &variante_m_40_2},
                 {"AC", {}, &variante_m_40_3},
                 {"BD", {}, &variante_m_40_4},
                 intercept_picture}},
};

// AC : CE = BD : DF. The last two variants list their known lengths out of caption order;
// users know the rows as they are.
const Variant variante_m_41_1{
    .id = "m_41_1",
    .result = ac,
    .rows = {ce, bd, df},
    .formula = [](const Values& v) { return (v[ce] * v[bd]) / v[df]; },
};
// CE = AC · DF / BD; AC = 2, DF = 9, BD = 3 gives 18 / 3 = 6.
const Variant variante_m_41_2{
    .id = "m_41_2",
    .result = ce,
    .rows = {ac, bd, df},
    .formula = [](const Values& v) { return (v[ac] * v[df]) / v[bd]; },
};
// BD = AC · DF / CE; the rows list CE first, but the product is still AC · DF.
const Variant variante_m_41_3{
    .id = "m_41_3",
    .result = bd,
    .rows = {ce, ac, df},
    .formula = [](const Values& v) { return (v[ac] * v[df]) / v[ce]; },
};
// DF = CE · BD / AC, with rows in the order CE, BD, AC.
const Variant variante_m_41_4{
    .id = "m_41_4",
    .result = df,
    .rows = {ce, bd, ac},
    .formula = [](const Values& v) { return (v[ce] * v[bd]) / v[ac]; },
};
// Like the other two families, each result has its own button, then the figure.
QUINTOR_FAMILY(formel_m_41){
    .name = "m_41",
    .group = mathematik,
    .titles = {txt("Planimetrie - zugehörige Parallelenabschnitte")},
    .options = {{{"AC", {}, &variante_m_41_1},
                 {"CE", {}, &variante_m_41_2},
                 {"BD", {}, &variante_m_41_3},
                 {"DF", {}, &variante_m_41_4},
                 intercept_picture}},
};

}  // namespace formulas::triangles
