// Waves, sound and the Doppler effect.
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

// Each title repeats its family's title in the layout test word for word, and the cases reach a
// family only through this text.
const char* const energy_density = "Schwingung u.Wellen - Energiedichte";
const char* const stretched_string = "Schwingung u.Wellen - Grundfrequenz (Saite)";
const char* const open_pipe = "Schwingung u.Wellen - Grundfrequenz (offene Pfeife)";
const char* const closed_pipe = "Schwingung u.Wellen - Grundfrequenz (geschl. Pfeife)";
const char* const gases = "Schwingung u.Wellen - Schallgeschw. (in Gasen)";
const char* const liquids = "Schwingung u.Wellen - Schallgeschw. (in Flüssigkeiten)";
const char* const solids = "Schwingung u.Wellen - Schallgeschw. (in festen Stoffen)";
const char* const propagation = "Schwingung u.Wellen - Ausbreitungsgeschwindigkeit";
const char* const intensity_energy = "Schwingung u.Wellen - Schallintensität (Energie)";
const char* const intensity_power = "Schwingung u.Wellen - Schallintensität (Leistung)";
const char* const source_towards = "Doppler Effekt - bewegter Sender (hin)";
const char* const source_away = "Doppler Effekt - bewegter Sender (weg)";
const char* const receiver_towards = "Doppler Effekt - bewegter Empfänger (hin)";
const char* const receiver_away = "Doppler Effekt - bewegter Empfänger (weg)";
const char* const light_towards = "Doppler Effekt - für Licht gilt (hin)";
const char* const light_away = "Doppler Effekt - für Licht gilt (weg)";

// In a case, the list after the two numbers names rows and the text their box holds after the run.
// In the liquid cases, for example, row 2 keeps 5e-10 as typed.
class WavesSoundDoppler : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(WavesSoundDoppler, ShowsTheResult) { check(GetParam()); }

