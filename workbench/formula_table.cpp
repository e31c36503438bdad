#include "workbench/formula_table.h"

#include "workbench/family.h"

namespace wb {

FormulaTable::FormulaTable(std::span<const Family* const> families) {
  for (const Family* f : families) {
    if (f == nullptr || f->group < 1 || f->group > 5) continue;
    for (std::string_view title : f->titles)
      if (!title.empty()) rows_[f->group].emplace(std::string(title), f);
  }
}

const Family* FormulaTable::find(int group, std::string_view title) const {
  if (group < 1 || group > 5 || title.empty()) return nullptr;
  const auto it = rows_[group].find(std::string(title));
  return it == rows_[group].end() ? nullptr : it->second;
}

}  // namespace wb
