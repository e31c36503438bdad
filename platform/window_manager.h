#pragma once
// What a top-level window asks of the X window manager: the title bar it wants, and the size
// of the frame (title bar and borders) the manager puts around it. Other platforms (the
// offscreen one of the tests) are asked nothing and tell their frame themselves.

#include <optional>

class QWidget;

namespace platform {

// The widths of a window's frame on each side, in pixels.
struct FrameExtents {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  bool operator==(const FrameExtents&) const = default;
};

// Asks for a title bar with the buttons the window's flags name and no others; a window of
// fixed size gets no resize handles.
void ask_for_title_bar(QWidget& window);

// The frame the window manager will give the window, asked before the window is first
// shown, so that it can be placed by its frame from the start. Nothing when no window
// manager answers such a request (none runs, or it does not take the request).
std::optional<FrameExtents> request_frame_extents(QWidget& window);

}  // namespace platform
