// The history file on its own: the bytes its delayed writes give, the one-second write, and
// several instances on one file with slow disks.

#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "store/file_lock.h"
#include "store/history_file.h"
#include "store/ini_store.h"
#include "tests/store/hand_timer.h"
#include "tests/store/save_hooks.h"
#include "tests/store/scratch_folder.h"

namespace {

using store_test::read_file;

using store_test::HandTimer;
using store_test::kept_files;
using store_test::titled_entries;

// Inputs kept in memory and written later give the file the bytes that writing each store at
// once gives: a row once stored keeps its key when a later option hides it.
TEST(HistoryFileBytes, AreThoseOfWritingEachStoreAtOnce) {
  store_test::ScratchFolder cwd;
  const std::vector<std::vector<std::string>> stores = {
      {"OButton=1", "Parameter1=2", "Parameter2=3"},
      {"OButton=2", "Parameter1=2", "Parameter3=4,5"},
  };
  for (const char* key : {"Gruppe=1", "Name=Titel", "OButton=1"}) ASSERT_TRUE(store::ini_write("at_once.log", "[1]", key));
  for (const auto& store : stores)
    for (const std::string& key : store) ASSERT_TRUE(store::ini_write("at_once.log", "[1]", key));
  {
    store::HistoryFile later("later.log", std::make_unique<HandTimer>());
    EXPECT_EQ(later.append(1, "Titel", 1).index, 1);
    later.wait_for_background();
    for (const auto& store : stores)
      for (const std::string& key : store) later.write_key(key);
    EXPECT_EQ(read_file("later.log"), "[1]\nOButton=1\nName=Titel\nGruppe=1\n");
  }  // the end writes what is pending
  EXPECT_EQ(read_file("later.log"), read_file("at_once.log"));
}

// Typed inputs reach the file a second after the first of them, without a further choice or
// the end; the keys typed meanwhile do not put the write off.
TEST(HistoryFileTimer, WritesTypedInputsASecondAfterTheFirst) {
  store_test::ScratchFolder cwd;
  auto timer = std::make_unique<HandTimer>();
  HandTimer& hand = *timer;
  store::HistoryFile file("timed.log", std::move(timer));
  ASSERT_EQ(file.append(1, "Titel", 1).index, 1);
  file.wait_for_background();
  const std::string chosen = read_file("timed.log");
  for (const char* key : {"Parameter1=2", "Parameter1=20", "Parameter2=3"}) file.write_key(key);
  EXPECT_EQ(hand.delays, std::vector<std::chrono::milliseconds>{std::chrono::seconds(1)});
  EXPECT_EQ(read_file("timed.log"), chosen);
  hand.fire();
  file.wait_for_background();
  EXPECT_EQ(store_test::read_key("timed.log", "[1]", "Parameter1="), "20");
  EXPECT_EQ(store_test::read_key("timed.log", "[1]", "Parameter2="), "3");
  // The next key starts the next second.
  file.write_key("Parameter2=4");
  EXPECT_EQ(hand.delays.size(), 2u);
  hand.fire();
  file.wait_for_background();
  EXPECT_EQ(store_test::read_key("timed.log", "[1]", "Parameter2="), "4");
}


// --- several instances, slow and full disks --------------------------------------------------

// Instances on one history of three entries, as tests of them begin.
class HistoryFileInstances : public store_test::StoreTest {
 protected:
  void SetUp() override { store_test::write_file("h.log", titled_entries(3)); }
  // An instance whose choice of `title` is being saved and waits at `stall`'s step.
  std::unique_ptr<store::HistoryFile> stalled_instance(store_test::StalledStep& stall, const char* title) {
    auto instance = std::make_unique<store::HistoryFile>("h.log", std::make_unique<HandTimer>());
    instance->append(1, title, 1);
    stall.wait_until_stalled();
    return instance;
  }
};

// Instance A stalls in its rename under the lock, as on a slow disk; instance B ends
// meanwhile and waits its while for the lock. B saves nothing without the lock: its entry
// waits in a file of its own, A's save goes through, and the next save merges B's entry in.
TEST_F(HistoryFileInstances, AnEndThatCannotHaveTheLockKeepsItsEntryAsideForTheNextHolder) {
  const store::LockPatience patience = store::set_lock_patience({std::chrono::milliseconds(1), std::chrono::milliseconds(20)});
  store_test::StalledStep slow_rename(store::SaveStep::rename);
  const auto a = stalled_instance(slow_rename, "A");
  {
    store::HistoryFile b("h.log", std::make_unique<HandTimer>());
    EXPECT_EQ(b.append(1, "B", 1).index, 4);
    b.write_key("Parameter1=7");
  }
  EXPECT_EQ(read_file("h.log"), titled_entries(3)) << "saved without the lock";
  EXPECT_EQ(kept_files("h.log").size(), 1u);
  slow_rename.release();
  a->wait_for_background();
  EXPECT_EQ(store_test::read_key("h.log", "[4]", "Name="), "A");
  a->write_key("Parameter1=1");
  a->flush();
  EXPECT_EQ(store_test::read_key("h.log", "[4]", "Name="), "A");
  EXPECT_EQ(store_test::read_key("h.log", "[5]", "Name="), "B");
  EXPECT_EQ(store_test::read_key("h.log", "[5]", "Parameter1="), "7");
  EXPECT_TRUE(kept_files("h.log").empty());
  store::set_lock_patience(patience);
}

// A's save stalls under its lock; a clean-up removes A's lock file meanwhile, and B takes a
// lock file of its own and saves. A finds its lock gone before it replaces the file: it
// waits for B's lock, reads again and keeps B's entry.
TEST_F(HistoryFileInstances, ALockFileRemovedWhileHeldLetsNoSecondSaveThrough) {
  store_test::StalledStep slow_sync(store::SaveStep::sync);
  const auto a = stalled_instance(slow_sync, "A");
  ASSERT_EQ(::unlink("h.log.lock"), 0);
  store_test::StalledStep slow_rename(store::SaveStep::rename);
  const auto b = stalled_instance(slow_rename, "B");
  slow_sync.release();
  // A must not get past B's lock: the file stays as it was while B's rename is held up. A
  // save that did get past would show within moments; this waits half a second at most.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  while (read_file("h.log") == titled_entries(3) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(read_file("h.log"), titled_entries(3)) << "A saved while B held the lock";
  slow_rename.release();
  a->flush();
  b->flush();
  EXPECT_EQ(store::history_count(store::IniDocument::load("h.log")), 5);
  EXPECT_EQ(store_test::read_key("h.log", "[4]", "Name="), "B");
  EXPECT_EQ(store_test::read_key("h.log", "[5]", "Name="), "A");
}

// The window never waits for the writer: a choice while the writer's rename is slow answers
// at once, with the history as it will be.
TEST_F(HistoryFileInstances, AChoiceNeverWaitsForTheWritersRename) {
  store_test::StalledStep slow_rename(store::SaveStep::rename);
  const auto file = stalled_instance(slow_rename, "A");
  const auto start = std::chrono::steady_clock::now();
  const store::HistoryFile::Appended second = file->append(1, "B", 1);
  EXPECT_EQ(store::history_count(file->read()), 5);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "the window waited for the rename";
  EXPECT_EQ(second.count, 4);
  EXPECT_EQ(second.index, 5);
  slow_rename.release();
  file->flush();
  EXPECT_EQ(store_test::read_key("h.log", "[5]", "Name="), "B");
}

// Our entry, moved down by another instance's choice, is found by the titles of the entries
// before it less the one dropped, and takes our later inputs.
TEST_F(HistoryFileInstances, OurEntryIsFoundAfterAnotherDroppedTheOldest) {
  store_test::write_file("h.log", titled_entries(20));
  store::HistoryFile ours("h.log", std::make_unique<HandTimer>());
  EXPECT_EQ(ours.append(1, "Unsere", 1).index, 20);
  ours.write_key("Parameter1=1");
  ours.flush();
  {
    store::HistoryFile other("h.log", std::make_unique<HandTimer>());
    EXPECT_EQ(other.append(1, "Andere", 1).index, 20);
  }
  ours.write_key("Parameter1=2");
  ours.flush();
  EXPECT_EQ(store_test::read_key("h.log", "[19]", "Name="), "Unsere");
  EXPECT_EQ(store_test::read_key("h.log", "[19]", "Parameter1="), "2");
  EXPECT_EQ(store_test::read_key("h.log", "[20]", "Name="), "Andere");
  EXPECT_EQ(store_test::read_key("h.log", "[20]", "Parameter1="), "<missing>");
}

// Nothing is written on the caller's thread: a choice on a slow disk answers at once with the
// history as it will be.
TEST_F(HistoryFileInstances, AChoiceNeitherWritesNorWaitsForTheDisk) {
  store_test::StalledStep slow_disk;
  {
    store::HistoryFile file("h.log", std::make_unique<HandTimer>());
    const store::HistoryFile::Appended first = file.append(1, "A", 1);
    EXPECT_EQ(first.count, 3);
    EXPECT_EQ(first.index, 4);
    slow_disk.wait_until_stalled();
    const store::HistoryFile::Appended second = file.append(1, "B", 1);
    EXPECT_EQ(second.count, 4);
    EXPECT_EQ(second.index, 5);
    EXPECT_EQ(store::history_count(file.read()), 5);
    EXPECT_EQ(store_test::read_file("h.log"), titled_entries(3));
    slow_disk.release();
    file.flush();
    EXPECT_EQ(store_test::read_key("h.log", "[5]", "Name="), "B");
  }
  EXPECT_EQ(slow_disk.steps_on_maker(), 0);
}

}  // namespace
