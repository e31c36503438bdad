#pragma once
// The formula table: from a list title of a subject to the formula family it runs.

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace wb {

struct Family;

class FormulaTable {
 public:
  explicit FormulaTable(std::span<const Family* const> families);

  // The family that a title of the subject group runs; null when the title has none.
  const Family* find(int group, std::string_view title) const;

 private:
  std::unordered_map<std::string, const Family*> rows_[6];
};

}  // namespace wb
