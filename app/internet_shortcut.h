#pragma once
// The web and mail links of the help and info windows: the internet shortcut "internet.url"
// in the current directory, and the link opened with the desktop's handler.

#include <string>

namespace app {

enum class Link { web, mail };

inline constexpr const char* internet_shortcut_file = "internet.url";

// The shortcut file's text for a link (lines without a line end after the last).
std::string internet_shortcut_text(Link link);
// What the desktop is asked to open for a link.
std::string link_target(Link link);

// Writes the shortcut (left as it was when it cannot be written) and asks the desktop to
// open the link. Like the shell's answer to a shortcut, a refusal is not reported.
void follow_link(Link link);

}  // namespace app
