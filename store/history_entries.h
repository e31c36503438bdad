#pragma once
// The entries of the history file "qv_log.log" as the instances of the program put them in:
// each a section "[n]" of key lines, the newest last, at most 20. An entry is found again
// from the file alone, by its lines and by the entries that stood before it, which the
// other instances' appends leave in place and their trims only move down.

#include <optional>
#include <string>
#include <vector>

#include "store/ini_store.h"

namespace store {

inline constexpr int history_length = 20;

// The section line of entry n.
std::string history_section(int n);
// The count of consecutive entries "[1]", "[2]", ... in the file's lines.
int history_count(const IniDocument& d);

// An entry an instance appended: where it stood when last written, among which entries, its
// key lines as last written and as they are to be.
struct HistoryEntry {
  long long id = 0;    // the instance's own number; 0 for one kept aside by another instance
  long long made = 0;  // when it was chosen (ns of the real-time clock): the order of entries
                       // of several instances
  bool in_file = false;
  int section = 0;
  std::vector<std::string> older;  // entries 1 to section - 1 then, by their title and subject
  std::vector<std::string> first;  // the lines a choice writes, in their order
  std::vector<std::string> written;
  std::vector<std::string> wanted;
  bool pending() const { return !in_file || wanted != written; }
};

bool any_pending(const std::vector<HistoryEntry>& entries);

// Where an entry stands in a file's lines once the entries are put in.
struct Placement {
  int section = 0;       // 0: no longer in the file (dropped, or changed by hand)
  int count_before = 0;  // the entries it followed when it was appended
  std::vector<std::string> older;
};

// Puts the entries into a file's lines: those written before into the sections where they
// are found, then the others appended in the order they were made, the oldest entries
// dropped so that 20 remain (all of them as new ones into a fresh history, `anew`). Gives
// where each of them stands then, in the order of `entries`.
std::vector<Placement> place_entries(IniDocument& d, const std::vector<HistoryEntry>& entries, bool anew);

// Puts what a save of the placed entries did into the entries kept in memory, found by
// their number: those written now stand where they were placed, those no longer in the file
// are dropped, and after a failed save (`saved` false) all are to be written still. Gives
// whether entry `current` was dropped.
bool account_entries(std::vector<HistoryEntry>& live, const std::vector<HistoryEntry>& placed_entries,
                     const std::vector<Placement>& placed, bool saved, long long current);

}  // namespace store
