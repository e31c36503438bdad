#pragma once
// A modeless window owned by the main window whose controls are built anew at every
// opening: the options, help, info and legend windows.

#include "platform/window.h"

namespace app {

class SecondaryWindow : public platform::Window {
 public:
  SecondaryWindow();
  ~SecondaryWindow() override;

  // Builds the controls and shows the window centred over its owner; false (and nothing
  // changed) when the window is open already.
  bool create_from_template(platform::Window* owner);
  // The close request of the menu commands and the window's own buttons.
  void request_close();

 protected:
  // Creates, configures and fills the controls.
  virtual void build() = 0;
  // Releases the controls of the last opening.
  virtual void release_controls() = 0;
};

}  // namespace app
