#include "platform/resources.h"

#include <QHash>
#include <QString>

namespace platform {

namespace {

QPixmap cached(const QString& prefix, int number) {
  static QHash<QString, QPixmap> cache;
  const QString path = prefix + QString::number(number) + QStringLiteral(".png");
  auto it = cache.find(path);
  if (it == cache.end()) it = cache.insert(path, QPixmap(path));
  return *it;
}

}  // namespace

QPixmap resource_icon(int number) { return cached(QStringLiteral(":/icons/"), number); }
QPixmap resource_bitmap(int number) { return cached(QStringLiteral(":/bitmaps/"), number); }

}  // namespace platform
