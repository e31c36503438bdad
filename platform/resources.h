#pragma once
// The program's own icons and bitmaps by resource number, as the resource bundle holds them
// (":/icons/<n>.png" and ":/bitmaps/<n>.png").

#include <QPixmap>

namespace platform {

QPixmap resource_icon(int number);
QPixmap resource_bitmap(int number);

}  // namespace platform
