#pragma once
// A list of text rows, optionally kept in German alphabetical order, as the subject lists and
// the legend show them.

#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

namespace platform {

class ListBox : public Control {
 public:
  explicit ListBox(Window& window);
  ~ListBox() override;

  // Rows added from now on take their place in German alphabetical order: umlauts sort with
  // their base letters, letter case decides only between otherwise equal rows.
  void set_sorted(bool sorted);
  bool sorted() const { return sorted_; }
  // A list without selection only scrolls: a click marks no row, and the arrow, page, Home
  // and End keys move the view (the list still takes the keyboard focus).
  void set_selectable(bool selectable);
  // The vertical scroll bar stays on screen, disabled while all rows fit.
  void set_scroll_bar_always_shown();

  // Adds a row at its sorted place (or at the end of an unsorted list); returns its index.
  int add(std::string_view text);
  // Adds rows at the end as they come: the caller has them in the list's order already.
  void add_in_order(const std::vector<std::string_view>& rows);
  // Empties the list; rows added afterwards are shown from the first.
  void clear();
  int count() const;
  // The text of row index; "" outside the list.
  std::string item(int index) const;

  // The selected row, -1 when none is.
  int selected() const;
  std::string selected_text() const;
  // Selects a row and scrolls it into view, raising no event; -1 clears the selection.
  void select(int index);
  // The first row in view.
  int top_index() const;

  // on_double_click, on_left_button_down (before the list takes the click) and on_key_down
  // (before the list takes the key) are raised as for every control.

 protected:
  void apply_text(const std::string&) override {}

 private:
  bool sorted_ = false;
};

}  // namespace platform
