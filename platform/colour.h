#pragma once
#include <cstdint>

namespace platform {

// A colour as the windows name it: an RGB value, an index of the fixed palette (1 to 16)
// or a system colour (17 to 43), resolved when it is drawn.
class Colour {
 public:
  enum class Kind : std::uint8_t { rgb, palette, system };

  static Colour rgb(int r, int g, int b) { return Colour(Kind::rgb, (r << 16) | (g << 8) | b); }
  static Colour index(int n) { return Colour(n >= 17 ? Kind::system : Kind::palette, n); }

  Kind kind() const { return kind_; }
  int value() const { return value_; }
  // The RGB value as 0xRRGGBB; system colours are looked up from the desktop's palette.
  std::uint32_t resolved() const;
  bool operator==(const Colour&) const = default;

 private:
  Colour(Kind k, int v) : kind_(k), value_(v) {}
  Kind kind_;
  int value_;
};

inline constexpr int palette_blue = 3;
inline constexpr int palette_black = 7;
inline constexpr int palette_white = 8;
inline constexpr int system_active_border = 30;
// A link that was clicked.
inline Colour visited_link_colour() { return Colour::rgb(128, 0, 128); }

}  // namespace platform
