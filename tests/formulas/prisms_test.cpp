// Prisms: the general prism's volume, and the regular triangular and hexagonal prisms.
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

// Types two values into each prism family and compares the result text. Option 1 computes the
// volume or area, option 2 the height and option 3 the edge a, each from the two other rows in
// layout order. Cases with zero and negative inputs show where a formula squares a, divides by an
// input or takes a square root: division gives inf, -inf or -nan, and a negative root argument
// gives -nan.
const char* const prism_volume = "Prisma allgemein - Volumen";
// Computes Am = 3·a·h: 2 and 5 give 30,00. Option 3 divides by 3·h, so 0/0 gives -nan.
const char* const triangular_lateral = "Prisma regelmässig dreiseitig - Mantelfläche";
// Computes Ao = (√3/2)·a² + 3·a·h: a 2 and h 5 give 3,46 + 30 = 33,46. Option 3 takes a square
// root, so a negative Ao with h 1 gives -nan. Where the terms cancel (h 5, Ao 0) the residue
// 1,776357e-015 shows in exponent form, not as 0,00.
const char* const triangular_surface = "Prisma regelmässig dreiseitig - Oberfläche";
// Computes V = (√3/4)·a²·h: 2 and 5 give 8,66, and a −2 gives the same because a is squared.
// Solving for a divides by h under a root, so h −1 gives -nan.
const char* const triangular_volume = "Prisma regelmässig dreiseitig - Volumen";
const char* const hexagonal_lateral = "Prisma regelmässig sechsseitig - Mantelfläche";
// Computes Ao = 6·a·h + 3·√3·a²: 2 and 5 give 60 + 20,78 = 80,78. Option 3 with h 0 and Ao 27
// gives √(27/(3√3)) = 2,28, and h 1 with Ao 0 leaves -1,110223e-016 rather than zero.
const char* const hexagonal_surface = "Prisma regelmässig sechsseitig - Oberfläche";
// Computes V = (3√3/2)·a²·h: 2 and 1 give 10,39. Typing 10,39 back gives 1,00 and 2,00, since the
// rounding of the input stays below two decimals.
const char* const hexagonal_volume = "Prisma regelmässig sechsseitig - Volumen";

class Prisms : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

// Each FormulaCase goes through check(). Where trailing fields are given they set the box and
// result decimals, e.g. 2, 10 expects 80,7846096908.
TEST_P(Prisms, ShowsTheResult) { check(GetParam()); }

