#pragma once
// What the triangle families show: the labels both subsystems share, and the picture
// option, which shows the general figure alone, without any row, until the next computing
// option brings its rows back, empty.

#include <ostream>
#include <string>

#include "tests/formulas/formula_case.h"

namespace formula_tests {

namespace triangle_labels {
inline const std::string a = "a - Seitenlänge ( cm )";
inline const std::string b = "b - Seitenlänge ( cm )";
inline const std::string c = "c - Seitenlänge ( cm )";
inline const std::string ha = "ha - Höhe ( cm )";
inline const std::string hb = "hb - Höhe ( cm )";
inline const std::string hc = "hc - Höhe ( cm )";
}  // namespace triangle_labels

struct TrianglePicture {
  std::string title;
  int option;           // the picture option, the family's last
  std::string picture;  // the figure's id
  int rows;             // the rows option 1 shows
};

inline std::ostream& operator<<(std::ostream& os, const TrianglePicture& p) { return os << p.title; }

class TrianglePictureOption : public FormulaFixture, public ::testing::WithParamInterface<TrianglePicture> {};

}  // namespace formula_tests
