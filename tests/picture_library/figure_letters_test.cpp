// The letters of every figure stand clear of its lines and points, at the size the program
// shows the figure: the build renders each figure once more with only its letters, once with
// only its lines and points, and once more with those lines' dashes closed, cut alike
// (figure_layers/).
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "picture_library/dll_qv.h"
#include "test_files.h"

namespace {

int grey(const QImage& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return 255;
  return image.constScanLine(y)[x];
}

TEST(FigureLetters, StandClearOfEveryLineAndPoint) {
  const dll_qv library;
  int figures = 0;
  for (const std::string& id : qv_test::figure_ids()) {
    SCOPED_TRACE(id);
    ++figures;
    const qv_bitmap picture = library.setze_formel(id);
    const QImage whole = qv_test::figure_layer(id), letters = qv_test::figure_layer(id + "_letters"),
                 lines = qv_test::figure_layer(id + "_lines"), solid = qv_test::figure_layer(id + "_solid");
    ASSERT_FALSE(picture.empty());
    ASSERT_FALSE(whole.isNull() || letters.isNull() || lines.isNull() || solid.isNull())
        << "rendered apart in " << QV_FIGURE_LAYERS_DIR;
    // The layers are cut from the picture the program shows.
    ASSERT_EQ(whole.size(), QSize(picture.width(), picture.height()));
    for (int y = 0; y < whole.height(); ++y) {
      ASSERT_EQ(std::memcmp(whole.constScanLine(y), picture.pixels() + y * picture.width(), picture.width()), 0)
          << "row " << y << " differs from the library's picture";
    }
    ASSERT_EQ(letters.size(), whole.size());
    ASSERT_EQ(lines.size(), whole.size());
    ASSERT_EQ(solid.size(), whole.size());
    int misplaced = 0, uncovered = 0;
    for (int y = 0; y < whole.height(); ++y) {
      for (int x = 0; x < whole.width(); ++x) {
        misplaced += grey(whole, x, y) > std::min(grey(letters, x, y), grey(lines, x, y)) + 2;
        // Closing the dashes only adds ink; a dash's edge may come out a step of the
        // anti-aliasing (16 levels, some 13 greys each) darker than the solid line's.
        uncovered += grey(solid, x, y) > grey(lines, x, y) + 16;
      }
    }
    ASSERT_EQ(misplaced, 0) << "pixels of a layer that the picture lacks: the layers are not cut alike";
    ASSERT_EQ(uncovered, 0) << "line pixels that the solid lines lack: the layers are not cut alike";

    // A letter pixel is any that is not white; no pixel of a line or point may be beside it.
    // A dashed line counts as solid: a letter that only fits into the gap between two dashes
    // touches the line wherever else the dashes fall.
    int touching = 0, left = whole.width(), top = whole.height(), right = -1, bottom = -1;
    for (int y = 0; y < whole.height(); ++y) {
      for (int x = 0; x < whole.width(); ++x) {
        if (grey(letters, x, y) == 255) continue;
        bool touches = false;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) touches |= grey(solid, x + dx, y + dy) < 255;
        }
        if (!touches) continue;
        ++touching;
        left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
      }
    }
    EXPECT_EQ(touching, 0) << touching << " letter pixels touch a line (dashes closed) or point, within x " << left
                           << " to " << right << ", y " << top << " to " << bottom << " (picture " << whole.width()
                           << " x " << whole.height() << ")";
  }
  EXPECT_GT(figures, 0);
}

}  // namespace
