// The search in one subject list: the titles are searched in the hidden search buffer, one
// title a line, and the line of a hit is the row selected in the list.

#include "app/find_window.h"
#include "app/main_window.h"
#include "app/subjects.h"
#include "catalogue/catalogue.h"
#include "encoding/utf8.h"
#include "platform/services.h"

namespace app {

int Form1_Quintor::searching_subject() const {
  for (int s = first_subject; s <= last_subject; ++s)
    if (search_flags[static_cast<std::size_t>(s - first_subject)] == 1) return s;
  return 0;
}

void Form1_Quintor::start_subject_search(int subject) {
  const SubjectInfo& info = subject_info(subject);
  // A search started while another runs keeps the caption from before the first one.
  if (!wb::is_subject(searching_subject())) saved_caption = caption();
  for (int s = first_subject; s <= last_subject; ++s) search_flags[static_cast<std::size_t>(s - first_subject)] = s == subject ? 1 : 0;
  set_caption(std::string(txt("Quintor 1.0 ")) + "  " + std::string(info.search_title));

  const platform::ListBox& list = subject_list(subject);
  std::string buffer;
  for (int i = 0; i < list.count(); ++i) buffer += list.item(i) + "\n";
  Richtextfeld_1->set_text(buffer);

  find_dialog_->show_window();
  vscroll_1->set_range(first_list_page, last_list_page);
  vscroll_1->set_steps(1, 2);
  paging.scroll_thumb = paging.list_page = info.search_page;
  show_list_page(info.search_page);
  vscroll_1->set_position(info.search_page);
}

void Form1_Quintor::restart_subject_search(int subject) {
  search_position = 0;
  start_subject_search(subject);
}

void Form1_Quintor::find_in_subject_list() {
  const int subject = searching_subject();
  if (!wb::is_subject(subject)) return;
  const SubjectInfo& info = subject_info(subject);
  for (int s = first_subject; s <= last_subject; ++s) subject_list(s).clear();
  for (int s = first_subject; s <= last_subject; ++s) fill_subject_list(s);

  const std::string wanted = find_dialog_->text();
  int hit = Richtextfeld_1->find(wanted, search_position, false, false);
  if (hit < 0) {
    platform::services().messages->information(
        nullptr, info.search_title,
        std::string(txt("Die Listbox ")) + std::string(info.name) + std::string(txt(" wurde vollständig durchsucht !")));
    hit = Richtextfeld_1->find(wanted, 0, false, false);
  }
  activate();
  platform::ListBox& list = subject_list(subject);
  if (hit < 0) {
    // In no title: nothing is selected, and the next request starts from the top again.
    search_position = 0;
    list.select(-1);
    return;
  }
  const int length = encoding::length_of(wanted);
  search_position = hit + length;
  Richtextfeld_1->select(hit, length);
  search_line = Richtextfeld_1->line_of(Richtextfeld_1->selection_start());
  list.select(search_line);
  // The list takes the focus, so that Space chooses the title found.
  if (list.shown()) list.set_focus();
}

void Form1_Quintor::end_subject_search() {
  search_flags.fill(0);
  set_caption(saved_caption);
}

}  // namespace app
