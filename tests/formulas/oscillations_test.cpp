// Mechanical oscillations: force laws, energies, periods, frequencies and the time laws.
#include "tests/formulas/constant_row_case.h"
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

// Each title is passed as it stands to pick the family, so it must match the family's name
// character for character, umlauts and abbreviations included.
const char* const force_law = "Schwingung u.Wellen - Kraftgesetz (Auslenkung)";
const char* const torque_law = "Schwingung u.Wellen - Kraftgesetz (Winkel)";
const char* const spring_energy = "Schwingung u.Wellen - Energie (Richtgröße)";
const char* const oscillator_energy = "Schwingung u.Wellen - Energie (Kreisfrequenz)";
const char* const wave_energy = "Schwingung u.Wellen - Energie";
const char* const thread_pendulum = "Schwingung u.Wellen - Periodendauer (Fadenpendel)";
const char* const spring_oscillator = "Schwingung u.Wellen - Periodendauer (Federschwing.)";
const char* const torsion_pendulum = "Schwingung u.Wellen - Periodendauer (Torsionspend.)";
const char* const physical_pendulum = "Schwingung u.Wellen - Periodendauer (phys. Pendel)";
const char* const period_frequency = "Schwingung u.Wellen - Periodendauer (Frequenz)";
const char* const period_time = "Schwingung u.Wellen - Periodendauer (Zeit)";
const char* const frequency_time = "Schwingung u.Wellen - Frequenz(Zeit)";
const char* const angular_frequency = "Schwingung u.Wellen - Kreisfrequenz";
const char* const displacement_law = "Schwingung u.Wellen - Weg Zeit Gesetz";
const char* const acceleration_law = "Schwingung u.Wellen - Beschleunigung Zeit Gesetz";

// π and g as their constant rows show them, with comma decimals; cases compare row texts, so these
// must match the shown text exactly, and g_text keeps its trailing zero.
const std::string pi_text = "3,14159265358979323846";
const std::string g_text = "9,806650";

// One fixture serves all five suites below. A FormulaCase gives the family, the option, the typed
// rows as row/text pairs and the expected result text. It may add two numbers, expected row texts
// and a note. Where the second number is raised, as 2, 10, the expected text carries that many
// decimals.
class Oscillations : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

// Every case runs through check alone, so what is typed and what is compared comes wholly from the
// parameter.
TEST_P(Oscillations, ShowsTheResult) { check(GetParam()); }

