/*
 * Holds the per-subject tables as function-local statics, each built on first use and indexed by
 * subject minus first_subject. list_titles takes each subject's titles from the catalogue group
 * named in subject_info. list_rows reorders those titles by the index lists of list_order.inc into
 * the rows the lists show.
 */
#include "app/subjects.h"

namespace app {

const SubjectInfo& subject_info(int group) {
  static const std::array<SubjectInfo, subject_count> table{{
      {catalogue::Group::mathematics_titles, txt("Mathematik"), txt("Suchen - Mathematik"),
       txt("Mathematik     Strg+M"), 'M', 1012, 0},
      {catalogue::Group::physics_titles, txt("Physik"), txt("Suchen - Physik"), txt("Physik             Strg+P"),
       'P', 1013, 1},
      {catalogue::Group::chemistry_titles, txt("Chemie"), txt("Suchen - Chemie"), txt("Chemie            Strg+E"),
       'E', 1014, 2},
      {catalogue::Group::computer_science_titles, txt("Informatik"), txt("Suchen - Informatik"),
       txt("Informatik         Strg+I"), 'I', 1015, 2},
      {catalogue::Group::biology_titles, txt("Biologie"), txt("Suchen - Biologie"),
       txt("Biologie            Strg+B"), 'B', 1016, 2},
  }};
  // The index is not checked: group must lie from first_subject to last_subject.
  return table[static_cast<std::size_t>(group - first_subject)];
}

const std::vector<std::string_view>& list_titles(int subject) {
  static const std::array<std::vector<std::string_view>, subject_count> titles = [] {
    std::array<std::vector<std::string_view>, subject_count> t;
    for (int s = first_subject; s <= last_subject; ++s)
      t[static_cast<std::size_t>(s - first_subject)] = catalogue::texts_of(subject_info(s).titles);
    return t;
  }();
  return titles[static_cast<std::size_t>(subject - first_subject)];
}

const std::vector<std::string_view>& list_rows(int subject) {
  static const std::array<std::vector<std::string_view>, subject_count> rows = [] {
    static const std::vector<std::vector<int>> order = {
#include "list_order.inc"
    };
    std::array<std::vector<std::string_view>, subject_count> r;
    for (int s = first_subject; s <= last_subject; ++s) {
      const auto at = static_cast<std::size_t>(s - first_subject);
      // Row i of a subject is title order[i]: an order of {2, 0} shows the third title, then the
      // first.
      for (int i : order[at]) r[at].push_back(list_titles(s)[static_cast<std::size_t>(i)]);
    }
    return r;
  }();
  return rows[static_cast<std::size_t>(subject - first_subject)];
}

const std::array<int, 3>& page_subjects(int page) {
  static const std::array<std::array<int, 3>, 3> pages{{
      {mathematik, physik, chemie},
      {physik, chemie, informatik},
      {chemie, informatik, biologie},
  }};
  // page runs from 0 to 2, and each page moves one subject on: page 1 shows physik, chemie and
  // informatik.
  return pages[static_cast<std::size_t>(page)];
}

}  // namespace app
