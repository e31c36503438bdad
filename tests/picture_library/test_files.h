// The data files behind the picture library, as the tests read them.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qv_test {

// The rows of picture_table.txt: id and number, in file order.
std::vector<std::pair<std::string, int>> table_file_rows();

// Whether `id` belongs to a family (or is a picture) that built_pictures.txt marks as drawn.
class built_pictures {
 public:
  built_pictures();
  bool covers(const std::string& id) const;

 private:
  std::set<std::string> entries_;
};

}  // namespace qv_test
