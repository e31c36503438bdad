#pragma once
// The history file "qv_log.log" on disk: each change is one read-modify-write under the
// file's lock, from a fresh read, so that several instances of the program in one folder
// neither mix nor lose their entries. A new entry is written at once; the inputs typed into
// it are kept in memory and written off the input path by a background thread, at the
// latest a second after the last change, before the next entry and at the end.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/ini_store.h"

class QTimer;

namespace app {

inline constexpr int history_length = 20;

// The section line of entry n.
std::string history_section(int n);
// The count of consecutive entries "[1]", "[2]", ... in the file's lines.
int history_count(const IniDocument& d);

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
  explicit HistoryFile(std::string file);
  ~HistoryFile();  // writes what is pending
  HistoryFile(const HistoryFile&) = delete;
  HistoryFile& operator=(const HistoryFile&) = delete;

  const std::string& name() const { return file_; }

  struct Appended {
    int count = 0;  // entries before the new one, as the file held them
    int index = 0;  // the new entry's number
  };
  // Writes a new entry after the newest one, dropping the oldest so that 20 remain.
  Appended append(int subject_group, std::string_view title, int option);
  // Stores a key line in the entry appended last, as the store's write would; it reaches
  // the file within a second.
  void write_key(std::string_view line);
  // Writes what is pending now and waits for it.
  void flush();
  // The file as it is once every write handed over has been made.
  IniDocument read();

 private:
  // The entry this instance appended last: its place among all entries ever appended to the
  // file (the lock file counts those the trims dropped), its key lines as last written and
  // as they are to be.
  struct Entry {
    long long serial = 0;
    std::vector<std::string> written;
    std::vector<std::string> wanted;
  };
  void write_pending();

  std::string file_;
  std::mutex entry_mutex_;
  std::optional<Entry> entry_;
  bool pending_ = false;
  std::unique_ptr<QTimer> timer_;
  BackgroundWriter writer_;
};

}  // namespace app
