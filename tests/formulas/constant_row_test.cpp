/*
 * Runs each ReadOnlyConstant case. It chooses the family and option, then walks the shown rows,
 * counting the other read-only rows and gathering the empty writable ones. It checks the
 * constant's row, text, tick and seen label. Then it types 2 into every input and checks that the
 * constant stays as it was.
 */
#include "tests/formulas/constant_row_case.h"

namespace formula_tests {

TEST_P(ReadOnlyConstant, IsShownReadOnlyInItsRow) {
  const ConstantRow& c = GetParam();
  // No parameter decimals: a cut would take the constant's comma away.
  run("settings 0 2");
  run("choose " + subject_of(c.title) + " \"" + c.title + "\"");
  // Through option 1 first, so the constant's row is taken back on the change.
  if (c.option != 1) run("option " + std::to_string(c.option));
  std::vector<int> inputs;
  int others = 0;
  for (int k = 1; k <= wb::row_count; ++k) {
    if (!mask().box(k).shown() || k == c.row) continue;
    if (mask().box(k).read_only()) {
      ++others;
      EXPECT_NE(mask().box(k).text(), "") << "row " << k;
      EXPECT_EQ(mask().icon(k).icon(), wb::icon_tick) << "row " << k;
    } else {
      EXPECT_EQ(mask().box(k).text(), "") << "row " << k;
      EXPECT_EQ(mask().icon(k).icon(), wb::icon_cross) << "row " << k;
      inputs.push_back(k);
    }
  }
  EXPECT_EQ(others, c.other_constants);
  EXPECT_TRUE(mask().box(c.row).shown());
  EXPECT_TRUE(mask().box(c.row).read_only());
  EXPECT_EQ(mask().box(c.row).text(), c.text);
  EXPECT_EQ(mask().icon(c.row).icon(), wb::icon_tick);
  EXPECT_EQ(seen(mask().symbol(c.row), mask().label(c.row)), c.label);
  EXPECT_EQ(mask().textb_ergebnis->text(), "");

  // Without at least one writable row the typing loop would check nothing about the constant.
  ASSERT_FALSE(inputs.empty());
  // Each row is filled in turn, so the constant is checked after every single input, not only once
  // all are filled.
  for (int k : inputs) {
    run("type " + std::to_string(k) + " \"2\"");
    EXPECT_EQ(mask().box(c.row).text(), c.text) << "after row " << k;
    EXPECT_TRUE(mask().box(c.row).read_only()) << "after row " << k;
    EXPECT_EQ(mask().icon(c.row).icon(), wb::icon_tick) << "after row " << k;
  }
}

}  // namespace formula_tests
