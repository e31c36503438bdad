#pragma once
// The picture option of a solid: its general picture with no row and no result row; the
// first option then brings back rows 1 to N, empty (constants aside), and its own picture.
// Each subsystem instantiates GeneralPicture with one entry per family.

#include <ostream>

#include "tests/formulas/formula_case.h"

namespace formula_tests {

struct PictureOption {
  const char* title;
  int option;
  const char* picture;
  int rows;  // N
  const char* first_picture;
};

inline std::ostream& operator<<(std::ostream& os, const PictureOption& p) { return os << p.title; }

class GeneralPicture : public FormulaFixture, public ::testing::WithParamInterface<PictureOption> {};

}  // namespace formula_tests
