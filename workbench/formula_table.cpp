/*
 * Maps each subject group's list titles to the family they run, built once from the enrolled
 * families.
 */
#include "workbench/formula_table.h"

#include "workbench/family.h"

namespace wb {

FormulaTable::FormulaTable(std::span<const Family* const> families) {
  for (const Family* f : families) {
    if (f == nullptr || !is_subject(f->group)) continue;
    // Empty titles are skipped, and emplace keeps the first family for a repeated title.
    for (std::string_view title : f->titles)
      if (!title.empty()) rows_[f->group].emplace(std::string(title), f);
  }
}

const Family* FormulaTable::find(int group, std::string_view title) const {
  if (!is_subject(group) || title.empty()) return nullptr;
  const auto it = rows_[group].find(std::string(title));
  return it == rows_[group].end() ? nullptr : it->second;
}

}  // namespace wb
