// The data files behind the picture library, as the tests read them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qv_test {

// The rows of picture_table.txt: id and number, in file order.
std::vector<std::pair<std::string, int>> table_file_rows();

}  // namespace qv_test
