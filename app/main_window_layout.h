#pragma once
// The main window's place on the desktop and the pixel layout of its list panel.

#include "platform/geometry.h"

namespace app {

// The list panel: every list 295 x 143 at left 16; the three subjects of a page have their
// labels at tops 15, 181 and 347 and their lists 16 pixels lower.
inline constexpr int list_width = 295;
inline constexpr int list_height = 143;
inline constexpr int list_left = 16;
inline constexpr int first_label_top = 15;
inline constexpr int label_to_list = 16;
inline constexpr int list_to_next_label = 150;

// The window: 800 x 570 on a work area whose right edge lies beyond 850; the work area must
// reach at least 790 to the right.
inline constexpr int smallest_work_area_right = 790;
inline constexpr int fixed_size_beyond = 850;
inline constexpr int window_width = 800;
inline constexpr int window_height = 570;

// The client area the controls are laid out in: that of an 800 x 570 window below its
// title and menu bar on the desktop the program was made for. Placed by its frame, the
// window's client area is what this desktop's frame and menu bar leave of the rectangle.
inline constexpr int client_width = 794;
inline constexpr int client_height = 526;

// Whether the desktop's work area is wide enough for the window.
bool screen_fits(const platform::Rect& work_area);

// The window's rectangle, frame included, on a work area that fits: 800 x 570 centred on a
// work area wider than 850 to the right, else the work area itself. Never left of or above
// the work area.
platform::Rect main_window_rect(const platform::Rect& work_area);

}  // namespace app
