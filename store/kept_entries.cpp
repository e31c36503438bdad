/*
 * Keeps history entries that could not be written in files beside the history, and reads them back
 * for a merge. keep_entries turns the entries into text with kept_text and writes them to a new
 * "<history>.<pid>.<random>.pending" file. read_kept_entries walks the folder's names through
 * kept_name and reads only regular files of this user or of one who may write the history, then
 * parses each with parse_kept. A merger checks already_merged against the history's current stamp
 * and calls mark_merging first, so the file's name carries the file number and nanosecond time of
 * the history that will hold its entries.
 */
#include "store/kept_entries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <functional>

#include "store/ini_store.h"
#include "store/links.h"
#include "store/sharing.h"
#include "store/temporary_file.h"

namespace store {

namespace {

// parse_kept skips every line before the first "[entry]", so this heading never reads as data.
constexpr std::string_view heading = "; Quintor: Verlaufseinträge, die auf das Schreiben des Verlaufs warten";
constexpr std::string_view entry_line = "[entry]";
constexpr std::string_view key_made = "made=";
constexpr std::string_view key_section = "section=";
constexpr std::string_view key_older = "older=";
constexpr std::string_view key_first = "first=";
constexpr std::string_view key_written = "written=";
constexpr std::string_view key_wanted = "wanted=";
constexpr std::string_view waiting = ".pending";
constexpr std::string_view merging = ".merging";

// The whole text must be the number: "12x" or an empty text gives nothing, so a name with such a
// part is not ours and a value line falls back to its default.
template <typename Number>
std::optional<Number> number_of(std::string_view text) {
  Number n{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return n;
}

// The base "<history>.<process>.<random>" and the mark of a name of ours; nothing when the
// name is none.
struct KeptName {
  std::string base;
  std::optional<FileStamp> merging_into;
};

// Example: for history "h", "h.123.ab.pending" gives base "h.123.ab" and no mark;
// "h.123.ab.42-5000000007.merging" also gives base "h.123.ab", with the mark inode 42, 5 s and 7
// ns.
std::optional<KeptName> kept_name(std::string_view entry, const std::string& history) {
  const std::string prefix = history + ".";
  if (!entry.starts_with(prefix)) return std::nullopt;
  std::string_view rest = entry.substr(prefix.size());
  std::optional<FileStamp> mark;
  if (rest.ends_with(waiting)) {
    rest.remove_suffix(waiting.size());
  } else if (rest.ends_with(merging)) {
    rest.remove_suffix(merging.size());
    const std::size_t dot = rest.rfind('.');
    const std::size_t dash = rest.rfind('-');
    // The number and time are taken from behind the last dot, so a dash must come after that dot.
    if (dot == std::string_view::npos || dash == std::string_view::npos || dash < dot) return std::nullopt;
    const auto inode = number_of<ino_t>(rest.substr(dot + 1, dash - dot - 1));
    const auto time = number_of<long long>(rest.substr(dash + 1));
    if (!inode || !time) return std::nullopt;
    mark = FileStamp{};
    mark->exists = true;
    mark->inode = *inode;
    mark->modified = {static_cast<time_t>(*time / 1'000'000'000LL), static_cast<long>(*time % 1'000'000'000LL)};
    rest = rest.substr(0, dot);
  } else {
    return std::nullopt;
  }
  // What is left is "<pid>.<random>": the process part ends at the first dot, and
  // is_random_name_part must accept everything after it.
  const std::size_t dot = rest.find('.');
  if (dot == std::string_view::npos || !number_of<pid_t>(rest.substr(0, dot)) || !is_random_name_part(rest.substr(dot + 1)))
    return std::nullopt;
  // The base keeps the history's prefix without mark or suffix, so that mark_merging can build the
  // next name from it.
  return KeptName{prefix + std::string(rest), mark};
}

// Calls `each` with every name of ours beside the history; stops when it returns false.
void for_each_kept_name(const std::string& history, const std::function<bool(const std::string&, KeptName)>& each) {
  const std::string folder = folder_of(history);
  const std::string name = name_of(history);
  // A folder that cannot be opened yields no names, so nothing is found or read.
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* e = ::readdir(dir)) {
    std::optional<KeptName> kept = kept_name(e->d_name, name);
    if (kept && !each(folder + "/" + e->d_name, std::move(*kept))) break;
  }
  ::closedir(dir);
}

// The text of a file of kept entries that a user who may write the history left there.
std::optional<std::string> kept_file_text(const std::string& file, const std::optional<struct stat>& writers) {
  // O_NOFOLLOW keeps a link under such a name from being opened, and O_NONBLOCK keeps a FIFO from
  // blocking the open.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  // The owner, type and size are checked on the opened descriptor. Files over the store's size
  // limit, or of another user who may not write the history, are passed over.
  const bool ours = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= largest_text_file &&
                    (st.st_uid == ::geteuid() || (writers && may_write(st.st_uid, *writers)));
  ::close(fd);
  if (!ours) return std::nullopt;
  // The text is read again by name, with no link followed.
  const TextFile t = read_text_file(file, Links::never);
  if (t.state != TextFile::State::read) return std::nullopt;
  return t.text;
}

}  // namespace

std::string kept_text(const std::vector<HistoryEntry>& entries) {
  std::string text(heading);
  text += '\n';
  const auto line = [&](std::string_view key, std::string_view value) {
    text += key;
    text += IniDocument::clean_line(value);
    text += '\n';
  };
  for (const HistoryEntry& e : entries) {
    text += entry_line;
    text += '\n';
    line(key_made, std::to_string(e.made));
    // Section 0 stands for an entry not in the file, and its written lines are then left out.
    line(key_section, std::to_string(e.in_file ? e.section : 0));
    for (const std::string& identity : e.older) {
      // A title and a subject: two lines.
      const std::size_t cut = identity.find('\n');
      line(key_older, identity.substr(0, cut));
      line(key_older, cut == std::string::npos ? std::string() : identity.substr(cut + 1));
    }
    for (const std::string& l : e.first) line(key_first, l);
    if (e.in_file)
      for (const std::string& l : e.written) line(key_written, l);
    for (const std::string& l : e.wanted) line(key_wanted, l);
  }
  return text;
}

std::vector<HistoryEntry> parse_kept(std::string_view text) {
  std::vector<HistoryEntry> entries;
  std::vector<std::string> older_lines;
  const auto close_entry = [&] {
    if (entries.empty()) return;
    HistoryEntry& e = entries.back();
    // Older lines are joined two by two, so an unpaired last line is dropped.
    for (std::size_t i = 0; i + 1 < older_lines.size(); i += 2) e.older.push_back(older_lines[i] + '\n' + older_lines[i + 1]);
    older_lines.clear();
    // An entry counts as in the file exactly when it has a valid section.
    e.in_file = e.section > 0;
    // An entry no choice made is no entry.
    if (!e.in_file && e.first.empty()) entries.pop_back();
  };
  for (const std::string& line : IniDocument::lines_of(text)) {
    if (line == entry_line) {
      close_entry();
      entries.emplace_back();
      continue;
    }
    if (entries.empty()) continue;
    HistoryEntry& e = entries.back();
    const std::string_view l = line;
    if (l.starts_with(key_made)) {
      // An unreadable time reads as 0.
      e.made = number_of<long long>(l.substr(key_made.size())).value_or(0);
    } else if (l.starts_with(key_section)) {
      const int section = number_of<int>(l.substr(key_section.size())).value_or(0);
      // A section outside 1..history_length reads as 0, which makes the entry one not in the file.
      e.section = section > 0 && section <= history_length ? section : 0;
    } else if (l.starts_with(key_older)) {
      older_lines.emplace_back(l.substr(key_older.size()));
    } else if (l.starts_with(key_first)) {
      e.first.emplace_back(l.substr(key_first.size()));
    } else if (l.starts_with(key_written)) {
      e.written.emplace_back(l.substr(key_written.size()));
    } else if (l.starts_with(key_wanted)) {
      e.wanted.emplace_back(l.substr(key_wanted.size()));
    }
  }
  close_entry();
  return entries;
}

bool keep_entries(const std::string& history, const std::vector<HistoryEntry>& entries) {
  // Without a known writer of the history, nothing is written.
  const std::optional<struct stat> writers = writers_of(history);
  if (!writers) return false;
  const std::string text = kept_text(entries);
  const std::string base = history + "." + std::to_string(::getpid()) + ".";
  // A name no other process takes: ours, with a part no one can foresee, and never replacing.
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (write_new_file(history, base + random_name_part() + std::string(waiting), text, *writers)) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

bool any_kept_entries(const std::string& history) {
  bool any = false;
  // Only names count: the first one stops the walk, even a file that a read would skip.
  for_each_kept_name(history, [&](const std::string&, KeptName) {
    any = true;
    return false;
  });
  return any;
}

std::vector<KeptEntries> read_kept_entries(const std::string& history) {
  const std::optional<struct stat> writers = writers_of(history);
  std::vector<KeptEntries> kept;
  for_each_kept_name(history, [&](const std::string& file, KeptName name) {
    // Files that fail the ownership or read checks are left out. The walk goes on to the others.
    if (const std::optional<std::string> text = kept_file_text(file, writers))
      kept.push_back({file, std::move(name.base), parse_kept(*text), name.merging_into});
    return true;
  });
  return kept;
}

bool already_merged(const KeptEntries& k, const FileStamp& history) {
  // A history that does not exist never matches a mark.
  return k.merging_into && history.exists && history.inode == k.merging_into->inode &&
         nanoseconds(history.modified) == nanoseconds(k.merging_into->modified);
}

bool mark_merging(KeptEntries& k, const FileStamp& version) {
  const std::string marked = k.base + "." + std::to_string(version.inode) + "-" + std::to_string(nanoseconds(version.modified)) +
                             std::string(merging);
  // The file already names this version, so nothing is renamed.
  if (marked == k.file) return true;
  // On failure, k.file keeps the name the file still stands under.
  if (!rename_without_replacing(k.file, marked)) return false;
  k.file = marked;
  return true;
}

}  // namespace store
