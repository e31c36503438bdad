// Propagation speed of a wave, c = λ · f.
#include "formulas/physics/waves_sound_doppler/waves_sound_doppler.h"

namespace formulas::waves_sound_doppler {

using namespace wb;
using namespace quantities;

namespace {
// "l" is lambda in the Symbol font. The speed keeps the label of the speed of sound.
constexpr Row wavelength = in_symbol("l", txt(" - Wellenlänge"), txt(" ( m )"));
constexpr Row frequency = in(txt("f - Frequenz"), txt(" ( Hz )"));
}  // namespace

const Variant variante_p_96_1{
    .id = "p_96_1",
    .result = speed_of_sound,
    .rows = {wavelength, frequency},
    .formula = [](const Values& v) { return v[wavelength] * v[frequency]; },
};
const Variant variante_p_96_2{
    .id = "p_96_2",
    .result = wavelength,
    .rows = {speed_of_sound, frequency},
    .formula = [](const Values& v) { return v[speed_of_sound] / v[frequency]; },
};
const Variant variante_p_96_3{
    .id = "p_96_3",
    .result = frequency,
    .rows = {speed_of_sound, wavelength},
    .formula = [](const Values& v) { return v[speed_of_sound] / v[wavelength]; },
};
QUINTOR_FAMILY(formel_p_96){
    .name = "p_96",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Ausbreitungsgeschwindigkeit")},
    .options = {{{"c", {}, &variante_p_96_1}, {"l", symbol_font, &variante_p_96_2}, {"f", {}, &variante_p_96_3}}},
};

}  // namespace formulas::waves_sound_doppler
