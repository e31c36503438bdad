#pragma once
// The info window: product name, version, maker and the link to the maker's web site.

#include <memory>

#include "app/secondary_window.h"
#include "platform/controls.h"

namespace app {

class Form4_QVinfo : public SecondaryWindow {
 public:
  Form4_QVinfo();
  ~Form4_QVinfo() override;

  void open_homepage_link();
  void close_info_window();

  int colour_design = 1;

  std::unique_ptr<platform::Label> label_www_link;
  std::unique_ptr<platform::CommandButton> cb_abbrechen;
  std::unique_ptr<platform::Label> label_1;
  std::unique_ptr<platform::Label> label_2;
  std::unique_ptr<platform::Label> label_3;
  std::unique_ptr<platform::Label> label_4;
  std::unique_ptr<platform::Label> label_5;
  std::unique_ptr<platform::Label> label_6;

 protected:
  void build() override;
  void release_controls() override;
};

// The colour design of a secondary window: "color=" of the settings, 1 when it is missing.
int read_window_design();

}  // namespace app
