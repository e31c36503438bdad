/*
 * Reads the picture table's text file as id and number pairs, picks the figure ids out of the
 * compiled table, and loads a layer PNG of a figure from the build's layer folder as 8-bit grey.
 */
#include "test_files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "picture_library/picture_table.h"

namespace qv_test {

std::vector<std::pair<std::string, int>> table_file_rows() {
  std::ifstream in(QV_PICTURE_TABLE_FILE);
  if (!in) throw std::runtime_error("cannot read " QV_PICTURE_TABLE_FILE);
  // Reading stops at the first pair that does not parse, so a malformed row ends the list without
  // an error.
  std::vector<std::pair<std::string, int>> rows;
  std::string id;
  int number = 0;
  while (in >> id >> number) rows.emplace_back(id, number);
  return rows;
}

std::vector<std::string> figure_ids() {
  std::vector<std::string> ids;
  for (const auto& row : qv_detail::picture_table()) {
    if (row.id.ends_with("_bild")) ids.emplace_back(row.id);
  }
  return ids;
}

QImage figure_layer(const std::string& name) {
  return QImage(QString::fromStdString(std::string(QV_FIGURE_LAYERS_DIR) + "/" + name + ".png"))
      .convertToFormat(QImage::Format_Grayscale8);
}

}  // namespace qv_test
