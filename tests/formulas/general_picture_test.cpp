/*
 * Runs each PictureOption through one scenario. It chooses the title from the list that subject_of
 * reports, types into row 1 and switches to the picture option. There it checks that only the
 * figure, the option buttons up to that option and the formula label remain. It then goes back to
 * option 1 and checks that the rows return empty, with read-only rows showing their constant.
 */
#include "tests/formulas/general_picture_case.h"

namespace formula_tests {

TEST_P(GeneralPicture, ShowsTheGeneralPictureAloneThenTheRowsAgain) {
  const PictureOption& p = GetParam();
  const std::string subject = subject_of(p.title);
  // An empty subject means no list holds the title, and every later command depends on it, so the
  // test stops here.
  ASSERT_FALSE(subject.empty()) << "no list holds " << p.title;
  run("choose " + subject + " \"" + p.title + "\"");
  // Row 1 is filled first so that the empty-box checks below show that the picture option discards
  // typed text.
  run("type 1 \"1\"");
  run("option " + std::to_string(p.option));
  EXPECT_EQ(workbench().picture_id, p.picture);
  EXPECT_TRUE(mask().label_formel_umstellen->shown());
  for (int k = 1; k <= wb::option_count; ++k) EXPECT_EQ(mask().option(k).shown(), k <= p.option) << "option " << k;
  EXPECT_EQ(mask().option(p.option).shown_text(), "Bild");
  for (int k = 1; k <= wb::row_count; ++k) {
    EXPECT_FALSE(mask().label(k).shown()) << "row " << k;
    EXPECT_FALSE(mask().box(k).shown()) << "row " << k;
    EXPECT_FALSE(mask().icon(k).shown()) << "row " << k;
    EXPECT_FALSE(mask().symbol(k).shown()) << "row " << k;
    // Read-only boxes are skipped because they keep their constant.
    if (!mask().box(k).read_only()) {
      EXPECT_EQ(mask().box(k).text(), "") << "row " << k;
    }
  }
  EXPECT_FALSE(mask().label_ergebnis_2->shown());
  EXPECT_FALSE(mask().label_symbol_ergebnis->shown());
  EXPECT_FALSE(mask().textb_ergebnis->shown());

  // The mask is built again, empty; a constant shows its value.
  run("option 1");
  if (p.first_picture != nullptr) {
    EXPECT_EQ(workbench().picture_id, p.first_picture);
  }
  // With rows 0 only row 1 is checked. With rows 3, every box up to wb::row_count is checked: rows
  // 1 to 3 must show and the rest must be hidden.
  const int rows = p.rows > 0 ? p.rows : 1;
  for (int k = 1; k <= (p.rows > 0 ? wb::row_count : 1); ++k) {
    EXPECT_EQ(mask().box(k).shown(), k <= rows) << "row " << k;
    if (k > rows) continue;
    EXPECT_TRUE(mask().label(k).shown()) << "row " << k;
    if (mask().box(k).read_only()) {
      // A read-only row must show this fixed constant text, not an empty box.
      EXPECT_EQ(mask().box(k).text(), "3,14159265358979323846") << "row " << k;
    } else {
      EXPECT_EQ(mask().box(k).text(), "") << "row " << k;
      EXPECT_EQ(mask().icon(k).icon(), wb::icon_cross) << "row " << k;
    }
  }
  EXPECT_TRUE(mask().textb_ergebnis->shown());
  EXPECT_EQ(mask().textb_ergebnis->text(), "");
}

}  // namespace formula_tests
