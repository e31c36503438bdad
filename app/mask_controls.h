#pragma once
// The formula mask of the main window: its widgets behind the workbench's mask interface.

#include <memory>
#include <vector>

#include "platform/controls.h"
#include "workbench/mask.h"

class dll_qv;

namespace app {

// Owns the adapters; the controls stay the window's.
class MaskControls {
 public:
  MaskControls() = default;
  MaskControls(const MaskControls&) = delete;
  MaskControls& operator=(const MaskControls&) = delete;
  ~MaskControls();

  wb::MaskLabel* label(platform::Label& label);
  wb::MaskBox* box(platform::TextBox& box);
  wb::MaskIcon* icon(platform::PictureBox& icon);
  wb::MaskOption* option(platform::OptionButton& option);
  // The formula picture box, which takes its pictures from the picture library.
  wb::MaskPicture* picture(platform::PictureBox& box, dll_qv& library);
  wb::MaskControl* control(platform::Control& control);

 private:
  template <class Adapter, class... Args>
  Adapter* keep(Args&... args);

  std::vector<std::unique_ptr<wb::MaskControl>> adapters_;
};

}  // namespace app
