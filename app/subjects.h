#pragma once
// The five subjects of the main window: their lists, list titles, search texts and pages.

#include <array>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"

namespace app {

// In the order of the subject groups 1 to 5.
enum Subject : int { mathematik = 0, physik = 1, chemie = 2, informatik = 3, biologie = 4 };
inline constexpr int subject_count = 5;

struct SubjectInfo {
  int group;                       // subject group of the formula table and the history
  catalogue::Group titles;         // the catalogue's list titles of the subject
  std::string_view name;           // as the search messages name it
  std::string_view search_title;   // caption of the search and of its messages
  std::string_view menu_text;      // item of the "Suchen" menu
  char accelerator;                // Ctrl+letter of that item
  int menu_command;
  int search_page;                 // list page on which a search shows the subject
};

const std::array<SubjectInfo, subject_count>& subjects();

// The list titles of a subject, in catalogue order.
const std::vector<std::string_view>& list_titles(int subject);
// The same titles in the order the subject's list shows them (German alphabetical order,
// sorted while building).
const std::vector<std::string_view>& list_rows(int subject);

// The subjects shown on list page 0, 1 or 2, top to bottom.
const std::array<int, 3>& page_subjects(int page);

}  // namespace app
