#pragma once
// The row labels the triangle families share.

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

}  // namespace formula_tests
