/*
 * Holds an ini file's lines in memory and saves them back under the file's lock. load() reads the
 * lines with the file's stamp, the edits change lines_, and save() puts the text in place only
 * while the file is still the one that was read. Section lookups scan the lines once after a
 * change and from the second lookup on use an open-addressing index from a section line's text to
 * its first line. set_line() and append_line() keep that index current, and splice() drops it.
 * Each ini_* function loads afresh; ini_update() repeats its load, change and save when the file
 * changed or the lock was lost.
 */
#include "store/ini_store.h"

#include <algorithm>
#include <utility>

#include "store/file_lock.h"
#include "store/text_file.h"
#include "encoding/cp1252.h"
#include "encoding/utf8.h"

namespace store {

namespace {

bool is_section_line(std::string_view line) { return line.size() >= 2 && line.front() == '[' && line.back() == ']'; }

}  // namespace

// The key of a line is its text up to and including the first '=': "Name=abc" gives "Name=". A
// line without '=' is its own key, so "Name" never matches "Name=".
std::string_view prefix_to_equals(std::string_view line) {
  const std::size_t eq = line.find('=');
  return eq == std::string_view::npos ? line : line.substr(0, eq + 1);
}

std::string IniDocument::clean_line(std::string_view line) {
  std::string out = encoding::is_valid_utf8(line) ? std::string(line) : encoding::cp1252_to_utf8(line);
  encoding::strip_control_characters(out);
  return out;
}

// Example: "a\r\nb" gives "a", "b", "". Both "a" and "a\n" give "a", "", and text() turns that
// back into "a\n". An empty text gives no lines.
std::vector<std::string> IniDocument::lines_of(std::string_view text) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 2);
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // A line end is the LF with every CR before it: a read of the saved lines gives them
    // again, so reads in a run and reads one by one see the same.
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  // A last line without its line end still ends the read with an empty line.
  if (text.back() != '\n') lines.emplace_back();
  // Only one leading empty line goes: "\n\na" keeps one empty line before "a".
  if (lines.front().empty()) lines.erase(lines.begin());
  return lines;
}

// The stamp is kept so that save() can refuse to replace a file that changed after this read.
IniDocument IniDocument::load(const std::string& file) {
  IniDocument d;
  const TextFile f = read_text_file(file);
  d.stamp_ = f.stamp;
  d.replaceable_ = f.replaceable();
  d.too_large_ = f.state == TextFile::State::too_large;
  d.lines_ = lines_of(f.text);
  return d;
}

IniDocument IniDocument::fresh() { return {}; }

// Lines are joined by LF with none after the last, so the trailing empty line that lines_of()
// gives ends the text with LF.
std::string IniDocument::text() const {
  std::size_t size = 0;
  for (const std::string& line : lines_) size += line.size() + 1;
  std::string out;
  out.reserve(size);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) out += '\n';
    out += lines_[i];
  }
  return out;
}

// Brings lines_ to the form a save and a new read would give, so that positions found now match
// the file as reread. A document marked fresh_ is taken to be in that form already on its first
// call.
void IniDocument::reread() {
  if (fresh_) {
    fresh_ = false;
    return;
  }
  // What lines_of(text()) gives, without building the text: no line holds a line feed.
  if (lines_.empty() || (lines_.size() == 1 && lines_.front().empty())) {
    splice(0, static_cast<int>(lines_.size()), {});
    return;
  }
  // A last line that is not empty means the text ends without LF, and lines_of() would add an
  // empty line.
  const bool ends_in_text = !lines_.back().empty();
  // A line put in with CRs at its end (none that a read gives) loses them, so a line may
  // become a section line here.
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::string& line = lines_[i];
    const std::size_t kept = line.find_last_not_of('\r') + 1;  // 0 for a line of CRs only
    if (kept < line.size()) set_line(static_cast<int>(i), line.substr(0, kept));
  }
  if (ends_in_text) append_line({});
  if (lines_.front().empty()) splice(0, 1, {});
}

// The line count is unchanged, so the index is updated in place instead of rebuilt.
void IniDocument::set_line(int line, std::string text) {
  std::string old_text = std::exchange(lines_[static_cast<std::size_t>(line)], std::move(text));
  if (indexed_) sections_.changed(lines_, line, old_text);
}

void IniDocument::append_line(std::string text) {
  lines_.push_back(std::move(text));
  if (indexed_) sections_.appended(lines_);
}

