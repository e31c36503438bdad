/*
 * Turns text typed in the Symbol font into the characters the font displays. Each code point is
 * decoded and looked up by range: A to Z and a to z go through the two letter tables, and U+00A1
 * to U+00FE, where a byte shown as a Latin-1 character lands, go through the high table. Anything
 * else, and any zero entry, passes through unchanged.
 */
#include "encoding/symbol_font.h"

#include "encoding/utf8.h"

namespace encoding {

namespace {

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

std::string symbol_to_greek(std::string_view text) {
  std::string out;
  // Greek letters need two UTF-8 bytes where the Latin letters they replace need one.
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size();) {
    // A broken sequence decodes to U+FFFD, which no range catches, so it is written as is.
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

}  // namespace encoding
