// The formula table over the families built so far: every title a family claims is a list
// title of its own subject, and a lookup there, and only there, leads to that family.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "formulas/all_families.h"
#include "workbench/family.h"
#include "workbench/formula_table.h"

namespace {

std::vector<std::string_view> list_titles(int group) {
  using catalogue::Group;
  const Group lists[] = {Group::mathematics_titles, Group::physics_titles, Group::chemistry_titles,
                         Group::computer_science_titles, Group::biology_titles};
  return catalogue::texts_of(lists[group - 1]);
}

TEST(FormulaTable, EveryTitleLeadsToItsFamilyInItsOwnSubjectOnly) {
  const auto families = formulas::all_families();
  const wb::FormulaTable table(families);
  std::map<std::pair<int, std::string_view>, const wb::Family*> claimed;
  for (const wb::Family* f : families) {
    ASSERT_GE(f->group, 1) << f->name;
    ASSERT_LE(f->group, 5) << f->name;
    const auto titles = list_titles(f->group);
    for (std::string_view title : f->titles) {
      if (title.empty()) continue;
      SCOPED_TRACE(std::string(title));
      EXPECT_NE(std::find(titles.begin(), titles.end(), title), titles.end()) << "not a list title of its subject";
      const auto [at, fresh] = claimed.emplace(std::pair{f->group, title}, f);
      EXPECT_TRUE(fresh) << "claimed by " << at->second->name << " and " << f->name;
      EXPECT_EQ(table.find(f->group, title), f);
      for (int other = 0; other <= 6; ++other) {
        if (other == f->group) continue;
        EXPECT_EQ(table.find(other, title), nullptr) << other;
      }
      EXPECT_EQ(table.find(f->group, std::string(title) + " "), nullptr);
    }
  }
  EXPECT_GT(claimed.size(), 50u);
  EXPECT_EQ(table.find(1, ""), nullptr);
}

}  // namespace
