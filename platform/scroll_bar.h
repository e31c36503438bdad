#pragma once
// A vertical scroll bar that reports each scroll action with the desktop's scroll codes.

#include <functional>

#include "platform/control.h"

namespace platform {

enum ScrollCode : int {
  scroll_line_up = 0,
  scroll_line_down = 1,
  scroll_page_up = 2,
  scroll_page_down = 3,
  scroll_thumb_position = 4,
  scroll_thumb_track = 5,
  scroll_top = 6,
  scroll_bottom = 7,
  scroll_end = 8,
};

struct ScrollEvent {
  int code = scroll_end;
  // Where the thumb is dragged (thumb codes) or where it stood before the action.
  int position = 0;
};

class ScrollBar : public Control {
 public:
  explicit ScrollBar(Window& window);
  ~ScrollBar() override;

  void set_range(int minimum, int maximum);
  int minimum() const;
  int maximum() const;
  void set_steps(int line, int page);
  int line_step() const;
  int page_step() const;
  int position() const;
  // Moves the thumb, raising no event.
  void set_position(int position);

  // Raised for every action of the user. The handler may rewrite the code; the thumb then
  // goes where the rewritten code puts it (top and bottom: the ends of the range).
  std::function<void(ScrollEvent&)> on_scroll;

  // Does what the user's action of that code does: raises on_scroll, then moves the thumb.
  void scroll(int code, int position = 0);

 protected:
  void apply_text(const std::string&) override {}

 private:
  int page_step_ = 10;
};

}  // namespace platform
