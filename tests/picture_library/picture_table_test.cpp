// The formula picture table: the lookup the library walks, and the data file it is built from.
#include "picture_library/picture_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "test_files.h"

namespace {

using qv_detail::picture_number;
using qv_detail::picture_table;

struct id_case {
  const char* id;
  int number;  // 0: no row has the id
};

// The ends of the table, the rows numbered out of their run, and texts that only look like ids.
const id_case cases[] = {
    {"i_1_1", 100},      {"b_13_3", 1126},   {"p_185_bild", 1235}, {"m_13_2", 1064},
    {"m_60_4", 1234},    {"p_7_2", 134},     {"p_7_3", 356},       {"p_7_4", 133},
    {"m_84_bild", 1187}, {"p_66_4", 360},    {"p_88_5", 446},      {"p_88_6", 447},
    {"m_39_bild", 1175}, {"m_174_bild", 1168}, {"m_37_1", 461},    {"p_92_1", 463},
    {"m_54_1", 539},     {"m_140_2", 1072},  {"p_171_2", 807},
    {"", 0},             {"I_1_1", 0},       {" i_1_1", 0},        {"i_1_1 ", 0},
    {"i_1_1x", 0},       {"i_1_", 0},        {"m_38_1", 0},        {"i_1_7", 0},
    {"c_1_1", 0},        {"M_13_2", 0},      {"m_84_1", 0},        {"m_39_Bild", 0},
};

TEST(PictureTable, GivesTheNumberOfEachCase) {
  for (const id_case& c : cases) {
    EXPECT_EQ(picture_number(c.id), c.number) << "id \"" << c.id << '"';
  }
}

TEST(PictureTable, NamesEveryNumberFrom100To1235Once462Excepted) {
  const auto rows = picture_table();
  ASSERT_EQ(rows.size(), 1135u);
  EXPECT_EQ(rows.front().id, "i_1_1");
  EXPECT_EQ(rows.back().id, "b_13_3");
  std::set<std::string_view> ids;
  std::set<int> numbers;
  for (const auto& row : rows) {
    EXPECT_TRUE(ids.insert(row.id).second) << row.id << " stands in two rows";
    EXPECT_TRUE(numbers.insert(row.number).second) << row.number << " stands in two rows";
  }
  std::set<int> expected;
  for (int n = 100; n <= 1235; ++n) {
    if (n != 462) expected.insert(n);
  }
  EXPECT_EQ(numbers, expected);
}

// Seven blocks (Informatik, Mathematik variants and pictures, Physik variants and picture,
// Chemie, Biologie), each in ascending family number, variants of a family 1, 2, 3, ...
TEST(PictureTable, KeepsTheBlocksInTableOrder) {
  auto block_of = [](std::string_view id) {
    const bool picture = id.ends_with("_bild");
    switch (id[0]) {
      case 'i': return 0;
      case 'm': return picture ? 2 : 1;
      case 'p': return picture ? 4 : 3;
      case 'c': return 5;
      case 'b': return 6;
    }
    return -1;
  };
  std::tuple<int, int, int> last{-1, 0, 0};  // block, family, variant
  for (const auto& row : picture_table()) {
    const std::string id(row.id);
    const auto first = id.find('_');
    const auto second = id.find('_', first + 1);
    const int family = std::stoi(id.substr(first + 1, second - first - 1));
    const int block = block_of(id);
    ASSERT_GE(block, 0) << id;
    const std::string tail = id.substr(second + 1);
    const int variant = tail == "bild" ? 0 : std::stoi(tail);
    const auto [last_block, last_family, last_variant] = last;
    if (block == last_block && family == last_family) {
      EXPECT_EQ(variant, last_variant + 1) << id << " does not follow its family's variant " << last_variant;
    } else {
      EXPECT_TRUE(block > last_block || (block == last_block && family > last_family)) << id << " is out of order";
      EXPECT_LE(variant, 1) << id << " does not start its family";
    }
    last = {block, family, variant};
  }
}

TEST(PictureTable, IsTheDataFileRowForRow) {
  const auto file_rows = qv_test::table_file_rows();
  const auto rows = picture_table();
  ASSERT_EQ(file_rows.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].id, file_rows[i].first) << "row " << i;
    EXPECT_EQ(rows[i].number, file_rows[i].second) << "row " << i;
  }
}

TEST(PictureTable, FindsEveryRowByItsIdAlone) {
  for (const auto& row : picture_table()) {
    EXPECT_EQ(picture_number(row.id), row.number) << row.id;
    // A prefix or an extension of an id is another text.
    EXPECT_EQ(picture_number(row.id.substr(0, row.id.size() - 1)), 0) << row.id;
    EXPECT_EQ(picture_number(std::string(row.id) + "x"), 0) << row.id;
  }
}

}  // namespace
