#pragma once
// A read-only constant row as a table case: right after the option is chosen the constant
// stands in its row with its label and the tick, every other shown row is an empty, writable
// input with the cross (or, where the mask holds more than one, another constant with its
// tick), and typing into the inputs leaves the constant as it is, uncut. Each subsystem
// instantiates ReadOnlyConstant with its own rows.

#include <ostream>
#include <string>

#include "tests/formulas/formula_case.h"

namespace formula_tests {

struct ConstantRow {
  std::string title;
  int option;
  int row;
  std::string text;
  std::string label;        // as the user sees it: a Symbol letter stands in front, in Greek
  int other_constants = 0;  // further constant rows of the same mask
};

inline std::ostream& operator<<(std::ostream& os, const ConstantRow& c) {
  return os << c.title << " / option " << c.option << " / row " << c.row;
}

class ReadOnlyConstant : public FormulaFixture, public ::testing::WithParamInterface<ConstantRow> {};

}  // namespace formula_tests
