#include "app/main_window_layout.h"

#include <algorithm>

namespace app {

bool screen_fits(const platform::Rect& work_area) { return work_area.right() >= smallest_work_area_right; }

platform::Rect main_window_rect(const platform::Rect& a) {
  if (a.right() <= fixed_size_beyond) return a;
  // Centred in the work area itself (a panel at the left or top moves the centre), and the
  // title bar stays reachable when the work area is lower than the window.
  const int left = a.x + (a.width - window_width) / 2;
  const int top = a.y + (a.height - window_height) / 2;
  return {std::max(left, a.x), std::max(top, a.y), window_width, window_height};
}

}  // namespace app