// Computes V = Ag·h: 12,5·4 = 50,00. Dividing by a zero h or Ag gives inf or -inf by the
// numerator's sign, and 0/0 gives -nan.
INSTANTIATE_TEST_SUITE_P(
    PrismsGeneralAndTriangular, Prisms,
    ::testing::Values(
        FormulaCase{prism_volume, 1, {{1, "12,5"}, {2, "4"}}, "50,00"},
        FormulaCase{prism_volume, 1, {{1, "0"}, {2, "4"}}, "0,00"},
        FormulaCase{prism_volume, 1, {{1, "-12,5"}, {2, "4"}}, "-50,00"},
        FormulaCase{prism_volume, 2, {{1, "50"}, {2, "4"}}, "12,50"},
        FormulaCase{prism_volume, 2, {{1, "5"}, {2, "0"}}, "inf"},
        FormulaCase{prism_volume, 2, {{1, "-5"}, {2, "0"}}, "-inf"},
        FormulaCase{prism_volume, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{prism_volume, 3, {{1, "50"}, {2, "12,5"}}, "4,00"},
        FormulaCase{prism_volume, 3, {{1, "50"}, {2, "0"}}, "inf"},
        FormulaCase{triangular_lateral, 1, {{1, "2"}, {2, "5"}}, "30,00"},
        FormulaCase{triangular_lateral, 1, {{1, "2"}, {2, "0"}}, "0,00"},
        FormulaCase{triangular_lateral, 2, {{1, "30"}, {2, "2"}}, "5,00"},
        FormulaCase{triangular_lateral, 2, {{1, "30"}, {2, "0"}}, "inf"},
        FormulaCase{triangular_lateral, 3, {{1, "30"}, {2, "5"}}, "2,00"},
        FormulaCase{triangular_lateral, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{triangular_surface, 1, {{1, "2"}, {2, "5"}}, "33,46"},
        FormulaCase{triangular_surface, 1, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{triangular_surface, 1, {{1, "2"}, {2, "0"}}, "3,46", 2, 2, {}, "the two triangles alone"},
        FormulaCase{triangular_surface, 2, {{1, "2"}, {2, "30"}}, "4,42"},
        FormulaCase{triangular_surface, 2, {{1, "2"}, {2, "1"}}, "-0,41", 2, 2, {}, "Ao below the two triangles"},
        FormulaCase{triangular_surface, 2, {{1, "0"}, {2, "5"}}, "inf"},
        FormulaCase{triangular_surface, 2, {{1, "0"}, {2, "-5"}}, "-inf"},
        FormulaCase{triangular_surface, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{triangular_surface, 3, {{1, "1"}, {2, "10"}}, "2,08"},
        FormulaCase{triangular_surface, 3, {{1, "0"}, {2, "10"}}, "3,40"},
        FormulaCase{triangular_surface, 3, {{1, "1"}, {2, "0"}}, "0,00"},
        FormulaCase{triangular_surface, 3, {{1, "5"}, {2, "0"}}, "1,776357e-015", 2, 2, {}, "√75 - 5 √3"},
        FormulaCase{triangular_surface, 3, {{1, "1"}, {2, "-5"}}, "-nan"},
        FormulaCase{triangular_surface, 3, {{1, "2"}, {2, "-1"}}, "-0,17"},
        FormulaCase{triangular_volume, 1, {{1, "2"}, {2, "5"}}, "8,66"},
        FormulaCase{triangular_volume, 1, {{1, "-2"}, {2, "5"}}, "8,66"},
        FormulaCase{triangular_volume, 1, {{1, "2"}, {2, "-5"}}, "-8,66"},
        FormulaCase{triangular_volume, 1, {{1, "2"}, {2, "0"}}, "0,00"},
        FormulaCase{triangular_volume, 2, {{1, "2"}, {2, "10"}}, "5,77"},
        FormulaCase{triangular_volume, 2, {{1, "-2"}, {2, "10"}}, "5,77"},
        FormulaCase{triangular_volume, 2, {{1, "0"}, {2, "10"}}, "inf"},
        FormulaCase{triangular_volume, 2, {{1, "0"}, {2, "-10"}}, "-inf"},
        FormulaCase{triangular_volume, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{triangular_volume, 3, {{1, "1"}, {2, "10"}}, "4,81"},
        FormulaCase{triangular_volume, 3, {{1, "-1"}, {2, "10"}}, "-nan"},
        FormulaCase{triangular_volume, 3, {{1, "0"}, {2, "10"}}, "inf"},
        FormulaCase{triangular_volume, 3, {{1, "0"}, {2, "-10"}}, "-nan"}));

// Computes Am = 6·a·h: 2 and 5 give 60,00, and options 2 and 3 divide 60 by 6 times the other row.
INSTANTIATE_TEST_SUITE_P(
    PrismsHexagonal, Prisms,
    ::testing::Values(
        FormulaCase{hexagonal_lateral, 1, {{1, "2"}, {2, "5"}}, "60,00"},
        FormulaCase{hexagonal_lateral, 1, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{hexagonal_lateral, 2, {{1, "60"}, {2, "2"}}, "5,00"},
        FormulaCase{hexagonal_lateral, 2, {{1, "60"}, {2, "0"}}, "inf"},
        FormulaCase{hexagonal_lateral, 2, {{1, "-60"}, {2, "0"}}, "-inf"},
        FormulaCase{hexagonal_lateral, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{hexagonal_lateral, 3, {{1, "60"}, {2, "5"}}, "2,00"},
        FormulaCase{hexagonal_lateral, 3, {{1, "60"}, {2, "0"}}, "inf"},
        FormulaCase{hexagonal_surface, 1, {{1, "2"}, {2, "5"}}, "80,78"},
        FormulaCase{hexagonal_surface, 1, {{1, "2"}, {2, "5"}}, "80,7846096908", 2, 10},
        FormulaCase{hexagonal_surface, 1, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{hexagonal_surface, 2, {{1, "2"}, {2, "80,78"}}, "5,00"},
        FormulaCase{hexagonal_surface, 2, {{1, "2"}, {2, "12"}}, "-0,73", 2, 2, {}, "Ao below the two hexagons"},
        FormulaCase{hexagonal_surface, 2, {{1, "0"}, {2, "5"}}, "inf"},
        FormulaCase{hexagonal_surface, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{hexagonal_surface, 3, {{1, "5"}, {2, "80,78"}}, "2,00"},
        FormulaCase{hexagonal_surface, 3, {{1, "0"}, {2, "27"}}, "2,28"},
        FormulaCase{hexagonal_surface, 3, {{1, "1"}, {2, "0"}}, "-1,110223e-016"},
        FormulaCase{hexagonal_surface, 3, {{1, "10"}, {2, "0"}}, "0,00"},
        FormulaCase{hexagonal_surface, 3, {{1, "1"}, {2, "-10"}}, "-nan"},
        FormulaCase{hexagonal_volume, 1, {{1, "2"}, {2, "1"}}, "10,39"},
        FormulaCase{hexagonal_volume, 1, {{1, "-2"}, {2, "1"}}, "10,39"},
        FormulaCase{hexagonal_volume, 1, {{1, "2"}, {2, "-1"}}, "-10,39"},
        FormulaCase{hexagonal_volume, 1, {{1, "0"}, {2, "1"}}, "0,00"},
        FormulaCase{hexagonal_volume, 2, {{1, "2"}, {2, "10,39"}}, "1,00"},
        FormulaCase{hexagonal_volume, 2, {{1, "0"}, {2, "10"}}, "inf"},
        FormulaCase{hexagonal_volume, 2, {{1, "0"}, {2, "-10"}}, "-inf"},
        FormulaCase{hexagonal_volume, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{hexagonal_volume, 3, {{1, "1"}, {2, "10,39"}}, "2,00"},
        FormulaCase{hexagonal_volume, 3, {{1, "2"}, {2, "0"}}, "0,00"},
        FormulaCase{hexagonal_volume, 3, {{1, "-1"}, {2, "10"}}, "-nan"},
        FormulaCase{hexagonal_volume, 3, {{1, "0"}, {2, "10"}}, "inf"},
        FormulaCase{hexagonal_volume, 3, {{1, "0"}, {2, "0"}}, "-nan"}));

}  // namespace
}  // namespace formula_tests