// Any line after `at` may have moved, so every stored line number could be stale.
void IniDocument::splice(int at, int removed, std::span<const std::string> inserted) {
  const auto first = lines_.begin() + at;
  lines_.insert(lines_.erase(first, first + removed), inserted.begin(), inserted.end());
  // Lines moved: the index and the scan that would build it start again.
  indexed_ = false;
  scanned_ = false;
}

// The table is a power of two, at least 16 and at least 2 * sections + 2, so it stays at most half
// full: 10 sections need 22 slots and get 32.
void IniDocument::SectionIndex::build(const std::vector<std::string>& lines) {
  std::size_t sections = 0;
  for (const std::string& line : lines) sections += is_section_line(line) ? 1 : 0;
  std::size_t size = 16;
  while (size < 2 * sections + 2) size *= 2;
  slots_.assign(size, empty);
  used_ = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (is_section_line(lines[i])) insert(lines, static_cast<int>(i));
}

// Probing stops at an empty slot and skips tombstones. A hit is checked against the line's current
// text, since slots hold only line numbers.
int IniDocument::SectionIndex::find(const std::vector<std::string>& lines, std::string_view section) const {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const int line = slots_[slot_of(section, i)];
    if (line == empty) return -1;
    if (line != removed && lines[static_cast<std::size_t>(line)] == section) return line;
  }
  return -1;
}

// Keeps the first line of a text: a later equal line is not entered.
void IniDocument::SectionIndex::insert(const std::vector<std::string>& lines, int line) {
  const std::string_view text = lines[static_cast<std::size_t>(line)];
  // The table would grow past half full, so it is rebuilt from all lines, which already include
  // this one.
  if (2 * (used_ + 1) > slots_.size()) {
    build(lines);
    return;
  }
  // The first tombstone is remembered for reuse, but probing goes on to an empty slot, so that a
  // text already entered further on is not entered twice.
  std::size_t free_slot = slots_.size();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const std::size_t at = slot_of(text, i);
    const int held = slots_[at];
    if (held == removed) {
      if (free_slot == slots_.size()) free_slot = at;
      continue;
    }
    if (held == empty) {
      slots_[free_slot == slots_.size() ? at : free_slot] = line;
      ++used_;
      return;
    }
    if (lines[static_cast<std::size_t>(held)] == text) {
      // Of two equal section lines the lower line number wins.
      if (held > line) slots_[at] = line;
      return;
    }
  }
}

void IniDocument::SectionIndex::erase(const std::vector<std::string>& lines, int line, std::string_view text) {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const std::size_t at = slot_of(text, i);
    if (slots_[at] == empty) return;
    if (slots_[at] == line) {
      // A tombstone, not an empty slot, so that probe chains passing through this slot still reach
      // later entries.
      slots_[at] = removed;
      // A later line of the same text takes its place, if there is one.
      for (std::size_t k = static_cast<std::size_t>(line) + 1; k < lines.size(); ++k) {
        if (lines[k] == text) {
          insert(lines, static_cast<int>(k));
          break;
        }
      }
      return;
    }
  }
}

// The old and the new text are handled on their own: a line may stop or start being a section
// line.
void IniDocument::SectionIndex::changed(const std::vector<std::string>& lines, int line, std::string_view old_text) {
  if (is_section_line(old_text)) erase(lines, line, old_text);
  if (is_section_line(lines[static_cast<std::size_t>(line)])) insert(lines, line);
}

void IniDocument::SectionIndex::appended(const std::vector<std::string>& lines) {
  if (is_section_line(lines.back())) insert(lines, static_cast<int>(lines.size() - 1));
}

void IniDocument::index_sections() const {
  if (indexed_) return;
  sections_.build(lines_);
  indexed_ = true;
}

// Only bracketed strings use the index; any other text, as replace_line() may pass, is always
// found by a scan.
int IniDocument::find_section(std::string_view section) const {
  // The first look after a change scans; the index pays from the second on.
  if (is_section_line(section) && (indexed_ || scanned_)) {
    index_sections();
    return sections_.find(lines_, section);
  }
  scanned_ = true;
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i] == section) return static_cast<int>(i);
  return -1;
}

int IniDocument::key_lines_end(int section_line) const {
  std::size_t i = static_cast<std::size_t>(section_line) + 1;
  // A section's keys end at an empty line or at the next section.
  while (i < lines_.size() && !lines_[i].empty() && !is_section_line(lines_[i])) ++i;
  return static_cast<int>(i);
}

// The scan starts at the section line itself; it is skipped as a section only by the check below.
// A key matches on its prefix, so "Name=x" finds "Name=y".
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

// A missing section, a missing key and an empty value all give an empty string.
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

