#pragma once
// The program's fixed vocabulary: every text a window or a formula shows, in catalogue order.
// Code names a text by the text itself through txt("..."); a text that is not in the
// catalogue does not compile.

#include <cstddef>
#include <string_view>
#include <vector>

namespace catalogue {

enum class Group {
  window_title,
  launcher_messages,
  validity_notes,
  box_captions,
  picture_option,
  row_notes,
  constant_texts,
  unit_suffixes,
  menu_texts,
  search_texts,
  subject_names,
  headings,
  proportionality_notes,
  mathematics_labels,
  mathematics_titles,
  physics_labels,
  chemistry_labels,
  computer_science_labels,
  biology_labels,
  physics_titles,
  chemistry_titles,
  computer_science_titles,
  biology_titles,
  options_window,
  close_button,
  help_window,
  maker,  // web address, mail address and postal block of the maker
  info_window,
  legend_caption,
  legend_lines,
  file_names,
};

struct Entry {
  Group group;
  std::string_view text;
};

inline constexpr Entry entries[] = {
#include "catalogue_texts.inc"
};

inline constexpr std::size_t entry_count = sizeof(entries) / sizeof(entries[0]);

namespace detail {
// Not constexpr: reaching it during constant evaluation is what fails the build.
void text_is_not_in_the_catalogue();
}  // namespace detail

// The catalogue's own copy of a text; usable only with a text the catalogue holds.
consteval std::string_view txt(std::string_view text) {
  for (const Entry& e : entries)
    if (e.text == text) return e.text;
  detail::text_is_not_in_the_catalogue();
  return {};
}

// The texts of one group, in catalogue order.
std::vector<std::string_view> texts_of(Group group);

}  // namespace catalogue

using catalogue::txt;
