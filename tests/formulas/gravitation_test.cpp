// Gravitation: field strength, work in the homogeneous field, orbital and escape velocity.
#include "tests/formulas/constant_row_case.h"

namespace formula_tests {
namespace {

// Each case names its family by this exact title text, the same text the layout file spells out.
const char* const field_force = "Mechanik - Gravitation - Feldstärke (Masse 1)";
const char* const field_mass = "Mechanik - Gravitation - Feldstärke (Masse 2)";
const char* const work = "Mechanik - Gravitation - Arbeit (homogenen Feld)";
const char* const orbital = "Mechanik - Gravitation - kosm. Geschw. (Bahngeschw.)";
const char* const escape = "Mechanik - Gravitation - kosm. Geschw. (Fluchtgeschw.)";

// These are the exact texts the read-only G and g rows show. Cases pair them with the row holding
// the constant, for example row 1 in Feldstärke (Masse 2) option 1 and row 3 in option 2.
const std::string G_text = "6,672590e-011";
const std::string g_text = "9,806650";

// Every case in the three suites below goes through one test that hands its parameter to check.
class Gravitation : public FormulaFixture, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(Gravitation, ShowsTheResult) { check(GetParam()); }

// Masse 1 works on F and m1. Option 1 gives 10 / 4 = 2,50, option 2 gives 9,81 · 3 = 29,43 and
// option 3 gives 49,05 / 9,81 = 5,00. A zero divisor gives inf or -inf by the sign of the
// numerator, and 0 / 0 gives -nan. Masse 2 brings in G: 6,67259e-11 · 6 / 1² = 4,003554e-010.
// Option 3 takes a root, sqrt(G · 6 / 4) ≈ 1e-5, which shows as 0,00, and a negative mass under
// the root shows -nan.
INSTANTIATE_TEST_SUITE_P(
    FieldStrength, Gravitation,
    ::testing::Values(
        FormulaCase{field_force, 1, {{1, "10"}, {2, "4"}}, "2,50"},
        FormulaCase{field_force, 2, {{1, "9,81"}, {2, "3"}}, "29,43"},
        FormulaCase{field_force, 3, {{1, "49,05"}, {2, "9,81"}}, "5,00"},
        FormulaCase{field_force, 1, {{1, "0"}, {2, "4"}}, "0,00"},
        FormulaCase{field_force, 1, {{1, "10"}, {2, "0"}}, "inf"},
        FormulaCase{field_force, 1, {{1, "0"}, {2, "0"}}, "-nan"},
        FormulaCase{field_force, 3, {{1, "-49,05"}, {2, "0"}}, "-inf"},
        FormulaCase{field_force, 2, {{1, "-9,81"}, {2, "3"}}, "-29,43"},
        FormulaCase{field_mass, 1, {{2, "6"}, {3, "1"}}, "4,003554e-010", 2, 2, {{1, G_text}}},
        FormulaCase{field_mass, 1, {{2, "5,97e+24"}, {3, "6371000"}}, "9,81", 2, 2, {}, "the earth's surface"},
        FormulaCase{field_mass, 2, {{1, "2"}, {2, "3"}}, "2,697603e+011", 2, 2, {{3, G_text}}},
        FormulaCase{field_mass, 2, {{1, "9,81"}, {2, "6371000"}}, "5,967464e+024"},
        FormulaCase{field_mass, 3, {{2, "6"}, {3, "4"}}, "0,00", 2, 2, {{1, G_text}}},
        FormulaCase{field_mass, 3, {{2, "5,97e+24"}, {3, "9,81"}}, "6372353,83"},
        FormulaCase{field_mass, 1, {{2, "6"}, {3, "0"}}, "inf"},
        FormulaCase{field_mass, 3, {{2, "-6"}, {3, "4"}}, "-nan"},
        FormulaCase{field_mass, 3, {{2, "6"}, {3, "0"}}, "inf"}));

// W = m · g · h gives 2 · 9,80665 · 10 = 196,133, shown as 196,13. Options 2 and 3 divide 196,133
// by 98,0665 or 19,6133, giving 2,00 and 10,00. A zero in row 3 gives inf, -nan or -inf as row 1
// is positive, zero or negative. 1e5 · 9,80665 · 1e5 exceeds the plain range and shows with an
// exponent.
INSTANTIATE_TEST_SUITE_P(
    WorkInTheField, Gravitation,
    ::testing::Values(
        FormulaCase{work, 1, {{1, "2"}, {3, "10"}}, "196,13", 2, 2, {{2, g_text}}},
        FormulaCase{work, 2, {{1, "196,133"}, {3, "10"}}, "2,00", 3, 2, {{2, g_text}}},
        FormulaCase{work, 3, {{1, "196,133"}, {3, "2"}}, "10,00", 3, 2, {{2, g_text}}},
        FormulaCase{work, 1, {{1, "-2"}, {3, "10"}}, "-196,13"},
        FormulaCase{work, 2, {{1, "5"}, {3, "0"}}, "inf"},
        FormulaCase{work, 2, {{1, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{work, 3, {{1, "-5"}, {3, "0"}}, "-inf"},
        FormulaCase{work, 1, {{1, "100000"}, {3, "100000"}}, "9,806650e+010"}));

// The orbital speed is sqrt(G · m / r), and sqrt(6,67259e-11 · 1e22 / 1e6) = 816,86. The escape
// speed doubles G · m under the root, so half the mass, 5e21, gives the same 816,86, and its
// option 2 mass is half the orbital one. Option 3 gives r = G · 100 / 1² = 6,67e-9, shown with an
// exponent. The escape value 1,33e-8 stays plain as 0,00, or 0,0000000133 with 10 in place of 2.
INSTANTIATE_TEST_SUITE_P(
    CosmicVelocities, Gravitation,
    ::testing::Values(
        FormulaCase{orbital, 1, {{2, "1e+22"}, {3, "1e+06"}}, "816,86", 2, 2, {{1, G_text}}},
        FormulaCase{orbital, 1, {{2, "6"}, {3, "4"}}, "0,00"},
        FormulaCase{orbital, 2, {{1, "6"}, {2, "8"}}, "5,754887e+012", 2, 2, {{3, G_text}}},
        FormulaCase{orbital, 2, {{1, "6"}, {2, "0"}}, "0,00"},
        FormulaCase{orbital, 3, {{2, "100"}, {3, "1"}}, "6,672590e-009", 2, 2, {{1, G_text}}},
        FormulaCase{orbital, 3, {{2, "1e+22"}, {3, "816,86"}}, "999998,11"},
        FormulaCase{orbital, 1, {{2, "1"}, {3, "0"}}, "inf"},
        FormulaCase{orbital, 1, {{2, "0"}, {3, "0"}}, "-nan"},
        FormulaCase{orbital, 1, {{2, "-1"}, {3, "4"}}, "-nan"},
        FormulaCase{orbital, 3, {{2, "-100"}, {3, "0"}}, "-inf"},
        FormulaCase{escape, 1, {{2, "5e+21"}, {3, "1e+06"}}, "816,86", 2, 2, {{1, G_text}}},
        FormulaCase{escape, 1, {{2, "6"}, {3, "4"}}, "0,00"},
        FormulaCase{escape, 2, {{1, "6"}, {2, "8"}}, "2,877443e+012", 2, 2, {{3, G_text}}},
        FormulaCase{escape, 2, {{1, "6"}, {2, "0"}}, "0,00"},
        FormulaCase{escape, 3, {{2, "50"}, {3, "1"}}, "6,672590e-009", 2, 2, {{1, G_text}}},
        FormulaCase{escape, 3, {{2, "100"}, {3, "1"}}, "0,00"},
        FormulaCase{escape, 3, {{2, "100"}, {3, "1"}}, "0,0000000133", 2, 10, {}, "just inside the plain range"},
        FormulaCase{escape, 1, {{2, "1"}, {3, "0"}}, "inf"},
        FormulaCase{escape, 3, {{2, "1"}, {3, "0"}}, "inf"},
        FormulaCase{escape, 1, {{2, "1"}, {3, "-4"}}, "-nan"}));

// G and g stand read-only in their row and move with the option.
const std::string G_label = "G - Gravitationskonstante ( Nm²/ kg² )";
// These labels equal the G and g labels in the gravitation layout test, so a label change has to
// be made in both.
const std::string g_label = "g - Fallbeschleunigung ( m/ s²)";

// Each ConstantRow gives the title, the option, the row holding the constant, its text and its
// label. G sits in row 1 except in option 2, where it is row 3. g stays in row 2 in every work
// option.
INSTANTIATE_TEST_SUITE_P(
    Gravitation, ReadOnlyConstant,
    ::testing::Values(ConstantRow{field_mass, 1, 1, G_text, G_label}, ConstantRow{field_mass, 2, 3, G_text, G_label},
                      ConstantRow{field_mass, 3, 1, G_text, G_label}, ConstantRow{work, 1, 2, g_text, g_label},
                      ConstantRow{work, 2, 2, g_text, g_label}, ConstantRow{work, 3, 2, g_text, g_label},
                      ConstantRow{orbital, 1, 1, G_text, G_label}, ConstantRow{orbital, 2, 3, G_text, G_label},
                      ConstantRow{orbital, 3, 1, G_text, G_label}, ConstantRow{escape, 1, 1, G_text, G_label},
                      ConstantRow{escape, 2, 3, G_text, G_label}, ConstantRow{escape, 3, 1, G_text, G_label}));

// The field strength of option 1 keeps its labels, with no unit, while the user types, and an
// option change starts afresh with empty boxes.
TEST_F(FormulaFixture, FieldStrengthRowHasNoUnit) {
  run("choose Physik \"Mechanik - Gravitation - Feldstärke (Masse 1)\"");
  // The result label is already in place straight after choosing the family, before any typing.
  EXPECT_EQ(mask().label_ergebnis_2->text(), "G* - Gravitationsfeldstärke");
  run("type 1 \"10\"");
  run("type 2 \"4\"");
  // The result is 10 / 4 = 2,50, and row 1 keeps its label while values are typed.
  EXPECT_EQ(mask().textb_ergebnis->text(), "2,50");
  EXPECT_EQ(mask().label(1).text(), "F - Gravitationskraft ( N )");
  // Switching options rebuilds the mask. Row 1 takes the field-strength label, both boxes and the
  // result empty, and both ticks fall back to crosses.
  run("option 2");
  EXPECT_EQ(mask().label(1).text(), "G* - Gravitationsfeldstärke");
  EXPECT_EQ(mask().box(1).text(), "");
  EXPECT_EQ(mask().box(2).text(), "");
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
  EXPECT_EQ(mask().icon(1).icon(), wb::icon_cross);
  EXPECT_EQ(mask().icon(2).icon(), wb::icon_cross);
}

}  // namespace
}  // namespace formula_tests
