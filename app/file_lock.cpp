#include "app/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace app {

namespace {

// An instance holds the lock for one read and one write of a small file; one that holds it
// longer has stopped, and the program does not hang on it.
constexpr auto longest_wait = std::chrono::seconds(3);
constexpr auto retry_after = std::chrono::milliseconds(2);

}  // namespace

FileLock::FileLock(const std::string& file) {
  fd_ = ::open((file + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    held_ = true;
    return;
  }
  const auto give_up = std::chrono::steady_clock::now() + longest_wait;
  while (true) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      held_ = true;
      return;
    }
    if (errno == EINTR) continue;
    // A file system without locks: the lock cannot protect, and must not stop the save.
    if (errno != EWOULDBLOCK) {
      held_ = true;
      return;
    }
    if (std::chrono::steady_clock::now() >= give_up) return;
    std::this_thread::sleep_for(retry_after);
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

long long FileLock::number() const {
  if (fd_ < 0) return 0;
  char text[24] = {};
  const ssize_t n = ::pread(fd_, text, sizeof text - 1, 0);
  long long value = 0;
  for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (value > 100'000'000'000'000LL) return 0;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

void FileLock::set_number(long long n) {
  if (fd_ < 0) return;
  const std::string text = std::to_string(n) + "\n";
  if (::pwrite(fd_, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()))
    (void)::ftruncate(fd_, static_cast<off_t>(text.size()));
}

}  // namespace app
