// The letters of every figure stand clear of its lines and points, at the size the program
// shows the figure: the build renders each figure once more with only its letters and once
// with only its lines and points, cut alike (figure_layers/).
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "picture_library/dll_qv.h"
#include "picture_library/picture_table.h"

namespace {

QImage layer(const std::string& name) {
  return QImage(QString::fromStdString(std::string(QV_FIGURE_LAYERS_DIR) + "/" + name + ".png"))
      .convertToFormat(QImage::Format_Grayscale8);
}

int grey(const QImage& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return 255;
  return image.constScanLine(y)[x];
}

TEST(FigureLetters, StandClearOfEveryLineAndPoint) {
  const dll_qv library;
  int figures = 0;
  for (const auto& row : qv_detail::picture_table()) {
    const std::string id(row.id);
    if (!id.ends_with("_bild")) continue;
    SCOPED_TRACE(id);
    ++figures;
    const qv_bitmap picture = library.setze_formel(id);
    const QImage whole = layer(id), letters = layer(id + "_letters"), lines = layer(id + "_lines");
    ASSERT_FALSE(picture.empty());
    ASSERT_FALSE(whole.isNull() || letters.isNull() || lines.isNull()) << "rendered apart in " << QV_FIGURE_LAYERS_DIR;
    // The layers are cut from the picture the program shows.
    ASSERT_EQ(whole.size(), QSize(picture.width(), picture.height()));
    for (int y = 0; y < whole.height(); ++y) {
      ASSERT_EQ(std::memcmp(whole.constScanLine(y), picture.pixels() + y * picture.width(), picture.width()), 0)
          << "row " << y << " differs from the library's picture";
    }
    ASSERT_EQ(letters.size(), whole.size());
    ASSERT_EQ(lines.size(), whole.size());
    int misplaced = 0;
    for (int y = 0; y < whole.height(); ++y) {
      for (int x = 0; x < whole.width(); ++x) {
        misplaced += grey(whole, x, y) > std::min(grey(letters, x, y), grey(lines, x, y)) + 2;
      }
    }
    ASSERT_EQ(misplaced, 0) << "pixels of a layer that the picture lacks: the layers are not cut alike";

    // A letter pixel is any that is not white; no pixel of a line or point may be beside it.
    int touching = 0, left = whole.width(), top = whole.height(), right = -1, bottom = -1;
    for (int y = 0; y < whole.height(); ++y) {
      for (int x = 0; x < whole.width(); ++x) {
        if (grey(letters, x, y) == 255) continue;
        bool touches = false;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) touches |= grey(lines, x + dx, y + dy) < 255;
        }
        if (!touches) continue;
        ++touching;
        left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
      }
    }
    EXPECT_EQ(touching, 0) << touching << " letter pixels touch a line or point, within x " << left << " to " << right
                           << ", y " << top << " to " << bottom << " (picture " << whole.width() << " x "
                           << whole.height() << ")";
  }
  EXPECT_GT(figures, 0);
}

}  // namespace
