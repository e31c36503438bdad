// Work function and the energy of a light quantum, from its frequency and from its
// wavelength; Planck's constant (and c) stand read-only in their rows.
#include "formulas/physics/quantum/quantum.h"

namespace formulas::quantum {

using namespace wb;
using namespace quantities;

namespace {
constexpr Row work_function = in(txt("WA - Austrittsarbeit aus Oberflächen"), txt(" ( J )"));
constexpr Row threshold_frequency = in(txt("fG - Grundfrequenz"), txt(" ( Hz )"));
constexpr Row frequency = in(txt("f - Frequenz"), txt(" ( Hz )"));
}  // namespace

// WA = h · fG
const Variant variante_p_192_1{
    .id = "p_192_1",
    .result = work_function,
    .rows = {h_row, threshold_frequency},
    .formula = [](const Values& v) { return phys::h * v[threshold_frequency]; },
};
const Variant variante_p_192_2{
    .id = "p_192_2",
    .result = threshold_frequency,
    .rows = {work_function, h_row},
    .formula = [](const Values& v) { return v[work_function] / phys::h; },
};
QUINTOR_FAMILY(formel_p_192){
    .name = "p_192",
    .group = physik,
    .titles = {txt("Quantenphysik - Austrittsarbeit von Elektronen")},
    .options = {{{"WA", {}, &variante_p_192_1}, {"fG", {}, &variante_p_192_2}}},
};

// E = h · f
const Variant variante_p_193_1{
    .id = "p_193_1",
    .result = photon_energy,
    .rows = {h_row, frequency},
    .formula = [](const Values& v) { return phys::h * v[frequency]; },
};
const Variant variante_p_193_2{
    .id = "p_193_2",
    .result = frequency,
    .rows = {photon_energy, h_row},
    .formula = [](const Values& v) { return v[photon_energy] / phys::h; },
};
QUINTOR_FAMILY(formel_p_193){
    .name = "p_193",
    .group = physik,
    .titles = {txt("Quantenphysik - Energie eines Lichtquants (Frequenz)")},
    .options = {{{"E", {}, &variante_p_193_1}, {"f", {}, &variante_p_193_2}}},
};

// E = h · c / λ, computed as c / λ, then times h; λ alike from E.
const Variant variante_p_194_1{
    .id = "p_194_1",
    .result = photon_energy,
    .rows = {h_row, c_row, wavelength},
    .formula = [](const Values& v) { return (phys::c / v[wavelength]) * phys::h; },
};
const Variant variante_p_194_2{
    .id = "p_194_2",
    .result = wavelength,
    .rows = {h_row, c_row, photon_energy},
    .formula = [](const Values& v) { return (phys::c / v[photon_energy]) * phys::h; },
};
QUINTOR_FAMILY(formel_p_194){
    .name = "p_194",
    .group = physik,
    .titles = {txt("Quantenphysik - Energie eines Lichtquants (Wellenlänge)")},
    .options = {{{"E", {}, &variante_p_194_1}, {"l", symbol_caption_font, &variante_p_194_2}}},
};

}  // namespace formulas::quantum
