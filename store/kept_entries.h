#pragma once
// Entries that an instance could not write when it ended, because another instance held the
// history's lock all the while. They wait in a file of the instance's own beside the history,
// "<history>.<process>.<random>.pending", complete before it appears and readable by whoever
// may write the history, until the next holder of the lock merges them in.
//
// Before the merged history takes the history's place, the file is renamed to
// "<history>.<process>.<random>.<number>-<time>.merging", naming that history by its file
// number and time of writing; once it stands, the file goes. A merge cut short between the
// two is thus told from one that never put its history in place, and no entry is merged
// twice.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/history_entries.h"
#include "store/text_file.h"

namespace store {

struct KeptEntries {
  std::string file;  // the name it stands under now
  std::string base;  // "<history>.<process>.<random>", beside the history
  std::vector<HistoryEntry> entries;
  // The history a merge was about to put in place (only its number and time of writing).
  std::optional<FileStamp> merging_into;
};

// Writes the entries into a new file of this instance's own beside `history` (the file
// behind the links); false when it could not be written (a full disk).
bool keep_entries(const std::string& history, const std::vector<HistoryEntry>& entries);

// Whether any such file stands beside the history: a look at the folder's names alone.
bool any_kept_entries(const std::string& history);

// The files beside the history that a user who may write it left, with their entries.
std::vector<KeptEntries> read_kept_entries(const std::string& history);

// Whether the history as it stands is the one a merge of the file put in place.
bool already_merged(const KeptEntries& k, const FileStamp& history);

// Renames the file to name `version` as the history that will hold its entries.
bool mark_merging(KeptEntries& k, const FileStamp& version);

// The text a file of kept entries holds, and the entries of such a text.
std::string kept_text(const std::vector<HistoryEntry>& entries);
std::vector<HistoryEntry> parse_kept(std::string_view text);

}  // namespace store
