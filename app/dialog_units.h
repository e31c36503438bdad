#pragma once
// Rectangles of the dialog templates, given in dialog units, as pixels.

#include "platform/geometry.h"

namespace app {

// Converts the edges, as the desktop maps a dialog rectangle, so neighbours stay flush.
inline platform::Rect dlu(int x, int y, int width, int height) {
  const int left = platform::dialog_x(x);
  const int top = platform::dialog_y(y);
  return {left, top, platform::dialog_x(x + width) - left, platform::dialog_y(y + height) - top};
}

}  // namespace app
