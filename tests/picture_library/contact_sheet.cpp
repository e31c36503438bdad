// Draws every picture the library holds onto contact sheets, each in a frame of the program's
// picture box (408 x 135), to be looked at. A tool, not a test: `cmake --build build --target
// contact_sheets` writes them into build/tests/picture_library/, or run it with a folder.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "picture_library/dll_qv.h"
#include "picture_library/picture_table.h"

namespace {

constexpr int box_width = 408, box_height = 135;
constexpr int label_height = 18, gap = 12, columns = 4, per_sheet = 160;

QImage to_image(const qv_bitmap& picture) {
  QImage image(picture.width(), picture.height(), QImage::Format_Grayscale8);
  for (int y = 0; y < picture.height(); ++y) {
    std::memcpy(image.scanLine(y), picture.pixels() + y * picture.width(), picture.width());
  }
  return image;
}

}  // namespace

// One series of sheets a subject, in table order: contact_sheet_m_1.png, contact_sheet_m_2.png, ...
int main(int argc, char* argv[]) {
  // No display needed: the sheets are drawn in memory.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const std::string folder = argc > 1 ? argv[1] : ".";

  const dll_qv library;
  std::map<char, std::vector<std::pair<std::string, qv_bitmap>>> subjects;
  for (const auto& row : qv_detail::picture_table()) {
    qv_bitmap picture = library.setze_formel(std::string(row.id));
    if (!picture.empty()) subjects[row.id[0]].emplace_back(std::string(row.id), std::move(picture));
  }
  if (subjects.empty()) {
    std::cerr << "the library holds no picture\n";
    return 1;
  }

  const int cell_width = box_width + gap, cell_height = box_height + label_height + gap;
  for (const auto& [subject, pictures] : subjects) {
    for (std::size_t first = 0, sheet = 1; first < pictures.size(); first += per_sheet, ++sheet) {
      const int count = static_cast<int>(std::min<std::size_t>(per_sheet, pictures.size() - first));
      const int rows = (count + columns - 1) / columns;
      QImage image(gap + columns * cell_width, gap + rows * cell_height, QImage::Format_Grayscale8);
      image.fill(QColor(0xe4, 0xe4, 0xe4));
      QPainter painter(&image);
      QFont font("DejaVu Sans");
      font.setPixelSize(12);
      painter.setFont(font);
      for (int i = 0; i < count; ++i) {
        const auto& [id, picture] = pictures[first + i];
        const int x = gap + (i % columns) * cell_width, y = gap + (i / columns) * cell_height;
        painter.fillRect(x, y, box_width, box_height, Qt::white);
        painter.drawImage(x, y, to_image(picture));
        painter.setPen(QColor(0xa0, 0xa0, 0xa0));
        painter.drawRect(x - 1, y - 1, box_width + 1, box_height + 1);
        painter.setPen(Qt::black);
        painter.drawText(x, y + box_height + 14,
                         QString::fromStdString(id + "   " + std::to_string(picture.width()) + " x " +
                                                std::to_string(picture.height())));
      }
      painter.end();
      const std::string file = folder + "/contact_sheet_" + subject + "_" + std::to_string(sheet) + ".png";
      if (!image.save(QString::fromStdString(file))) {
        std::cerr << "cannot write " << file << '\n';
        return 1;
      }
      std::cout << file << '\n';
    }
  }
  return 0;
}