// Energy density is w = ½·ρ·ω²·ý², so 0,5·1000·100·0,25 = 12500, and negative ω and ý square away.
// Options 3 and 4 take a root, so a negative ρ under it gives -nan. The string's f =
// √(F/(ρ·A))/(2·l) gives √(100/25)/1 = 2. An l of 0 makes the factor inf, and 0 times inf gives
// -nan. -100/((-2500)·(-0,01)) = -4 under the root also gives -nan. Options 3 and 4 use F =
// ρ·A·(2·l·f)², so the sign of f or l drops out.
INSTANTIATE_TEST_SUITE_P(
    EnergyDensityAndString, WavesSoundDoppler,
    ::testing::Values(
        FormulaCase{energy_density, 1, {{1, "1000"}, {2, "10"}, {3, "0,5"}}, "12500,00"},
        FormulaCase{energy_density, 2, {{1, "12500"}, {2, "10"}, {3, "0,5"}}, "1000,00"},
        FormulaCase{energy_density, 3, {{1, "12500"}, {2, "1000"}, {3, "0,5"}}, "10,00"},
        FormulaCase{energy_density, 4, {{1, "12500"}, {2, "1000"}, {3, "10"}}, "0,50"},
        FormulaCase{energy_density, 1, {{1, "1000"}, {2, "100000"}, {3, "10"}}, "5,000000e+014"},
        FormulaCase{energy_density, 1, {{1, "1000"}, {2, "-10"}, {3, "-0,5"}}, "12500,00", 2, 2, {}, "squares"},
        FormulaCase{energy_density, 1, {{1, "-1000"}, {2, "10"}, {3, "0,5"}}, "-12500,00"},
        FormulaCase{energy_density, 2, {{1, "12500"}, {2, "0"}, {3, "0,5"}}, "inf"},
        FormulaCase{energy_density, 2, {{1, "12500"}, {2, "10"}, {3, "0"}}, "inf"},
        FormulaCase{energy_density, 2, {{1, "0"}, {2, "0"}, {3, "0,5"}}, "-nan"},
        FormulaCase{energy_density, 3, {{1, "12500"}, {2, "0"}, {3, "0,5"}}, "inf"},
        FormulaCase{energy_density, 3, {{1, "12500"}, {2, "-1000"}, {3, "0,5"}}, "-nan"},
        FormulaCase{energy_density, 4, {{1, "12500"}, {2, "0"}, {3, "10"}}, "inf"},
        FormulaCase{energy_density, 4, {{1, "12500"}, {2, "-1000"}, {3, "10"}}, "-nan"},
        FormulaCase{stretched_string, 1, {{1, "0,5"}, {2, "100"}, {3, "2500"}, {4, "0,01"}}, "2,00"},
        FormulaCase{stretched_string, 2, {{1, "2"}, {2, "100"}, {3, "2500"}, {4, "0,01"}}, "0,50"},
        FormulaCase{stretched_string, 3, {{1, "2500"}, {2, "0,01"}, {3, "2"}, {4, "0,5"}}, "100,00"},
        FormulaCase{stretched_string, 4, {{1, "100"}, {2, "2500"}, {3, "2"}, {4, "0,5"}}, "0,01"},
        FormulaCase{stretched_string, 1, {{1, "0"}, {2, "100"}, {3, "2500"}, {4, "0,01"}}, "inf"},
        FormulaCase{stretched_string, 1, {{1, "0"}, {2, "0"}, {3, "2500"}, {4, "0,01"}}, "-nan", 2, 2, {}, "0 times inf"},
        FormulaCase{stretched_string, 2, {{1, "0"}, {2, "100"}, {3, "2500"}, {4, "0,01"}}, "inf"},
        FormulaCase{stretched_string, 1, {{1, "0,5"}, {2, "-100"}, {3, "2500"}, {4, "0,01"}}, "-nan"},
        FormulaCase{stretched_string, 2, {{1, "2"}, {2, "-100"}, {3, "-2500"}, {4, "-0,01"}}, "-nan", 2, 2, {}, "three negative"},
        FormulaCase{stretched_string, 3, {{1, "2500"}, {2, "0,01"}, {3, "-2"}, {4, "0,5"}}, "100,00"},
        FormulaCase{stretched_string, 3, {{1, "2500"}, {2, "0,01"}, {3, "2"}, {4, "-0,5"}}, "100,00"},
        FormulaCase{stretched_string, 4, {{1, "100"}, {2, "0"}, {3, "2"}, {4, "0,5"}}, "inf"},
        FormulaCase{stretched_string, 4, {{1, "-100"}, {2, "0"}, {3, "2"}, {4, "0,5"}}, "-inf"},
        FormulaCase{stretched_string, 4, {{1, "0"}, {2, "0"}, {3, "2"}, {4, "0,5"}}, "-nan"}));

