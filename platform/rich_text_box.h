#pragma once
// A multi-line text box for longer texts: the help window's usage text and the main window's
// search buffer, in which a text is searched and its hit selected.

#include <string>
#include <string_view>

#include "platform/control.h"

namespace platform {

class RichTextBox : public Control {
 public:
  explicit RichTextBox(Window& window);
  ~RichTextBox() override;

  void set_read_only(bool read_only);
  bool read_only() const;
  // Long lines wrap at the box's width; without wrapping every text line is one line.
  void set_word_wrap(bool wrap);
  // A vertical scroll bar that is always there (disabled while not needed), or none at all.
  void set_vertical_scroll_bar(bool always);
  void set_frame(bool sunken);

  // Character position of the first occurrence of what at or after from, -1 when there is
  // none. Positions count characters of the text from 0.
  int find(std::string_view what, int from, bool match_case, bool whole_word) const;
  void select(int start, int length);
  int selection_start() const;
  int selection_length() const;
  // The line (from 0) that holds a character position: the number of line breaks before it.
  int line_of(int position) const;
  int character_count() const;

 protected:
  void apply_text(const std::string& shown) override;
};

}  // namespace platform
