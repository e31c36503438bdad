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

built_pictures::built_pictures() {
  std::ifstream in(QV_BUILT_PICTURES_FILE);
  if (!in) throw std::runtime_error("cannot read " QV_BUILT_PICTURES_FILE);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] != '#') entries_.insert(line);
  }
}

bool built_pictures::covers(const std::string& id) const {
  if (entries_.count(id)) return true;
  const std::string stem = id.substr(0, id.rfind('_'));
  return entries_.count(stem) > 0;
}

}  // namespace qv_test
