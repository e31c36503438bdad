#include "tests/formulas/general_picture_case.h"

namespace formula_tests {

TEST_P(GeneralPicture, ShowsTheGeneralPictureAlone) {
  const PictureOption& p = GetParam();
  const std::string subject = subject_of(p.title);
  ASSERT_FALSE(subject.empty()) << "no list holds " << p.title;
  run("choose " + subject + " \"" + p.title + "\"");
  run("type 1 \"1\"");
  run("option " + std::to_string(p.option));
  EXPECT_EQ(workbench().picture_id, p.picture);
  EXPECT_TRUE(mask().option(p.option).shown());
  EXPECT_FALSE(mask().option(p.option + 1).shown());
  for (int k = 1; k <= wb::row_count; ++k) {
    EXPECT_FALSE(mask().label(k).shown()) << "row " << k;
    EXPECT_FALSE(mask().box(k).shown()) << "row " << k;
    EXPECT_FALSE(mask().icon(k).shown()) << "row " << k;
    EXPECT_FALSE(mask().symbol(k).shown()) << "row " << k;
  }
  EXPECT_FALSE(mask().label_ergebnis_2->shown());
  EXPECT_FALSE(mask().textb_ergebnis->shown());

  run("option 1");
  EXPECT_EQ(workbench().picture_id, p.first_picture);
  for (int k = 1; k <= wb::row_count; ++k) {
    EXPECT_EQ(mask().box(k).shown(), k <= p.rows) << "row " << k;
    EXPECT_EQ(mask().box(k).text(), k <= p.rows && mask().box(k).read_only() ? "3,14159265358979323846" : "")
        << "row " << k;
  }
  EXPECT_TRUE(mask().textb_ergebnis->shown());
}

}  // namespace formula_tests
