#include "app/internet_shortcut.h"

#include "catalogue/catalogue.h"
#include "platform/services.h"
#include "store/text_file.h"

namespace app {

namespace {
constexpr const char* mail_subject = "?subject=Info - Quintor";
}

std::string internet_shortcut_text(Link link) {
  const std::string web(txt("https://quintor.example.org"));
  if (link == Link::web) return "[DEFAULT]\nBASEURL=" + web + "\n[InternetShortcut]\nURL=" + web;
  return "[InternetShortcut]\nURL=" + link_target(Link::mail);
}

std::string link_target(Link link) {
  if (link == Link::web) return std::string(txt("https://quintor.example.org"));
  return "mailto:" + std::string(txt("info@quintor.example.org")) + mail_subject;
}

void follow_link(Link link) {
  // The program's own scratch file: a link by its name, whoever made it, is replaced.
  store::write_text_file(internet_shortcut_file, internet_shortcut_text(link), store::Links::never);
  // The desktop here knows no internet shortcut files: it opens the link itself.
  platform::services().launcher->open(link_target(link));
}

}  // namespace app
