// The data files behind the picture library, as the tests read them.
#pragma once

#include <QImage>

#include <string>
#include <utility>
#include <vector>

namespace qv_test {

// The rows of picture_table.txt: id and number, in file order.
std::vector<std::pair<std::string, int>> table_file_rows();

// The ids of the table's figures (the "_bild" rows), in table order.
std::vector<std::string> figure_ids();

// A figure as the build rendered it apart for the tests (figure_layers/), 8-bit grey: `id`
// for the whole picture, `id` + "_letters", "_lines" or "_solid" for a layer. Null when the
// file is missing.
QImage figure_layer(const std::string& name);

}  // namespace qv_test
