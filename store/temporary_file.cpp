#include "store/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <charconv>
#include <string_view>

#include "store/links.h"

namespace store {

namespace {

// However many names others have taken, a free one is looked for this long.
constexpr auto longest_name_search = std::chrono::seconds(2);

std::string temporary_prefix(const std::string& name) { return "." + name + "."; }

std::string temporary_name(const std::string& file) {
  return folder_of(file) + "/" + temporary_prefix(name_of(file)) + std::to_string(::getpid()) + "." +
         random_name_part() + ".tmp";
}

// Tries fresh names until `make` succeeds, fails for another reason than a taken name, or the
// search has gone on too long.
template <typename Make>
bool with_free_name(const std::string& file, std::string& name, Make make) {
  const auto give_up = std::chrono::steady_clock::now() + longest_name_search;
  do {
    name = temporary_name(file);
    if (make(name)) return true;
    if (errno != EEXIST) break;
  } while (std::chrono::steady_clock::now() < give_up);
  name.clear();
  return false;
}

// An unnamed file can be named only through its entry in /proc, which a bare container or a
// chroot may lack.
bool unnamed_files_can_be_named() { return ::access("/proc/self/fd", X_OK) == 0; }

std::string proc_name(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// The process that made a temporary file of ours by this name; 0 when the name is not one.
pid_t maker_of(std::string_view entry, const std::string& name) {
  const std::string prefix = temporary_prefix(name);
  if (!entry.starts_with(prefix) || !entry.ends_with(".tmp")) return 0;
  entry.remove_prefix(prefix.size());
  entry.remove_suffix(4);
  const std::size_t dot = entry.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == entry.size()) return 0;
  const std::string_view process = entry.substr(0, dot);
  const std::string_view random = entry.substr(dot + 1);
  if (!is_random_name_part(random)) return 0;
  pid_t pid = 0;
  const auto [end, ec] = std::from_chars(process.data(), process.data() + process.size(), pid);
  return ec == std::errc{} && end == process.data() + process.size() ? pid : 0;
}

// Another user's process answers EPERM: it runs.
bool process_runs(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

std::string random_name_part() {
  std::uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
    // Without the system's randomness: the clock, the process and a count, well mixed.
    static std::atomic<std::uint64_t> count{0};
    bits = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           (static_cast<std::uint64_t>(::getpid()) << 40) ^ (++count * 0x9E3779B97F4A7C15ULL);
    bits ^= bits >> 31;
    bits *= 0xBF58476D1CE4E5B9ULL;
    bits ^= bits >> 29;
  }
  static constexpr char digits[] = "0123456789abcdef";
  std::string part(16, '0');
  for (int i = 15; i >= 0; --i, bits >>= 4) part[static_cast<std::size_t>(i)] = digits[bits & 15];
  return part;
}

bool is_random_name_part(std::string_view part) {
  return !part.empty() && part.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

Temporary create_temporary(const std::string& file) {
  Temporary t;
  if (unnamed_files_can_be_named()) {
    t.fd = ::open(folder_of(file).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (t.fd >= 0) return t;
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) return t;
  }
  with_free_name(file, t.name, [&](const std::string& name) {
    t.fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    return t.fd >= 0;
  });
  return t;
}

bool name_temporary(Temporary& t, const std::string& file) {
  if (!t.name.empty()) return true;
  const std::string self = proc_name(t.fd);
  return with_free_name(file, t.name, [&](const std::string& name) {
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
  });
}

bool publish_temporary(Temporary& t, const std::string& name) {
  if (t.name.empty()) return ::linkat(AT_FDCWD, proc_name(t.fd).c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
  if (!rename_without_replacing(t.name, name)) return false;
  t.name.clear();
  return true;
}

void discard(Temporary& t) {
  if (t.fd >= 0) ::close(t.fd);
  if (!t.name.empty()) ::unlink(t.name.c_str());
  t = {};
}

bool rename_without_replacing(const std::string& from, const std::string& to) {
  if (::syscall(SYS_renameat2, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 1U /* RENAME_NOREPLACE */) == 0)
    return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without it: a second name, then the first one goes.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

void remove_stale_temporaries(const std::string& path) {
  const std::string target = file_behind(path);
  const std::string name = name_of(target);
  DIR* dir = ::opendir(folder_of(target).c_str());
  if (!dir) return;
  const pid_t self = ::getpid();
  while (const dirent* e = ::readdir(dir)) {
    const pid_t maker = maker_of(e->d_name, name);
    if (maker <= 0 || maker == self || process_runs(maker)) continue;
    // Only what a save leaves: a file (or whatever stands there now, never followed).
    ::unlinkat(::dirfd(dir), e->d_name, 0);
  }
  ::closedir(dir);
}

}  // namespace store
