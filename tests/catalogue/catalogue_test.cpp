// The text catalogue: its groups, their order and counts, and texts whose blanks, line breaks
// and characters are easy to lose.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue/catalogue.h"

namespace {

using catalogue::Group;

// Each listed group must hold exactly its count of texts; streaming the group's number names the
// failing group in the message.
TEST(Catalogue, GroupsInOrderWithTheirCounts) {
  const std::pair<Group, std::size_t> groups[] = {
      {Group::window_title, 1},          {Group::launcher_messages, 2},      {Group::validity_notes, 8},
      {Group::box_captions, 3},          {Group::picture_option, 1},         {Group::row_notes, 7},
      {Group::constant_texts, 4},        {Group::unit_suffixes, 73},         {Group::menu_texts, 16},
      {Group::search_texts, 7},          {Group::subject_names, 5},          {Group::headings, 9},
      {Group::proportionality_notes, 2}, {Group::mathematics_labels, 123},   {Group::mathematics_titles, 184},
      {Group::physics_labels, 273},      {Group::chemistry_labels, 21},      {Group::computer_science_labels, 6},
      {Group::biology_labels, 35},       {Group::physics_titles, 207},       {Group::chemistry_titles, 11},
      {Group::computer_science_titles, 6}, {Group::biology_titles, 13},      {Group::options_window, 11},
      {Group::close_button, 1},          {Group::help_window, 3},            {Group::maker, 3},
      {Group::info_window, 1},           {Group::legend_caption, 1},         {Group::legend_lines, 77},
      {Group::file_names, 2}};
  // The listed counts add up to 1116, so a total that differs from entry_count means a group was
  // left out of the list or a count is off.
  std::size_t total = 0;
  for (const auto& [group, count] : groups) {
    EXPECT_EQ(catalogue::texts_of(group).size(), count) << static_cast<int>(group);
    total += count;
  }
  EXPECT_EQ(total, 1116u);
  EXPECT_EQ(catalogue::entry_count, 1116u);

  // Groups follow each other in catalogue order; the maker's texts sit after the help
  // window's usage text and after the info window's caption.
  EXPECT_EQ(catalogue::entries[0].text, "Quintor 1.0 ");
  // The first entry opens the window title group and the last closes the file names group, so a
  // group moved to either end shows here.
  EXPECT_EQ(catalogue::entries[catalogue::entry_count - 1].text, "qv_log.log");
  // After the scan, usage is the index of "BEDIENUNG"; the ++ moves it to the usage text that
  // follows it, so the checks below look at the four entries after that text.
  std::size_t usage = 0;
  while (catalogue::entries[usage].text != "BEDIENUNG") ++usage;
  ++usage;
  EXPECT_EQ(catalogue::entries[usage + 1].text, "https://quintor.example.org");
  EXPECT_EQ(catalogue::entries[usage + 2].text, "info@quintor.example.org");
  EXPECT_EQ(catalogue::entries[usage + 3].text, "Quintor Info");
  EXPECT_EQ(catalogue::entries[usage + 4].text, "Quintor\nPostfach 1000\n12345 Musterstadt");
}

// Each text must appear exactly, byte for byte, somewhere in the catalogue: leading and trailing
// blanks, runs of blanks, embedded line breaks and non-ASCII characters such as "ä", "‰" and "²"
// all count.
TEST(Catalogue, TextsKeepTheirBlanksLineBreaksAndCharacters) {
  const std::string_view exact[] = {
      "Quintor 1.0 ",
      "Berechnung nur nach Umformung ! ",
      "Vierecke Sehnenviereck - Diagonalen ",
      "Vierecke Sehnenviereck - Fläche ",
      "Die Listbox ",
      " wurde vollständig durchsucht !",
      "Bildschirmauflösung\nminimal 800 x 600",
      "Beenden                    Strg+Q",
      "Hilfe       Strg+H",
      " ( ‰ )",
      " ( m/ s²)",
      "Umformungen nach x - Variante:  a * x = b",
      "1 Seite oder Winkel fehlt? ->  Kosinussatz",
      " °       = Grad ((rad * 180) : PI)",
  };
  for (std::string_view text : exact) {
    bool found = false;
    // Once a match is found, || keeps found true for the rest of the scan.
    for (const auto& e : catalogue::entries) found = found || e.text == text;
    EXPECT_TRUE(found) << '"' << text << '"';
  }
}

// The five subjects' titles add up to 184 + 207 + 11 + 6 + 13 = 421; a set of the same size proves
// no title repeats, within a subject or across subjects.
TEST(Catalogue, ListTitlesAreAllDifferent) {
  std::set<std::string_view> titles;
  std::size_t count = 0;
  for (Group g : {Group::mathematics_titles, Group::physics_titles, Group::chemistry_titles,
                  Group::computer_science_titles, Group::biology_titles})
    for (std::string_view t : catalogue::texts_of(g)) {
      titles.insert(t);
      ++count;
    }
  EXPECT_EQ(count, 421u);
  EXPECT_EQ(titles.size(), 421u);
}

TEST(Catalogue, ThreeTextsStandTwice) {
  for (std::string_view twin : {" - Winkelgeschwindigkeit", "s - Dehnung der Feder", "c - Ausbreitungsgeschwindigkeit"}) {
    int n = 0;
    // Adding the comparison's bool counts the matches; each text must appear exactly twice.
    for (const auto& e : catalogue::entries) n += e.text == twin;
    EXPECT_EQ(n, 2) << twin;
  }
}

TEST(Catalogue, LegendLinesPutTheEqualsSignInTheTenthColumn) {
  for (std::string_view line : catalogue::texts_of(Group::legend_lines)) {
    // Count characters, not bytes.
    std::size_t column = 0, i = 0;
    // The scan stops at the first '=', or at the end of a line without one, in which case the
    // whole line is counted.
    for (; i < line.size() && line[i] != '='; ++i)
      if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
    EXPECT_EQ(column, 9u) << line;
  }
}

}  // namespace
