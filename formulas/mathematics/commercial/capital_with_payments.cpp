// Capital growth and reduction with yearly payments in arrears or in advance. Both options
// solve for Kn; they choose the sign of the payment term.
#include <cmath>

#include "formulas/mathematics/commercial/commercial.h"

namespace formulas::commercial {

using namespace wb;

namespace {
using namespace quantities;

constexpr Row payment = in(txt("R - Betrag"), txt(" ( EUR )"));
constexpr Row start_capital = in(txt("Ko - Grundkapital"), txt(" ( EUR )"));
// All four variants ask for the same rows in this order: payment, rate, years, start capital.
constexpr Rows payment_rows = {payment, rate, years, start_capital};

// q^n times Ko, and the payment term divided only after its product is complete.
struct Terms {
  double capital;
  double payments;
};
// q = 1 + p / 100. The capital term is q^n · Ko and the payment term is R · (q^n − 1) / (q − 1).
// For example, p = 5, n = 2, R = 100 and Ko = 1000 give q = 1.05, 1102.5 and 205. A rate of 0
// makes both q^n − 1 and q − 1 zero, so the result is -nan.
Terms arrears(const Values& v) {
  const double q = (v[rate] + 100) / 100;
  const double power = std::pow(q, v[years]);
  return {power * v[start_capital], ((power - 1) * v[payment]) / (q - 1)};
}
// The payment term is the arrears term times q, because each payment earns one more period. The
// same numbers give 100 · 1.05 · 0.1025 / 0.05 = 215.25.
Terms advance(const Values& v) {
  const double q = (v[rate] + 100) / 100;
  const double power = std::pow(q, v[years]);
  return {power * v[start_capital], ((v[payment] * q) * (power - 1)) / (q - 1)};
}
}  // namespace

// With the numbers above: 1102.5 + 205 = 1307.5.
const Variant variante_m_11_1{
    .id = "m_11_1",
    .result = result(txt("Kn - Kapital (nachschüssig)"), txt(" ( EUR )")),
    .rows = payment_rows,
    .formula =
        [](const Values& v) {
          const Terms t = arrears(v);
          return t.capital + t.payments;
        },
};
// The rows and result title match the plus option; only the sign differs. For example, 1102.5 −
// 205 = 897.5.
const Variant variante_m_11_2{
    .id = "m_11_2",
    .result = result(txt("Kn - Kapital (nachschüssig)"), txt(" ( EUR )")),
    .rows = payment_rows,
    .formula =
        [](const Values& v) {
          const Terms t = arrears(v);
          return t.capital - t.payments;
        },
};
QUINTOR_FAMILY(formel_m_11){
    .name = "m_11",
    .group = mathematik,
    .titles = {txt("Zinsrechnung - Kapitalvermehrung/minderung (nachsch.)")},
    .options = {{{"Kn (+)", {}, &variante_m_11_1}, {"Kn (-)", {}, &variante_m_11_2}}},
};

// With the numbers above: 1102.5 + 215.25 = 1317.75.
const Variant variante_m_12_1{
    .id = "m_12_1",
    .result = result(txt("Kn - Kapital (vorschüssig)"), txt(" ( EUR )")),
    .rows = payment_rows,
    .formula =
        [](const Values& v) {
          const Terms t = advance(v);
          return t.capital + t.payments;
        },
};
// Subtracts the advance payments: 1102.5 − 215.25 = 887.25.
const Variant variante_m_12_2{
    .id = "m_12_2",
    .result = result(txt("Kn - Kapital (vorschüssig)"), txt(" ( EUR )")),
    .rows = payment_rows,
    .formula =
        [](const Values& v) {
          const Terms t = advance(v);
          return t.capital - t.payments;
        },
};
QUINTOR_FAMILY(formel_m_12){
    .name = "m_12",
    .group = mathematik,
    .titles = {txt("Zinsrechnung - Kapitalvermehrung/minderung (vorsch.)")},
    .options = {{{"Kn (+)", {}, &variante_m_12_1}, {"Kn (-)", {}, &variante_m_12_2}}},
};

}  // namespace formulas::commercial
