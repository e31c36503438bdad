/*
 * Keeps an INI-style text file as a vector of lines and edits it in memory. Section lines are
 * whole lines such as "[1]", and keys are matched on their text up to and including the first '='.
 * A section's keys run until an empty line or the next section line. Each free ini_ function loads
 * the file, makes at most one change and saves, and save writes only when the loaded file was
 * found replaceable. Each editing method first calls reread: it rebuilds lines_ from the joined
 * text, except once when fresh_ is set.
 */
#include "app/ini_store.h"

#include "app/text_file.h"

namespace app {

namespace {

// "[]" counts as a section line; a single "[" does not.
bool is_section_line(std::string_view line) { return line.size() >= 2 && line.front() == '[' && line.back() == ']'; }

// Keeps one written line from becoming several lines in the file.
std::string without_line_breaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '\n' && c != '\r') out += c;
  return out;
}

}  // namespace

// Example: "a=1" gives "a=", and "b" (no '=') gives "b", so a key without '=' matches only an
// identical whole line.
std::string_view prefix_to_equals(std::string_view line) {
  const std::size_t eq = line.find('=');
  return eq == std::string_view::npos ? line : line.substr(0, eq + 1);
}

std::vector<std::string> IniDocument::lines_of(std::string_view text) {
  std::vector<std::string> lines;
  // Empty text yields no lines, so lines.front() below is reached only when there is at least one
  // line.
  if (text.empty()) return lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  // A last line without its line end still ends the read with an empty line.
  if (text.back() != '\n') lines.emplace_back();
  // Example: "\nA" splits into "", "A", gains "" because it has no final line end, and leaves "A",
  // "" once the leading empty line is dropped.
  if (lines.front().empty()) lines.erase(lines.begin());
  return lines;
}

IniDocument IniDocument::load(const std::string& file) {
  IniDocument d;
  d.file_ = file;
  const TextFile f = read_text_file(file);
  d.replaceable_ = f.replaceable();
  d.lines_ = lines_of(f.text);
  return d;
}

// Lines are joined with '\n' and nothing follows the last one, so a trailing empty line becomes
// the file's final line end.
std::string IniDocument::text() const {
  std::string out;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) out += '\n';
    out += lines_[i];
  }
  return out;
}

void IniDocument::reread() {
  if (fresh_) {
    fresh_ = false;
    return;
  }
  lines_ = lines_of(text());
}

// Compares exact whole lines and returns the first match, or -1; with duplicate sections the first
// one wins.
int IniDocument::find_section(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i] == section) return static_cast<int>(i);
  return -1;
}

// The scan starts on the section line itself. Example: looking for "x=5" finds a line "x=1",
// because both reduce to "x=".
int IniDocument::find_key(std::string_view key, int section_line) const {
  const std::string_view wanted = prefix_to_equals(key);
  for (std::size_t i = static_cast<std::size_t>(section_line); i < lines_.size(); ++i) {
    const std::string_view line = lines_[i];
    // A section's keys end at an empty line or at the next section.
    if (line.empty()) return -1;
    if (static_cast<int>(i) > section_line && is_section_line(line)) return -1;
    if (prefix_to_equals(line) == wanted) return static_cast<int>(i);
  }
  return -1;
}

// An empty result cannot tell a missing section or key apart from an empty value or a matched line
// without '='.
std::string IniDocument::read(std::string_view section, std::string_view key) const {
  const int s = find_section(section);
  if (s < 0) return {};
  const int k = find_key(key, s);
  if (k < 0) return {};
  const std::string& line = lines_[static_cast<std::size_t>(k)];
  const std::size_t eq = line.find('=');
  return eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

bool IniDocument::section_exists(std::string_view section) const { return find_section(section) >= 0; }

// A missing section is appended at the end with the line after it. An existing key is replaced in
// place, and a new key goes directly after the section line, ahead of the older keys.
void IniDocument::write(std::string_view section, std::string_view line) {
  reread();
  const std::string clean = without_line_breaks(line);
  const int s = find_section(section);
  if (s < 0) {
    lines_.emplace_back(section);
    lines_.push_back(clean);
    return;
  }
  const int k = find_key(clean, s);
  if (k >= 0)
    lines_[static_cast<std::size_t>(k)] = clean;
  else
    lines_.insert(lines_.begin() + s + 1, clean);
}

bool IniDocument::replace_line(std::string_view old_line, std::string_view new_line) {
  reread();
  // old_line is looked up as an exact whole line, and only the first such line is replaced.
  const int s = find_section(old_line);
  if (s < 0) return false;
  lines_[static_cast<std::size_t>(s)] = without_line_breaks(new_line);
  return true;
}

// Erases every line before the section and keeps the section line; returns false and changes
// nothing when the section is absent.
bool IniDocument::drop_until(std::string_view section) {
  reread();
  const int s = find_section(section);
  if (s < 0) return false;
  lines_.erase(lines_.begin(), lines_.begin() + s);
  return true;
}

// Returns false without writing when the loaded file was not replaceable; otherwise returns the
// write's result.
bool IniDocument::save() const { return replaceable_ && write_text_file(file_, text()); }

std::string ini_read(const std::string& file, std::string_view section, std::string_view key) {
  return IniDocument::load(file).read(section, key);
}

bool ini_section_exists(const std::string& file, std::string_view section) {
  return IniDocument::load(file).section_exists(section);
}

bool ini_write(const std::string& file, std::string_view section, std::string_view line) {
  IniDocument d = IniDocument::load(file);
  d.write(section, line);
  return d.save();
}

bool ini_replace_line(const std::string& file, std::string_view old_line, std::string_view new_line) {
  IniDocument d = IniDocument::load(file);
  // Rewritten also when no line matched, as every write of the store is.
  d.replace_line(old_line, new_line);
  return d.save();
}

bool ini_drop_until(const std::string& file, std::string_view section) {
  IniDocument d = IniDocument::load(file);
  // Saved only when the section was found.
  return d.drop_until(section) && d.save();
}

}  // namespace app
