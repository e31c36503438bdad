// Doppler effect for a moving source: fE = fS / d, with d = 1 − VS / c for a source that
// moves towards the receiver and d = VS / c + 1 for one that moves away.
#include "formulas/physics/waves_sound_doppler/waves_sound_doppler.h"

namespace formulas::waves_sound_doppler {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row source_speed = in(txt("VS - Geschwindigkeit des Senders "), txt(" ( m/ s )"));

// Mirrors the moving receiver, but here d divides the emitted frequency, Towards takes one_minus
// and Away takes one_plus.
template <DopplerFactor factor>
struct MovingSource {
  // q = VS / c: VS = 34 m/s and c = 340 m/s give q = 0.1, so d is 0.9 towards and 1.1 away.
  static double d(const Values& v) { return factor(v[source_speed] / v[propagation]); }
  // Divides by d, so 500 Hz with d = 0.9 is measured as about 555.6 Hz. A source moving towards
  // the receiver at VS = c gives d = 0 and no finite fE.
  static constexpr Variant sought_received(std::string_view id) {
    return {.id = id,
            .result = received,
            .rows = {emitted, source_speed, propagation},
            .formula = [](const Values& v) { return v[emitted] / d(v); }};
  }
  // Multiplies instead of dividing, so the only divisor is c: 555.6 Hz times 0.9 comes back to
  // about 500 Hz.
  static constexpr Variant sought_emitted(std::string_view id) {
    return {.id = id,
            .result = emitted,
            .rows = {received, source_speed, propagation},
            .formula = [](const Values& v) { return d(v) * v[received]; }};
  }
};
using Towards = MovingSource<one_minus>;
using Away = MovingSource<one_plus>;
}  // namespace

const Variant variante_p_102_1 = Towards::sought_received("p_102_1");
const Variant variante_p_102_2 = Towards::sought_emitted("p_102_2");
QUINTOR_FAMILY(formel_p_102){
    .name = "p_102",
    .group = physik,
    .titles = {txt("Doppler Effekt - bewegter Sender (hin)")},
    .options = {{{"fE", {}, &variante_p_102_1}, {"fS", {}, &variante_p_102_2}}},
};

const Variant variante_p_103_1 = Away::sought_received("p_103_1");
const Variant variante_p_103_2 = Away::sought_emitted("p_103_2");
QUINTOR_FAMILY(formel_p_103){
    .name = "p_103",
    .group = physik,
    .titles = {txt("Doppler Effekt - bewegter Sender (weg)")},
    .options = {{{"fE", {}, &variante_p_103_1}, {"fS", {}, &variante_p_103_2}}},
};

}  // namespace formulas::waves_sound_doppler
