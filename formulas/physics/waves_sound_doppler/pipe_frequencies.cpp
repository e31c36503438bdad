// Fundamental frequencies of open and closed pipes, f = c / (l · k): the pipe factor k is 2
// for the open pipe and 4 for the closed one, and that is all the two families differ in.
#include "formulas/physics/waves_sound_doppler/waves_sound_doppler.h"

namespace formulas::waves_sound_doppler {

using namespace wb;
using namespace quantities;

namespace {
// k is a double non-type template parameter (C++20), so each instantiation carries its own
// constant and the three lambdas need no capture to read it.
template <double k>
struct Pipe {
  // f = c / (l · k): c = 340 m/s and l = 0.5 m give 340 Hz in the open pipe (k = 2) and 170 Hz in
  // the closed one (k = 4).
  static constexpr Variant frequency(std::string_view id) {
    return {.id = id,
            .result = fundamental_frequency,
            .rows = {speed_of_sound, length},
            .formula = [](const Values& v) { return v[speed_of_sound] / (v[length] * k); }};
  }
  // c = f · k · l: 170 Hz in a closed pipe of 0.5 m gives 170 · 4 · 0.5 = 340 m/s.
  static constexpr Variant speed(std::string_view id) {
    return {.id = id,
            .result = speed_of_sound,
            .rows = {fundamental_frequency, length},
            .formula = [](const Values& v) { return (v[fundamental_frequency] * k) * v[length]; }};
  }
  // l = c / (f · k), so a frequency of zero leaves no finite length.
  static constexpr Variant pipe_length(std::string_view id) {
    return {.id = id,
            .result = length,
            .rows = {speed_of_sound, fundamental_frequency},
            .formula = [](const Values& v) { return v[speed_of_sound] / (v[fundamental_frequency] * k); }};
  }
};
using OpenPipe = Pipe<2.0>;
using ClosedPipe = Pipe<4.0>;
}  // namespace

const Variant variante_p_90_1 = OpenPipe::frequency("p_90_1");
const Variant variante_p_90_2 = OpenPipe::speed("p_90_2");
const Variant variante_p_90_3 = OpenPipe::pipe_length("p_90_3");
// Both families share the same three row objects, so the open and the closed pipe differ only in
// the variants their options point to.
QUINTOR_FAMILY(formel_p_90){
    .name = "p_90",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Grundfrequenz (offene Pfeife)")},
    .options = {{{"f", {}, &variante_p_90_1}, {"c", {}, &variante_p_90_2}, {"l", {}, &variante_p_90_3}}},
};

const Variant variante_p_91_1 = ClosedPipe::frequency("p_91_1");
const Variant variante_p_91_2 = ClosedPipe::speed("p_91_2");
const Variant variante_p_91_3 = ClosedPipe::pipe_length("p_91_3");
QUINTOR_FAMILY(formel_p_91){
    .name = "p_91",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Grundfrequenz (geschl. Pfeife)")},
    .options = {{{"f", {}, &variante_p_91_1}, {"c", {}, &variante_p_91_2}, {"l", {}, &variante_p_91_3}}},
};

}  // namespace formulas::waves_sound_doppler
