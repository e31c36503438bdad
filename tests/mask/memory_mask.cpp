/*
 * Implements the in-memory controls and the bench that drives the workbench through them.
 * MemoryMask's constructor wires each control into the wb::Mask and sets the starting state of the
 * main window. MemoryBench then turns typing, clearing and option clicks into the workbench calls
 * a window would make. RecordingHost::pause samples the watched mask at each pause.
 */
#include "tests/mask/memory_mask.h"

#include "encoding/cp1252.h"
#include "encoding/symbol_font.h"
#include "encoding/utf8.h"

#include <initializer_list>

namespace memory_mask {

namespace {
// A font descriptor counts as the symbol font when it contains Symbol anywhere, as
// 8.Symbol.CharSet=2 does.
bool symbol_descriptor(std::string_view font) { return font.find("Symbol") != std::string_view::npos; }

bool is_line_break(char c) { return c == '\n' || c == '\r'; }
}  // namespace

// A symbol-font label shows its stored text converted to Greek, while text() still returns the
// text as it was set.
std::string Label::shown_text() const { return symbol_font ? encoding::symbol_to_greek(text_) : text_; }

std::string Option::shown_text() const { return symbol_descriptor(font_) ? encoding::symbol_to_greek(text_) : text_; }

// Line breaks are dropped, so the box holds a single line.
void Box::set_text(std::string_view t) {
  text_.clear();
  for (char c : t)
    if (!is_line_break(c)) text_ += c;
}

MemoryMask::MemoryMask() {
  for (int k = 1; k <= wb::row_count; ++k) {
    // Rows are numbered from 1 in the mask and from 0 in the arrays, hence k - 1.
    const auto i = static_cast<std::size_t>(k - 1);
    mask_.label_parameter[i] = &labels[i];
    mask_.textb_parameter[i] = &boxes[i];
    mask_.pictb_parameter[i] = &icons[i];
    mask_.label_symbol[i] = &symbols[i];
    // The rows stand one below the other, as in the window.
    labels[i].position_ = {12, 150 + 20 * (k - 1)};
  }
  result_label.position_ = {12, 300};
  mask_.label_ergebnis_2 = &result_label;
  mask_.textb_ergebnis = &result_box;
  result_box.read_only_ = true;
  mask_.label_symbol_ergebnis = &result_symbol;
  mask_.label_formel_umstellen = &options_heading;
  for (int k = 1; k <= wb::option_count; ++k) mask_.optb_fumstellen[static_cast<std::size_t>(k - 1)] = &options[static_cast<std::size_t>(k - 1)];
  mask_.pictb_1 = &picture;
  mask_.label_formelname = &title;
  mask_.label_formel_ = &formula_heading;
  mask_.label_parametereingabe = &inputs_heading;
  mask_.label_ergebnis_1 = &result_heading;
  mask_.cb_zurueck = &back;
  mask_.cb_vor = &forward;

  // As the main window starts: no row, no result row, no picture, no option button.
  for (auto* c : std::initializer_list<wb::MaskControl*>{&result_label, &result_box, &picture, &options_heading})
    c->hide();
  for (int k = 1; k <= wb::row_count; ++k) {
    mask_.label(k).hide();
    mask_.box(k).hide();
    // Each input box takes at most 16 characters; type enforces this by counting characters, not
    // bytes.
    mask_.box(k).set_limit(16);
    mask_.icon(k).hide();
    mask_.icon(k).set_icon(wb::icon_cross);
  }
  for (Option& o : options) o.hide();
}

// Every pause is recorded. With a watched mask, the pause also records the frame shown and whether
// the mask looked empty: the picture shown at 408 by 135, every box empty and every icon the
// cross. A single pause that is not empty clears mask_empty_at_every_frame for good.
void RecordingHost::pause(int milliseconds) {
  pauses.push_back(milliseconds);
  if (watched == nullptr) return;
  const MemoryMask& m = *watched;
  frames.push_back(m.picture.frame);
  bool empty = m.picture.shown() && m.picture.width == 408 && m.picture.height == 135;
  for (int k = 1; k <= wb::row_count; ++k)
    empty = empty && m.mask().box(k).text().empty() && m.mask().icon(k).icon() == wb::icon_cross;
  mask_empty_at_every_frame = mask_empty_at_every_frame && empty;
}

MemoryBench::MemoryBench(std::span<const wb::Family* const> families)
    : table_(families), workbench_(controls.mask(), host, table_) {
  workbench_.initialise_mask();
}

void MemoryBench::type(int k, std::string_view text) {
  Box& box = controls.boxes[static_cast<std::size_t>(k - 1)];
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = encoding::next_code_point(text, i);
    const int byte = encoding::to_cp1252(c);
    // A code point with no cp1252 byte reaches the filter as 0x81.
    const auto character = static_cast<unsigned char>(byte < 0 ? 0x81 : byte);
    // A refused key changes nothing and triggers no recompute; a state of 0 means no modifier is
    // held.
    if (workbench_.filter_parameter_key(k, character, 0)) continue;
    // Backspace drops the last whole UTF-8 code point, and the loop finds where that code point
    // begins.
    if (c == 8) {
      if (box.text_.empty()) continue;
      std::size_t last = 0;
      for (std::size_t j = 0; j < box.text_.size();) {
        last = j;
        encoding::next_code_point(box.text_, j);
      }
      box.text_.erase(last);
    } else if (c >= 32 && c != 127) {
      // Once the box is at its limit, further printable characters are ignored; a limit of 0 means
      // no limit.
      if (box.limit_ > 0 && encoding::length_of(box.text_) >= box.limit_) continue;
      encoding::append_utf8(box.text_, c);
    } else {
      continue;  // line breaks, tabs and other control characters change nothing
    }
    // Each accepted key recomputes on its own, so typing a two-character text recomputes twice.
    workbench_.recompute_formula(k);
  }
}

void MemoryBench::click_option(int k) {
  // Only button k stays checked, and this is set before the handler runs.
  for (int i = 1; i <= wb::option_count; ++i) controls.options[static_cast<std::size_t>(i - 1)].checked_ = i == k;
  workbench_.select_sought_quantity(k);
}

void MemoryBench::clear(int k) {
  Box& box = controls.boxes[static_cast<std::size_t>(k - 1)];
  // Clearing an empty box is no change, so it skips the recompute.
  if (box.text_.empty()) return;
  box.text_.clear();
  workbench_.recompute_formula(k);
}

}  // namespace memory_mask
