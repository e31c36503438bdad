// The history file on its own: the bytes its delayed writes give, and the one-second write.

#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "store/history_file.h"
#include "store/ini_store.h"
#include "tests/store/scratch_folder.h"

namespace {

using store_test::read_file;

// A timer run by hand in place of the event loop's.
class HandTimer : public store::WriteTimer {
 public:
  void start(std::chrono::milliseconds delay, std::function<void()> due) override {
    delays.push_back(delay);
    due_ = std::move(due);
  }
  void stop() override { due_ = nullptr; }
  bool running() const override { return due_ != nullptr; }
  // The delay has passed.
  void fire() {
    if (const std::function<void()> due = std::exchange(due_, nullptr)) due();
  }
  std::vector<std::chrono::milliseconds> delays;

 private:
  std::function<void()> due_;
};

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

}  // namespace
