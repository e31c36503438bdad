#pragma once
// The legend window: the unit symbols of the formulas with their names.

#include <memory>

#include "app/secondary_window.h"
#include "platform/controls.h"
#include "platform/list_box.h"

namespace app {

class Form5_QVlegende : public SecondaryWindow {
 public:
  Form5_QVlegende();
  ~Form5_QVlegende() override;

  void close_legend_window();

  int colour_design = 1;

  std::unique_ptr<platform::ListBox> lb_legende;
  std::unique_ptr<platform::CommandButton> cb_abbrechen;

 protected:
  void build() override;
  void release_controls() override;
};

}  // namespace app