// The open pipe uses f = c/(2·l) and the closed one f = c/(4·l), and options 2 and 3 solve for c
// and l. So 343/(2·440) = 0,3898 shows as 0,39, and 343/(4·440) = 0,1949 as 0,19. Options 1 and 3
// divide by the second row, so a zero there gives inf, -inf, or -nan over a zero.
INSTANTIATE_TEST_SUITE_P(
    Pipes, WavesSoundDoppler,
    ::testing::Values(
        FormulaCase{open_pipe, 1, {{1, "340"}, {2, "0,5"}}, "340,00"},
        FormulaCase{closed_pipe, 1, {{1, "340"}, {2, "0,5"}}, "170,00"},
        FormulaCase{open_pipe, 2, {{1, "440"}, {2, "0,75"}}, "660,00"},
        FormulaCase{closed_pipe, 2, {{1, "440"}, {2, "0,75"}}, "1320,00"},
        FormulaCase{open_pipe, 3, {{1, "343"}, {2, "440"}}, "0,39"},
        FormulaCase{closed_pipe, 3, {{1, "343"}, {2, "440"}}, "0,19"},
        FormulaCase{open_pipe, 1, {{1, "340"}, {2, "0"}}, "inf"},
        FormulaCase{open_pipe, 1, {{1, "-340"}, {2, "0"}}, "-inf"},
        FormulaCase{open_pipe, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{closed_pipe, 1, {{1, "-340"}, {2, "0"}}, "-inf"},
        FormulaCase{open_pipe, 3, {{1, "340"}, {2, "0"}}, "inf"},
        FormulaCase{closed_pipe, 3, {{1, "0"}, {2, "0"}}, "-nan"}));

// Gases use c = √(κ·p/ρ), so √(1,4·100000/1,25) = √112000 = 334,66, and 340²·1,25/1,4 = 103214,29
// solves for p. Liquids use c = 1/√(ρ·α), solids c = √(E/ρ), and propagation c = λ·f. The α typed
// as 0,0000000005 is cut to 0,00 and reads as zero, while 5e-10 stays. A negative value under a
// root gives -nan, and a zero divisor gives inf.
INSTANTIATE_TEST_SUITE_P(
    SpeedOfSound, WavesSoundDoppler,
    ::testing::Values(
        FormulaCase{gases, 1, {{1, "1,4"}, {2, "100000"}, {3, "1,25"}}, "334,66"},
        FormulaCase{gases, 2, {{1, "334,66"}, {2, "1,25"}, {3, "100000"}}, "1,40"},
        FormulaCase{gases, 3, {{1, "340"}, {2, "1,25"}, {3, "1,4"}}, "103214,29"},
        FormulaCase{gases, 4, {{1, "1,4"}, {2, "100000"}, {3, "334,66"}}, "1,25"},
        FormulaCase{gases, 1, {{1, "1,4"}, {2, "100000"}, {3, "0"}}, "inf"},
        FormulaCase{gases, 1, {{1, "1,4"}, {2, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{gases, 1, {{1, "-1,4"}, {2, "100000"}, {3, "1,25"}}, "-nan"},
        FormulaCase{gases, 2, {{1, "334,66"}, {2, "1,25"}, {3, "0"}}, "inf"},
        FormulaCase{gases, 3, {{1, "340"}, {2, "1,25"}, {3, "0"}}, "inf"},
        FormulaCase{gases, 4, {{1, "1,4"}, {2, "100000"}, {3, "0"}}, "inf"},
        FormulaCase{liquids, 1, {{1, "1000"}, {2, "5e-10"}}, "1414,21", 2, 2, {{2, "5e-10"}}},
        FormulaCase{liquids, 2, {{1, "1500"}, {2, "4e-10"}}, "1111,11"},
        FormulaCase{liquids, 3, {{1, "1500"}, {2, "1000"}}, "4,444444e-010"},
        // The cut leaves 0,00 of the coefficient, which reads as 0.
        FormulaCase{liquids, 1, {{1, "1000"}, {2, "0,0000000005"}}, "inf", 2, 2, {{2, "0,00"}}, "coefficient cut"},
        FormulaCase{liquids, 1, {{1, "1000"}, {2, "-5e-10"}}, "-nan"},
        FormulaCase{liquids, 2, {{1, "0"}, {2, "4e-10"}}, "inf"},
        FormulaCase{liquids, 3, {{1, "1500"}, {2, "0"}}, "inf"},
        FormulaCase{solids, 1, {{1, "2e+11"}, {2, "8000"}}, "5000,00"},
        FormulaCase{solids, 2, {{1, "5000"}, {2, "8000"}}, "2,000000e+011"},
        FormulaCase{solids, 3, {{1, "2e+11"}, {2, "5000"}}, "8000,00"},
        FormulaCase{solids, 3, {{1, "2e+11"}, {2, "2500"}}, "32000,00"},
        FormulaCase{solids, 1, {{1, "-2e+11"}, {2, "8000"}}, "-nan"},
        FormulaCase{solids, 1, {{1, "2e+11"}, {2, "0"}}, "inf"},
        FormulaCase{solids, 3, {{1, "2e+11"}, {2, "0"}}, "inf"},
        FormulaCase{propagation, 1, {{1, "0,5"}, {2, "680"}}, "340,00"},
        FormulaCase{propagation, 2, {{1, "340"}, {2, "680"}}, "0,50"},
        FormulaCase{propagation, 3, {{1, "340"}, {2, "3"}}, "113,33"},
        FormulaCase{propagation, 2, {{1, "340"}, {2, "0"}}, "inf"},
        FormulaCase{propagation, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{propagation, 3, {{1, "340"}, {2, "0"}}, "inf"}));

// Intensity from energy is I = E/(t·A) and from power I = P/A, and the other options rearrange
// these: t = 6/(0,5·4) = 3 and A = 3/0,5 = 6. Only a zero divisor breaks a run, giving inf, -inf
// for a negative numerator, or -nan for 0/0.
INSTANTIATE_TEST_SUITE_P(
    SoundIntensity, WavesSoundDoppler,
    ::testing::Values(
        FormulaCase{intensity_energy, 1, {{1, "12"}, {2, "2"}, {3, "3"}}, "2,00"},
        FormulaCase{intensity_energy, 2, {{1, "0,5"}, {2, "4"}, {3, "2,5"}}, "5,00"},
        FormulaCase{intensity_energy, 3, {{1, "6"}, {2, "0,5"}, {3, "4"}}, "3,00"},
        FormulaCase{intensity_energy, 4, {{1, "6"}, {2, "2"}, {3, "1,5"}}, "2,00"},
        FormulaCase{intensity_power, 1, {{1, "3"}, {2, "1,5"}}, "2,00"},
        FormulaCase{intensity_power, 2, {{1, "0,5"}, {2, "4"}}, "2,00"},
        FormulaCase{intensity_power, 3, {{1, "3"}, {2, "0,5"}}, "6,00"},
        FormulaCase{intensity_energy, 1, {{1, "12"}, {2, "0"}, {3, "3"}}, "inf"},
        FormulaCase{intensity_energy, 1, {{1, "-12"}, {2, "0"}, {3, "3"}}, "-inf"},
        FormulaCase{intensity_energy, 1, {{1, "0"}, {2, "0"}, {3, "3"}}, "-nan"},
        FormulaCase{intensity_energy, 3, {{1, "6"}, {2, "0,5"}, {3, "0"}}, "inf"},
        FormulaCase{intensity_energy, 4, {{1, "6"}, {2, "0"}, {3, "1,5"}}, "inf"},
        FormulaCase{intensity_power, 1, {{1, "3"}, {2, "0"}}, "inf"},
        FormulaCase{intensity_power, 3, {{1, "3"}, {2, "0"}}, "inf"}));

// The results fit fE = fS/(1 ∓ v/c) for a moving source, minus towards and plus away, and fE =
// fS·(1 ± v/c) for a moving receiver; option 2 solves for fS. So 440/(1 - 20/340) = 467,50 and
// 440·(1 + 20/340) = 465,88. v = ±c turns a factor to zero, giving inf, -inf, -nan or a negative
// zero. With c = 0, 20/c is inf, so the source towards divides 440 by -inf for 0,00. A c of only a
// minus sign still gives inf.
INSTANTIATE_TEST_SUITE_P(
    DopplerSound, WavesSoundDoppler,
    ::testing::Values(
        FormulaCase{source_towards, 1, {{1, "440"}, {2, "20"}, {3, "340"}}, "467,50"},
        FormulaCase{source_away, 1, {{1, "440"}, {2, "20"}, {3, "340"}}, "415,56"},
        FormulaCase{source_towards, 2, {{1, "440"}, {2, "20"}, {3, "340"}}, "414,12"},
        FormulaCase{source_away, 2, {{1, "440"}, {2, "20"}, {3, "340"}}, "465,88"},
        FormulaCase{source_towards, 1, {{1, "440"}, {2, "340"}, {3, "340"}}, "inf"},
        FormulaCase{source_towards, 1, {{1, "-440"}, {2, "340"}, {3, "340"}}, "-inf"},
        FormulaCase{source_towards, 1, {{1, "0"}, {2, "340"}, {3, "340"}}, "-nan"},
        FormulaCase{source_towards, 2, {{1, "-440"}, {2, "340"}, {3, "340"}}, "0,00", 2, 2, {}, "negative zero"},
        FormulaCase{source_away, 1, {{1, "440"}, {2, "-340"}, {3, "340"}}, "inf"},
        FormulaCase{source_away, 1, {{1, "0"}, {2, "-340"}, {3, "340"}}, "-nan"},
        FormulaCase{source_away, 2, {{1, "440"}, {2, "-340"}, {3, "340"}}, "0,00"},
        FormulaCase{source_towards, 1, {{1, "440"}, {2, "20"}, {3, "0"}}, "0,00", 2, 2, {}, "divided by -inf"},
        FormulaCase{source_towards, 2, {{1, "440"}, {2, "20"}, {3, "0"}}, "-inf"},
        FormulaCase{source_away, 1, {{1, "440"}, {2, "20"}, {3, "0"}}, "0,00"},
        FormulaCase{source_away, 2, {{1, "440"}, {2, "20"}, {3, "-"}}, "inf", 2, 2, {}, "c no number"},
        FormulaCase{source_towards, 1, {{1, "440"}, {2, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{source_away, 2, {{1, "440"}, {2, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{receiver_towards, 1, {{1, "440"}, {2, "20"}, {3, "340"}}, "465,88"},
        FormulaCase{receiver_away, 1, {{1, "440"}, {2, "20"}, {3, "340"}}, "414,12"},
        FormulaCase{receiver_towards, 2, {{1, "440"}, {2, "20"}, {3, "340"}}, "415,56"},
        FormulaCase{receiver_away, 2, {{1, "440"}, {2, "20"}, {3, "340"}}, "467,50"},
        FormulaCase{receiver_away, 1, {{1, "-440"}, {2, "340"}, {3, "340"}}, "0,00"},
        FormulaCase{receiver_away, 2, {{1, "440"}, {2, "340"}, {3, "340"}}, "inf"},
        FormulaCase{receiver_away, 2, {{1, "-440"}, {2, "340"}, {3, "340"}}, "-inf"},
        FormulaCase{receiver_away, 2, {{1, "0"}, {2, "340"}, {3, "340"}}, "-nan"},
        FormulaCase{receiver_towards, 1, {{1, "440"}, {2, "-340"}, {3, "340"}}, "0,00"},
        FormulaCase{receiver_towards, 2, {{1, "440"}, {2, "-340"}, {3, "340"}}, "inf"},
        FormulaCase{receiver_towards, 2, {{1, "0"}, {2, "-340"}, {3, "340"}}, "-nan"},
        FormulaCase{receiver_towards, 1, {{1, "440"}, {2, "20"}, {3, "0"}}, "inf"},
        FormulaCase{receiver_towards, 2, {{1, "440"}, {2, "20"}, {3, "0"}}, "0,00"},
        FormulaCase{receiver_away, 1, {{1, "440"}, {2, "20"}, {3, "0"}}, "-inf"},
        FormulaCase{receiver_away, 2, {{1, "440"}, {2, "20"}, {3, "0"}}, "0,00"},
        FormulaCase{receiver_away, 1, {{1, "440"}, {2, "0"}, {3, "0"}}, "-nan"}));

// Light fits fE = fS·√((c + v)/(c - v)) towards and the inverse root away, with option 2 of each
// family giving the other's option 1 result. So 1000·√(330/270) = 1105,54 and 1000·√(270/330) =
// 904,53. v = c or v = -c zeroes one side of the fraction, giving inf or 0,00. A speed beyond c or
// a zero c makes the fraction negative or 0/0, and each such run here shows -nan.
INSTANTIATE_TEST_SUITE_P(
    DopplerLight, WavesSoundDoppler,
    ::testing::Values(
        FormulaCase{light_towards, 1, {{1, "1000"}, {2, "30"}, {3, "300"}}, "1105,54"},
        FormulaCase{light_away, 1, {{1, "1000"}, {2, "30"}, {3, "300"}}, "904,53"},
        FormulaCase{light_towards, 2, {{1, "1000"}, {2, "30"}, {3, "300"}}, "904,53"},
        FormulaCase{light_away, 2, {{1, "1000"}, {2, "30"}, {3, "300"}}, "1105,54"},
        FormulaCase{light_towards, 1, {{1, "600"}, {2, "150"}, {3, "300"}}, "1039,23"},
        FormulaCase{light_away, 1, {{1, "600"}, {2, "150"}, {3, "300"}}, "346,41"},
        FormulaCase{light_towards, 1, {{1, "5e+14"}, {2, "3e+7"}, {3, "3e+8"}}, "5,527708e+014"},
        FormulaCase{light_away, 1, {{1, "5e+14"}, {2, "3e+7"}, {3, "3e+8"}}, "4,522670e+014"},
        FormulaCase{light_towards, 1, {{1, "1000"}, {2, "300"}, {3, "300"}}, "inf"},
        FormulaCase{light_towards, 1, {{1, "-1000"}, {2, "300"}, {3, "300"}}, "-inf"},
        FormulaCase{light_towards, 1, {{1, "0"}, {2, "300"}, {3, "300"}}, "-nan"},
        FormulaCase{light_towards, 2, {{1, "1000"}, {2, "300"}, {3, "300"}}, "0,00"},
        FormulaCase{light_away, 1, {{1, "1000"}, {2, "300"}, {3, "300"}}, "0,00"},
        FormulaCase{light_away, 2, {{1, "1000"}, {2, "300"}, {3, "300"}}, "inf"},
        FormulaCase{light_towards, 1, {{1, "1000"}, {2, "-300"}, {3, "300"}}, "0,00", 2, 2, {}, "v = -c"},
        FormulaCase{light_away, 1, {{1, "1000"}, {2, "-300"}, {3, "300"}}, "inf", 2, 2, {}, "v = -c"},
        // Against the note: nothing tests v < c.
        FormulaCase{light_towards, 1, {{1, "1000"}, {2, "400"}, {3, "300"}}, "-nan"},
        FormulaCase{light_towards, 2, {{1, "1000"}, {2, "400"}, {3, "300"}}, "-nan"},
        FormulaCase{light_away, 1, {{1, "1000"}, {2, "400"}, {3, "300"}}, "-nan"},
        FormulaCase{light_away, 2, {{1, "1000"}, {2, "-400"}, {3, "300"}}, "-nan"},
        FormulaCase{light_towards, 1, {{1, "1000"}, {2, "30"}, {3, "0"}}, "-nan"},
        FormulaCase{light_towards, 2, {{1, "1000"}, {2, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{light_away, 1, {{1, "1000"}, {2, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{light_away, 2, {{1, "1000"}, {2, "30"}, {3, "0"}}, "-nan"}));

// Two runs whose values stand in a fixed ratio, to the last bit: the twins that differ in a
// factor, and the Doppler twins, where a speed of the other sign swaps the two.
struct WavesSoundDopplerRatio {
  // Entered first; its result_value becomes the reference.
  FormulaCase first;
  // Entered next; its result_value must equal the reference times ratio.
  FormulaCase second;
  double ratio;  // second = first · ratio
};

// Lets gtest print a ratio case as its two cases joined by an arrow, for example in failure
// messages.
std::ostream& operator<<(std::ostream& os, const WavesSoundDopplerRatio& r) {
  return os << r.first << " -> " << r.second;
}

class WavesSoundDopplerValues : public FormulaFixture,
                                public ::testing::WithParamInterface<WavesSoundDopplerRatio> {};

// EXPECT_EQ on doubles demands bit equality. The ratios here are 0.5, 1.0 and 2.0, and multiplying
// by these is exact for these magnitudes, so the test fails on any rounding difference between the
// two families' formulas.
TEST_P(WavesSoundDopplerValues, StandInTheirRatio) {
  const WavesSoundDopplerRatio& r = GetParam();
  enter(r.first);
  // Copied before the second run, since workbench() afterwards reports the second result.
  const double first = workbench().result_value;
  enter(r.second);
  EXPECT_EQ(workbench().result_value, first * r.ratio);
}

// Both pipes get the same texts, 343 and 440. The expected text stays empty; the test that uses
// these cases reads result_value.
FormulaCase pipe(const char* title, int option) { return {title, option, {{1, "343"}, {2, "440"}}, ""}; }
// Sound Doppler input with 440 in row 1 and c = 340 in row 3; the light twins get the same c.
FormulaCase doppler(const char* title, int option, const char* speed) {
  return {title, option, {{1, "440"}, {2, speed}, {3, "340"}}, ""};
}

// For the pipes, closed over open is 1/2 in options 1 and 3, where 4·l replaces 2·l, and 2 in
// option 2, where c = 4·l·f replaces 2·l·f. In each Doppler pair, a speed of -20 or -30 in one
// family must give the same double as +20 or +30 in the other.
INSTANTIATE_TEST_SUITE_P(
    Twins, WavesSoundDopplerValues,
    ::testing::Values(
        WavesSoundDopplerRatio{pipe(open_pipe, 1), pipe(closed_pipe, 1), 0.5},
        WavesSoundDopplerRatio{pipe(open_pipe, 2), pipe(closed_pipe, 2), 2.0},
        WavesSoundDopplerRatio{pipe(open_pipe, 3), pipe(closed_pipe, 3), 0.5},
        WavesSoundDopplerRatio{doppler(source_towards, 1, "-20"), doppler(source_away, 1, "20"), 1.0},
        WavesSoundDopplerRatio{doppler(source_towards, 2, "-20"), doppler(source_away, 2, "20"), 1.0},
        WavesSoundDopplerRatio{doppler(receiver_away, 1, "-20"), doppler(receiver_towards, 1, "20"), 1.0},
        WavesSoundDopplerRatio{doppler(receiver_away, 2, "-20"), doppler(receiver_towards, 2, "20"), 1.0},
        WavesSoundDopplerRatio{doppler(light_towards, 1, "-30"), doppler(light_away, 1, "30"), 1.0},
        WavesSoundDopplerRatio{doppler(light_towards, 2, "-30"), doppler(light_away, 2, "30"), 1.0}));

// A speed of zero leaves the frequency exactly as typed.
class WavesSoundDopplerUnmoved : public FormulaFixture,
                                 public ::testing::WithParamInterface<FormulaCase> {};

// 440,25 is 440 + 1/4 and so exact as a double. A factor of exactly 1, from 1 ± 0/c or √(c/c),
// must leave it unchanged to the bit.
TEST_P(WavesSoundDopplerUnmoved, KeepsTheFrequency) {
  enter(GetParam());
  EXPECT_EQ(workbench().result_value, 440.25);
}

// Each of the six families appears once, three in option 1 and three in option 2.
INSTANTIATE_TEST_SUITE_P(
    Doppler, WavesSoundDopplerUnmoved,
    ::testing::Values(FormulaCase{source_towards, 1, {{1, "440,25"}, {2, "0"}, {3, "340"}}, ""},
                      FormulaCase{source_away, 2, {{1, "440,25"}, {2, "0"}, {3, "340"}}, ""},
                      FormulaCase{receiver_towards, 2, {{1, "440,25"}, {2, "0"}, {3, "340"}}, ""},
                      FormulaCase{receiver_away, 1, {{1, "440,25"}, {2, "0"}, {3, "340"}}, ""},
                      FormulaCase{light_towards, 1, {{1, "440,25"}, {2, "0"}, {3, "300"}}, ""},
                      FormulaCase{light_away, 2, {{1, "440,25"}, {2, "0"}, {3, "300"}}, ""}));

// The note of row 4 has no box and never holds the result back; it stays through every run
// and through the switch to the other option.
TEST_F(FormulaFixture, WavesSoundDopplerLightNoteStaysOnEveryRun) {
  // The note is checked right after the choice, before any row is typed.
  run("choose Physik \"Doppler Effekt - für Licht gilt (hin)\"");
  // Row 4 holds only the note label, with neither a box nor an icon.
  auto expect_note = [this] {
    EXPECT_TRUE(mask().label(4).shown());
    EXPECT_EQ(mask().label(4).text(), "Bedingung: v < c");
    EXPECT_FALSE(mask().box(4).shown());
    EXPECT_FALSE(mask().icon(4).shown());
  };
  expect_note();
  // With two of the three rows typed, no result shows and row 3 keeps its cross.
  run("type 1 \"1000\"");
  run("type 2 \"30\"");
  expect_note();
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(3).icon(), wb::icon_cross);
  // The third row completes the input: 1000·√(330/270) = 1105,54.
  run("type 3 \"300\"");
  expect_note();
  EXPECT_EQ(mask().textb_ergebnis->text(), "1105,54");
  // Switching the option empties all three boxes and the result and swaps the labels, fE first and
  // fS as the result, while the note stays.
  run("option 2");
  expect_note();
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(mask().box(k).text(), "") << "row " << k;
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().label(1).text(), "fE - vom Empfänger gemessene Frequenz ( Hz )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "fS - vom Sender abgestrahlte Frequenz ( Hz )");
  // The same three texts now solve for fS: 1000·√(270/330) = 904,53, equal to the away family's
  // option 1 result.
  run("type 1 \"1000\"");
  run("type 2 \"30\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  run("type 3 \"300\"");
  expect_note();
  EXPECT_EQ(mask().textb_ergebnis->text(), "904,53");
}

// Another title empties the boxes and starts at option 1 with that title's picture.
TEST_F(FormulaFixture, WavesSoundDopplerClosedPipeAfterOpenPipeStartsAfresh) {
  // Option 3 is left with a result shown, so the following choice starts from a filled mask.
  run("choose Physik \"Schwingung u.Wellen - Grundfrequenz (offene Pfeife)\"");
  run("option 3");
  run("type 1 \"343\"");
  run("type 2 \"440\"");
  EXPECT_EQ(mask().textb_ergebnis->text(), "0,39");
  run("choose Physik \"Schwingung u.Wellen - Grundfrequenz (geschl. Pfeife)\"");
  EXPECT_EQ(workbench().picture_id, "p_91_1");
  EXPECT_EQ(workbench().sought_quantity, 1);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(mask().box(k).text(), "") << "row " << k;
    EXPECT_EQ(mask().icon(k).icon(), wb::icon_cross) << "row " << k;
  }
  EXPECT_FALSE(mask().box(3).shown());
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  // The labels return to option 1's, c in row 1 and f as the result, not those of option 3 of the
  // open pipe.
  EXPECT_EQ(mask().label(1).text(), "c - Schallgeschwindigkeit ( m/ s )");
  EXPECT_EQ(mask().label_ergebnis_2->text(), "f - Grundfrequenz ( Hz )");
}

}  // namespace
}  // namespace formula_tests
