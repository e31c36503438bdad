#pragma once
// The five subjects of the main window: their lists, list titles, search texts and pages.

#include <array>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "workbench/subjects.h"

namespace app {

// The subjects are the subject groups 1 (Mathematik) to 5 (Biologie) of the workbench.
using wb::biologie;
using wb::chemie;
using wb::first_subject;
using wb::informatik;
using wb::last_subject;
using wb::mathematik;
using wb::physik;
using wb::subject_count;

struct SubjectInfo {
  catalogue::Group titles;         // the catalogue's list titles of the subject
  std::string_view name;           // as the search messages name it
  std::string_view search_title;   // caption of the search and of its messages
  std::string_view menu_text;      // item of the "Suchen" menu
  char accelerator;                // Ctrl+letter of that item
  int menu_command;
  int search_page;                 // list page on which a search shows the subject
};

// What the shell shows of a subject group.
const SubjectInfo& subject_info(int group);

// The list titles of a subject, in catalogue order.
const std::vector<std::string_view>& list_titles(int subject);
// The same titles in the order the subject's list shows them (German alphabetical order,
// sorted while building).
const std::vector<std::string_view>& list_rows(int subject);

// The subjects shown on list page 0, 1 or 2, top to bottom.
const std::array<int, 3>& page_subjects(int page);

}  // namespace app