// The document is reread first, so that the line positions used below are those the saved file
// will have.
void IniDocument::write(std::string_view section, std::string_view line) {
  reread();
  const std::string clean = clean_line(line);
  const int s = find_section(section);
  if (s < 0) {
    append_line(std::string(section));
    append_line(clean);
    return;
  }
  // An existing key is overwritten in place, and a new key goes directly under the section line,
  // the same place write_key_line() gives it in a bare list.
  const int k = find_key(clean, s);
  if (k >= 0)
    set_line(k, clean);
  else
    splice(s + 1, 0, std::span(&clean, 1));
}

void IniDocument::write_key_line(std::vector<std::string>& key_lines, std::string_view line) {
  const std::string clean = clean_line(line);
  const std::string_view wanted = prefix_to_equals(clean);
  for (std::string& existing : key_lines) {
    if (prefix_to_equals(existing) == wanted) {
      existing = clean;
      return;
    }
  }
  // New keys go first, matching write(), so that key_lines() of a written section equals this
  // list.
  key_lines.insert(key_lines.begin(), clean);
}

// Replaces only the first line equal to old_line, section or not. The new line is cleaned, the old
// one is compared as given.
bool IniDocument::replace_line(std::string_view old_line, std::string_view new_line) {
  reread();
  const int s = find_section(old_line);
  if (s < 0) return false;
  set_line(s, clean_line(new_line));
  return true;
}

bool IniDocument::drop_until(std::string_view section) {
  reread();
  const int s = find_section(section);
  if (s < 0) return false;
  splice(0, s, {});
  return true;
}

// nullopt for a missing section, so that callers can tell it from a section without keys.
std::optional<std::vector<std::string>> IniDocument::key_lines(std::string_view section) const {
  const int s = find_section(section);
  if (s < 0) return std::nullopt;
  return std::vector<std::string>(lines_.begin() + s + 1, lines_.begin() + key_lines_end(s));
}

// A missing section is left missing; nothing is added.
void IniDocument::set_key_lines(std::string_view section, const std::vector<std::string>& lines) {
  const int s = find_section(section);
  if (s < 0) return;
  splice(s + 1, key_lines_end(s) - (s + 1), lines);
}

// Oversized or non-replaceable documents fail before any temporary is written. The folder is
// synced only after a rename that succeeded.
SaveResult IniDocument::save(const FileLock& lock) const {
  if (!replaceable_) return SaveResult::failed;
  const std::string t = text();
  if (static_cast<std::int64_t>(t.size()) > largest_text_file) return SaveResult::failed;
  PreparedSave save(lock.file(), t);
  const SaveResult result = save.replace(stamp_, lock);
  if (result == SaveResult::saved) save.sync_folder();
  return result;
}

std::string ini_read(const std::string& file, std::string_view section, std::string_view key) {
  return IniDocument::load(file).read(section, key);
}

bool ini_section_exists(const std::string& file, std::string_view section) {
  return IniDocument::load(file).section_exists(section);
}

bool ini_update(const std::string& file, const std::function<bool(IniDocument&)>& change) {
  FileLock lock(file);
  for (int attempt = 0; attempt < most_save_attempts; ++attempt) {
    // An unsupported lock lets the save go ahead, and a lock already held stays held across
    // attempts.
    if (lock.take_within(lock_patience().input) == LockState::busy) return false;
    IniDocument d = IniDocument::load(lock.file());
    // A change that declines writes nothing and reports false.
    if (!change(d)) return false;
    const SaveResult result = d.save(lock);
    // Released so that the next attempt takes the lock the name leads to now.
    if (result == SaveResult::lock_lost) lock.release();
    // A changed file or a lost lock is loaded again and the change is applied anew; saved and
    // failed end the loop.
    if (result != SaveResult::changed && result != SaveResult::lock_lost) return result == SaveResult::saved;
  }
  return false;
}

bool ini_write(const std::string& file, std::string_view section, std::string_view line) {
  return ini_update(file, [&](IniDocument& d) {
    d.write(section, line);
    return true;
  });
}

bool ini_replace_line(const std::string& file, std::string_view old_line, std::string_view new_line) {
  return ini_update(file, [&](IniDocument& d) {
    // Rewritten also when no line matched, as every write of the store is.
    d.replace_line(old_line, new_line);
    return true;
  });
}

// A missing section makes the change decline, so nothing is saved and the result is false.
bool ini_drop_until(const std::string& file, std::string_view section) {
  return ini_update(file, [&](IniDocument& d) { return d.drop_until(section); });
}

}  // namespace store
