#pragma once
// The picture option ("Bild"), the last option of a family: its general figure with no row
// and no result row, the option buttons kept; the first option then brings its rows back,
// empty (constants aside). Each subsystem instantiates GeneralPicture with one entry per
// family.

#include <ostream>

#include "tests/formulas/formula_case.h"

namespace formula_tests {

struct PictureOption {
  const char* title;
  int option;                           // the picture option, the family's last
  const char* picture;                  // the general figure
  int rows = 0;                         // the rows option 1 shows; 0: only its first row is looked at
  const char* first_picture = nullptr;  // option 1's picture; null: not looked at
};

inline std::ostream& operator<<(std::ostream& os, const PictureOption& p) { return os << p.title; }

class GeneralPicture : public FormulaFixture, public ::testing::WithParamInterface<PictureOption> {};

}  // namespace formula_tests
