#pragma once
// A read-only constant row as a table case: right after the option is chosen the constant
// stands in its row with its label and the tick, while every other shown row is an empty,
// writable input with the cross; typing into an input leaves the constant uncut.

#include <ostream>
#include <string>

#include "tests/formulas/formula_case.h"

namespace formula_tests {

struct ConstantRow {
  std::string title;
  int option;
  int row;
  std::string text;
  std::string label;
};

inline std::ostream& operator<<(std::ostream& os, const ConstantRow& c) {
  return os << c.title << " / option " << c.option << " / row " << c.row;
}

class ConstantRowFixture : public FormulaFixture {
 protected:
  void check(const ConstantRow& c) {
    // No parameter decimals: a cut would take the constant's comma away.
    run("settings 0 2");
    run("choose " + subject_of(c.title) + " \"" + c.title + "\"");
    if (c.option != 1) run("option " + std::to_string(c.option));
    int input = 0;
    for (int k = 1; k <= wb::row_count; ++k) {
      if (!mask().box(k).shown()) continue;
      EXPECT_EQ(mask().box(k).read_only(), k == c.row) << "row " << k;
      EXPECT_EQ(mask().icon(k).icon(), k == c.row ? wb::icon_tick : wb::icon_cross) << "row " << k;
      if (k != c.row) {
        EXPECT_EQ(mask().box(k).text(), "") << "row " << k;
        if (input == 0) input = k;
      }
    }
    EXPECT_EQ(mask().box(c.row).text(), c.text);
    EXPECT_EQ(mask().label(c.row).text(), c.label);
    EXPECT_EQ(mask().textb_ergebnis->text(), "");
    ASSERT_NE(input, 0);
    run("type " + std::to_string(input) + " \"5\"");
    EXPECT_EQ(mask().box(c.row).text(), c.text);
    EXPECT_TRUE(mask().box(c.row).read_only());
  }
};

}  // namespace formula_tests
