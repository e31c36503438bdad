#include "test_files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qv_test {

std::vector<std::pair<std::string, int>> table_file_rows() {
  std::ifstream in(QV_PICTURE_TABLE_FILE);
  if (!in) throw std::runtime_error("cannot read " QV_PICTURE_TABLE_FILE);
  std::vector<std::pair<std::string, int>> rows;
  std::string id;
  int number = 0;
  while (in >> id >> number) rows.emplace_back(id, number);
  return rows;
}

}  // namespace qv_test
