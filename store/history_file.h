#pragma once
// The history file "qv_log.log" on disk. Every change is one read-modify-write from a fresh
// read under the file's lock, which every instance of the program shares, so that several
// instances in one folder neither mix nor lose their entries. A history grown too big to
// keep goes aside whole, and a fresh one begins.
//
// Nothing is written on the window's thread: a new entry and the inputs typed into it wait
// in memory and are written by a background thread, the entry at once, the inputs at the
// latest a second after their first change, with the next entry and at the end. While
// another instance holds the lock, or the disk is slow or full, what is not yet written
// stays in memory and every later write tries again. What the window reads is the file as
// it will be; the window never waits for another instance, for the disk or for the writer.
// When the program ends and the lock is not to be had within a short while, what is not yet
// written goes into a file of the instance's own beside the history, and whoever next holds
// the lock merges it in (kept_entries.h): at every save, and when a program starts.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "store/background_writer.h"
#include "store/history_entries.h"
#include "store/ini_store.h"

namespace store {

class FileLock;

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
  // a little, then what is pending is kept aside for the next holder. Also run when the
  // process ends by exit() from inside the toolkit (the display connection broke).
  void finish();
  // The file as it will be once everything handed over so far is written; never waits for
  // another instance, for the disk or for the writer.
  IniDocument read();
  // Until the background writer has done what it was handed so far; hands it nothing.
  void wait_for_background() { writer_.wait(); }
  // Once the program is up, in the background: removes what killed saves left beside this
  // file and the others named, and merges the entries that ended instances kept aside.
  void tidy_up(std::vector<std::string> others);

 private:
  struct View;
  struct Projection;
  struct Renaming;
  // The file read, with the entries kept in memory put in, as the window sees it.
  View view();
  // Writes the pending entries, and those kept aside by others, in one read-modify-write
  // under the file's lock. Runs on the writer's thread only.
  void commit(bool merge_kept);
  // The history read under the lock, with the entries in memory and those of the kept files
  // (but the unmovable ones) put in; kept files with nothing to give go.
  Projection project(const std::string& history, const std::set<std::string>& unmovable);
  // Waits for the lock however long another instance holds it, at the end only for a little
  // while; false when the end's while has passed.
  bool take_lock(FileLock& lock);
  // What is not written goes into a file of this instance's own beside `history`.
  void keep_aside(const std::string& history);
  void post_commit();
  void start_timer();

  std::string file_;

  // Guards what follows; never held while the disk is written, synced or renamed.
  std::mutex state_mutex_;
  std::condition_variable woken_;     // the end has come
  std::vector<HistoryEntry> entries_;  // those with something to write, and the entry appended last
  long long current_ = 0;             // the entry that takes typed inputs; 0 none
  long long last_id_ = 0;
  bool commit_posted_ = false;
  bool ending_ = false;
  std::chrono::steady_clock::time_point end_by_{};
  // A save between its rename's start and its bookkeeping: a read that finds the file it
  // puts in place counts its entries as written.
  std::unique_ptr<Renaming> renaming_;
  long long saves_ = 0;  // saves put in place and booked

  std::unique_ptr<WriteTimer> timer_;
  BackgroundWriter writer_;
};

}  // namespace store
