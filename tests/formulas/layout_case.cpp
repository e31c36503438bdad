#include "tests/formulas/layout_case.h"

namespace formula_tests {

TEST_P(Layout, ShowsCaptionsPicturesAndLabels) {
  const FamilyLayout& f = GetParam();
  const std::string subject = subject_of(f.title);
  ASSERT_FALSE(subject.empty()) << "no list holds " << f.title;
  run("choose " + subject + " \"" + f.title + "\"");
  expect_captions(f);
  for (const VariantLayout& v : f.variants) {
    if (v.option != 0) run("option " + std::to_string(v.option));
    expect_variant(v);
    // Fonts and captions stay as they are on every run.
    expect_captions(f);
  }
}

}  // namespace formula_tests