// Option 1 gives −row1·row2 and options 2 and 3 divide −row1 by row2: 200·0,05 → −10,00 and
// 10/0,05 → −200,00. The zero rows fix the edge texts. A product of −0 prints 0,00. x/0 prints inf
// or −inf by the sign of −x, and 0/0 prints -nan. 100000·−200000 negated is 2·10^10, which leaves
// the fixed form for six decimals and a three-digit exponent. The torque law follows the same
// pattern and takes row 2 as radians, so 90 is not read as degrees.
INSTANTIATE_TEST_SUITE_P(
    OscillationForceLaws, Oscillations,
    ::testing::Values(
        FormulaCase{force_law, 1, {{1, "200"}, {2, "0,05"}}, "-10,00"},
        FormulaCase{force_law, 2, {{1, "10"}, {2, "0,05"}}, "-200,00"},
        FormulaCase{force_law, 3, {{1, "10"}, {2, "200"}}, "-0,05"},
        FormulaCase{force_law, 1, {{1, "-200"}, {2, "0,05"}}, "10,00", 2, 2, {}, "negative D"},
        FormulaCase{force_law, 1, {{1, "0"}, {2, "0,05"}}, "0,00", 2, 2, {}, "-0 without a minus"},
        FormulaCase{force_law, 1, {{1, "200"}, {2, "0"}}, "0,00", 2, 2, {}, "-0 without a minus"},
        FormulaCase{force_law, 2, {{1, "10"}, {2, "0"}}, "-inf"},
        FormulaCase{force_law, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{force_law, 2, {{1, "-10"}, {2, "0"}}, "inf"},
        FormulaCase{force_law, 3, {{1, "10"}, {2, "0"}}, "-inf"},
        FormulaCase{force_law, 1, {{1, "100000"}, {2, "-200000"}}, "2,000000e+010", 2, 2, {}, "three exponent digits"},
        FormulaCase{torque_law, 1, {{1, "4"}, {2, "0,5"}}, "-2,00"},
        FormulaCase{torque_law, 2, {{1, "2"}, {2, "0,5"}}, "-4,00"},
        FormulaCase{torque_law, 3, {{1, "2"}, {2, "4"}}, "-0,50"},
        FormulaCase{torque_law, 1, {{1, "1"}, {2, "90"}}, "-90,00", 2, 2, {}, "radians as typed"},
        FormulaCase{torque_law, 1, {{1, "0"}, {2, "0,5"}}, "0,00"},
        FormulaCase{torque_law, 2, {{1, "2"}, {2, "0"}}, "-inf"},
        FormulaCase{torque_law, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{torque_law, 2, {{1, "-2"}, {2, "0"}}, "inf"},
        FormulaCase{torque_law, 3, {{1, "2"}, {2, "0"}}, "-inf"},
        FormulaCase{torque_law, 3, {{1, "1"}, {2, "1e+9"}}, "-1,000000e-009"}));

// The spring energy halves row1·row2² in option 1, gives 2·row1/row2² in option 2 and
// sqrt(2·row1/row2) in option 3: 8·0,25/2 = 1,00 and sqrt(2/8) = 0,50. Squares drop the sign, so
// −0,5 gives 8,00 again, while the root of a negative quotient prints -nan. The oscillator energy
// adds a third factor: 2·3²·0,5²/2 = 2,25. The wave energy multiplies row 1, the squares of rows 2
// and 3 and rows 4 to 6, then halves: 1000·4·0,25·3·4·5/2 = 30000. With 200 and 5 it reaches
// 3·10^10 and switches to exponent form.
INSTANTIATE_TEST_SUITE_P(
    OscillationEnergies, Oscillations,
    ::testing::Values(
        FormulaCase{spring_energy, 1, {{1, "8"}, {2, "0,5"}}, "1,00"},
        FormulaCase{spring_energy, 2, {{1, "1"}, {2, "0,5"}}, "8,00"},
        FormulaCase{spring_energy, 3, {{1, "1"}, {2, "8"}}, "0,50"},
        FormulaCase{spring_energy, 2, {{1, "1"}, {2, "-0,5"}}, "8,00", 2, 2, {}, "amplitude squared"},
        FormulaCase{spring_energy, 1, {{1, "-8"}, {2, "0,5"}}, "-1,00"},
        FormulaCase{spring_energy, 2, {{1, "1"}, {2, "0"}}, "inf"},
        FormulaCase{spring_energy, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{spring_energy, 3, {{1, "1"}, {2, "0"}}, "inf"},
        FormulaCase{spring_energy, 3, {{1, "1"}, {2, "-8"}}, "-nan"},
        FormulaCase{oscillator_energy, 1, {{1, "2"}, {2, "3"}, {3, "0,5"}}, "2,25"},
        FormulaCase{oscillator_energy, 2, {{1, "2,25"}, {2, "3"}, {3, "0,5"}}, "2,00"},
        FormulaCase{oscillator_energy, 3, {{1, "2,25"}, {2, "2"}, {3, "0,5"}}, "3,00"},
        FormulaCase{oscillator_energy, 4, {{1, "2,25"}, {2, "2"}, {3, "3"}}, "0,50"},
        FormulaCase{oscillator_energy, 1, {{1, "2"}, {2, "-3"}, {3, "-0,5"}}, "2,25"},
        FormulaCase{oscillator_energy, 2, {{1, "2,25"}, {2, "0"}, {3, "0,5"}}, "inf"},
        FormulaCase{oscillator_energy, 3, {{1, "2,25"}, {2, "0"}, {3, "0,5"}}, "inf"},
        FormulaCase{oscillator_energy, 3, {{1, "2,25"}, {2, "-2"}, {3, "0,5"}}, "-nan"},
        FormulaCase{oscillator_energy, 4, {{1, "2,25"}, {2, "2"}, {3, "0"}}, "inf"},
        FormulaCase{oscillator_energy, 4, {{1, "0"}, {2, "2"}, {3, "0"}}, "-nan"},
        FormulaCase{wave_energy, 1, {{1, "1000"}, {2, "2"}, {3, "0,5"}, {4, "3"}, {5, "4"}, {6, "5"}}, "30000,00"},
        FormulaCase{wave_energy, 2, {{1, "30000"}, {2, "1000"}, {3, "0,5"}, {4, "3"}, {5, "4"}, {6, "5"}}, "2,00"},
        FormulaCase{wave_energy, 3, {{1, "30000"}, {2, "1000"}, {3, "2"}, {4, "3"}, {5, "4"}, {6, "5"}}, "0,50"},
        FormulaCase{wave_energy, 4, {{1, "30000"}, {2, "1000"}, {3, "2"}, {4, "0,5"}, {5, "4"}, {6, "5"}}, "3,00"},
        FormulaCase{wave_energy, 5, {{1, "30000"}, {2, "1000"}, {3, "2"}, {4, "0,5"}, {5, "3"}, {6, "5"}}, "4,00"},
        FormulaCase{wave_energy, 6, {{1, "30000"}, {2, "1000"}, {3, "2"}, {4, "0,5"}, {5, "3"}, {6, "4"}}, "5,00"},
        FormulaCase{wave_energy, 1, {{1, "1000"}, {2, "-2"}, {3, "-0,5"}, {4, "3"}, {5, "4"}, {6, "5"}}, "30000,00"},
        FormulaCase{wave_energy, 1, {{1, "1000"}, {2, "2"}, {3, "0,5"}, {4, "3"}, {5, "4"}, {6, "-5"}}, "-30000,00"},
        FormulaCase{wave_energy, 1, {{1, "1000"}, {2, "200"}, {3, "5"}, {4, "3"}, {5, "4"}, {6, "5"}},
                    "3,000000e+010"},
        FormulaCase{wave_energy, 2, {{1, "-30000"}, {2, "1000"}, {3, "0,5"}, {4, "3"}, {5, "4"}, {6, "5"}}, "-nan"},
        FormulaCase{wave_energy, 3, {{1, "30000"}, {2, "1000"}, {3, "2"}, {4, "0"}, {5, "4"}, {6, "5"}}, "inf"},
        FormulaCase{wave_energy, 4, {{1, "30000"}, {2, "1000"}, {3, "2"}, {4, "0,5"}, {5, "4"}, {6, "0"}}, "inf"},
        FormulaCase{wave_energy, 5, {{1, "-30000"}, {2, "1000"}, {3, "2"}, {4, "0,5"}, {5, "3"}, {6, "0"}}, "-inf"},
        FormulaCase{wave_energy, 6, {{1, "0"}, {2, "0"}, {3, "2"}, {4, "0,5"}, {5, "3"}, {6, "4"}}, "-nan"}));

// The π and g rows are filled by the program, so cases type only the free rows and check the
// constant texts as expected row texts. Thread pendulum: 2π·sqrt(1/9,80665) = 2,006 → 2,01, and
// option 2 solves back to 9,80665·2²/(4π²) = 0,99, where the squared period ignores its sign.
// Spring and torsion pendulums share numbers: option 1 gives 2π·sqrt(0,5/2) = π and option 3 gives
// 4π²·1/1² = 39,48. A root of a negative quotient prints -nan, and a zero divisor prints inf with
// the sign of the dividend.
INSTANTIATE_TEST_SUITE_P(
    OscillationPeriods, Oscillations,
    ::testing::Values(
        FormulaCase{thread_pendulum, 1, {{2, "1"}}, "2,01", 2, 2, {{1, pi_text}, {3, g_text}}},
        FormulaCase{thread_pendulum, 2, {{2, "2"}}, "0,99", 2, 2, {{1, g_text}, {3, pi_text}}},
        FormulaCase{thread_pendulum, 1, {{2, "1"}}, "2,0064092926", 2, 10},
        FormulaCase{thread_pendulum, 1, {{2, "0"}}, "0,00"},
        FormulaCase{thread_pendulum, 2, {{2, "0"}}, "0,00"},
        FormulaCase{thread_pendulum, 1, {{2, "-1"}}, "-nan"},
        FormulaCase{thread_pendulum, 2, {{2, "-2"}}, "0,99"},
        FormulaCase{spring_oscillator, 1, {{2, "0,5"}, {3, "2"}}, "3,14", 2, 2, {{1, pi_text}}},
        FormulaCase{spring_oscillator, 2, {{1, "4"}, {2, "1"}}, "0,10", 2, 2, {{3, pi_text}}},
        FormulaCase{spring_oscillator, 3, {{1, "1"}, {3, "1"}}, "39,48", 2, 2, {{2, pi_text}}},
        FormulaCase{spring_oscillator, 1, {{2, "-0,5"}, {3, "-2"}}, "3,14"},
        FormulaCase{spring_oscillator, 2, {{1, "4"}, {2, "-1"}}, "0,10"},
        FormulaCase{spring_oscillator, 3, {{1, "1"}, {3, "-1"}}, "39,48"},
        FormulaCase{spring_oscillator, 2, {{1, "-4"}, {2, "0"}}, "0,00", 2, 2, {}, "-0 without a minus"},
        FormulaCase{spring_oscillator, 1, {{2, "1"}, {3, "0"}}, "inf"},
        FormulaCase{spring_oscillator, 1, {{2, "-1"}, {3, "1"}}, "-nan"},
        FormulaCase{spring_oscillator, 1, {{2, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{spring_oscillator, 3, {{1, "1"}, {3, "0"}}, "inf"},
        FormulaCase{spring_oscillator, 3, {{1, "-1"}, {3, "0"}}, "-inf"},
        FormulaCase{spring_oscillator, 3, {{1, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{torsion_pendulum, 1, {{2, "0,5"}, {3, "2"}}, "3,14", 2, 2, {{1, pi_text}}},
        FormulaCase{torsion_pendulum, 2, {{1, "4"}, {2, "1"}}, "0,10", 2, 2, {{3, pi_text}}},
        FormulaCase{torsion_pendulum, 3, {{1, "1"}, {3, "1"}}, "39,48", 2, 2, {{2, pi_text}}},
        FormulaCase{torsion_pendulum, 3, {{1, "1"}, {3, "1"}}, "39,4784176044", 2, 10},
        FormulaCase{torsion_pendulum, 2, {{1, "4"}, {2, "0"}}, "0,00"},
        FormulaCase{torsion_pendulum, 1, {{2, "1"}, {3, "0"}}, "inf"},
        FormulaCase{torsion_pendulum, 1, {{2, "-1"}, {3, "1"}}, "-nan"},
        FormulaCase{torsion_pendulum, 3, {{1, "-1"}, {3, "0"}}, "-inf"},
        FormulaCase{physical_pendulum, 1, {{2, "1"}, {3, "1"}, {5, "1"}}, "2,01", 2, 2, {{1, pi_text}, {4, g_text}}},
        FormulaCase{physical_pendulum, 2, {{1, "1"}, {3, "1"}, {4, "2"}}, "0,99", 2, 2, {{2, g_text}, {5, pi_text}}},
        FormulaCase{physical_pendulum, 3, {{1, "1"}, {3, "1"}, {5, "2"}}, "1,01", 2, 2, {{2, g_text}, {4, pi_text}}},
        FormulaCase{physical_pendulum, 4, {{1, "1"}, {3, "1"}, {5, "2"}}, "1,01", 2, 2, {{2, g_text}, {4, pi_text}}},
        FormulaCase{physical_pendulum, 1, {{2, "0"}, {3, "1"}, {5, "1"}}, "0,00"},
        FormulaCase{physical_pendulum, 1, {{2, "1"}, {3, "0"}, {5, "1"}}, "inf"},
        FormulaCase{physical_pendulum, 1, {{2, "0"}, {3, "0"}, {5, "1"}}, "-nan"},
        FormulaCase{physical_pendulum, 1, {{2, "-1"}, {3, "1"}, {5, "1"}}, "-nan"},
        FormulaCase{physical_pendulum, 2, {{1, "1"}, {3, "1"}, {4, "-2"}}, "0,99"},
        FormulaCase{physical_pendulum, 3, {{1, "1"}, {3, "1"}, {5, "0"}}, "inf"},
        FormulaCase{physical_pendulum, 3, {{1, "1"}, {3, "0"}, {5, "2"}}, "inf"},
        FormulaCase{physical_pendulum, 3, {{1, "0"}, {3, "0"}, {5, "2"}}, "-nan"},
        FormulaCase{physical_pendulum, 4, {{1, "1"}, {3, "0"}, {5, "2"}}, "inf"},
        FormulaCase{physical_pendulum, 4, {{1, "1"}, {3, "1"}, {5, "0"}}, "inf"}));

// Period from frequency and back are both 1/x: 4 → 0,25, 0,5 → 2,00, 3 → 0,33 rounded, and 1e+9 →
// 1·10^-9 in exponent form. The period and frequency time laws divide row 1 by row 2 in options 1
// and 3 and multiply in option 2; option 3 keeps 2,50 rather than a whole count. Angular frequency
// is 2π·f, so 2π·50 = 314,16 and 1/(2π) = 0,16. The last case types 314,159 but row 1 shows 314,15
// while π keeps every digit; 314,15/(2π) ≈ 49,998 gives 50,00.
INSTANTIATE_TEST_SUITE_P(
    OscillationFrequencies, Oscillations,
    ::testing::Values(
        FormulaCase{period_frequency, 1, {{1, "4"}}, "0,25"},
        FormulaCase{period_frequency, 2, {{1, "0,5"}}, "2,00"},
        FormulaCase{period_frequency, 1, {{1, "3"}}, "0,33"},
        FormulaCase{period_frequency, 1, {{1, "-4"}}, "-0,25"},
        FormulaCase{period_frequency, 1, {{1, "0"}}, "inf"},
        FormulaCase{period_frequency, 2, {{1, "0"}}, "inf"},
        FormulaCase{period_frequency, 1, {{1, "1e+9"}}, "1,000000e-009"},
        FormulaCase{period_time, 1, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{period_time, 2, {{1, "0,5"}, {2, "20"}}, "10,00"},
        FormulaCase{period_time, 3, {{1, "10"}, {2, "4"}}, "2,50", 2, 2, {}, "not rounded to a count"},
        FormulaCase{period_time, 1, {{1, "10"}, {2, "2,5"}}, "4,00"},
        FormulaCase{period_time, 2, {{1, "0,5"}, {2, "0"}}, "0,00"},
        FormulaCase{period_time, 1, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{period_time, 1, {{1, "-10"}, {2, "0"}}, "-inf"},
        FormulaCase{period_time, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{period_time, 3, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{frequency_time, 1, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{frequency_time, 2, {{1, "2,5"}, {2, "4"}}, "10,00"},
        FormulaCase{frequency_time, 3, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{frequency_time, 2, {{1, "1,5"}, {2, "3"}}, "4,50"},
        FormulaCase{frequency_time, 2, {{1, "0"}, {2, "4"}}, "0,00"},
        FormulaCase{frequency_time, 1, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{frequency_time, 1, {{1, "-10"}, {2, "0"}}, "-inf"},
        FormulaCase{frequency_time, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{frequency_time, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{frequency_time, 3, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{angular_frequency, 1, {{2, "50"}}, "314,16", 2, 2, {{1, pi_text}}},
        FormulaCase{angular_frequency, 1, {{2, "1"}}, "6,28"},
        FormulaCase{angular_frequency, 2, {{1, "1"}}, "0,16", 2, 2, {{2, pi_text}}},
        FormulaCase{angular_frequency, 2, {{1, "314,16"}}, "50,00"},
        FormulaCase{angular_frequency, 1, {{2, "-50"}}, "-314,16"},
        FormulaCase{angular_frequency, 1, {{2, "0"}}, "0,00"},
        FormulaCase{angular_frequency, 2, {{1, "0"}}, "0,00"},
        FormulaCase{angular_frequency, 1, {{2, "2e+9"}}, "1,256637e+010"},
        FormulaCase{angular_frequency, 2, {{1, "314,159"}}, "50,00", 2, 2, {{1, "314,15"}, {2, pi_text}},
                    "input cut, constant whole"}));

// Option 1 multiplies row 1 by the sine of row2·row3, in radians, plus row 4, in degrees:
// 3·sin(2·0 + 30°) = 1,50 and 2·sin(0,5 + 30°) = 1,71. Option 2 divides row 1 by that sine. With
// only row 3 at 30, sin(30 rad) ≈ −0,99. At 180° the converted angle is the double nearest π,
// whose sine is 1,224647e-016 rather than 0, so option 2 yields 8,165620e+015 instead of inf. The
// acceleration law is −row1·row2²·sine: −2·3²·sin 90° = −18,00, and a zero row 2 gives 0,00.
INSTANTIATE_TEST_SUITE_P(
    OscillationTimeLaws, Oscillations,
    ::testing::Values(
        FormulaCase{displacement_law, 1, {{1, "3"}, {2, "2"}, {3, "0"}, {4, "30"}}, "1,50"},
        FormulaCase{displacement_law, 1, {{1, "2"}, {2, "0,5"}, {3, "1"}, {4, "30"}}, "1,71"},
        FormulaCase{displacement_law, 2, {{1, "1,5"}, {2, "0"}, {3, "0"}, {4, "30"}}, "3,00"},
        FormulaCase{displacement_law, 1, {{1, "2"}, {2, "7"}, {3, "0"}, {4, "90"}}, "2,00"},
        FormulaCase{displacement_law, 1, {{1, "2"}, {2, "7"}, {3, "0"}, {4, "-90"}}, "-2,00"},
        FormulaCase{displacement_law, 1, {{1, "1"}, {2, "1"}, {3, "30"}, {4, "0"}}, "-0,99", 2, 2, {},
                    "omega t in radians"},
        FormulaCase{displacement_law, 1, {{1, "-2"}, {2, "3"}, {3, "0"}, {4, "0"}}, "0,00", 2, 2, {},
                    "-0 without a minus"},
        FormulaCase{displacement_law, 2, {{1, "1"}, {2, "3"}, {3, "0"}, {4, "0"}}, "inf"},
        FormulaCase{displacement_law, 2, {{1, "-1"}, {2, "3"}, {3, "0"}, {4, "0"}}, "-inf"},
        FormulaCase{displacement_law, 2, {{1, "0"}, {2, "3"}, {3, "0"}, {4, "0"}}, "-nan"},
        FormulaCase{displacement_law, 1, {{1, "1"}, {2, "3"}, {3, "0"}, {4, "180"}}, "1,224647e-016", 2, 2, {},
                    "sine of the rounded pi"},
        FormulaCase{displacement_law, 2, {{1, "1"}, {2, "3"}, {3, "0"}, {4, "180"}}, "8,165620e+015"},
        FormulaCase{acceleration_law, 1, {{1, "2"}, {2, "3"}, {3, "0"}, {4, "90"}}, "-18,00"},
        FormulaCase{acceleration_law, 1, {{1, "3"}, {2, "2"}, {3, "0"}, {4, "30"}}, "-6,00"},
        FormulaCase{acceleration_law, 1, {{1, "3"}, {2, "2"}, {3, "0"}, {4, "-30"}}, "6,00"},
        FormulaCase{acceleration_law, 1, {{1, "1"}, {2, "1"}, {3, "30"}, {4, "0"}}, "0,99", 2, 2, {},
                    "omega t in radians"},
        FormulaCase{acceleration_law, 1, {{1, "2"}, {2, "3"}, {3, "0"}, {4, "0"}}, "0,00", 2, 2, {},
                    "-0 without a minus"},
        FormulaCase{acceleration_law, 1, {{1, "2"}, {2, "0"}, {3, "5"}, {4, "30"}}, "0,00"},
        FormulaCase{acceleration_law, 1, {{1, "1"}, {2, "1"}, {3, "0"}, {4, "180"}}, "-1,224647e-016"}));

// While a shown row is empty no result is written; the empty row shows the cross, the filled
// ones and the constants the tick, and a note row never holds the result back.
struct OscillationEmptyRow {
  // The family name, passed on to enter unchanged.
  const char* title;
  int option;
  // Typed rows as row/text pairs; constant rows get no entry here.
  std::vector<Typed> inputs;
  // The single input row left blank. It is typed "1" after the first checks, so it must be an
  // editable row that the family shows.
  int empty_row;
};

// Gives a readable parameter in test output, naming the family, the option and the blank row.
std::ostream& operator<<(std::ostream& os, const OscillationEmptyRow& c) {
  return os << c.title << " / option " << c.option << " / row " << c.empty_row << " empty";
}

class OscillationsWithAnEmptyRow : public FormulaFixture, public ::testing::WithParamInterface<OscillationEmptyRow> {};

TEST_P(OscillationsWithAnEmptyRow, WriteNoResult) {
  const OscillationEmptyRow& c = GetParam();
  // The case exists only to be handed to enter; its empty result text plays no part in the
  // assertions below.
  FormulaCase entry{c.title, c.option, c.inputs, ""};
  enter(entry);
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  // Hidden rows are skipped, so a family with fewer rows than wb::row_count is judged only on the
  // rows it uses, and shown constant rows must carry the tick.
  for (int k = 1; k <= wb::row_count; ++k) {
    if (!mask().box(k).shown()) continue;
    EXPECT_EQ(mask().icon(k).icon(), k == c.empty_row ? wb::icon_cross : wb::icon_tick) << "row " << k;
  }
  // Filling the row brings the result.
  run("type " + std::to_string(c.empty_row) + " \"1\"");
  // Only that some result appears is checked, not its value, so "1" serves every family listed.
  EXPECT_NE(mask().textb_ergebnis->text(), "");
  // Once typed, the blank row turns from cross to tick.
  EXPECT_EQ(mask().icon(c.empty_row).icon(), wb::icon_tick);
}

// Each case blanks a different kind of row: the second of two force-law rows, one row among five,
// a row between the g and π rows of the physical pendulum's option 2, the only free row of the
// angular frequency's option 2, the time row and the leading amplitude.
INSTANTIATE_TEST_SUITE_P(
    Oscillations, OscillationsWithAnEmptyRow,
    ::testing::Values(OscillationEmptyRow{force_law, 1, {{1, "200"}}, 2},
                      OscillationEmptyRow{wave_energy, 3, {{1, "1"}, {2, "1"}, {3, "1"}, {4, "1"}, {6, "1"}}, 5},
                      OscillationEmptyRow{physical_pendulum, 2, {{1, "1"}, {4, "2"}}, 3},
                      OscillationEmptyRow{angular_frequency, 2, {}, 1},
                      OscillationEmptyRow{displacement_law, 1, {{1, "1"}, {2, "1"}, {4, "1"}}, 3},
                      OscillationEmptyRow{acceleration_law, 1, {{2, "1"}, {3, "1"}, {4, "1"}}, 1}));

// The fixed-constant rows move with the option.

const std::string g_label = "g - Fallbeschleunigung ( m/ s²)";
// The labels the constant rows show. Each ConstantRow below pairs a family, an option, a row, the
// shown text and this label.
const std::string pi_label = "π - Pi";

// The thread pendulum's option 1 has π in row 1 and g in row 3, and option 2 has the reverse. The
// spring and torsion pendulums put π in row 1, 3 or 2 for options 1, 2 and 3. The physical
// pendulum moves both constants between rows 1, 2, 4 and 5.
INSTANTIATE_TEST_SUITE_P(
    Oscillations, ReadOnlyConstant,
    ::testing::Values(ConstantRow{thread_pendulum, 1, 1, pi_text, pi_label, 1},
                      ConstantRow{thread_pendulum, 1, 3, g_text, g_label, 1},
                      ConstantRow{thread_pendulum, 2, 1, g_text, g_label, 1},
                      ConstantRow{thread_pendulum, 2, 3, pi_text, pi_label, 1},
                      ConstantRow{spring_oscillator, 1, 1, pi_text, pi_label},
                      ConstantRow{spring_oscillator, 2, 3, pi_text, pi_label},
                      ConstantRow{spring_oscillator, 3, 2, pi_text, pi_label},
                      ConstantRow{torsion_pendulum, 1, 1, pi_text, pi_label},
                      ConstantRow{torsion_pendulum, 2, 3, pi_text, pi_label},
                      ConstantRow{torsion_pendulum, 3, 2, pi_text, pi_label},
                      ConstantRow{physical_pendulum, 1, 1, pi_text, pi_label, 1},
                      ConstantRow{physical_pendulum, 1, 4, g_text, g_label, 1},
                      ConstantRow{physical_pendulum, 2, 5, pi_text, pi_label, 1},
                      ConstantRow{physical_pendulum, 2, 2, g_text, g_label, 1},
                      ConstantRow{physical_pendulum, 3, 4, pi_text, pi_label, 1},
                      ConstantRow{physical_pendulum, 4, 2, g_text, g_label, 1},
                      ConstantRow{angular_frequency, 1, 1, pi_text, pi_label},
                      ConstantRow{angular_frequency, 2, 2, pi_text, pi_label}));

}  // namespace
}  // namespace formula_tests
