#include "platform/font.h"

#include "platform/utf8.h"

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

// Letters A..Z and a..z of the Symbol encoding.
constexpr char32_t symbol_upper[26] = {
    U'Α', U'Β', U'Χ', U'Δ', U'Ε', U'Φ', U'Γ', U'Η', U'Ι', U'ϑ', U'Κ', U'Λ', U'Μ',
    U'Ν', U'Ο', U'Π', U'Θ', U'Ρ', U'Σ', U'Τ', U'Υ', U'ς', U'Ω', U'Ξ', U'Ψ', U'Ζ'};
constexpr char32_t symbol_lower[26] = {
    U'α', U'β', U'χ', U'δ', U'ε', U'φ', U'γ', U'η', U'ι', U'ϕ', U'κ', U'λ', U'μ',
    U'ν', U'ο', U'π', U'θ', U'ρ', U'σ', U'τ', U'υ', U'ϖ', U'ω', U'ξ', U'ψ', U'ζ'};

// Codes 0xA1 to 0xFE of the Symbol encoding (0 where the code is unused).
constexpr char32_t symbol_high[0xFF - 0xA1] = {
    U'ϒ', U'′', U'≤', U'⁄', U'∞', U'ƒ', U'♣', U'♦', U'♥', U'♠', U'↔', U'←', U'↑', U'→', U'↓',  // A1-AF
    U'°', U'±', U'″', U'≥', U'×', U'∝', U'∂', U'•', U'÷', U'≠', U'≡', U'≈', U'…', U'⏐', U'⎯', U'↵',  // B0-BF
    U'ℵ', U'ℑ', U'ℜ', U'℘', U'⊗', U'⊕', U'∅', U'∩', U'∪', U'⊃', U'⊇', U'⊄', U'⊂', U'⊆', U'∈', U'∉',  // C0-CF
    U'∠', U'∇', U'®', U'©', U'™', U'∏', U'√', U'⋅', U'¬', U'∧', U'∨', U'⇔', U'⇐', U'⇑', U'⇒', U'⇓',  // D0-DF
    U'◊', U'〈', U'®', U'©', U'™', U'∑', U'⎛', U'⎜', U'⎝', U'⎡', U'⎢', U'⎣', U'⎧', U'⎨', U'⎩', U'⎪',  // E0-EF
    0,    U'〉', U'∫', U'⌠', U'⎮', U'⌡', U'⎞', U'⎟', U'⎠', U'⎤', U'⎥', U'⎦', U'⎫', U'⎬', U'⎭',        // F0-FE
};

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
  return face.empty() ? std::string("DejaVu Sans") : std::string(face);
}

FontDescriptor FontDescriptor::parse(std::string_view descriptor) {
  FontDescriptor f;
  descriptor = trim(descriptor);
  if (descriptor.empty() || descriptor == "<Inherited>") return f;

  f.inherited = false;
  std::size_t part = 0;
  while (!descriptor.empty()) {
    const std::size_t cut = descriptor.find_first_of(".,");
    const std::string_view token = trim(descriptor.substr(0, cut));
    descriptor = cut == std::string_view::npos ? std::string_view{} : descriptor.substr(cut + 1);
    if (part == 0) {
      int points = 0;
      for (char c : token) {
        if (c < '0' || c > '9') break;
        points = points * 10 + (c - '0');
        if (points > 200) break;
      }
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
  f.family = map_font_family(f.face);
  f.symbol = iequals(f.face, "Symbol");
  return f;
}

std::string symbol_to_greek(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = next_code_point(text, i);
    char32_t mapped = c;
    if (c >= U'A' && c <= U'Z')
      mapped = symbol_upper[c - U'A'];
    else if (c >= U'a' && c <= U'z')
      mapped = symbol_lower[c - U'a'];
    else if (c >= 0xA1 && c <= 0xFE && symbol_high[c - 0xA1] != 0)
      mapped = symbol_high[c - 0xA1];
    append_utf8(out, mapped);
  }
  return out;
}

}  // namespace platform
