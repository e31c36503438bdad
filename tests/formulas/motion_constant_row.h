#pragma once
// The read-only constant rows of the motion formulas (g and π): translation and projectile
// motion instantiate MotionConstantRow with their own titles.

#include <ostream>
#include <string>

#include "tests/formulas/formula_case.h"

namespace formula_tests {

struct MotionConstant {
  const char* title;
  int option;
  int row;  // the constant's row
  int input;  // a row the user types into
  std::string text;
  std::string label;  // as the user sees it, a Greek letter in front
};

inline std::ostream& operator<<(std::ostream& os, const MotionConstant& c) {
  return os << c.title << " / option " << c.option << " / row " << c.row;
}

class MotionConstantRow : public FormulaFixture, public ::testing::WithParamInterface<MotionConstant> {};

}  // namespace formula_tests
