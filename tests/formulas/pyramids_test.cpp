// Square, triangular and hexagonal pyramids, tetrahedra and pyramidal frusta.
#include "tests/formulas/formula_case.h"

namespace formula_tests {
namespace {

// Each string is the family name that the cases and the choose commands below select, so it must
// match the enrolled name exactly. The lateral family takes a and hs and gives 2·a·hs, so 3 and 5
// give 30. Option 2 takes Am and hs and gives a = Am / (2·hs), so 30 and 3 give 5. Option 3 takes
// Am and a and gives hs = Am / (2·a).
const char* const square_lateral = "Pyramide gerade quadratisch - Mantelfläche";
// The result is a² + 2·a·hs, so 4 and 5 give 16 + 40 = 56. With a = -2 and hs = 3 it gives 4 − 12
// = -8, because a is squared in the base but linear in the sides.
const char* const square_surface = "Pyramide gerade quadratisch - Oberfläche";
// Option 1 gives a²·h / 3. Option 2 takes a and V and gives h = 3·V / a², so 3 and 12 give 36 / 9
// = 4 and the sign of a drops out. Option 3 takes h and V and gives a = √(3·V / h), so 4 and 12
// give √9 = 3, and a negative quotient prints -nan.
const char* const square_volume = "Pyramide gerade quadratisch - Volumen";
// The result is 3·√3/4·a² from the single row, so 1 gives 1,2990381057 and -2 gives the same as 2.
// Option 2 inverts it as a = √(4·Am / (3·√3)), so 100 gives √76.98 ≈ 8.77, and a negative Am
// prints -nan.
const char* const tetra_lateral = "Pyramide (Tetraeder) - Mantelfläche";
const char* const tetra_surface = "Pyramide (Tetraeder) - Oberfläche";
// The result is √2/12·a³ and keeps the sign of a: 2 gives 0,94 and -2 gives -0,94. Option 2 takes
// the cube root of 12·V / √2, so -1 gives -2,04 rather than -nan, and 1e+300 gives 2,039649e+100
// without overflow.
const char* const tetra_volume = "Pyramide (Tetraeder) - Volumen";
// The result is 3·a·hs, six triangles of a·hs / 2, so 4 and 5 give 60. Option 2 takes a and Am and
// gives hs = Am / (3·a). Option 3 takes hs and Am and gives a = Am / (3·hs), so 5 and 60 give 4.
const char* const hex_lateral = "Pyramide regelmässig sechsseitig - Mantelfläche";
// The base 3·√3/2·a² is added to the sides 3·a·hs, so 2 and 3 give 10.39 + 18 = 28.39. With hs = 0
// only the base is left, 2,60 for a = 1. A negative a or hs makes only the side term negative, so
// both -2, 3 and 2, -3 give -7,61.
const char* const hex_surface = "Pyramide regelmässig sechsseitig - Oberfläche";
// Option 1 gives √3/2·a²·h, so 2 and 3 give 10,39. Option 2 takes a and V and gives h = 2·V /
// (√3·a²). Option 3 takes h and V and gives a = √(2·V / (√3·h)), so 3 and 10 give √3.85 ≈ 1.96.
// Any negative quotient prints -nan, including the -inf that 0 and -10 produce.
const char* const hex_volume = "Pyramide regelmässig sechsseitig - Volumen)";
// The result is 2·(a1 + a2)·hs, so 2, 4, 3 give 36. With a2 = 0 it falls back to the pyramid's
// 2·a·hs: 6, 0, 2 give 24.
const char* const square_frustum_lateral = "Pyramidenstumpf quadratisch - Mantelfläche";
// The result is a1² + a2² + the lateral area, so 2, 4, 3 give 4 + 16 + 36 = 56. With -2, 4, 3 it
// gives 4 + 16 + 12 = 32, because a1 is squared in the bases but linear in the sides.
const char* const square_frustum_surface = "Pyramidenstumpf quadratisch - Oberfläche";
// The result is h/3·(a1² + a1·a2 + a2²), with box 3 holding the height h. So 2, 4, 1 give 28 / 3 =
// 9,3333333333.
const char* const square_frustum_volume = "Pyramidenstumpf quadratisch - Volumen";
// The result is 3·(a1 + a2)/2·hs, three trapezoids, so 2, 4, 3 give 27.
const char* const tri_frustum_lateral = "Pyramidenstumpf regelmässig dreiseitig - Mantelfläche";
// The lateral area is added to √3/4·(a1² + a2²), so 2, 4, 3 give 27 + 0.433·20 = 35,66.
const char* const tri_frustum_surface = "Pyramidenstumpf regelmässig dreiseitig - Oberfläche";
// The result is h/3·√3/4·(a1² + a1·a2 + a2²), so 2, 4, 3 give 0.433·28 = 12,12.
const char* const tri_frustum_volume = "Pyramidenstumpf regelmässig dreiseitig - Volumen";
// The result is 3·(a1 + a2)·hs, so 2, 4, 3 give 54.
const char* const hex_frustum_lateral = "Pyramidenstumpf regelmässig sechsseitig - Mantelfläche";
// The lateral area is added to 3·√3/2·(a1² + a2²), so 2, 4, 3 give 54 + 2.598·20 = 105,96.
const char* const hex_frustum_surface = "Pyramidenstumpf regelmässig sechsseitig - Oberfläche";
// The result is √3/2·h·(a1² + a1·a2 + a2²), so 2, 4, 3 give 0.866·3·28 = 72,75.
const char* const hex_frustum_volume = "Pyramidenstumpf regelmässig sechsseitig - Volumen";

// Each FormulaCase gives a family name, an option, the rows to type with their texts and the
// expected result text. Longer cases add a typed-decimals setting, a result-decimals setting, the
// row texts expected after typing, and a description. For example, 3,14159 typed with the first
// setting at 2 leaves 3,14 in row 1, and 2·3.14·1 gives 6,28.
class Pyramids : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

// Every case listed in the suites below becomes one instance of this test.
TEST_P(Pyramids, ShowsTheResult) { check(GetParam()); }

// Numbers are typed and shown with a decimal comma. Results of 1e10 and 2e10 show in %e form with
// a three-digit exponent, while 8660254037,84 in the hexagonal suite still shows fixed. A division
// by zero prints inf with the dividend's sign, and 0/0 prints -nan. Cases ending in 2, 0 or 2, 8
// set the result decimals to 0 or 8.
INSTANTIATE_TEST_SUITE_P(
    SquarePyramid, Pyramids,
    ::testing::Values(
        FormulaCase{square_lateral, 1, {{1, "3"}, {2, "5"}}, "30,00"},
        FormulaCase{square_lateral, 1, {{1, "1,5"}, {2, "2,25"}}, "6,75"},
        FormulaCase{square_lateral, 1, {{1, "-3"}, {2, "5"}}, "-30,00"},
        FormulaCase{square_lateral, 1, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{square_lateral, 1, {{1, "0"}, {2, "5"}}, "0", 2, 0, {}, "zero with no decimals"},
        FormulaCase{square_lateral, 1, {{1, "0"}, {2, "5"}}, "0,000000", 2, 8, {}, "zero keeps six decimals"},
        FormulaCase{square_lateral, 1, {{1, "100000"}, {2, "100000"}}, "2,000000e+010"},
        FormulaCase{square_lateral, 1, {{1, "3,14159"}, {2, "1"}}, "6,28", 2, 2, {{1, "3,14"}}, "typed decimals cut"},
        FormulaCase{square_lateral, 1, {{1, "3"}, {2, "5"}}, "", 2, 11, {}, "result setting out of range"},
        FormulaCase{square_lateral, 2, {{1, "30"}, {2, "3"}}, "5,00"},
        FormulaCase{square_lateral, 2, {{1, "10"}, {2, "3"}}, "1,67"},
        FormulaCase{square_lateral, 2, {{1, "30"}, {2, "0"}}, "inf"},
        FormulaCase{square_lateral, 2, {{1, "-30"}, {2, "0"}}, "-inf"},
        FormulaCase{square_lateral, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{square_lateral, 3, {{1, "30"}, {2, "5"}}, "3,00"},
        FormulaCase{square_lateral, 3, {{1, "30"}, {2, "0"}}, "inf"},
        FormulaCase{square_surface, 1, {{1, "4"}, {2, "5"}}, "56,00"},
        FormulaCase{square_surface, 1, {{1, "1,5"}, {2, "2"}}, "8,25"},
        FormulaCase{square_surface, 1, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{square_surface, 1, {{1, "-2"}, {2, "3"}}, "-8,00"},
        FormulaCase{square_surface, 1, {{1, "100000"}, {2, "0"}}, "1,000000e+010"},
        // The third is exact: a² · h / 3 gives 12 for a = 3 and h = 4, to every decimal.
        FormulaCase{square_volume, 1, {{1, "3"}, {2, "4"}}, "12,00"},
        FormulaCase{square_volume, 1, {{1, "3"}, {2, "4"}}, "12,0000000000", 2, 10},
        FormulaCase{square_volume, 1, {{1, "1"}, {2, "1"}}, "0,3333333333", 2, 10},
        FormulaCase{square_volume, 1, {{1, "6"}, {2, "10"}}, "120,00"},
        FormulaCase{square_volume, 1, {{1, "0"}, {2, "4"}}, "0,00"},
        FormulaCase{square_volume, 1, {{1, "-3"}, {2, "-4"}}, "-12,00"},
        FormulaCase{square_volume, 2, {{1, "3"}, {2, "12"}}, "4,00"},
        FormulaCase{square_volume, 2, {{1, "-3"}, {2, "12"}}, "4,00"},
        FormulaCase{square_volume, 2, {{1, "3"}, {2, "11,99999988"}}, "3,9999999600", 8, 10},
        FormulaCase{square_volume, 2, {{1, "0"}, {2, "12"}}, "inf"},
        FormulaCase{square_volume, 2, {{1, "0"}, {2, "-12"}}, "-inf"},
        FormulaCase{square_volume, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{square_volume, 3, {{1, "4"}, {2, "12"}}, "3,00"},
        FormulaCase{square_volume, 3, {{1, "-4"}, {2, "-12"}}, "3,00"},
        FormulaCase{square_volume, 3, {{1, "0"}, {2, "12"}}, "inf"},
        FormulaCase{square_volume, 3, {{1, "4"}, {2, "-12"}}, "-nan"}));

// Every family here has a single row. The fed-back cases type a shown result with the
// typed-decimals setting at 10, so the inverse returns 1,0000000000. With only 0,94 typed, the
// cube root of 7.98 still rounds to 2,00 at two places.
INSTANTIATE_TEST_SUITE_P(
    Tetrahedron, Pyramids,
    ::testing::Values(
        FormulaCase{tetra_lateral, 1, {{1, "1"}}, "1,30"},
        FormulaCase{tetra_lateral, 1, {{1, "1"}}, "1,2990381057", 2, 10},
        FormulaCase{tetra_lateral, 1, {{1, "2"}}, "5,20"},
        FormulaCase{tetra_lateral, 1, {{1, "-2"}}, "5,20"},
        FormulaCase{tetra_lateral, 1, {{1, "0"}}, "0,00"},
        FormulaCase{tetra_lateral, 2, {{1, "0"}}, "0,00"},
        FormulaCase{tetra_lateral, 2, {{1, "100"}}, "8,77"},
        // With the exact 2/3 the edge is the inverse of the lateral area.
        FormulaCase{tetra_lateral, 2, {{1, "100"}}, "8,7738267530", 2, 10},
        FormulaCase{tetra_lateral, 2, {{1, "1,2990381057"}}, "1,0000000000", 10, 10, {}, "a = 1 fed back"},
        FormulaCase{tetra_lateral, 2, {{1, "-1"}}, "-nan"},
        FormulaCase{tetra_surface, 1, {{1, "1"}}, "1,73"},
        FormulaCase{tetra_surface, 1, {{1, "1"}}, "1,7320508076", 2, 10},
        FormulaCase{tetra_surface, 1, {{1, "2"}}, "6,93"},
        FormulaCase{tetra_surface, 1, {{1, "-2"}}, "6,93"},
        FormulaCase{tetra_surface, 1, {{1, "0"}}, "0,00"},
        FormulaCase{tetra_surface, 2, {{1, "0"}}, "0,00"},
        FormulaCase{tetra_surface, 2, {{1, "100"}}, "7,60"},
        FormulaCase{tetra_surface, 2, {{1, "1,7320508076"}}, "1,0000000000", 10, 10, {}, "a = 1 fed back"},
        FormulaCase{tetra_surface, 2, {{1, "-1"}}, "-nan"},
        FormulaCase{tetra_volume, 1, {{1, "2"}}, "0,94"},
        FormulaCase{tetra_volume, 1, {{1, "-2"}}, "-0,94"},
        FormulaCase{tetra_volume, 1, {{1, "1"}}, "0,12"},
        FormulaCase{tetra_volume, 1, {{1, "10"}}, "117,85"},
        FormulaCase{tetra_volume, 1, {{1, "0"}}, "0,00"},
        FormulaCase{tetra_volume, 2, {{1, "1"}}, "2,04"},
        FormulaCase{tetra_volume, 2, {{1, "1"}}, "2,0396489027", 2, 10},
        FormulaCase{tetra_volume, 2, {{1, "-1"}}, "-2,04"},
        FormulaCase{tetra_volume, 2, {{1, "1000"}}, "20,40"},
        FormulaCase{tetra_volume, 2, {{1, "0,94"}}, "2,00", 2, 2, {}, "a = 2 fed back"},
        // The exact cube root: 0 for a volume of 0, a finite edge for any finite volume.
        FormulaCase{tetra_volume, 2, {{1, "0"}}, "0,00"},
        FormulaCase{tetra_volume, 2, {{1, "1e+300"}}, "2,039649e+100"}));

// The hexagonal options divide by 3·a, 3·hs, a² or h. A zero there gives inf or -inf, following
// the sign of the other row, and 0/0 gives -nan. The volume case -2, 3 gives +10,39 because a is
// squared.
INSTANTIATE_TEST_SUITE_P(
    HexagonalPyramid, Pyramids,
    ::testing::Values(
        FormulaCase{hex_lateral, 1, {{1, "4"}, {2, "5"}}, "60,00"},
        FormulaCase{hex_lateral, 1, {{1, "-4"}, {2, "5"}}, "-60,00"},
        FormulaCase{hex_lateral, 1, {{1, "2,5"}, {2, "3"}}, "22,50"},
        FormulaCase{hex_lateral, 1, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{hex_lateral, 2, {{1, "4"}, {2, "60"}}, "5,00"},
        FormulaCase{hex_lateral, 2, {{1, "3"}, {2, "10"}}, "1,11"},
        FormulaCase{hex_lateral, 2, {{1, "0"}, {2, "60"}}, "inf"},
        FormulaCase{hex_lateral, 2, {{1, "0"}, {2, "-60"}}, "-inf"},
        FormulaCase{hex_lateral, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        // A typed minus zero reads as +0, so the quotient keeps the sign of Am.
        FormulaCase{hex_lateral, 2, {{1, "-0"}, {2, "60"}}, "inf"},
        FormulaCase{hex_lateral, 3, {{1, "5"}, {2, "60"}}, "4,00"},
        FormulaCase{hex_lateral, 3, {{1, "3"}, {2, "22,5"}}, "2,50"},
        FormulaCase{hex_lateral, 3, {{1, "0"}, {2, "60"}}, "inf"},
        FormulaCase{hex_surface, 1, {{1, "2"}, {2, "3"}}, "28,39"},
        FormulaCase{hex_surface, 1, {{1, "1"}, {2, "1"}}, "5,60"},
        FormulaCase{hex_surface, 1, {{1, "1"}, {2, "0"}}, "2,60"},
        FormulaCase{hex_surface, 1, {{1, "0"}, {2, "5"}}, "0,00"},
        FormulaCase{hex_surface, 1, {{1, "-2"}, {2, "3"}}, "-7,61"},
        FormulaCase{hex_surface, 1, {{1, "2"}, {2, "-3"}}, "-7,61"},
        FormulaCase{hex_surface, 1, {{1, "1000000"}, {2, "1000000"}}, "5,598076e+012"},
        FormulaCase{hex_volume, 1, {{1, "2"}, {2, "3"}}, "10,39"},
        FormulaCase{hex_volume, 1, {{1, "-2"}, {2, "3"}}, "10,39"},
        FormulaCase{hex_volume, 1, {{1, "2"}, {2, "-3"}}, "-10,39"},
        FormulaCase{hex_volume, 1, {{1, "1"}, {2, "1"}}, "0,87"},
        FormulaCase{hex_volume, 1, {{1, "1000"}, {2, "10000"}}, "8660254037,84"},
        FormulaCase{hex_volume, 1, {{1, "2000"}, {2, "10000"}}, "3,464102e+010"},
        FormulaCase{hex_volume, 2, {{1, "2"}, {2, "10"}}, "2,89"},
        FormulaCase{hex_volume, 2, {{1, "-2"}, {2, "10"}}, "2,89"},
        FormulaCase{hex_volume, 2, {{1, "2"}, {2, "10,39"}}, "3,00"},
        FormulaCase{hex_volume, 2, {{1, "0"}, {2, "10"}}, "inf"},
        FormulaCase{hex_volume, 2, {{1, "0"}, {2, "-10"}}, "-inf"},
        FormulaCase{hex_volume, 2, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{hex_volume, 3, {{1, "3"}, {2, "10"}}, "1,96"},
        FormulaCase{hex_volume, 3, {{1, "-3"}, {2, "-10"}}, "1,96"},
        FormulaCase{hex_volume, 3, {{1, "3"}, {2, "10,39"}}, "2,00"},
        FormulaCase{hex_volume, 3, {{1, "3"}, {2, "0"}}, "0,00"},
        FormulaCase{hex_volume, 3, {{1, "0"}, {2, "10"}}, "inf"},
        FormulaCase{hex_volume, 3, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{hex_volume, 3, {{1, "0"}, {2, "-10"}}, "-nan"},
        FormulaCase{hex_volume, 3, {{1, "3"}, {2, "-10"}}, "-nan"}));

// Boxes 1 to 3 hold a1, a2 and hs (or h). Every formula is symmetric in a1 and a2.
INSTANTIATE_TEST_SUITE_P(
    SquareFrustum, Pyramids,
    ::testing::Values(
        FormulaCase{square_frustum_lateral, 1, {{1, "2"}, {2, "4"}, {3, "3"}}, "36,00"},
        FormulaCase{square_frustum_lateral, 1, {{1, "4"}, {2, "2"}, {3, "3"}}, "36,00"},
        FormulaCase{square_frustum_lateral, 1, {{1, "3"}, {2, "3"}, {3, "2"}}, "24,00"},
        FormulaCase{square_frustum_lateral, 1, {{1, "6"}, {2, "0"}, {3, "2"}}, "24,00"},
        FormulaCase{square_frustum_lateral, 1, {{1, "-2"}, {2, "4"}, {3, "3"}}, "12,00"},
        FormulaCase{square_frustum_lateral, 1, {{1, "0"}, {2, "0"}, {3, "3"}}, "0,00"},
        FormulaCase{square_frustum_surface, 1, {{1, "2"}, {2, "4"}, {3, "3"}}, "56,00"},
        FormulaCase{square_frustum_surface, 1, {{1, "4"}, {2, "2"}, {3, "3"}}, "56,00"},
        FormulaCase{square_frustum_surface, 1, {{1, "3"}, {2, "3"}, {3, "2"}}, "42,00"},
        FormulaCase{square_frustum_surface, 1, {{1, "6"}, {2, "0"}, {3, "2"}}, "60,00"},
        FormulaCase{square_frustum_surface, 1, {{1, "-2"}, {2, "4"}, {3, "3"}}, "32,00"},
        FormulaCase{square_frustum_surface, 1, {{1, "0"}, {2, "0"}, {3, "3"}}, "0,00"},
        // The exact third: the volume is h / 3 · (a1² + a1 · a2 + a2²) to every decimal.
        FormulaCase{square_frustum_volume, 1, {{1, "2"}, {2, "4"}, {3, "3"}}, "28,00"},
        FormulaCase{square_frustum_volume, 1, {{1, "2"}, {2, "4"}, {3, "3"}}, "28,0000000000", 2, 10},
        FormulaCase{square_frustum_volume, 1, {{1, "4"}, {2, "2"}, {3, "3"}}, "28,00"},
        FormulaCase{square_frustum_volume, 1, {{1, "3"}, {2, "3"}, {3, "1"}}, "9,0000000000", 2, 10},
        FormulaCase{square_frustum_volume, 1, {{1, "2"}, {2, "4"}, {3, "1"}}, "9,3333333333", 2, 10},
        FormulaCase{square_frustum_volume, 1, {{1, "3"}, {2, "3"}, {3, "2"}}, "18,00"},
        FormulaCase{square_frustum_volume, 1, {{1, "6"}, {2, "0"}, {3, "2"}}, "24,00"},
        FormulaCase{square_frustum_volume, 1, {{1, "0"}, {2, "0"}, {3, "2"}}, "0,00"}));

// Only option 1 is run for the frusta. The case 6, 0, 2 reduces to a triangular pyramid: the
// lateral area is 3·6/2·2 = 18, the base is √3/4·36 = 15.59, and the surface is 33,59 in all.
INSTANTIATE_TEST_SUITE_P(
    TriangularFrustum, Pyramids,
    ::testing::Values(
        FormulaCase{tri_frustum_lateral, 1, {{1, "2"}, {2, "4"}, {3, "3"}}, "27,00"},
        FormulaCase{tri_frustum_lateral, 1, {{1, "4"}, {2, "2"}, {3, "3"}}, "27,00"},
        FormulaCase{tri_frustum_lateral, 1, {{1, "3"}, {2, "3"}, {3, "2"}}, "18,00"},
        FormulaCase{tri_frustum_lateral, 1, {{1, "6"}, {2, "0"}, {3, "2"}}, "18,00"},
        FormulaCase{tri_frustum_lateral, 1, {{1, "-2"}, {2, "4"}, {3, "3"}}, "9,00"},
        FormulaCase{tri_frustum_lateral, 1, {{1, "0"}, {2, "0"}, {3, "3"}}, "0,00"},
        FormulaCase{tri_frustum_surface, 1, {{1, "2"}, {2, "4"}, {3, "3"}}, "35,66"},
        FormulaCase{tri_frustum_surface, 1, {{1, "2"}, {2, "4"}, {3, "3"}}, "35,6602540378", 2, 10},
        FormulaCase{tri_frustum_surface, 1, {{1, "4"}, {2, "2"}, {3, "3"}}, "35,66"},
        FormulaCase{tri_frustum_surface, 1, {{1, "3"}, {2, "3"}, {3, "2"}}, "25,79"},
        FormulaCase{tri_frustum_surface, 1, {{1, "6"}, {2, "0"}, {3, "2"}}, "33,59"},
        FormulaCase{tri_frustum_surface, 1, {{1, "-2"}, {2, "4"}, {3, "3"}}, "17,66"},
        FormulaCase{tri_frustum_surface, 1, {{1, "0"}, {2, "0"}, {3, "3"}}, "0,00"},
        FormulaCase{tri_frustum_volume, 1, {{1, "2"}, {2, "4"}, {3, "3"}}, "12,12"},
        FormulaCase{tri_frustum_volume, 1, {{1, "4"}, {2, "2"}, {3, "3"}}, "12,12"},
        FormulaCase{tri_frustum_volume, 1, {{1, "3"}, {2, "3"}, {3, "2"}}, "7,79"},
        FormulaCase{tri_frustum_volume, 1, {{1, "6"}, {2, "0"}, {3, "2"}}, "10,39"},
        FormulaCase{tri_frustum_volume, 1, {{1, "0"}, {2, "0"}, {3, "2"}}, "0,00"}));

// The case -2, 4, 3 shows the split between linear and squared terms. The lateral area uses a1 +
// a2 = 2 and gives 18, while the surface adds 2.598·20 = 51.96 for the bases, 69,96 in all.
INSTANTIATE_TEST_SUITE_P(
    HexagonalFrustum, Pyramids,
    ::testing::Values(
        FormulaCase{hex_frustum_lateral, 1, {{1, "2"}, {2, "4"}, {3, "3"}}, "54,00"},
        FormulaCase{hex_frustum_lateral, 1, {{1, "4"}, {2, "2"}, {3, "3"}}, "54,00"},
        FormulaCase{hex_frustum_lateral, 1, {{1, "3"}, {2, "3"}, {3, "2"}}, "36,00"},
        FormulaCase{hex_frustum_lateral, 1, {{1, "6"}, {2, "0"}, {3, "2"}}, "36,00"},
        FormulaCase{hex_frustum_lateral, 1, {{1, "-2"}, {2, "4"}, {3, "3"}}, "18,00"},
        FormulaCase{hex_frustum_lateral, 1, {{1, "0"}, {2, "0"}, {3, "3"}}, "0,00"},
        FormulaCase{hex_frustum_surface, 1, {{1, "2"}, {2, "4"}, {3, "3"}}, "105,96"},
        FormulaCase{hex_frustum_surface, 1, {{1, "4"}, {2, "2"}, {3, "3"}}, "105,96"},
        FormulaCase{hex_frustum_surface, 1, {{1, "3"}, {2, "3"}, {3, "2"}}, "82,77"},
        FormulaCase{hex_frustum_surface, 1, {{1, "6"}, {2, "0"}, {3, "2"}}, "129,53"},
        FormulaCase{hex_frustum_surface, 1, {{1, "-2"}, {2, "4"}, {3, "3"}}, "69,96"},
        FormulaCase{hex_frustum_surface, 1, {{1, "0"}, {2, "0"}, {3, "3"}}, "0,00"},
        FormulaCase{hex_frustum_volume, 1, {{1, "2"}, {2, "4"}, {3, "3"}}, "72,75"},
        FormulaCase{hex_frustum_volume, 1, {{1, "2"}, {2, "4"}, {3, "3"}}, "72,7461339179", 2, 10},
        FormulaCase{hex_frustum_volume, 1, {{1, "4"}, {2, "2"}, {3, "3"}}, "72,75"},
        FormulaCase{hex_frustum_volume, 1, {{1, "3"}, {2, "3"}, {3, "2"}}, "46,77"},
        FormulaCase{hex_frustum_volume, 1, {{1, "6"}, {2, "0"}, {3, "2"}}, "62,35"},
        FormulaCase{hex_frustum_volume, 1, {{1, "0"}, {2, "0"}, {3, "2"}}, "0,00"}));

// A row left empty withholds the result and shows its cross; the others show a tick.
TEST_F(FormulaFixture, PyramidsResultWaitsForEveryShownRow) {
  // The square frustum volume needs all three rows before it shows anything.
  run("choose Mathematik \"" + std::string(square_frustum_volume) + "\"");
  run("type 1 \"2\"");
  run("type 2 \"4\"");
  // Rows 1 and 2 are filled but row 3 is still empty, so no partial result appears.
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  run("type 3 \"3\"");
  // The values 2, 4, 3 give 3/3·(4 + 8 + 16) = 28.
  EXPECT_EQ(mask().textb_ergebnis->text(), "28,00");
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(mask().icon(k).icon(), wb::icon_tick) << k;
  // The loop runs to wb::row_count, so any extra row the family showed would fail here.
  for (int k = 4; k <= wb::row_count; ++k) EXPECT_FALSE(mask().box(k).shown()) << k;

  // Choosing another family starts its rows empty: row 1 gets the cross below even though the
  // frustum's row 1 held 2.
  run("choose Mathematik \"" + std::string(hex_lateral) + "\"");
  run("type 2 \"5\"");
  // Hexagonal lateral option 1 needs both a and hs, so one filled row is not enough.
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_cross);
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_tick);
}

// The picture option hides the rows; the first option brings them back empty with its own
// picture.
TEST_F(FormulaFixture, PyramidsPictureOptionAndBack) {
  // hex_volume has three computing options, so option 4 is its picture option.
  run("choose Mathematik \"" + std::string(hex_volume) + "\"");
  run("type 1 \"2\"");
  run("type 2 \"3\"");
  // The values 2 and 3 give √3/2·4·3 = 10.39.
  EXPECT_EQ(mask().textb_ergebnis->text(), "10,39");
  run("option 4");
  EXPECT_EQ(workbench().picture_id, "m_126_bild");
  EXPECT_FALSE(mask().box(1).shown());
  EXPECT_FALSE(mask().textb_ergebnis->shown());
  // Option 1 does not bring back the 2 and 3 typed earlier: both rows return empty with the cross,
  // and the result is cleared with them.
  run("option 1");
  // Option 1 shows its own picture, not the one that option 4 showed.
  EXPECT_EQ(workbench().picture_id, "m_128_1");
  for (int k = 1; k <= 2; ++k) {
    EXPECT_TRUE(mask().box(k).shown()) << k;
    EXPECT_EQ(mask().box(k).text(), "") << k;
    EXPECT_EQ(mask().icon(k).icon(), wb::icon_cross) << k;
  }
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
}

}  // namespace
}  // namespace formula_tests
