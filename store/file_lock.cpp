#include "store/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <thread>

namespace store {

namespace {

constexpr auto retry_after = std::chrono::milliseconds(1);
// A lock file replaced again and again under us is no lock to rely on.
constexpr int most_reopenings = 10;

std::mutex patience_mutex;
LockPatience patience;

}  // namespace

LockPatience lock_patience() {
  const std::lock_guard<std::mutex> lock(patience_mutex);
  return patience;
}

LockPatience set_lock_patience(LockPatience p) {
  const std::lock_guard<std::mutex> lock(patience_mutex);
  const LockPatience before = patience;
  patience = p;
  return before;
}

FileLock::FileLock(const std::string& file, std::chrono::milliseconds wait) : path_(file + ".lock") {
  const std::size_t slash = file.rfind('/');
  folder_ = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
  const auto give_up = std::chrono::steady_clock::now() + wait;
  while (retry() == State::busy && std::chrono::steady_clock::now() < give_up) std::this_thread::sleep_for(retry_after);
}

FileLock::~FileLock() { release(); }

void FileLock::release() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  fd_ = -1;
  on_folder_ = false;
}

FileLock::State FileLock::retry() {
  if (state_ != State::busy) return state_;
  for (int opening = 0; opening < most_reopenings; ++opening) {
    if (try_take()) return state_;
  }
  state_ = State::unavailable;
  return state_;
}

// One attempt; false when the lock file changed under us and the attempt is to be repeated.
bool FileLock::try_take() {
  // Only a plain file is opened: not a link (whose target may be anyone's file), not a pipe
  // or a device, whose opening alone may block or act. Any other name locks the folder.
  struct stat named {};
  const bool odd = ::lstat(path_.c_str(), &named) == 0 && !S_ISREG(named.st_mode);
  if (fd_ >= 0 && on_folder_ != odd) release();
  if (fd_ < 0 && !odd) {
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    struct stat opened {};
    if (fd_ >= 0 && (::fstat(fd_, &opened) != 0 || !S_ISREG(opened.st_mode))) release();
  }
  if (fd_ < 0) {
    // The lock file is odd, or not ours to open or to make: every instance that finds it so
    // takes the folder's lock.
    fd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    on_folder_ = true;
    if (fd_ < 0) {
      state_ = State::unavailable;
      return true;
    }
  }
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) {
      state_ = State::busy;
      return true;
    }
    // A file system without locks: the lock cannot protect, and must not stop the save.
    release();
    state_ = State::unavailable;
    return true;
  }
  if (on_folder_) {
    state_ = State::taken;
    return true;
  }
  // The lock is only worth having on the file the name still leads to: one deleted or
  // replaced meanwhile is left for the file there now.
  struct stat locked {};
  struct stat now {};
  if (::fstat(fd_, &locked) == 0 && ::lstat(path_.c_str(), &now) == 0 && now.st_dev == locked.st_dev &&
      now.st_ino == locked.st_ino) {
    state_ = State::taken;
    return true;
  }
  release();
  return false;
}

}  // namespace store
