// Entries kept aside by instances that ended while another held the history's lock: merged
// by the next holder in the order they were made, each exactly once, and only from users
// who may write the history.

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "store/file_lock.h"
#include "store/history_file.h"
#include "store/kept_entries.h"
#include "tests/store/hand_timer.h"
#include "tests/store/save_hooks.h"
#include "tests/store/scratch_folder.h"

namespace {

using store_test::read_file;
using store_test::read_key;
using store_test::titled_entries;
using store_test::write_file;

// A new entry as an ended instance kept it: chosen at `made`, with its first input.
store::HistoryEntry chosen(const std::string& title, long long made, const std::string& input) {
  store::HistoryEntry e;
  e.made = made;
  e.first = {"Gruppe=1", "Name=" + title, "OButton=1"};
  e.wanted = {"Parameter1=" + input, "OButton=1", "Name=" + title, "Gruppe=1"};
  return e;
}

std::vector<std::string> kept_files() { return store_test::kept_files("h.log"); }

// The titles of the history's entries, in order.
std::vector<std::string> titles() {
  const store::IniDocument d = store::IniDocument::load("h.log");
  std::vector<std::string> t;
  for (int i = 1; i <= store::history_count(d); ++i) t.push_back(d.read(store::history_section(i), "Name="));
  return t;
}

// Starts an instance as the program does and lets it do what it does at the start.
void start_and_end() {
  store::HistoryFile started("h.log", std::make_unique<store_test::HandTimer>());
  started.tidy_up({});
  started.wait_for_background();
}

class KeptEntries : public store_test::StoreTest {};

// Two instances kept entries aside; the next start merges them after what the history holds,
// in the order they were chosen across both, trimmed to 20, and the files go.
TEST_F(KeptEntries, ComeInTheOrderTheyWereMadeTrimmedToTwenty) {
  write_file("h.log", titled_entries(18));
  ASSERT_TRUE(store::keep_entries("h.log", {chosen("X1", 100, "1"), chosen("X3", 300, "3")}));
  ASSERT_TRUE(store::keep_entries("h.log", {chosen("Y2", 200, "2")}));
  ASSERT_EQ(kept_files().size(), 2u);
  start_and_end();
  const std::vector<std::string> t = titles();
  ASSERT_EQ(t.size(), 20u);
  EXPECT_EQ(t[0], "Titel 2");
  EXPECT_EQ(std::vector<std::string>(t.end() - 3, t.end()), (std::vector<std::string>{"X1", "Y2", "X3"}));
  EXPECT_EQ(read_key("h.log", "[20]", "Parameter1="), "3");
  EXPECT_TRUE(kept_files().empty());
}

// An entry that was written before the end, whose inputs were not: the merge puts the
// inputs into that entry, and adds none.
TEST_F(KeptEntries, InputsOfAWrittenEntryGoIntoThatEntry) {
  write_file("h.log", titled_entries(3));
  const store::LockPatience patience = store::set_lock_patience({std::chrono::milliseconds(1), std::chrono::milliseconds(20)});
  {
    std::optional<store_test::HeldLock> other_instance;
    store::HistoryFile a("h.log", std::make_unique<store_test::HandTimer>());
    a.append(1, "A", 1);
    a.flush();
    other_instance.emplace("h.log");
    a.write_key("Parameter1=9");
  }  // a ends first, while the other instance holds the lock
  store::set_lock_patience(patience);
  EXPECT_EQ(read_key("h.log", "[4]", "Parameter1="), "<missing>");
  ASSERT_EQ(kept_files().size(), 1u);
  start_and_end();
  EXPECT_EQ(titles(), (std::vector<std::string>{"Titel 1", "Titel 2", "Titel 3", "A"}));
  EXPECT_EQ(read_key("h.log", "[4]", "Parameter1="), "9");
  EXPECT_TRUE(kept_files().empty());
}

// A file by such a name that holds no entry to write (damaged, emptied) goes at the next
// start, and the history stays as it is.
TEST_F(KeptEntries, AFileWithoutEntriesGoes) {
  write_file("h.log", titled_entries(3));
  write_file("h.log.123.0123456789abcdef.pending", "[entry]\nsection=0\nwanted=Name=X\n");
  start_and_end();
  EXPECT_EQ(read_file("h.log"), titled_entries(3));
  EXPECT_TRUE(kept_files().empty());
}

// A merge cut short (the process killed, the power gone) between putting the merged history
// in place and removing the file: the next holder finds the history named in the file's
// name, adds nothing and removes the file. One cut short before its history stood merges.
struct CutShort {
  const char* name;
  bool history_stood;
};

class MergeCutShort : public store_test::StoreTest, public ::testing::WithParamInterface<CutShort> {};

TEST_P(MergeCutShort, MergesEachEntryOnce) {
  write_file("h.log", titled_entries(3));
  ASSERT_TRUE(store::keep_entries("h.log", {chosen("B", 100, "5")}));
  std::vector<store::KeptEntries> kept = store::read_kept_entries("h.log");
  ASSERT_EQ(kept.size(), 1u);
  store::FileStamp version{};
  if (GetParam().history_stood) {
    // The merged history, as the cut-short merge put it in place.
    write_file("h.log", titled_entries(3) + "[4]\nParameter1=5\nOButton=1\nName=B\nGruppe=1\n");
    version = store::stamp_of("h.log");
  } else {
    version = store::stamp_of("h.log");
    version.inode += 1;  // a new file that never took the history's place
  }
  ASSERT_TRUE(store::mark_merging(kept.front(), version));
  start_and_end();
  EXPECT_EQ(titles(), (std::vector<std::string>{"Titel 1", "Titel 2", "Titel 3", "B"}));
  EXPECT_EQ(read_key("h.log", "[4]", "Parameter1="), "5");
  EXPECT_TRUE(kept_files().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, MergeCutShort,
                         ::testing::Values(CutShort{"after_its_history_stood", true},
                                           CutShort{"before_its_history_stood", false}),
                         [](const ::testing::TestParamInfo<CutShort>& i) { return std::string(i.param.name); });

// Kept entries are readable by whoever may write the history; a file by that name of a user
// who may not write it is neither merged nor removed.
TEST_F(KeptEntries, OnlyThoseOfUsersWhoMayWriteTheHistoryComeIn) {
  write_file("h.log", titled_entries(3));
  ASSERT_EQ(::chmod("h.log", 0664), 0);
  ASSERT_TRUE(store::keep_entries("h.log", {chosen("B", 100, "5")}));
  const std::vector<std::string> ours = kept_files();
  ASSERT_EQ(ours.size(), 1u);
  struct stat st {};
  ASSERT_EQ(::stat(ours.front().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0660u);
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can leave a file of another user";
  ASSERT_EQ(::chown(ours.front().c_str(), 65534, 65534), 0);
  start_and_end();
  EXPECT_EQ(read_file("h.log"), titled_entries(3));
  EXPECT_EQ(kept_files(), ours);
}

}  // namespace
