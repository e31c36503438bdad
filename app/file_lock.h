#pragma once
// The lock of one of the program's files for a read-modify-write, shared by every instance
// of the program through the file "<name>.lock" beside it. The lock file also keeps one
// number for the file's users (the history counts the entries it has dropped in it).

#include <string>

namespace app {

class FileLock {
 public:
  // Waits a little for another instance to finish; held() tells whether the lock was taken.
  explicit FileLock(const std::string& file);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // False when another instance kept the lock too long. A lock file that cannot be created
  // (a folder we may not write) counts as held: nothing can be written there anyway.
  bool held() const { return held_; }

  // The number kept in the lock file, 0 when it holds none.
  long long number() const;
  void set_number(long long n);

 private:
  int fd_ = -1;
  bool held_ = false;
};

}  // namespace app
