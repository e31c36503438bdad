#pragma once
// The history file "qv_log.log" on disk: each change is one read-modify-write under the
// file's lock, from a fresh read, so that several instances of the program in one folder
// neither mix nor lose their entries; a save that finds the file changed since its read (by
// a save that did not wait for the lock) reads it again and puts the entries in anew. An
// entry is found again from the file alone: by its lines and by the entries that stood
// before it, which the other instances' appends leave in place and their trims only move
// down. A history grown too big to keep goes aside whole, and a fresh one begins.
//
// Nothing is written on the window's thread: a new entry and the inputs typed into it wait
// in memory and are written by a background thread, the entry at once, the inputs at the
// latest a second after their first change, with the next entry and at the end. While
// another instance holds the lock, or the disk is slow or full, what is not yet written
// stays in memory, every later write tries again, and what the window reads is the file as
// it will be: the window never waits for another instance or for the disk.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "store/ini_store.h"

namespace store {

inline constexpr int history_length = 20;

// The section line of entry n.
std::string history_section(int n);
// The count of consecutive entries "[1]", "[2]", ... in the file's lines.
int history_count(const IniDocument& d);

// How long typed inputs may wait in memory before they are written; tests make it so long
// that only the end of the program writes them.
void set_history_write_delay(std::chrono::milliseconds delay);

// What tells when typed inputs are due on disk: a one-shot timer of the event loop, or one
// that a test runs by hand, so that no test waits on the clock.
class WriteTimer {
 public:
  virtual ~WriteTimer() = default;
  // Calls due once, when the delay has passed.
  virtual void start(std::chrono::milliseconds delay, std::function<void()> due) = 0;
  virtual void stop() = 0;
  virtual bool running() const = 0;
};

// One thread that runs file writes in the order they were handed to it.
class BackgroundWriter {
 public:
  BackgroundWriter() = default;
  ~BackgroundWriter();  // runs what is left, then ends
  void post(std::function<void()> job);
  // Until every job handed over so far has run.
  void wait();

 private:
  void run();
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

class HistoryFile {
 public:
  // The timer tells when typed inputs are due: the window's event loop in the program.
  HistoryFile(std::string file, std::unique_ptr<WriteTimer> timer);
  ~HistoryFile();  // writes what is pending, as finish() does
  HistoryFile(const HistoryFile&) = delete;
  HistoryFile& operator=(const HistoryFile&) = delete;

  const std::string& name() const { return file_; }

  struct Appended {
    int count = 0;  // entries before the new one, as the file will hold them
    int index = 0;  // the new entry's number
  };
  // A new entry after the newest one, dropping the oldest so that 20 remain; written in the
  // background.
  Appended append(int subject_group, std::string_view title, int option);
  // Stores a key line in the entry appended last, as the store's write would; it reaches
  // the file within a second.
  void write_key(std::string_view line);
  // Writes what is pending now and waits for it, however long another instance keeps the
  // lock.
  void flush();
  // Writes what is pending as the program ends: another instance's lock is waited for only
  // a little, then the atomic save alone protects the file. Also run when the process ends
  // by exit() from inside the toolkit (the display connection broke).
  void finish();
  // The file as it will be once everything handed over so far is written; never waits for
  // another instance.
  IniDocument read();
  // Until the background writer has done what it was handed so far; hands it nothing.
  void wait_for_background() { writer_.wait(); }
  // Removes, in the background, the temporary files that killed saves of this file and of
  // the others named left behind.
  void remove_stale_temporaries(std::vector<std::string> others);

 private:
  struct Entry;
  struct Placed;
  struct Projection;
  // Writes the pending entries in one read-modify-write under the file's lock, waiting for
  // it however long another instance holds it, at the end only for a little while. Runs on
  // the writer's thread only.
  void commit();
  // The file read, with the entries kept in memory put in.
  Projection project();
  // Puts what a save of the projection did into the entries kept in memory.
  void account(const Projection& p, bool saved);
  // Puts the entries into a file's lines (all of them as new ones into a fresh history);
  // gives where each of them stands then.
  static std::vector<Placed> place(IniDocument& d, const std::vector<Entry>& entries, bool anew);
  // Where an entry written before stands now: it holds what was written into it, and the
  // entries before it are those that stood before it then, less as many as were dropped
  // since (other instances' appends leave it in place, their trims move it down).
  static std::optional<int> locate(const IniDocument& d, const Entry& e, int count);
  static bool any_pending(const std::vector<Entry>& entries);
  void post_commit();
  void start_timer();

  std::string file_;

  std::mutex state_mutex_;
  std::condition_variable woken_;  // the end has come
  std::vector<Entry> entries_;     // those with something to write, and the entry appended last
  long long current_ = 0;          // the entry that takes typed inputs; 0 none
  long long last_id_ = 0;
  bool commit_posted_ = false;
  bool ending_ = false;
  std::chrono::steady_clock::time_point end_by_{};

  // Held by the window's reads, and by a save from its rename to the bookkeeping after it,
  // so that a read sees every entry either in the file or in memory, never in both or in
  // neither. Never held while a save writes or syncs.
  std::mutex commit_mutex_;

  std::unique_ptr<WriteTimer> timer_;
  BackgroundWriter writer_;
};

}  // namespace store
