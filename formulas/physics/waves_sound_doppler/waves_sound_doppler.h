#pragma once
// Waves, sound and the Doppler effect (Physik). Every family runs on the one family runner;
// the quantities below appear in several of them with the same label.

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace formulas::waves_sound_doppler {

namespace quantities {
inline constexpr wb::Row fundamental_frequency = wb::in(txt("f - Grundfrequenz"), txt(" ( Hz )"));
inline constexpr wb::Row length = wb::in(txt("l - Länge"), txt(" ( m )"));
inline constexpr wb::Row speed_of_sound = wb::in(txt("c - Schallgeschwindigkeit"), txt(" ( m/ s )"));
// "r" is rho in the Symbol font.
inline constexpr wb::Row density = wb::in_symbol("r", txt(" - Dichte"), txt(" ( kg/ m³ )"));

// The Doppler families: the frequency a source emits, the one a receiver measures, and the
// propagation speed, which the user types (it is not the constant c of light).
inline constexpr wb::Row emitted = wb::in(txt("fS - vom Sender abgestrahlte Frequenz"), txt(" ( Hz )"));
inline constexpr wb::Row received = wb::in(txt("fE - vom Empfänger gemessene Frequenz"), txt(" ( Hz )"));
inline constexpr wb::Row propagation = wb::in(txt("c - Ausbreitungsgeschwindigkeit"), txt(" ( m/ s )"));
}  // namespace quantities

inline constexpr auto symbol_font = "8.Symbol.CharSet=2";

// How a Doppler family turns q = v / c into the factor between the two frequencies; the
// twins of a pair differ only in it.
using DopplerFactor = double (*)(double q);
inline double one_minus(double q) { return 1.0 - q; }
inline double one_plus(double q) { return q + 1.0; }

}  // namespace formulas::waves_sound_doppler
