#include "app/secondary_window.h"

namespace app {

SecondaryWindow::SecondaryWindow() {
  set_close_box(false);
  on_close = [] { return false; };
}

SecondaryWindow::~SecondaryWindow() = default;

bool SecondaryWindow::create_from_template(platform::Window* owner) {
  if (is_open()) return false;
  // The controls of the last opening go only now: they may still be running the handler
  // that closed the window.
  release_controls();
  set_owner(owner);
  build();
  centre_over_owner();
  show();
  return true;
}

void SecondaryWindow::request_close() {
  if (is_open()) close();
}

}  // namespace app
