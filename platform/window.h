#pragma once
// A top-level window of the program. Its controls are placed in pixels inside its client
// area; a menu bar, when it has one, sits above that area.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/window_manager.h"

class QWidget;

namespace platform {

class CommandButton;
class WindowWidget;

class Window {
 public:
  Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  const std::string& caption() const { return caption_; }
  void set_caption(std::string_view caption);

  // Size of the client area, where the controls are laid out.
  void set_client_size(int width, int height);
  // Outer rectangle, frame included, on the desktop.
  Rect frame_geometry() const;
  // Places the window by its outer rectangle, title bar and borders included; the client
  // area takes what the frame and the menu bar leave of it. The window manager is asked for
  // the size of its frame before the window is first shown, so that it appears in its place.
  void set_frame_geometry(Rect r);
  void set_background(Colour colour);
  // The program's icon resource shown in the title bar.
  void set_icon(int resource);
  void set_resizable(bool resizable);
  // The window's font by descriptor; controls without a font of their own take it.
  void set_font(std::string_view descriptor);
  // An owned window stays above its owner and has no task-bar entry of its own.
  void set_owner(Window* owner);
  Window* owner() const { return owner_; }
  // A title bar with only a close button, or with no button at all (the window then closes
  // through its own buttons).
  void set_close_box(bool close_box);
  // Centres the window by its outer rectangle over its owner's (or on the work area), kept
  // inside the work area. A hidden window is centred again by the frame that the window
  // manager tells of when it is shown, so that its first opening sits where later ones do.
  void centre_over_owner();
  // The button that Escape presses wherever the window's focus is, before the focused
  // control sees the key, as the desktop's dialogs have it; a window without one leaves
  // Escape to its controls.
  void set_cancel_button(CommandButton& button);
  // Escape: presses the cancel button; false when the window has none.
  bool press_cancel_button();

  void show();
  // Closes the window as the user would: on_close decides.
  void close();
  bool is_open() const;
  void activate();

  // Return true when the handler took care of the close (the window then stays as the
  // handler left it); false lets the window hide.
  std::function<bool()> on_close;
  std::function<void()> on_activate;
  // Runs once, after the window has first been painted: work that the first sight of the
  // window need not wait for.
  std::function<void()> after_first_paint;

  QWidget* widget() const;
  // Parent of the controls.
  QWidget* client() const;
  // Puts a menu bar (or any widget) above the client area.
  void set_menu_widget(QWidget* menu);

 private:
  // Gives the widget the place and size that the outer rectangle asked for leaves it
  // inside a frame of the given size.
  void place_inside_frame(const FrameExtents& frame);
  // Centres the window with its frame of the given size around it.
  void centre_in_frame(const FrameExtents& frame);
  // Places the window as last asked (centred, or by its outer rectangle) in a frame of the
  // given size.
  void place_in_frame(const FrameExtents& frame);
  // The frame the window manager has put around the window; none before it is on screen.
  FrameExtents current_frame() const;
  // Once on screen: a frame the window manager did not tell of before is made up for now.
  void settle_frame();

  std::string caption_;
  Window* owner_ = nullptr;
  // The outer rectangle asked for, and the frame it was last placed with.
  std::optional<Rect> outer_;
  std::optional<FrameExtents> placed_with_;
  // Centred while hidden: show() centres it again in the frame it then learns of.
  bool centre_pending_ = false;
  bool frame_unsettled_ = false;
  std::unique_ptr<WindowWidget> widget_;
  QWidget* client_;
  bool open_ = false;
  friend class WindowWidget;
};

}  // namespace platform
