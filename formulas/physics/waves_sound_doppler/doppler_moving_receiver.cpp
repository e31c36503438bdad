// Doppler effect for a moving receiver: fE = d · fS, with d = VE / c + 1 for a receiver that
// moves towards the source and d = 1 − VE / c for one that moves away.
#include "formulas/physics/waves_sound_doppler/waves_sound_doppler.h"

namespace formulas::waves_sound_doppler {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row receiver_speed = in(txt("VE - Geschwindigkeit des Empfängers "), txt(" ( m/ s )"));

template <DopplerFactor factor>
struct MovingReceiver {
  // Forms q = VE / c from the propagation speed the user types, then applies the factor; c must be
  // non-zero.
  static double d(const Values& v) { return factor(v[receiver_speed] / v[propagation]); }
  // Multiplies by d: with d = 0.9 (Away, q = 0.1), an emitted 500 Hz is measured as 450 Hz.
  static constexpr Variant sought_received(std::string_view id) {
    return {.id = id,
            .result = received,
            .rows = {emitted, receiver_speed, propagation},
            .formula = [](const Values& v) { return d(v) * v[emitted]; }};
  }
  // Reverses fE = d · fS, so with d = 1.1 a measured 550 Hz goes back to 500 Hz. In Away, VE equal
  // to c makes d zero and leaves no finite fS.
  static constexpr Variant sought_emitted(std::string_view id) {
    return {.id = id,
            .result = emitted,
            .rows = {received, receiver_speed, propagation},
            .formula = [](const Values& v) { return v[received] / d(v); }};
  }
};
using Towards = MovingReceiver<one_plus>;
using Away = MovingReceiver<one_minus>;
}  // namespace

const Variant variante_p_104_1 = Towards::sought_received("p_104_1");
const Variant variante_p_104_2 = Towards::sought_emitted("p_104_2");
QUINTOR_FAMILY(formel_p_104){
    .name = "p_104",
    .group = physik,
    .titles = {txt("Doppler Effekt - bewegter Empfänger (hin)")},
    .options = {{{"fE", {}, &variante_p_104_1}, {"fS", {}, &variante_p_104_2}}},
};

const Variant variante_p_105_1 = Away::sought_received("p_105_1");
const Variant variante_p_105_2 = Away::sought_emitted("p_105_2");
QUINTOR_FAMILY(formel_p_105){
    .name = "p_105",
    .group = physik,
    .titles = {txt("Doppler Effekt - bewegter Empfänger (weg)")},
    .options = {{{"fE", {}, &variante_p_105_1}, {"fS", {}, &variante_p_105_2}}},
};

}  // namespace formulas::waves_sound_doppler
