#pragma once
// A box the user empties again: the result it gave goes away, its row shows the cross and
// every other shown row keeps its tick; rows beyond the family's mask stay hidden.

#include <ostream>
#include <string>
#include <vector>

#include "tests/formulas/formula_case.h"

namespace formula_tests {

struct ClearedBox {
  const char* title;
  int option;
  std::vector<Typed> inputs;  // every shown row, row 1 first
  int cleared;
};

inline std::ostream& operator<<(std::ostream& os, const ClearedBox& c) {
  return os << c.title << " / option " << c.option << " / clear " << c.cleared;
}

class ClearedBoxFixture : public FormulaFixture {
 protected:
  void check(const ClearedBox& c) {
    enter(FormulaCase{c.title, c.option, c.inputs, ""});
    ASSERT_NE(mask().textb_ergebnis->text(), "");
    run("clear " + std::to_string(c.cleared));
    EXPECT_EQ(mask().textb_ergebnis->text(), "");
    for (int k = 1; k <= wb::row_count; ++k) {
      const bool shown = k <= static_cast<int>(c.inputs.size());
      EXPECT_EQ(mask().box(k).shown(), shown) << "row " << k;
      if (shown) {
        EXPECT_EQ(mask().icon(k).icon(), k == c.cleared ? wb::icon_cross : wb::icon_tick) << "row " << k;
      }
    }
  }
};

}  // namespace formula_tests
