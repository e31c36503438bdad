/*
 * Turns scroll bar events into list pages first_list_page to last_list_page. It remembers the
 * thumb position so that a drag can report its direction, and it returns a page only when one is
 * to be shown.
 */
#include "app/list_paging.h"

#include <algorithm>

namespace app {

int ListPaging::scroll(platform::ScrollEvent& e) {
  int show = -1;
  switch (e.code) {
    case platform::scroll_line_up:
      // On the first page a line up shows nothing, but the thumb is still set back to the current
      // page.
      if (list_page > first_list_page) show = --list_page;
      scroll_thumb = list_page;
      break;
    case platform::scroll_line_down:
      if (list_page < last_list_page) show = ++list_page;
      scroll_thumb = list_page;
      break;
    case platform::scroll_page_up:
      // Page up always returns the first page, even when that page is already shown.
      show = list_page = first_list_page;
      e.code = platform::scroll_top;
      scroll_thumb = first_list_page;
      break;
    case platform::scroll_page_down:
      show = list_page = last_list_page;
      e.code = platform::scroll_bottom;
      scroll_thumb = last_list_page;
      break;
    case platform::scroll_thumb_track: {
      const int p = e.position;
      // Example: with the thumb at 1, a drag to 2 gives 1 and a drag back to 1 gives 0; a position
      // equal to the thumb gives 2.
      scroll_direction = p > scroll_thumb ? 1 : p < scroll_thumb ? 0 : 2;
      // The page follows the thumb, however far it was dragged, and never leaves 0 to 2.
      const int page = std::clamp(p, first_list_page, last_list_page);
      // Only a change of page is reported, so a drag that stays on one page returns -1.
      if (page != list_page) show = list_page = page;
      scroll_thumb = p;
      break;
    }
    // Other event codes change nothing and return -1.
    default: break;
  }
  return show;
}

}  // namespace app
