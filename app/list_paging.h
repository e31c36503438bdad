#pragma once
// Which three of the five subject lists the list panel shows, steered by the scroll bar.

#include "platform/scroll_bar.h"

namespace app {

inline constexpr int first_list_page = 0;
inline constexpr int last_list_page = 2;

struct ListPaging {
  int list_page = 0;         // 0 Mathematik, Physik, Chemie; 1 Physik, Chemie, Informatik; 2 Chemie, Informatik, Biologie
  int scroll_thumb = 0;      // thumb position last known
  int scroll_direction = 3;  // last drag: 1 down, 0 up, 2 not at all

  // Acts on a scroll event of the scroll bar; page up and page down become top and bottom
  // so that the thumb ends on the page shown. Returns the page to show, or -1.
  int scroll(platform::ScrollEvent& e);
};

}  // namespace app
