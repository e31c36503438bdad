// Paging of the subject lists by the scroll bar beside them.

#include <algorithm>

#include "app/main_window.h"
#include "app/main_window_layout.h"
#include "app/subjects.h"

namespace app {

// The scroll bar's range and steps are set again on every event, before the paging acts on it.
void Form1_Quintor::page_subject_lists(platform::ScrollEvent& e) {
  vscroll_1->set_steps(1, 2);
  vscroll_1->set_range(first_list_page, last_list_page);
  const int page = paging.scroll(e);
  if (page >= 0) show_list_page(page);
}

void Form1_Quintor::show_list_page(int page) {
  // Pages outside first_list_page to last_list_page are ignored.
  if (page < first_list_page || page > last_list_page) return;
  const std::array<int, 3>& shown = page_subjects(page);
  // The three subjects of the page are shown and stacked first; then every other subject's list
  // and label is hidden.
  for (int s : shown) {
    subject_label(s).show();
    subject_list(s).show();
  }
  stack_subject_lists(shown);
  for (int s = first_subject; s <= last_subject; ++s) {
    if (std::find(shown.begin(), shown.end(), s) != shown.end()) continue;
    subject_list(s).hide();
    subject_label(s).hide();
  }
}

// Example: the first label sits at first_label_top and its list label_to_list below it; the next
// label follows list_to_next_label further down, all at list_left.
void Form1_Quintor::stack_subject_lists(std::span<const int> subjects) {
  int top = first_label_top;
  for (int s : subjects) {
    subject_label(s).set_top(top);
    subject_label(s).set_left(list_left);
    top += label_to_list;
    subject_list(s).set_top(top);
    subject_list(s).set_left(list_left);
    top += list_to_next_label;
  }
}

}  // namespace app
