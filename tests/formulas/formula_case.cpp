/*
 * Turns table rows of formula cases into driver command lines and checks what the mask then shows.
 * enter finds the subject list that holds the title. It then sends settings, choose, option and
 * one type command per input, in that order. Each command goes through run, which fails the test
 * when the answer contains "error" in quotes. check adds the comparison of the result box and of
 * the listed boxes, and the printer names the case in every failure message.
 */
#include "tests/formulas/formula_case.h"

#include <algorithm>

#include "catalogue/catalogue.h"

namespace formula_tests {

namespace {
// Escapes quotes and backslashes so a title with spaces stays one argument, for example a"b
// becomes "a\"b".
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}
}  // namespace

std::ostream& operator<<(std::ostream& os, const FormulaCase& c) {
  os << c.title << " / option " << c.option;
  for (const auto& t : c.inputs) os << " / " << t.box << ":" << t.text;
  if (!c.note.empty()) os << " (" << c.note << ")";
  return os;
}

// Returns the subject of the first list, in the order given, that holds the title exactly. A
// trailing space or a changed letter finds nothing.
std::string subject_of(const std::string& title) {
  using catalogue::Group;
  const std::pair<Group, const char*> lists[] = {{Group::mathematics_titles, "Mathematik"},
                                                 {Group::physics_titles, "Physik"},
                                                 {Group::chemistry_titles, "Chemie"},
                                                 {Group::computer_science_titles, "Informatik"},
                                                 {Group::biology_titles, "Biologie"}};
  for (const auto& [group, subject] : lists)
    for (std::string_view t : catalogue::texts_of(group))
      if (t == title) return subject;
  return {};
}

void FormulaFixture::run(const std::string& command) {
  const std::string answer = driver_.execute(command);
  EXPECT_EQ(answer.find("\"error\""), std::string::npos) << command << " -> " << answer;
}

void FormulaFixture::enter(const FormulaCase& c) {
  const std::string subject = subject_of(c.title);
  ASSERT_FALSE(subject.empty()) << "no list holds " << c.title;
  // Settings go first so the decimals already apply when typing produces a result.
  run("settings " + std::to_string(c.parameter_decimals) + " " + std::to_string(c.result_decimals));
  run("choose " + subject + " " + quoted(c.title));
  // A case with option 1 sends no option command and keeps whatever option choose leaves selected.
  if (c.option != 1) run("option " + std::to_string(c.option));
  // Inputs are typed in list order, and typing into a box appends, so a box listed twice receives
  // both texts one after the other.
  for (const auto& t : c.inputs) run("type " + std::to_string(t.box) + " " + quoted(t.text));
}

std::string FormulaFixture::seen(const wb::MaskLabel& symbol, const wb::MaskLabel& label) {
  if (!symbol.shown()) return label.text();
  const std::string& text = label.text();
  EXPECT_EQ(text.substr(0, 2), "  ") << "a symbol label covers two blanks";
  // min keeps substr in range for a label shorter than two characters, where a start of 2 would
  // throw.
  return symbol.shown_text() + text.substr(std::min<std::size_t>(2, text.size()));
}

void FormulaFixture::check(const FormulaCase& c) {
  enter(c);
  EXPECT_EQ(mask().textb_ergebnis->text(), c.result) << c;
  for (const auto& s : c.boxes) EXPECT_EQ(mask().box(s.row).text(), s.text) << c << " box " << s.row;
}

}  // namespace formula_tests
