#pragma once
// The help window: the usage text and the links to the maker's web site and mail address.

#include <memory>

#include "app/secondary_window.h"
#include "platform/controls.h"
#include "platform/rich_text_box.h"

namespace app {

class Form3_QVhilfe : public SecondaryWindow {
 public:
  Form3_QVhilfe();
  ~Form3_QVhilfe() override;

  void open_web_link();
  void open_mail_link();
  void close_help_window();

  std::unique_ptr<platform::RichTextBox> h_rtb_1;
  std::unique_ptr<platform::Label> h_label_homepage;
  std::unique_ptr<platform::Label> h_label_email;
  std::unique_ptr<platform::CommandButton> cb_abbrechen;
  std::unique_ptr<platform::GroupBox> groupb_1;

 protected:
  void build() override;
  void release_controls() override;
};

// The text of the help window's usage box.
std::string help_text();

}  // namespace app
