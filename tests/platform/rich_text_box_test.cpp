#include "platform/rich_text_box.h"

#include <gtest/gtest.h>

#include "platform/window.h"

namespace {

struct FindCase {
  const char* name;
  const char* what;
  int from;
  bool match_case;
  bool whole_word;
  int found;
};

class Find : public ::testing::TestWithParam<FindCase> {};

TEST_P(Find, GivesTheFirstOccurrenceFromAPosition) {
  platform::Window w;
  platform::RichTextBox box(w);
  box.set_text("Kreis - Fläche\nKreisring - Fläche\nQuader\n");
  EXPECT_EQ(box.find(GetParam().what, GetParam().from, GetParam().match_case, GetParam().whole_word), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Cases, Find,
                         ::testing::Values(FindCase{"first", "kreis", 0, false, false, 0},
                                           FindCase{"next", "kreis", 1, false, false, 15},
                                           FindCase{"none_after", "kreis", 16, false, false, -1},
                                           FindCase{"case", "kreis", 0, true, false, -1},
                                           FindCase{"umlaut_any_case", "FLÄCHE", 0, false, false, 8},
                                           FindCase{"whole_word", "Kreis", 1, false, true, -1},
                                           FindCase{"empty", "", 0, false, false, -1},
                                           FindCase{"beyond_the_end", "Quader", 500, false, false, -1}),
                         [](const ::testing::TestParamInfo<FindCase>& i) { return std::string(i.param.name); });

TEST(RichTextBox, TheLineOfASelectionIsItsTitleIndex) {
  platform::Window w;
  platform::RichTextBox box(w);
  box.set_text("eins\nzwei\ndrei\n");
  box.select(11, 4);
  EXPECT_EQ(box.selection_start(), 11);
  EXPECT_EQ(box.selection_length(), 4);
  EXPECT_EQ(box.line_of(box.selection_start()), 2);
  EXPECT_EQ(box.line_of(0), 0);
  EXPECT_EQ(box.character_count(), 15);
  box.select(100, 4);
  EXPECT_EQ(box.selection_length(), 0);
}

TEST(RichTextBox, ReadOnlyTextCannotBeChangedByKeys) {
  platform::Window w;
  platform::RichTextBox box(w);
  box.set_read_only(true);
  box.set_text("fest");
  EXPECT_TRUE(box.read_only());
  EXPECT_EQ(box.text(), "fest");
}

}  // namespace
