// The program's own images, its picture sound and its pages, as the build makes them.

#include <QFile>
#include <QImage>
#include <QtEndian>

#include "app/subjects.h"
#include "catalogue/catalogue.h"
#include "tests/app/app_test_support.h"

namespace {

// Reads from the data directory set at build time. A file that cannot be opened yields an empty
// array, which the size and emptiness checks then catch.
QByteArray data_file(const char* name) {
  QFile f(QStringLiteral(QUINTOR_DATA_DIR "/") + QString::fromUtf8(name));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct ImageCase {
  const char* path;
  int width;
  int height;
};

class Images : public ::testing::TestWithParam<ImageCase> {};

// Images are loaded from the program's Qt resources, named by their ":/" paths.
TEST_P(Images, AreResourcesOfTheProgram) {
  const QImage image(QString::fromUtf8(GetParam().path));
  ASSERT_FALSE(image.isNull()) << GetParam().path;
  EXPECT_EQ(image.width(), GetParam().width);
  EXPECT_EQ(image.height(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Cases, Images,
                         ::testing::Values(ImageCase{":/icons/100.png", 64, 64}, ImageCase{":/icons/101.png", 20, 20},
                                           ImageCase{":/icons/102.png", 20, 20}, ImageCase{":/bitmaps/100.png", 408, 135},
                                           ImageCase{":/bitmaps/101.png", 408, 135}, ImageCase{":/bitmaps/102.png", 408, 135},
                                           ImageCase{":/bitmaps/103.png", 408, 135}, ImageCase{":/bitmaps/104.png", 408, 135},
                                           ImageCase{":/bitmaps/105.png", 408, 135}, ImageCase{":/bitmaps/106.png", 408, 135},
                                           ImageCase{":/bitmaps/107.png", 408, 135}));

TEST(Images, TheTickIsGreenAndTheCrossRed) {
  // Red and green are summed weighted by alpha, so transparent pixels count for nothing. A tie
  // counts as red.
  auto main_hue = [](const QImage& image) {
    long r = 0, g = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        r += c.red() * c.alpha();
        g += c.green() * c.alpha();
      }
    return g > r ? "green" : "red";
  };
  EXPECT_STREQ(main_hue(QImage(":/icons/101.png")), "green");
  EXPECT_STREQ(main_hue(QImage(":/icons/102.png")), "red");
}

// The shutter closes over the white box: the centre is white at the first frame, dark at the last.
TEST(Images, TheShutterCloses) {
  const QImage open(":/bitmaps/100.png");
  const QImage closed(":/bitmaps/107.png");
  // 204 and 67 are half of 408 and 135, the frame's centre.
  EXPECT_EQ(open.pixelColor(204, 67).lightness(), 255);
  EXPECT_LT(closed.pixelColor(204, 67).lightness(), 128);
  // A corner stays white, so the darkening is confined to the middle.
  EXPECT_EQ(closed.pixelColor(5, 5).lightness(), 255);
  // The dark-pixel count over frames 100 to 107 must never fall from one frame to the next.
  int previous = 0;
  for (int n = 100; n <= 107; ++n) {
    const QImage frame(QStringLiteral(":/bitmaps/%1.png").arg(n));
    int dark = 0;
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x) dark += frame.pixelColor(x, y).lightness() < 128;
    EXPECT_GE(dark, previous) << n;
    previous = dark;
  }
}

// The fields are read at their places in a 44-byte header: format at 20, bit depth at 34, data tag
// at 36, data size at 40 and bytes per second at 28.
TEST(Sound, IsAShortSixteenBitPcmClick) {
  const QByteArray wav = data_file("camera.wav");
  ASSERT_GE(wav.size(), 44);
  EXPECT_EQ(wav.left(4), "RIFF");
  EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
  const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
  const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
  EXPECT_EQ(u16(20), 1);   // PCM
  EXPECT_EQ(u16(34), 16);  // bits a sample
  EXPECT_EQ(wav.mid(36, 4), "data");
  // Data bytes divided by bytes per second gives the length, for example 8820 over 88200 is 0.1
  // seconds.
  const double seconds = static_cast<double>(u32(40)) / u32(28);
  EXPECT_GT(seconds, 0.05);
  EXPECT_LT(seconds, 0.150);
  // The file is exactly header plus data, so no further chunks follow.
  EXPECT_EQ(static_cast<qsizetype>(u32(40)) + 44, wav.size());
}

TEST(Pages, TheFullListHoldsEveryTitleUnderItsSubject) {
  const QString page = QString::fromUtf8(data_file("quintor_alle_formeln.html"));
  ASSERT_FALSE(page.isEmpty());
  int total = 0;
  for (int s = app::first_subject; s <= app::last_subject; ++s) {
    // Each subject's section starts at the h2 whose id is the subject's name.
    const QString heading = QStringLiteral("<h2 id=\"%1\">").arg(QString::fromUtf8(app::subject_info(s).name.data(),
                                                                                  static_cast<qsizetype>(app::subject_info(s).name.size())));
    const qsizetype start = page.indexOf(heading);
    ASSERT_GE(start, 0) << s;
    // The search starts at start+1 so the section's own heading is skipped. The section ends at
    // the next heading or at the end of the page.
    qsizetype end = page.indexOf(QStringLiteral("<h2"), start + 1);
    if (end < 0) end = page.size();
    for (std::string_view title : app::list_titles(s)) {
      QString escaped = QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())).toHtmlEscaped();
      // Titles are HTML-escaped before the search, so titles containing characters such as < or &
      // match.
      const qsizetype at = page.indexOf(QStringLiteral("<li>") + escaped + QStringLiteral("</li>"), start);
      EXPECT_TRUE(at > start && at < end) << std::string(title);
      ++total;
    }
  }
  // 421 titles are found in their sections, and 421 li items exist in all, so the page holds no
  // extra entries.
  EXPECT_EQ(total, 421);
  EXPECT_EQ(page.count(QStringLiteral("<li>")), 421);
}

TEST(Pages, TheTutorialIsAGermanPage) {
  const QString page = QString::fromUtf8(data_file("Tutorial/tutorial_start.html"));
  // The page must declare German and contain the heading text Formel umstellen.
  EXPECT_TRUE(page.contains(QStringLiteral("lang=\"de\"")));
  EXPECT_TRUE(page.contains(QString::fromUtf8(txt("Formel umstellen").data())));
}

}  // namespace
