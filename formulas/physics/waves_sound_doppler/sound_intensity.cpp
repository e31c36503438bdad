// Sound intensity from the energy through an area in a time, I = E / (t · A), and from the
// power through an area, I = P / A.
#include "formulas/physics/waves_sound_doppler/waves_sound_doppler.h"

namespace formulas::waves_sound_doppler {

using namespace wb;

namespace {
constexpr Row intensity = in(txt("I - Schallintensität"), txt(" ( W/ m² )"));
constexpr Row energy = in(txt("E - Schallenergie"), txt(" ( J )"));
// This time row and the area row sit in this file's anonymous namespace, so they cannot collide
// with rows of the same name in other files.
constexpr Row time = in(txt("t - Zeit"), txt(" ( s )"));
constexpr Row area = in(txt("A - durchdringende Fläche"), txt(" ( m² )"));
constexpr Row power = in(txt("P - Leistung"), txt(" ( W )"));
}  // namespace

// E = 600 J over t = 10 s through A = 2 m² gives 600 / 20 = 30 W/m². A zero time or area leaves no
// finite intensity.
const Variant variante_p_97_1{
    .id = "p_97_1",
    .result = intensity,
    .rows = {energy, time, area},
    .formula = [](const Values& v) { return v[energy] / (v[time] * v[area]); },
};
// Multiplies back: 30 · 10 · 2 = 600 J.
const Variant variante_p_97_2{
    .id = "p_97_2",
    .result = energy,
    .rows = {intensity, time, area},
    .formula = [](const Values& v) { return (v[intensity] * v[time]) * v[area]; },
};
// Divides by I · A: 600 / (30 · 2) = 10 s.
const Variant variante_p_97_3{
    .id = "p_97_3",
    .result = time,
    .rows = {energy, intensity, area},
    .formula = [](const Values& v) { return v[energy] / (v[intensity] * v[area]); },
};
// Divides by I · t: 600 / (30 · 10) = 2 m².
const Variant variante_p_97_4{
    .id = "p_97_4",
    .result = area,
    .rows = {energy, intensity, time},
    .formula = [](const Values& v) { return v[energy] / (v[intensity] * v[time]); },
};
// Four buttons, one per unknown; each points to the variant whose result row carries that letter.
QUINTOR_FAMILY(formel_p_97){
    .name = "p_97",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Schallintensität (Energie)")},
    .options = {{{"I", {}, &variante_p_97_1},
                 {"E", {}, &variante_p_97_2},
                 {"t", {}, &variante_p_97_3},
                 {"A", {}, &variante_p_97_4}}},
};

// The power form shares the intensity and area rows with p_97: P = 60 W over A = 2 m² gives 30
// W/m².
const Variant variante_p_98_1{
    .id = "p_98_1",
    .result = intensity,
    .rows = {power, area},
    .formula = [](const Values& v) { return v[power] / v[area]; },
};
const Variant variante_p_98_2{
    .id = "p_98_2",
    .result = power,
    .rows = {intensity, area},
    .formula = [](const Values& v) { return v[intensity] * v[area]; },
};
// A = P / I: 60 / 30 = 2 m². An intensity of zero leaves no finite area.
const Variant variante_p_98_3{
    .id = "p_98_3",
    .result = area,
    .rows = {power, intensity},
    .formula = [](const Values& v) { return v[power] / v[intensity]; },
};
QUINTOR_FAMILY(formel_p_98){
    .name = "p_98",
    .group = physik,
    .titles = {txt("Schwingung u.Wellen - Schallintensität (Leistung)")},
    .options = {{{"I", {}, &variante_p_98_1}, {"P", {}, &variante_p_98_2}, {"A", {}, &variante_p_98_3}}},
};

}  // namespace formulas::waves_sound_doppler
