#pragma once

namespace platform {

// A rectangle in pixels; right() is x + width as the program's layout rules count it.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool operator==(const Rect&) const = default;
};

// Dialog units of an 8-point "MS Sans Serif" dialog to pixels at 96 dpi.
inline int dialog_x(int units) { return (units * 3 + 1) / 2; }
inline int dialog_y(int units) { return (units * 13 + 4) / 8; }

}  // namespace platform
