// Every figure's letters and lines keep the ink of the pictures: a figure shrunk too far to
// fit the picture box is rasterised with strokes thinner than a pixel, and then no pixel of
// them reaches the ink's grey, only lighter greys around it. Reads the letters and the lines
// as the build renders them apart for the letter test (figure_layers/).
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "test_files.h"

namespace {

// The ink is 20 % grey (51); strokes a pixel wide or more reach it, or come within a step.
constexpr int darkest_tenth_at_most = 65;

// The greys of the pixels that are not white.
std::vector<int> ink(const QImage& image) {
  std::vector<int> greys;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* line = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x) {
      if (line[x] < 255) greys.push_back(line[x]);
    }
  }
  return greys;
}

// The grey at the given fraction of the ink, from the darkest pixel to the lightest.
int at(std::vector<int> greys, double fraction) {
  const auto nth = greys.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(greys.size()));
  std::nth_element(greys.begin(), nth, greys.end());
  return *nth;
}

class FigureInk : public testing::TestWithParam<std::string> {};

TEST_P(FigureInk, DarkestTenthOfLettersAndOfLinesAsDarkAsTheInk) {
  for (const char* layer : {"_letters", "_lines"}) {
    SCOPED_TRACE(GetParam() + layer);
    const QImage image = qv_test::figure_layer(GetParam() + layer);
    ASSERT_FALSE(image.isNull()) << "rendered apart in " << QV_FIGURE_LAYERS_DIR;
    const std::vector<int> greys = ink(image);
    ASSERT_FALSE(greys.empty()) << "no ink";
    EXPECT_LE(at(greys, 0.1), darkest_tenth_at_most)
        << "of " << greys.size() << " ink pixels, the darkest tenth reaches only grey " << at(greys, 0.1)
        << " (median " << at(greys, 0.5) << ", the ink is 51): strokes too thin, the figure shrunk too far";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFigure, FigureInk, testing::ValuesIn(qv_test::figure_ids()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
