/*
 * Checks the numeric helpers in wb and the physical constants table against exact or nearly exact
 * results. The cases include zero, negative inputs, overflow, the ends of the arc functions'
 * domain, and nan. expect_near lets each case choose exact equality or a relative tolerance, and
 * it treats two nan values as equal, since nan never compares equal. Some nan results are also
 * passed through result_text to check how they are shown.
 */
#include "workbench/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "workbench/constants.h"
#include "workbench/number_text.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Equal, both not-a-number, or within a relative tolerance.
void expect_near(double got, double want, double relative, const std::string& what) {
  if (std::isnan(want)) {
    EXPECT_TRUE(std::isnan(got)) << what << ": " << got;
  } else if (relative == 0 || std::isinf(want) || want == 0) {
    EXPECT_EQ(got, want) << what;
  } else {
    EXPECT_NEAR(got, want, std::fabs(want) * relative) << what;
  }
}

// Odd roots of negative numbers are negative, and even or fractional roots of them give nan. A
// negative n takes the root of the reciprocal: 125 with -3 gives 0.2. A tolerance of 4e-16 allows
// about two units in the last place near 1.
TEST(NewtonRoot, ExactRoots) {
  struct Case {
    double A;
    double n;
    double root;
    double relative;
  };
  const Case cases[] = {
      {27, 3, 3, 0},
      {-8, 3, -2, 0},
      {-27, 3, -3, 0},
      {1.5, 1, 1.5, 0},
      {2, 10, 1.0717734625362931, 4e-16},
      {16, 4, 2, 0},
      {-32, 5, -2, 0},
      {1e-30, 5, 1e-06, 4e-16},
      {-0.001, 3, -0.1, 4e-16},
      {125, -3, 0.2, 4e-16},
      {2, 2, std::numbers::sqrt2, 0},
      {1.1025, 2, 1.05, 4e-16},  // compound interest: 2 years at 5 %
      {1.21, 2.5, 1.0792303452988907, 4e-16},  // years as typed
      {1e300, 3, 1e100, 4e-16},
      // The iteration ended near 1e-108 or at -inf here.
      {0, 3, 0, 0},
      {0, 5, 0, 0},
      {-0.0, 3, 0, 0},
      // No real root.
      {-16, 4, kNaN, 0},
      {-8, 2.5, kNaN, 0},
      // n = 0 keeps what the iteration gave.
      {2, 0, kInf, 0},
      {0.5, 0, -kInf, 0},
      {1, 0, kNaN, 0},
      {kNaN, 3, kNaN, 0},
  };
  for (const Case& c : cases)
    expect_near(wb::newton_root(c.A, c.n), c.root, c.relative,
                std::to_string(c.A) + " root " + std::to_string(c.n));
  // This check is needed because -0.0 == 0, so expect_near cannot see the sign; the root of -0.0
  // must be +0.
  EXPECT_FALSE(std::signbit(wb::newton_root(-0.0, 3)));
}

// Only the whole part of n counts, so 170.5 gives 170!. Inputs below 1, nan and -inf give 1. From
// 171 on the result is inf, because 171! exceeds DBL_MAX.
TEST(Factorial, ProductOfTheWholePart) {
  struct Case {
    double n;
    double value;
    double relative;
  };
  const Case cases[] = {
      {0, 1, 0},        {-5, 1, 0},         {1, 1, 0},      {5, 120, 0},  {3.5, 6, 0},
      {0.9, 1, 0},      {170, 7.257415615307999e306, 1e-14}, {170.5, 7.257415615307999e306, 1e-14}, {171, kInf, 0},
      {171, kInf, 0},   {1e15, kInf, 0},    {kInf, kInf, 0}, {-kInf, 1, 0}, {kNaN, 1, 0},
  };
  for (const Case& c : cases) expect_near(wb::factorial(c.n), c.value, c.relative, std::to_string(c.n));
}

// Values beyond ±1 by 1e-13 still give the end values, while 1 + 2e-12 is out of range and gives
// nan.
TEST(ArcSineCosine, SlackOfRoundingThenNotANumber) {
  struct Case {
    double x;
    double asin;
    double acos;
  };
  const double half_pi = std::numbers::pi / 2;
  const Case cases[] = {
      {0.5, std::asin(0.5), std::acos(0.5)},
      {1, half_pi, 0},
      {-1, -half_pi, std::numbers::pi},
      {1 + 1e-13, half_pi, 0},
      {-1 - 1e-13, -half_pi, std::numbers::pi},
      {1 + 2e-12, kNaN, kNaN},
      {1.5, kNaN, kNaN},
      {-2, kNaN, kNaN},
      {kInf, kNaN, kNaN},
      {kNaN, kNaN, kNaN},
  };
  for (const Case& c : cases) {
    expect_near(wb::arc_sine(c.x), c.asin, 0, "asin " + std::to_string(c.x));
    expect_near(wb::arc_cosine(c.x), c.acos, 0, "acos " + std::to_string(c.x));
  }
  // Shown like the processor's invalid operation.
  EXPECT_EQ(wb::result_text(wb::arc_sine(2), 2), "-nan");
  EXPECT_EQ(wb::result_text(wb::arc_cosine(-2), 2), "-nan");
}

// Rows are checked in table order: value, label, and the text shown_text gives. That text differs
// per constant, from six decimals to none, or twenty for pi.
TEST(PhysicalConstants, ValuesAndShownTexts) {
  struct Case {
    double value;
    const char* label;
    const char* shown;
  };
  // Table order.
  const Case cases[] = {
      {8.31451, "R - universelle Gaskonstante", "8,314510"},
      {6.022136e23, "NA - Avogadro Konsatnte", "6,022136e+023"},
      {96485.3, "F - Faraday Konstante", "96485,3"},
      {1.66054e-27, "u - atomare Masseneinheit", "1,660540e-027"},
      {9.1093897e-31, "me - Masse eines Elektrons", "9,109390e-031"},
      {1.6726231e-27, "mp - Masse eines Protons", "1,672623e-027"},
      {1.6749286e-27, "mn - Masse eines Neutrons", "1,674929e-027"},
      {6.626076e-34, "h - Planck-Konstante", "6,626076e-034"},
      {299792458, "c - Lichtgeschwindigkeit", "299792458"},
      {2.42e-12, "c - Compton-Wellenlänge", "2,420000e-012"},
      {8.854188e-12, "o - elektrische Feldkonstante", "8,854188e-012"},
      {1.256637e-06, "o - magnetische Feldkonstante", "0,000001256637"},
      {1.602177e-19, "e - Elementarladung", "1,602177e-019"},
      {6.67259e-11, "G - Gravitationskonstante", "6,672590e-011"},
      {9.80665, "g - Fallbeschleunigung", "9,806650"},
      {3.141592653589793, " - Pi", "3,14159265358979323846"},
  };
  ASSERT_EQ(std::size(cases), wb::physical_constants.size());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const wb::PhysicalConstant& k = wb::physical_constants[i];
    EXPECT_EQ(k.value, cases[i].value) << k.symbol;
    EXPECT_EQ(k.label, cases[i].label) << k.symbol;
    EXPECT_EQ(wb::shown_text(k), cases[i].shown) << k.symbol;
  }
  EXPECT_EQ(wb::phys::pi, std::numbers::pi);
  // The named constants are the same doubles as rows 14 and 11, so these checks depend on the
  // table order.
  EXPECT_EQ(wb::phys::g, wb::physical_constants[14].value);
  EXPECT_EQ(wb::phys::mu_0, wb::physical_constants[11].value);
}

}  // namespace
