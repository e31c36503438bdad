#pragma once
// The line-based store of the settings and history files: sections "[name]" of key lines
// "key=value". Each public call reads the whole file and, when it changes something, writes
// the whole file back, under the file's lock; nothing is kept between calls. A write that
// finds the file edited since its read (by hand, by another program) or its lock no longer
// the file's reads it again and makes its change anew.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/text_file.h"

namespace store {

class FileLock;

// A file's lines as the store sees them, for a run of operations that is saved in one write.
// Every operation after the first works on the lines as a save and a new read would give
// them, so a run shows and saves what the same calls made one by one do. Sections are found
// through an index, so a run costs time in proportion to the file's size.
class IniDocument {
 public:
  static IniDocument load(const std::string& file);
  // An empty document, to be written over whatever the file holds.
  static IniDocument fresh();
  // Whether the file was beyond the size the store reads (it then reads as empty).
  bool too_large() const { return too_large_; }
  // Whether a save may replace the file: one that could not be read stays untouched.
  bool replaceable() const { return replaceable_; }

  std::string read(std::string_view section, std::string_view key) const;
  bool section_exists(std::string_view section) const;
  // Stores a whole key line in the section: in place of the line with the same key, else
  // directly below the section line, else (no such section) appended with its section.
  void write(std::string_view section, std::string_view line);
  // Replaces the first line equal to old_line; false when none is.
  bool replace_line(std::string_view old_line, std::string_view new_line);
  // Removes the lines above the first line equal to section; false (and nothing removed)
  // when no line is.
  bool drop_until(std::string_view section);

  // The key lines of a section: the lines below its section line up to the first empty line
  // or the next section; none when the section is missing.
  std::optional<std::vector<std::string>> key_lines(std::string_view section) const;
  // Puts other key lines in place of those of an existing section.
  void set_key_lines(std::string_view section, const std::vector<std::string>& lines);

  // Writes the lines back into the file whose lock is held, unless the file has changed since
  // it was read or the lock is no longer the file's; the file is left as it was unless saved.
  // A text the store would refuse to read (beyond its size) is never written.
  SaveResult save(const FileLock& lock) const;
  // The file as it was read.
  const FileStamp& stamp() const { return stamp_; }

  const std::vector<std::string>& lines() const { return lines_; }
  std::string text() const;

  // The lines a file's text reads as: whole lines, ended by LF, CR LF or any number of CRs
  // before the LF (a file converted more than once); an empty first line and
  // the line end of the last line do not count, and a read ends with one empty line.
  static std::vector<std::string> lines_of(std::string_view text);
  // What write() does to the key lines of a section that exists, on those lines alone.
  static void write_key_line(std::vector<std::string>& key_lines, std::string_view line);
  // A line as the store writes it: UTF-8 (a line that is not is taken as Windows-1252, as a
  // read takes it), without line breaks or other control characters.
  static std::string clean_line(std::string_view line);

 private:
  IniDocument() = default;
  // Before a further change: the lines as the file would read back after a save.
  void reread();
  // Every change of the lines goes through one of these three, so the section index follows:
  // a line's text changed, a line added after all others, or lines removed and inserted,
  // which moves the lines behind them and so drops the index.
  void set_line(int line, std::string text);
  void append_line(std::string text);
  void splice(int at, int removed, std::span<const std::string> inserted);
  int find_section(std::string_view section) const;
  int find_key(std::string_view key, int section_line) const;
  int key_lines_end(int section_line) const;
  void index_sections() const;

  // The first line of each section line's text, in an open-addressed table of line
  // numbers (one allocation for any number of sections); rebuilt when lines move.
  class SectionIndex {
   public:
    void build(const std::vector<std::string>& lines);
    int find(const std::vector<std::string>& lines, std::string_view section) const;
    // A line's text has changed from old_text: the table follows.
    void changed(const std::vector<std::string>& lines, int line, std::string_view old_text);
    // A line was added after all others.
    void appended(const std::vector<std::string>& lines);

   private:
    static constexpr int empty = -1;
    static constexpr int removed = -2;
    std::size_t slot_of(std::string_view text, std::size_t i) const { return (hash(text) + i) & (slots_.size() - 1); }
    static std::size_t hash(std::string_view text) { return std::hash<std::string_view>{}(text); }
    void insert(const std::vector<std::string>& lines, int line);
    void erase(const std::vector<std::string>& lines, int line, std::string_view text);
    std::vector<int> slots_;
    std::size_t used_ = 0;
  };

  FileStamp stamp_;
  bool replaceable_ = true;
  bool too_large_ = false;
  bool fresh_ = true;
  std::vector<std::string> lines_;
  mutable SectionIndex sections_;
  mutable bool indexed_ = false;
  mutable bool scanned_ = false;  // a section was looked for since the index went
};

std::string ini_read(const std::string& file, std::string_view section, std::string_view key);
bool ini_section_exists(const std::string& file, std::string_view section);
// The writers return false when the file could not be written; it then keeps its bytes.
// ini_write and ini_replace_line always rewrite the file; ini_drop_until leaves a file
// without the section as it is.
bool ini_write(const std::string& file, std::string_view section, std::string_view line);
bool ini_replace_line(const std::string& file, std::string_view old_line, std::string_view new_line);
bool ini_drop_until(const std::string& file, std::string_view section);

// One read-modify-write under the file's lock, with a fresh read: change edits the lines
// and returns whether to save them; it runs again on a fresh read when the file changed
// meanwhile or the lock had to be taken anew. False when another instance holds the lock (it
// is waited for only briefly), change declined or the save failed.
bool ini_update(const std::string& file, const std::function<bool(IniDocument&)>& change);

// The key part of a line: up to and including its first "=", or the whole line.
std::string_view prefix_to_equals(std::string_view line);

}  // namespace store
