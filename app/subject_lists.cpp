// The subject lists of the main window: filling, the choice of a title and the refill of the
// other lists when one is clicked.

#include "app/main_window.h"
#include "app/subjects.h"
#include "workbench/workbench.h"

namespace app {

namespace {
constexpr int space_key = 32;
}

void Form1_Quintor::fill_subject_list(int subject) { subject_list(subject).add_in_order(list_rows(subject)); }

void Form1_Quintor::select_formula(int subject) {
  // With no title selected nothing is chosen, and the history gets no empty entry.
  const std::string title = subject_list(subject).selected_text();
  if (title.empty()) return;
  workbench().select_formula(subject, title);
  arrange_option_buttons();
}

void Form1_Quintor::select_formula_on_space(int subject, const platform::KeyEvent& key) {
  if (key.key_code == space_key) select_formula(subject);
}

void Form1_Quintor::refill_other_lists(int subject) {
  for (int s = first_subject; s <= last_subject; ++s)
    if (s != subject) subject_list(s).clear();
  for (int s = first_subject; s <= last_subject; ++s)
    if (s != subject) fill_subject_list(s);
}

}  // namespace app
