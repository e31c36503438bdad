// Draws the program's own images and its picture sound while building: the program icon
// 100, the status icons 101 (tick) and 102 (cross), also as raw pixels for the start-up, the
// eight frames 100 to 107 of the picture effect (a camera shutter closing over the white
// picture box) and camera.wav.
//
//   quintor_resource_maker OUTPUT_DIR

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <utility>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int frame_width = 408;   // the picture box
constexpr int frame_height = 135;
constexpr int status_icon_size = 20;
constexpr int program_icon_size = 64;

bool save(const QImage& image, const QString& path) {
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

// The same image as the program takes it at start-up without decoding: width and height
// (32 bits, little-endian), then the premultiplied ARGB pixels row by row.
bool save_raw(const QImage& image, const QString& path) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QByteArray bytes;
  for (const int v : {argb.width(), argb.height()})
    for (int shift = 0; shift < 32; shift += 8) bytes.append(static_cast<char>((v >> shift) & 0xFF));
  for (int y = 0; y < argb.height(); ++y)
    bytes.append(reinterpret_cast<const char*>(argb.constScanLine(y)), static_cast<qsizetype>(argb.width()) * 4);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

QImage program_icon() {
  const int s = program_icon_size;
  QImage image(s, s, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ground(0, 0, 0, s);
  ground.setColorAt(0, QColor(0x3b, 0x7b, 0xe0));
  ground.setColorAt(1, QColor(0x1a, 0x3f, 0x9a));
  p.setPen(Qt::NoPen);
  p.setBrush(ground);
  p.drawRoundedRect(QRectF(2, 2, s - 4, s - 4), 12, 12);
  // The product name's red as an accent under the letter.
  p.setBrush(QColor(0xe0, 0x30, 0x30));
  p.drawRoundedRect(QRectF(14, s - 15, s - 28, 5), 2, 2);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(40);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 2, s, s - 14), Qt::AlignCenter, QStringLiteral("Q"));
  return image;
}

QImage status_icon(bool tick) {
  const int s = status_icon_size;
  QImage image(s, s, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(tick ? QColor(0x1e, 0x9e, 0x2e) : QColor(0xd2, 0x1f, 0x1f));
  pen.setWidthF(3.2);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  if (tick) {
    QPainterPath mark;
    mark.moveTo(3.5, 10.5);
    mark.lineTo(8.0, 15.0);
    mark.lineTo(16.5, 4.5);
    p.drawPath(mark);
  } else {
    p.drawLine(QPointF(4.5, 4.5), QPointF(15.5, 15.5));
    p.drawLine(QPointF(15.5, 4.5), QPointF(4.5, 15.5));
  }
  return image;
}

// Frame k (0 open to 7 closed): six blades around an opening that shrinks and turns.
QImage shutter_frame(int k) {
  QImage image(frame_width, frame_height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(frame_width / 2.0, frame_height / 2.0);
  const double radius = 58.0;
  const double closed = k / 7.0;

  QPainterPath body;
  body.addEllipse(centre, radius, radius);
  p.setClipPath(body);
  p.fillPath(body, QColor(0x3a, 0x3a, 0x3a));

  // A hexagon larger than the body leaves it fully open; at 7 it has shrunk to a point.
  const double opening = radius * 1.2 * (1.0 - closed);
  const double turn = qDegreesToRadians(60.0 * closed);
  QPolygonF hexagon;
  for (int i = 0; i < 6; ++i) {
    const double a = turn + i * M_PI / 3.0;
    hexagon << centre + QPointF(opening * std::cos(a), opening * std::sin(a));
  }
  if (opening > 0.5) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(hexagon);
  }
  // Blade seams: from each corner of the opening along its edge out to the rim.
  QPen seam(QColor(0x6a, 0x6a, 0x6a));
  seam.setWidthF(1.4);
  p.setPen(seam);
  for (int i = 0; i < 6; ++i) {
    const QPointF a = opening > 0.5 ? hexagon[i] : centre;
    const double dir = turn + i * M_PI / 3.0 + 2.0 * M_PI / 3.0;
    p.drawLine(a, a + QPointF(2 * radius * std::cos(dir), 2 * radius * std::sin(dir)));
  }
  p.setClipping(false);
  QPen rim(QColor(0x9a, 0x9a, 0x9a));
  rim.setWidthF(2.0);
  p.setPen(rim);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, radius, radius);
  return image;
}

void put16(std::vector<char>& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A shutter click of 120 ms: the opening snap and the closing snap, each a short burst of
// noise over a low thump, 16-bit PCM mono.
bool write_click(const QString& path) {
  constexpr int rate = 22050;
  constexpr int samples = rate * 120 / 1000;
  std::vector<double> wave(samples, 0.0);
  std::uint32_t seed = 12345;
  auto noise = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
  };
  for (const double at : {0.004, 0.062}) {
    const int start = static_cast<int>(at * rate);
    for (int i = start; i < samples; ++i) {
      const double t = static_cast<double>(i - start) / rate;
      wave[static_cast<std::size_t>(i)] += 0.55 * noise() * std::exp(-t / 0.0035) +
                                           0.35 * std::sin(2 * M_PI * 180.0 * t) * std::exp(-t / 0.012);
    }
  }
  std::vector<char> data;
  for (double v : wave) {
    const double c = std::clamp(v, -1.0, 1.0) * 0.8;
    put16(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0))));
  }
  std::vector<char> out;
  const char* riff = "RIFF";
  out.insert(out.end(), riff, riff + 4);
  put32(out, static_cast<std::uint32_t>(36 + data.size()));
  const char* wave_fmt = "WAVEfmt ";
  out.insert(out.end(), wave_fmt, wave_fmt + 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, rate);
  put32(out, rate * 2);
  put16(out, 2);
  put16(out, 16);
  const char* data_tag = "data";
  out.insert(out.end(), data_tag, data_tag + 4);
  put32(out, static_cast<std::uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());

  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(out.data(), static_cast<qint64>(out.size())) != static_cast<qint64>(out.size())) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quintor_resource_maker OUTPUT_DIR\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.mkpath(QStringLiteral("icons")) || !out.mkpath(QStringLiteral("bitmaps"))) return 1;

  bool ok = true;
  for (const auto& [number, icon] : {std::pair{100, program_icon()}, std::pair{101, status_icon(true)},
                                     std::pair{102, status_icon(false)}}) {
    ok = save(icon, out.filePath(QStringLiteral("icons/%1.png").arg(number))) && ok;
    ok = save_raw(icon, out.filePath(QStringLiteral("icons/%1.argb").arg(number))) && ok;
  }
  for (int k = 0; k <= 7; ++k)
    ok = save(shutter_frame(k), out.filePath(QStringLiteral("bitmaps/%1.png").arg(100 + k))) && ok;
  ok = write_click(out.filePath(QStringLiteral("camera.wav"))) && ok;
  return ok ? 0 : 1;
}
