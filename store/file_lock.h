#pragma once
// The lock of one of the program's files for a read-modify-write, shared by every instance
// of the program through the empty file "<name>.lock" beside it. The lock file is only ever
// locked: it holds no data and a link by its name is not followed. Where that name cannot
// be used (a folder, a link, a pipe, a file not ours to open), every instance locks the
// folder instead, so that they still exclude each other.

#include <chrono>
#include <string>

namespace store {

// How long a caller waits for another instance's lock: the input thread only briefly, so
// that the window never freezes; the end of the program a little longer, so that it ends
// even when another instance never lets go. The background writer waits until the lock is
// free. Tests shorten the waits.
struct LockPatience {
  std::chrono::milliseconds input{5};
  std::chrono::milliseconds at_end{2000};
};
LockPatience lock_patience();
// Puts other waits in place; gives the ones before.
LockPatience set_lock_patience(LockPatience patience);

class FileLock {
 public:
  enum class State {
    taken,        // ours until the object ends
    busy,         // another instance holds it
    unavailable,  // no lock can be had here (a file system without locks)
  };

  // Tries to take the lock, waiting at most `wait` for another instance to let go.
  explicit FileLock(const std::string& file, std::chrono::milliseconds wait = lock_patience().input);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  State state() const { return state_; }
  // Whether the caller may go on with its read-modify-write: the lock is ours, or there is
  // none to be had.
  bool held() const { return state_ != State::busy; }
  // One more try, without waiting, while busy.
  State retry();

 private:
  bool try_take();
  void release();

  std::string path_;
  std::string folder_;
  int fd_ = -1;
  bool on_folder_ = false;  // fd_ is the folder's
  State state_ = State::busy;
};

}  // namespace store
