/*
 * Loads icons and bitmaps from the Qt resource bundle by number into one process-wide cache, null
 * results included, so each key is loaded at most once.
 */
#include "platform/resources.h"

#include <QHash>
#include <QImage>
#include <QResource>
#include <QString>

namespace platform {

namespace {

// Bitmap keys set bit 16, keeping icon 5 and bitmap 5 apart; the loader gets the low 16 bits back.
QPixmap& cached(int key, QPixmap (*load)(int)) {
  static QHash<int, QPixmap> cache;
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.insert(key, load(key & 0xFFFF));
  return *it;
}

QPixmap raw_icon(int number) {
  const QResource resource(QStringLiteral(":/icons/%1.argb").arg(number));
  const QByteArray bytes = resource.uncompressedData();
  auto word = [&bytes](int at) {
    quint32 v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<int>(v);
  };
  if (bytes.size() < 8) return {};
  const int width = word(0);
  const int height = word(4);
  // A 16x16 icon must be exactly 8 + 16*16*4 = 1032 bytes.
  if (width <= 0 || height <= 0 || bytes.size() != 8 + qsizetype{width} * height * 4) return {};
  const QImage image(reinterpret_cast<const uchar*>(bytes.constData()) + 8, width, height, width * 4,
                     QImage::Format_ARGB32_Premultiplied);
  // The copy owns its pixels; the wrapped image points into bytes, which goes away on return.
  return QPixmap::fromImage(image.copy());
}

QPixmap png_bitmap(int number) {
  QImage image;
  image.load(QStringLiteral(":/bitmaps/%1.png").arg(number), "PNG");
  return QPixmap::fromImage(image);
}

}  // namespace

QPixmap resource_icon(int number) { return cached(number, raw_icon); }
QPixmap resource_bitmap(int number) { return cached(0x10000 | number, png_bitmap); }

}  // namespace platform
