#pragma once
#include <string>
#include <string_view>

namespace platform {

// A font as the windows describe it: "8.MS Sans Serif.Bold", "8.Arial,Underline",
// "10.Symbol.CharSet=2" or "<Inherited>" (the window's own font).
struct FontDescriptor {
  bool inherited = true;
  int points = 8;
  std::string face;    // as written in the descriptor
  std::string family;  // the installed family drawn in its place
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  bool symbol = false;  // Latin letters stand for Greek ones

  static FontDescriptor parse(std::string_view descriptor);
  // Pixel height at 96 dpi.
  int pixel_size() const { return (points * 96 + 36) / 72; }
};

// The installed family that stands in for a face of the original desktop.
std::string map_font_family(std::string_view face);

}  // namespace platform
