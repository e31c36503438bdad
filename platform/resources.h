#pragma once
// The program's own icons and bitmaps by resource number, as the resource bundle holds them:
// the icons as raw pixels (":/icons/<n>.argb"), which the start-up takes without decoding
// and without the toolkit's image plugins, the bitmaps as ":/bitmaps/<n>.png".

#include <QPixmap>

namespace platform {

QPixmap resource_icon(int number);
QPixmap resource_bitmap(int number);

}  // namespace platform
