#pragma once
// The lock every instance of the program takes before it saves one of its files, whichever
// name it reaches the file by and whichever user runs it. It is the empty file "<file>.lock"
// beside the file behind the name (links followed as a save follows them), opened for
// writing and locked as a whole, the kind of lock that network file systems serve too. Its
// permissions let every user who may write the file open it, whatever its maker's umask.
// The lock file is only ever locked: it holds no data, and a link by its name is never
// followed. Where that name cannot serve every such user (a folder, a link, a pipe, a file
// not ours to open), each instance that finds it so takes the lock of the folder instead,
// and one that holds a lock file not open to every such user takes the folder's lock too,
// so that they all still exclude each other.

#include <sys/types.h>

#include <chrono>
#include <string>

namespace store {

// How long a caller waits for another instance's lock: the options window only briefly, so
// that it never freezes; the end of the program a little longer, so that it ends even when
// another instance never lets go. The history's background writer waits until the lock is
// free. Tests shorten the waits.
struct LockPatience {
  std::chrono::milliseconds input{5};
  std::chrono::milliseconds at_end{2000};
};
LockPatience lock_patience();
// Puts other waits in place; gives the ones before.
LockPatience set_lock_patience(LockPatience patience);

enum class LockState {
  held,         // ours until released
  busy,         // another instance holds it, or its lock file will not hold still
  unsupported,  // the file system here offers no lock at all: a save goes ahead without
};

class FileLock {
 public:
  // The lock of the file that `name` leads to; nothing is taken yet.
  explicit FileLock(std::string name);
  ~FileLock() { release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // One attempt, without waiting; a lock held stays held.
  LockState try_take();
  // Attempts until the lock is had or `wait` has passed.
  LockState take_within(std::chrono::milliseconds wait);
  LockState state() const { return state_; }
  void release();

  // The file behind the name, as it was when the lock was taken: the one a save replaces.
  const std::string& file() const { return file_; }
  // Asked just before a save replaces the file: whether this is still the lock that every
  // instance takes for the name now (the name leads to the same file, the lock file still
  // stands under its name, an odd one is still odd).
  bool still_valid() const;

 private:
  enum class Attempt { taken, busy, unsupported, again };
  Attempt attempt();
  Attempt lock_file(int fd);
  Attempt lock_folder();

  std::string name_;
  std::string file_;
  std::string lock_path_;
  int file_fd_ = -1;    // the lock file, locked
  int folder_fd_ = -1;  // the folder, locked
  bool folder_for_odd_ = false;  // the folder stands in for a lock file that cannot serve
  LockState state_ = LockState::busy;
};

}  // namespace store
