// Writes the page of all formulas, quintor_alle_formeln.html: every list title of the five
// subject lists, by subject and in alphabetical order.
//
//   quintor_formula_page OUTPUT_FILE

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"

namespace {

// Pairs one catalogue group of titles with the name used for its nav link, its section anchor and
// its heading.
struct Subject {
  catalogue::Group titles;
  std::string_view name;
};

// German order for the page: letters without case, umlauts as their base letters.
std::string sort_key(std::string_view title) {
  // Builds a lowercased key for comparison only; the shown title keeps its spelling. For example,
  // "Übung" gives "ubung" and "Maß" gives "mass".
  std::string key;
  for (std::size_t i = 0; i < title.size(); ++i) {
    const auto c = static_cast<unsigned char>(title[i]);
    // 0xC3 is a UTF-8 lead byte; its following byte is consumed here. A lone 0xC3 at the end takes
    // the else branch and is copied unchanged.
    if (c == 0xC3 && i + 1 < title.size()) {
      const auto d = static_cast<unsigned char>(title[++i]);
      switch (d) {
        case 0xA4: case 0x84: key += 'a'; break;   // ä Ä
        case 0xB6: case 0x96: key += 'o'; break;   // ö Ö
        case 0xBC: case 0x9C: key += 'u'; break;   // ü Ü
        case 0x9F: key += "ss"; break;             // ß
        // Other two-byte letters keep both bytes, so they sort after the plain ASCII letters.
        default: key += static_cast<char>(c); key += static_cast<char>(d); break;
      }
    } else {
      // Only ASCII A–Z is lowered; all other bytes pass through unchanged.
      key += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
  }
  return key;
}

// Replaces the four HTML-special characters, so a title containing < or & shows as text rather
// than markup.
std::string escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c; break;
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quintor_formula_page OUTPUT_FILE\n");
    // Exit code 2 marks wrong usage, and 1 marks a failed write.
    return 2;
  }
  const Subject subjects[] = {
      {catalogue::Group::mathematics_titles, txt("Mathematik")},
      {catalogue::Group::physics_titles, txt("Physik")},
      {catalogue::Group::chemistry_titles, txt("Chemie")},
      {catalogue::Group::computer_science_titles, txt("Informatik")},
      {catalogue::Group::biology_titles, txt("Biologie")},
  };

  std::string page =
      "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>Quintor - alle Formeln</title>\n<style>\n"
      "body { font-family: \"DejaVu Sans\", sans-serif; margin: 2em auto; max-width: 46em; color: #222; "
      "background: #ffffcc; }\n"
      "h1 { color: #1a3f9a; } h1 span { color: #d21f1f; }\n"
      "h2 { border-bottom: 1px solid #999; padding-bottom: 0.2em; }\n"
      "ol { line-height: 1.5; } nav a { margin-right: 1em; }\n"
      "</style>\n</head>\n<body>\n<h1>Quint<span>or</span> - alle Formeln</h1>\n<nav>";
  std::size_t total = 0;
  // The total is summed first because it appears in the paragraph above the lists.
  for (const Subject& s : subjects) total += catalogue::texts_of(s.titles).size();
  for (const Subject& s : subjects) page += "<a href=\"#" + std::string(s.name) + "\">" + std::string(s.name) + "</a>";
  page += "</nav>\n<p>" + std::to_string(total) +
          " Berechnungen in f&uuml;nf Themengebieten. Jede Berechnung w&auml;hlen Sie in Quintor mit einem "
          "Doppelklick auf ihren Titel in der Liste des Themengebietes.</p>\n";
  for (const Subject& s : subjects) {
    std::vector<std::string_view> titles = catalogue::texts_of(s.titles);
    // A stable sort keeps catalogue order for titles whose keys are equal, such as titles that
    // differ only in case or umlauts. Each comparison recomputes both keys.
    std::stable_sort(titles.begin(), titles.end(),
                     [](std::string_view a, std::string_view b) { return sort_key(a) < sort_key(b); });
    // This id matches the nav href "#name", so each link jumps to its section.
    page += "<h2 id=\"" + std::string(s.name) + "\">" + std::string(s.name) + " (" + std::to_string(titles.size()) +
            ")</h2>\n<ol>\n";
    for (std::string_view t : titles) page += "<li>" + escaped(t) + "</li>\n";
    page += "</ol>\n";
  }
  page += "</body>\n</html>\n";

  // Binary mode writes each "\n" unchanged.
  std::ofstream out(argv[1], std::ios::binary);
  out << page;
  // The stream is checked after writing, so a failure to open and a failure to write both reach
  // this message.
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
