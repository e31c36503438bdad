// The magnetic flux through an area crossed at an angle by the flux density.
#include <cmath>

#include "formulas/physics/capacitors_magnetism/magnetic_rows.h"

namespace formulas::magnetism {

using namespace wb;
using namespace quantities;

namespace {
// "a" is alpha in the Symbol font. The formula takes the cosine, so the angle is the one to the
// area's normal (0 degrees: the flux density crosses the area head-on).
constexpr Row angle =
    in_symbol("a", " - Winkel zwischen Flächennormale u. Flußdichte", txt(" ( ° Grad )"));
constexpr Row to_radians_note = note(txt("Winkel wird von Grad in Bogenmaß umgerechnet !"));

// Multiplied by pi first, then divided by 180: no stored factor.
double cosine(const Values& v) { return std::cos((v[angle] * phys::pi) / 180.0); }
// B and A alike: Φ / (cos α · the other factor).
double divided_flux(const Values& v, const Row& factor) { return v[flux] / (cosine(v) * v[factor]); }
}  // namespace

// Φ = B · A · cos α
const Variant variante_p_164_1{
    .id = "p_164_1",
    .result = flux,
    .rows = {flux_density, area, angle, to_radians_note},
    .formula = [](const Values& v) { return (v[flux_density] * v[area]) * cosine(v); },
};
const Variant variante_p_164_2{
    .id = "p_164_2",
    .result = flux_density,
    .rows = {flux, area, angle, to_radians_note},
    .formula = [](const Values& v) { return divided_flux(v, area); },
};
const Variant variante_p_164_3{
    .id = "p_164_3",
    .result = area,
    .rows = {flux, flux_density, angle, to_radians_note},
    .formula = [](const Values& v) { return divided_flux(v, flux_density); },
};
QUINTOR_FAMILY(formel_p_164){
    .name = "p_164",
    .group = physik,
    .titles = {txt("Elektrizitätslehre - magnet. Feld - magnetische Fluß")},
    .options = {{{"F", symbol_font, &variante_p_164_1}, {"B", {}, &variante_p_164_2}, {"A", {}, &variante_p_164_3}}},
};

}  // namespace formulas::magnetism
