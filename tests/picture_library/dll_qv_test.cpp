// dll_qv::setze_formel and the pictures it hands out.
#include "picture_library/dll_qv.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "picture_library/picture_table.h"
#include "test_files.h"

namespace {

const dll_qv library;

// The drawing of a picture source: its lines without the comments.
std::string drawing_of(std::string_view id) {
  std::ifstream in(std::string(QV_PICTURE_SOURCES_DIR) + "/" + std::string(id.substr(0, 1)) + "/" + std::string(id) + ".tex");
  std::string drawing, line;
  while (std::getline(in, line))
    if (line.rfind('%', 0) != 0) drawing += line + '\n';
  return drawing;
}

std::string rendered_file(std::string_view id) {
  return std::string(QV_RENDERED_PICTURES_DIR) + "/" + std::string(id) + ".png";
}

TEST(SetzeFormel, GivesAnEmptyBitmapForATextNoRowHas) {
  for (const char* id : {"", "I_1_1", "M_5_1", " m_5_1", "m_5_1 ", "m_5_1x", "m_5_", "m_5_5", "m_38_1",
                         "i_1_7", "c_1_1", "m_39_Bild", "m_5_1\n"}) {
    const qv_bitmap picture = library.setze_formel(id);
    EXPECT_TRUE(picture.empty()) << '"' << id << '"';
    EXPECT_EQ(picture.width(), 0);
    EXPECT_EQ(picture.height(), 0);
    EXPECT_EQ(picture.pixels(), nullptr);
  }
}

TEST(SetzeFormel, GivesPicturesThatFitThePictureBoxAndShowSomething) {
  int pictures = 0;
  for (const auto& row : qv_detail::picture_table()) {
    const qv_bitmap picture = library.setze_formel(std::string(row.id));
    if (picture.empty()) continue;
    ++pictures;
    SCOPED_TRACE(std::string(row.id));
    EXPECT_GE(picture.width(), 1);
    EXPECT_LE(picture.width(), 403);
    EXPECT_GE(picture.height(), 1);
    EXPECT_LE(picture.height(), 119);
    int ink = 0, ground = 0;
    for (int i = 0; i < picture.width() * picture.height(); ++i) {
      ink += picture.pixels()[i] < 128;
      ground += picture.pixels()[i] >= 250;
    }
    // Dark lines on a white ground: a blank or inverted picture fails both ways.
    EXPECT_GE(ink, 50);
    EXPECT_GT(ground, picture.width() * picture.height() / 2);
    EXPECT_EQ(picture.grey(0, 0), 255) << "the margin is white";
  }
  EXPECT_GT(pictures, 0);
}

// Every row of the table file has its picture, those that no option of the program asks for
// included.
TEST(SetzeFormel, GivesAPictureForEveryRowOfTheTableFile) {
  const auto rows = qv_test::table_file_rows();
  ASSERT_EQ(rows.size(), 1135u);
  for (const auto& [id, number] : rows) {
    EXPECT_FALSE(library.setze_formel(id).empty()) << id << " (" << number << ") has no picture";
  }
}

// A picture too large for the picture box is shrunk to fit, and it must look like every other
// one all the same: the same darkest grey, the ink, and no faint ring around its lines, which
// a resized raster has (its filter overshoots both ways at every edge).
TEST(SetzeFormel, GivesEveryPictureTheInkAndEdgesOfOneAtFullSize) {
  constexpr int ink = 51;  // 20 % grey
  for (const auto& row : qv_detail::picture_table()) {
    const qv_bitmap picture = library.setze_formel(std::string(row.id));
    if (picture.empty()) continue;
    SCOPED_TRACE(std::string(row.id));
    int darkest = 255, dark = 0, faint = 0;
    for (int i = 0; i < picture.width() * picture.height(); ++i) {
      const int grey = picture.pixels()[i];
      darkest = std::min(darkest, grey);
      dark += grey < 128;
      faint += grey >= 235 && grey < 255;
    }
    EXPECT_EQ(darkest, ink);
    // At full size an edge has about one faint pixel for every five of ink; the ring of a
    // resized raster about two for every one.
    EXPECT_LE(faint, dark / 2) << faint << " faint pixels around " << dark << " of ink";
  }
}

// Through table and store, each row reaches its own picture: the one rendered from its source.
TEST(SetzeFormel, GivesEachRowThePictureRenderedFromItsSource) {
  std::map<std::pair<int, std::vector<std::uint8_t>>, std::string> seen;
  for (const auto& row : qv_detail::picture_table()) {
    const qv_bitmap picture = library.setze_formel(std::string(row.id));
    if (picture.empty()) continue;
    SCOPED_TRACE(std::string(row.id));
    QImage rendered(QString::fromStdString(rendered_file(row.id)));
    ASSERT_FALSE(rendered.isNull());
    EXPECT_EQ(rendered.format(), QImage::Format_Grayscale8) << "stored as 8-bit grey";
    ASSERT_EQ(rendered.width(), picture.width());
    ASSERT_EQ(rendered.height(), picture.height());
    for (int y = 0; y < picture.height(); ++y) {
      ASSERT_EQ(std::memcmp(rendered.constScanLine(y), picture.pixels() + y * picture.width(), picture.width()), 0)
          << "row " << y;
    }
    std::vector<std::uint8_t> pixels(picture.pixels(), picture.pixels() + picture.width() * picture.height());
    // Two rows show one picture only when their sources draw the same formula.
    const auto [at, fresh] = seen.emplace(std::pair(picture.width(), std::move(pixels)), std::string(row.id));
    if (!fresh) {
      EXPECT_EQ(drawing_of(row.id), drawing_of(at->second)) << "the same picture as " << at->second;
    }
  }
}

TEST(SetzeFormel, LoadsEachCallAfreshWhateverTheObject) {
  const qv_bitmap first = library.setze_formel("m_24_2");
  const qv_bitmap second = dll_qv().setze_formel("m_24_2");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
  EXPECT_NE(first.pixels(), second.pixels()) << "each call loads its own image";
  EXPECT_NE(first, library.setze_formel("m_24_3"));
}

TEST(QvBitmap, CopiesShareTheImage) {
  const qv_bitmap picture = library.setze_formel("m_39_bild");
  ASSERT_FALSE(picture.empty());
  qv_bitmap copy;
  EXPECT_TRUE(copy.empty());
  copy = picture;
  EXPECT_EQ(copy.pixels(), picture.pixels());
  EXPECT_EQ(copy.width(), picture.width());
  EXPECT_EQ(copy.height(), picture.height());
  copy = qv_bitmap();
  EXPECT_TRUE(copy.empty());
  EXPECT_FALSE(picture.empty()) << "releasing a copy keeps the image";
}

// Every pixel against the rendered file, read by its own decoder at the same place: x counts
// from the left, y from the top.
TEST(QvBitmap, ReadsPixelsRowByRowWithWhiteAround) {
  const qv_bitmap picture = library.setze_formel("m_5_1");
  ASSERT_FALSE(picture.empty());
  const QImage file(QString::fromStdString(rendered_file("m_5_1")));
  const int w = picture.width(), h = picture.height();
  ASSERT_EQ(file.width(), w);
  ASSERT_EQ(file.height(), h);
  int ink = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int expected = qGray(file.pixel(x, y));
      ASSERT_EQ(picture.grey(x, y), expected) << x << ',' << y;
      ASSERT_EQ(picture.pixels()[y * w + x], expected) << x << ',' << y;
      ink += expected < 128;
    }
  }
  EXPECT_GT(ink, 0) << "the picture shows something";
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {w, 0}, {0, h}}) {
    EXPECT_EQ(picture.grey(x, y), 255) << x << ',' << y;
  }
  EXPECT_EQ(qv_bitmap().grey(0, 0), 255);
  EXPECT_EQ(qv_bitmap(), qv_bitmap());
  EXPECT_NE(qv_bitmap(), picture);
}

// Of the pictures of one size, two compare equal exactly when their rendered files hold the
// same pixels.
TEST(QvBitmap, EqualMeansTheSameSizeAndTheSamePixels) {
  std::map<std::pair<int, int>, std::vector<std::string>> ids_by_size;
  for (const auto& row : qv_detail::picture_table()) {
    const qv_bitmap picture = library.setze_formel(std::string(row.id));
    if (!picture.empty()) ids_by_size[{picture.width(), picture.height()}].emplace_back(row.id);
  }
  int unequal = 0;
  for (const auto& [size, ids] : ids_by_size) {
    const qv_bitmap first = library.setze_formel(ids.front());
    const QImage first_file(QString::fromStdString(rendered_file(ids.front())));
    for (const std::string& id : ids) {
      const bool same_pixels = QImage(QString::fromStdString(rendered_file(id))) == first_file;
      EXPECT_EQ(library.setze_formel(id) == first, same_pixels) << id << " against " << ids.front();
      unequal += !same_pixels;
    }
  }
  EXPECT_GT(unequal, 0) << "pictures of one size with different pixels";
}

}  // namespace
