#include "store/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <optional>
#include <thread>

#include "store/links.h"
#include "store/sharing.h"
#include "store/temporary_file.h"

namespace store {

namespace {

constexpr auto retry_after = std::chrono::milliseconds(1);
// A lock file that is replaced under every attempt cannot be held for now.
constexpr int most_reopenings = 10;

std::mutex patience_mutex;
LockPatience patience;

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Errors that say the name cannot serve this user as a lock file, as opposed to a passing
// shortage (descriptors, memory) after which the same name may serve.
bool cannot_serve(int error) {
  return error == EACCES || error == EPERM || error == ELOOP || error == EISDIR || error == ENXIO ||
         error == EROFS || error == ETXTBSY || error == ENOSPC || error == EDQUOT || error == ENOTDIR;
}

enum class Found { usable, missing, odd, passing_trouble };

// What stands by the lock's name for this user: a plain file we can open for writing (open
// as `fd`), nothing yet, or a name that cannot serve. Only a plain file is opened: not a link
// (whose target may be anyone's file), not a pipe or a device, whose opening alone may block
// or act.
Found look_at(const std::string& path, int& fd) {
  fd = -1;
  struct stat named {};
  if (::lstat(path.c_str(), &named) != 0) return errno == ENOENT ? Found::missing : Found::odd;
  if (!S_ISREG(named.st_mode)) return Found::odd;
  fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return Found::missing;
    return cannot_serve(errno) ? Found::odd : Found::passing_trouble;
  }
  struct stat opened {};
  if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) return Found::usable;
  ::close(fd);
  fd = -1;
  return Found::odd;
}

// A new lock file, given its permissions before it takes its name, so that no user who may
// write the file ever finds it closed to them; -1 with errno set when none was made.
int make_lock_file(const std::string& file, const std::string& path, const std::optional<struct stat>& writers) {
  Temporary t = create_temporary(file);
  if (t.fd < 0) return -1;
  if (writers) share_like(t.fd, *writers);
  if (!publish_temporary(t, path)) {
    const int error = errno;
    discard(t);
    errno = error;
    return -1;
  }
  const int fd = t.fd;
  t.fd = -1;
  return fd;
}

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

FileLock::FileLock(std::string name) : name_(std::move(name)) {}

void FileLock::release() {
  // Closing lets go of the lock.
  if (file_fd_ >= 0) ::close(file_fd_);
  if (folder_fd_ >= 0) ::close(folder_fd_);
  file_fd_ = folder_fd_ = -1;
  folder_for_odd_ = false;
  state_ = LockState::busy;
}

LockState FileLock::try_take() {
  if (state_ != LockState::busy) return state_;
  file_ = file_behind(name_);
  lock_path_ = file_ + ".lock";
  for (int opening = 0; opening < most_reopenings; ++opening) {
    switch (attempt()) {
      case Attempt::taken:
        return state_ = LockState::held;
      case Attempt::busy:
        return state_ = LockState::busy;
      case Attempt::unsupported:
        return state_ = LockState::unsupported;
      case Attempt::again:
        break;
    }
  }
  return state_ = LockState::busy;
}

LockState FileLock::take_within(std::chrono::milliseconds wait) {
  const auto give_up = std::chrono::steady_clock::now() + wait;
  while (try_take() == LockState::busy && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(retry_after);
  return state_;
}

FileLock::Attempt FileLock::attempt() {
  const std::optional<struct stat> writers = writers_of(file_);
  int fd = -1;
  switch (look_at(lock_path_, fd)) {
    case Found::odd:
      folder_for_odd_ = true;
      return lock_folder();
    case Found::passing_trouble:
      return Attempt::busy;
    case Found::missing:
      fd = make_lock_file(file_, lock_path_, writers);
      if (fd >= 0) break;
      // Someone else made it meanwhile: look again.
      if (errno == EEXIST) return Attempt::again;
      if (!cannot_serve(errno)) return Attempt::busy;
      folder_for_odd_ = true;
      return lock_folder();
    case Found::usable:
      break;
  }
  const Attempt locked = lock_file(fd);
  // Where the file system keeps no such locks it may still keep the folder's, and every
  // instance finds it so.
  if (locked == Attempt::unsupported) return lock_folder();
  if (locked != Attempt::taken) return locked;
  struct stat own {};
  if (writers && ::fstat(file_fd_, &own) == 0 && !open_to_writers(own, *writers)) {
    // A user who may write the file but cannot open this lock file takes the folder's lock:
    // so this instance takes it too. A lock file of ours is opened up for the next time.
    if (own.st_uid == ::geteuid() || ::geteuid() == 0) share_like(file_fd_, *writers);
    const Attempt folder = lock_folder();
    if (folder == Attempt::busy) {
      release();
      return Attempt::busy;
    }
  }
  return Attempt::taken;
}

FileLock::Attempt FileLock::lock_file(int fd) {
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  while (::fcntl(fd, F_OFD_SETLK, &whole) != 0) {
    if (errno == EINTR) continue;
    const int error = errno;
    ::close(fd);
    return error == EAGAIN || error == EACCES ? Attempt::busy : Attempt::unsupported;
  }
  // The lock is only worth having on the file the name still leads to: one deleted or
  // replaced meanwhile is left for the file there now.
  struct stat locked {};
  struct stat now {};
  if (::fstat(fd, &locked) == 0 && ::lstat(lock_path_.c_str(), &now) == 0 && same_file(now, locked)) {
    file_fd_ = fd;
    return Attempt::taken;
  }
  ::close(fd);
  return Attempt::again;
}

FileLock::Attempt FileLock::lock_folder() {
  const int fd = ::open(folder_of(file_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Attempt::unsupported;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? Attempt::busy : Attempt::unsupported;
  }
  folder_fd_ = fd;
  if (file_fd_ >= 0 || !folder_for_odd_) return Attempt::taken;
  // Taken because the lock file was odd: only while it still is.
  int opened = -1;
  if (look_at(lock_path_, opened) == Found::odd) return Attempt::taken;
  if (opened >= 0) ::close(opened);
  ::close(folder_fd_);
  folder_fd_ = -1;
  folder_for_odd_ = false;
  return Attempt::again;
}

bool FileLock::still_valid() const {
  if (state_ == LockState::unsupported) return true;
  if (state_ != LockState::held || file_behind(name_) != file_) return false;
  if (file_fd_ >= 0) {
    struct stat locked {};
    struct stat now {};
    return ::fstat(file_fd_, &locked) == 0 && ::lstat(lock_path_.c_str(), &now) == 0 && same_file(now, locked);
  }
  if (!folder_for_odd_) return true;
  int opened = -1;
  const bool odd = look_at(lock_path_, opened) == Found::odd;
  if (opened >= 0) ::close(opened);
  return odd;
}

}  // namespace store
