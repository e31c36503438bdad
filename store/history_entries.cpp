#include "store/history_entries.h"

#include <algorithm>
#include <numeric>

namespace store {

namespace {

constexpr std::string_view key_gruppe = "Gruppe=";
constexpr std::string_view key_name = "Name=";

// Keeps the newest 19 entries as "[1]" to "[19]"; gives the number of entries dropped.
int trim(IniDocument& d, int count) {
  const int first_kept = count - (history_length - 1) + 1;
  if (first_kept < 2 || !d.drop_until(history_section(first_kept))) return 0;
  for (int i = 1; i < history_length; ++i) d.replace_line(history_section(first_kept + i - 1), history_section(i));
  return first_kept - 1;
}

// What an entry is known by among the others: its title and subject, which no instance
// changes once the entry is written.
std::string identity(const IniDocument& d, int n) {
  const std::string section = history_section(n);
  return d.read(section, key_name) + '\n' + d.read(section, key_gruppe);
}

// The entries 1 to n - 1, each as identity() knows it.
std::vector<std::string> identities_before(const IniDocument& d, int n) {
  std::vector<std::string> ids;
  for (int i = 1; i < n; ++i) ids.push_back(identity(d, i));
  return ids;
}

// Where an entry written before stands now: it holds what was written into it, and the
// entries before it are those that stood before it then, less as many as were dropped since.
std::optional<int> locate(const IniDocument& d, const HistoryEntry& e, int count) {
  for (int at = std::min(e.section, count); at >= 1; --at) {
    if (d.key_lines(history_section(at)) != e.written) continue;
    const auto dropped = static_cast<std::size_t>(e.section - at);
    if (dropped + static_cast<std::size_t>(at) - 1 > e.older.size()) continue;
    bool same = true;
    for (int i = 1; i < at && same; ++i) same = identity(d, i) == e.older[dropped + static_cast<std::size_t>(i) - 1];
    if (same) return at;
  }
  return std::nullopt;
}

}  // namespace

std::string history_section(int n) { return "[" + std::to_string(n) + "]"; }

int history_count(const IniDocument& d) {
  // One pass over the lines: which numbers stand as section lines "[n]", then the run from 1.
  const std::vector<std::string>& lines = d.lines();
  std::vector<bool> present(lines.size() + 2, false);
  for (const std::string& line : lines) {
    if (line.size() < 3 || line.front() != '[' || line.back() != ']' || line[1] == '0') continue;
    std::size_t n = 0;
    bool number = true;
    for (std::size_t i = 1; i + 1 < line.size() && number; ++i) {
      number = line[i] >= '0' && line[i] <= '9';
      n = n * 10 + static_cast<std::size_t>(line[i] - '0');
      if (n >= present.size()) number = false;
    }
    if (number) present[n] = true;
  }
  int count = 0;
  while (static_cast<std::size_t>(count) + 1 < present.size() && present[static_cast<std::size_t>(count) + 1]) ++count;
  return count;
}

bool any_pending(const std::vector<HistoryEntry>& entries) {
  return std::any_of(entries.begin(), entries.end(), [](const HistoryEntry& e) { return e.pending(); });
}

std::vector<Placement> place_entries(IniDocument& d, const std::vector<HistoryEntry>& entries, bool anew) {
  // Those written before are found first, before appends move them; then the new ones in
  // the order they were made.
  std::vector<std::size_t> order(entries.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  const auto found_first = [&](const HistoryEntry& e) { return e.in_file && !anew; };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const HistoryEntry& x = entries[a];
    const HistoryEntry& y = entries[b];
    if (found_first(x) != found_first(y)) return found_first(x);
    return !found_first(x) && x.made < y.made;
  });

  std::vector<Placement> placed(entries.size());
  std::vector<std::size_t> done;
  for (const std::size_t i : order) {
    const HistoryEntry& e = entries[i];
    Placement& p = placed[i];
    if (found_first(e)) {
      if (const std::optional<int> at = locate(d, e, history_count(d))) {
        p.section = *at;
        p.count_before = *at - 1;
        if (e.wanted != e.written) d.set_key_lines(history_section(*at), e.wanted);
      }
    } else {
      p.count_before = history_count(d);
      int count = p.count_before;
      if (count >= history_length) {
        const int dropped = trim(d, count);
        for (const std::size_t j : done) placed[j].section = placed[j].section > dropped ? placed[j].section - dropped : 0;
        count = history_count(d);
      }
      p.section = count + 1;
      const std::string section = history_section(p.section);
      for (const std::string& line : e.first) d.write(section, line);
      if (d.key_lines(section) != e.wanted) d.set_key_lines(section, e.wanted);
    }
    done.push_back(i);
  }
  for (Placement& p : placed)
    if (p.section > 0) p.older = identities_before(d, p.section);
  return placed;
}

bool account_entries(std::vector<HistoryEntry>& live, const std::vector<HistoryEntry>& placed_entries,
                     const std::vector<Placement>& placed, bool saved, long long current) {
  bool current_dropped = false;
  for (std::size_t i = 0; i < placed_entries.size(); ++i) {
    const HistoryEntry& was = placed_entries[i];
    const Placement& at = placed[i];
    const auto e = std::find_if(live.begin(), live.end(), [&](const HistoryEntry& x) { return x.id != 0 && x.id == was.id; });
    if (e == live.end()) continue;
    if (at.section == 0) {
      // Dropped by the trims or changed by hand: nothing more is written for it.
      current_dropped = current_dropped || was.id == current;
      live.erase(e);
      continue;
    }
    // A save that failed (a full disk) is made again by the next write and at the end.
    if (!saved) continue;
    e->in_file = true;
    e->section = at.section;
    e->older = at.older;
    e->written = was.wanted;
  }
  std::erase_if(live, [&](const HistoryEntry& x) { return !x.pending() && x.id != current; });
  return current_dropped;
}

}  // namespace store
