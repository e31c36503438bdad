/*
 * Turns a font descriptor string into a FontDescriptor and picks the installed family drawn for
 * its face. The descriptor is split at every dot or comma: the first part gives the point size,
 * the second the face, and any later part that is a known style word sets a flag. Other parts,
 * such as "CharSet=2", are ignored. Faces are matched without regard to case.
 */
#include "platform/font.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <utility>

namespace platform {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

std::string map_font_family(std::string_view face) {
  static const std::pair<std::string_view, std::string_view> families[] = {
      {"MS Sans Serif", "DejaVu Sans"},   {"Tahoma", "Nimbus Sans Narrow"},
      {"Verdana", "DejaVu Sans"},         {"Symbol", "DejaVu Sans"},
      {"Arial", "Liberation Sans"},       {"Fixedsys", "DejaVu Sans Mono"},
      {"Courier New", "Liberation Mono"}, {"Times New Roman", "Liberation Serif"},
  };
  for (const auto& [from, to] : families)
    if (iequals(face, from)) return std::string(to);
  // A face not in the table is kept as written; only an empty face gets a fallback.
  return face.empty() ? std::string("DejaVu Sans") : std::string(face);
}

FontDescriptor FontDescriptor::parse(std::string_view descriptor) {
  FontDescriptor f;
  descriptor = trim(descriptor);
  // An empty or "<Inherited>" descriptor returns the defaults with inherited still true.
  if (descriptor.empty() || descriptor == "<Inherited>") return f;

  f.inherited = false;
  std::size_t part = 0;
  while (!descriptor.empty()) {
    // Dots and commas both cut, so "8.Arial,Underline" gives the parts "8", "Arial" and
    // "Underline".
    const std::size_t cut = descriptor.find_first_of(".,");
    const std::string_view token = trim(descriptor.substr(0, cut));
    descriptor = cut == std::string_view::npos ? std::string_view{} : descriptor.substr(cut + 1);
    if (part == 0) {
      int points = 0;
      // Reads the leading digits and stops once the value passes 200, so a long digit run cannot
      // overflow an int; "12pt" gives 12.
      for (char c : token) {
        if (c < '0' || c > '9') break;
        points = points * 10 + (c - '0');
        if (points > 200) break;
      }
      // A size of zero, or one with no digits, falls back to 8 points.
      f.points = points > 0 ? points : 8;
    } else if (part == 1) {
      f.face = std::string(token);
    } else if (iequals(token, "Bold")) {
      f.bold = true;
    } else if (iequals(token, "Italic")) {
      f.italic = true;
    } else if (iequals(token, "Underline")) {
      f.underline = true;
    } else if (iequals(token, "Strikeout")) {
      f.strikeout = true;
    }
    ++part;
  }
  // The family and the symbol flag are set only after every part is read, because they depend on
  // the face alone.
  f.family = map_font_family(f.face);
  f.symbol = iequals(f.face, "Symbol");
  return f;
}

}  // namespace platform
