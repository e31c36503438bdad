// Doppler effect for light: fE = k · fS with k = √r, where r = (1 + v / c) / (1 − v / c) when
// source and receiver approach each other and r = (1 − v / c) / (v / c + 1) when they part.
// The note states v < c; nothing tests it, so v >= c shows what the arithmetic gives.
#include <cmath>

#include "formulas/physics/waves_sound_doppler/waves_sound_doppler.h"

namespace formulas::waves_sound_doppler {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row relative_speed = in(txt("v - Geschwindigkeit zw. Sender u. Empfänger"), txt(" ( m/ s )"));
constexpr Row condition = note(txt("Bedingung: v < c"));

double approaching(double q) { return one_plus(q) / one_minus(q); }
double parting(double q) { return one_minus(q) / one_plus(q); }

template <DopplerFactor quotient>
struct Light {
  static double k(const Values& v) { return std::sqrt(quotient(v[relative_speed] / v[propagation])); }
  static constexpr Variant sought_received(std::string_view id) {
    return {.id = id,
            .result = received,
            .rows = {emitted, relative_speed, propagation, condition},
            .formula = [](const Values& v) { return k(v) * v[emitted]; }};
  }
  static constexpr Variant sought_emitted(std::string_view id) {
    return {.id = id,
            .result = emitted,
            .rows = {received, relative_speed, propagation, condition},
            .formula = [](const Values& v) { return v[received] / k(v); }};
  }
};
using Towards = Light<approaching>;
using Away = Light<parting>;
}  // namespace

const Variant variante_p_106_1 = Towards::sought_received("p_106_1");
const Variant variante_p_106_2 = Towards::sought_emitted("p_106_2");
QUINTOR_FAMILY(formel_p_106){
    .name = "p_106",
    .group = physik,
    .titles = {txt("Doppler Effekt - für Licht gilt (hin)")},
    .options = {{{"fE", {}, &variante_p_106_1}, {"fS", {}, &variante_p_106_2}}},
};

const Variant variante_p_107_1 = Away::sought_received("p_107_1");
const Variant variante_p_107_2 = Away::sought_emitted("p_107_2");
QUINTOR_FAMILY(formel_p_107){
    .name = "p_107",
    .group = physik,
    .titles = {txt("Doppler Effekt - für Licht gilt (weg)")},
    .options = {{{"fE", {}, &variante_p_107_1}, {"fS", {}, &variante_p_107_2}}},
};

}  // namespace formulas::waves_sound_doppler
