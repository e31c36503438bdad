// The formula table over every enrolled family, checked against the catalogue's list titles
// (each leads to exactly one family) and against the families' own data.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "workbench/family.h"
#include "workbench/formula_table.h"

namespace {

// group is 1-based: 1 to 5 give mathematics, physics, chemistry, computer science and biology, so
// callers pass only subject groups.
std::vector<std::string_view> list_titles(int group) {
  using catalogue::Group;
  const Group lists[] = {Group::mathematics_titles, Group::physics_titles, Group::chemistry_titles,
                         Group::computer_science_titles, Group::biology_titles};
  return catalogue::texts_of(lists[group - 1]);
}

// Every variant a family can run: those of its options and the one while nothing is sought.
std::vector<const wb::Variant*> variants_of(const wb::Family& f) {
  std::vector<const wb::Variant*> all;
  for (const wb::Option& o : f.options)
    if (o.variant) all.push_back(o.variant);
  // The unsought variant, when present, is appended after all option variants.
  if (f.hooks && f.hooks->unsought) all.push_back(f.hooks->unsought);
  return all;
}

TEST(FormulaTable, EveryTitleLeadsToItsFamilyInItsOwnSubjectOnly) {
  const auto families = wb::enrolled_families();
  const wb::FormulaTable table(families);
  // Keyed by group and title, so the same title may appear in two subjects, but a second claim
  // within one subject is caught because emplace returns the existing entry.
  std::map<std::pair<int, std::string_view>, const wb::Family*> claimed;
  for (const wb::Family* f : families) {
    ASSERT_TRUE(wb::is_subject(f->group)) << f->name;
    const auto titles = list_titles(f->group);
    EXPECT_FALSE(f->titles[0].empty()) << f->name << " is reached by no title";
    for (std::string_view title : f->titles) {
      // Empty titles pad a family's list and are skipped; only the first one must be filled.
      if (title.empty()) continue;
      SCOPED_TRACE(std::string(title));
      EXPECT_NE(std::find(titles.begin(), titles.end(), title), titles.end()) << "not a list title of its subject";
      const auto [at, fresh] = claimed.emplace(std::pair{f->group, title}, f);
      EXPECT_TRUE(fresh) << "claimed by " << at->second->name << " and " << f->name;
      EXPECT_EQ(table.find(f->group, title), f);
      // Groups 0 to 6 reach past the five subjects on both sides, so a lookup must match the group
      // as well as the title.
      for (int other = 0; other <= 6; ++other) {
        if (other == f->group) continue;
        EXPECT_EQ(table.find(other, title), nullptr) << other;
      }
      // A trailing space must miss, because titles match whole.
      EXPECT_EQ(table.find(f->group, std::string(title) + " "), nullptr);
    }
  }
  EXPECT_EQ(table.find(1, ""), nullptr);

  // And every list title leads to a family.
  std::size_t titles = 0;
  for (int group = wb::first_subject; group <= wb::last_subject; ++group)
    for (std::string_view title : list_titles(group)) {
      EXPECT_NE(table.find(group, title), nullptr) << "no family for " << title;
      ++titles;
    }
  EXPECT_EQ(titles, 421u);
  // Each claimed title was checked to be a list title of its own subject, so equal counts mean
  // every list title is claimed exactly once.
  EXPECT_EQ(claimed.size(), titles) << "every family title is a list title and each is claimed once";
}

TEST(FormulaTable, FamilyDataAgreesWithItself) {
  std::set<std::string_view> names;
  for (const wb::Family* f : wb::enrolled_families()) {
    SCOPED_TRACE(std::string(f->name));
    EXPECT_TRUE(names.insert(f->name).second) << "two families of one name";
    // Families with an entry hook run their own way, so their option and row data are not held to
    // these rules.
    if (f->hooks && f->hooks->entry) continue;  // a runner of its own

    const int k = f->option_buttons();
    EXPECT_GE(k, 1);
    // Options are numbered from 1, so option i is options[i - 1].
    for (int i = 1; i <= k; ++i) EXPECT_TRUE(f->options[static_cast<std::size_t>(i - 1)].used()) << "option " << i << " leads nowhere";

    const int n = f->mask_rows();
    EXPECT_GE(n, 1);
    EXPECT_LE(n, wb::row_count);
    for (const wb::Variant* v : variants_of(*f)) {
      if (v->equation_only()) continue;
      SCOPED_TRACE(std::string(v->id));
      // A box beyond the mask's rows would never show, so it could never be filled.
      EXPECT_LE(v->last_box_row(), n);
      for (int row = 1; row <= n; ++row) {
        const wb::RowKind kind = v->rows[static_cast<std::size_t>(row - 1)].kind;
        EXPECT_NE(kind, wb::RowKind::note) << "a note in row " << row << " stands beside an empty box";
      }
      // Each quantity once, so that a read names one row.
      for (int a = 0; a < wb::row_count; ++a) {
        for (int b = a + 1; b < wb::row_count; ++b) {
          // Only a read row is compared with each later row, whether or not that later row is
          // read; two equal unread rows pass.
          if (v->rows[static_cast<std::size_t>(a)].is_read()) {
            EXPECT_FALSE(v->rows[static_cast<std::size_t>(a)] == v->rows[static_cast<std::size_t>(b)])
                << "rows " << a + 1 << " and " << b + 1;
          }
        }
      }
    }
  }
}

TEST(FormulaTable, EveryFormulaReadsOnlyQuantitiesItsVariantShows) {
  for (const wb::Family* f : wb::enrolled_families()) {
    for (const wb::Variant* v : variants_of(*f)) {
      if (v->equation_only()) continue;
      SCOPED_TRACE(std::string(v->id));
      wb::Values values(v->rows);
      // Every row, read or not, gets a distinct nonzero value: row 1 gets 2.5, row 2 gets 3.5.
      for (int k = 1; k <= wb::row_count; ++k) values.set_row(k, 1.5 + k);
      (void)v->formula(values);
      if (v->check) (void)v->check(values);
      EXPECT_EQ(values.missing_reads(), 0);
    }
  }
}

}  // namespace
