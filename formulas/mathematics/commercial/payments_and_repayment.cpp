// Final value of yearly payments and the yearly rate that repays a debt.
#include <cmath>

#include "formulas/mathematics/commercial/commercial.h"

namespace formulas::commercial {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row payment = in(txt("R - Betrag"), txt(" ( EUR )"));
constexpr Row debt = in(txt("S - Schuld"), txt(" ( EUR )"));
// It has the same label and unit as the result of m_13_1, so m_13_2 takes as input the yearly rate
// that m_13_1 produces.
constexpr Row yearly_rate = in(txt("Rn - Jahresrate"), txt(" ( EUR )"));

// q is (p + 100) / 100 here, and q to the n-th is formed once per run; a rate of 0 gives
// 0 / 0 on purpose, as the formulas stand.
struct Factor {
  double q;
  double power;
};
// std::pow takes n as a double, so a fractional number of years also yields a power.
Factor factor(double p, double n) {
  const double q = (p + 100) / 100;
  return {q, std::pow(q, n)};
}
}  // namespace

const Variant variante_m_10_1{
    .id = "m_10_1",
    .result = result(txt("Kn - Kapital (nachschüssig)"), txt(" ( EUR )")),
    .rows = {payment, rate, years},
    .formula =
        [](const Values& v) {
          const auto [q, t] = factor(v[rate], v[years]);
          // Final value of n payments made at the end of each year: payment 1000, p 5 and n 2 give
          // q 1.05 and t 1.1025, so 0.1025 · 1000 / 0.05 = 2050.
          return ((t - 1) * v[payment]) / (q - 1);
        },
};
const Variant variante_m_10_2{
    .id = "m_10_2",
    .result = result(txt("Kn - Kapital (vorschüssig)"), txt(" ( EUR )")),
    .rows = {payment, rate, years},
    .formula =
        [](const Values& v) {
          const auto [q, t] = factor(v[rate], v[years]);
          // Payments at the start of each year earn one more year of interest, so the m_10_1 value
          // is multiplied by q once more: the same inputs give 2050 · 1.05 = 2152.5.
          return ((v[payment] * q) * (t - 1)) / (q - 1);
        },
};
// Each option label points to exactly one variant, so the two buttons choose between payments at
// the end of the year and at the start.
QUINTOR_FAMILY(formel_m_10){
    .name = "m_10",
    .group = mathematik,
    .titles = {txt("Zinsrechnung - Zahlungsendwert")},
    .options = {{{"Kn (n)", {}, &variante_m_10_1}, {"Kn (v)", {}, &variante_m_10_2}}},
};

const Variant variante_m_13_1{
    .id = "m_13_1",
    .result = result(txt("Rn - Jahresrate"), txt(" ( EUR )")),
    .rows = {debt, rate, years},
    .formula =
        [](const Values& v) {
          const auto [q, t] = factor(v[rate], v[years]);
          // The yearly rate that repays the debt in n years: debt 1000, p 5 and n 2 give 1000 ·
          // 1.1025 · 0.05 / 0.1025 ≈ 537.80.
          return ((v[debt] * t) * (q - 1)) / (t - 1);
        },
};
const Variant variante_m_13_2{
    .id = "m_13_2",
    .result = result(txt("S - Schuld"), txt(" ( EUR )")),
    .rows = {yearly_rate, rate, years},
    .formula =
        [](const Values& v) {
          const auto [q, t] = factor(v[rate], v[years]);
          // This is the inverse of m_13_1: 537.80 · 0.1025 / (1.1025 · 0.05) gives back a debt of
          // about 1000.
          return ((t - 1) * v[yearly_rate]) / (t * (q - 1));
        },
};
QUINTOR_FAMILY(formel_m_13){
    .name = "m_13",
    .group = mathematik,
    .titles = {txt("Zinsrechnung - Tilgungsrate einer Schuld")},
    .options = {{{"Rn", {}, &variante_m_13_1}, {"S", {}, &variante_m_13_2}}},
};

}  // namespace formulas::commercial
