#include "store/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <mutex>

#include "encoding/cp1252.h"
#include "encoding/utf8.h"

namespace store {

namespace {

// Big enough for every file of ours in one block; a longer text is written block by block.
constexpr std::size_t write_block = 64 * 1024;
// As the kernel, which gives up on a chain of links this long.
constexpr int longest_link_chain = 40;
// Names tried when moving a file aside before giving up.
constexpr int most_aside_names = 10000;

std::mutex hook_mutex;
std::function<bool(SaveStep)> save_step_hook;

// Whether the step may go ahead; a failing step reports a full disk.
bool step(SaveStep s) {
  std::function<bool(SaveStep)> hook;
  {
    const std::lock_guard<std::mutex> lock(hook_mutex);
    hook = save_step_hook;
  }
  if (!hook || hook(s)) return true;
  errno = ENOSPC;
  return false;
}

bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    if (!step(SaveStep::write)) return false;
    const std::size_t n = std::min(text.size(), write_block);
    const ssize_t written = ::write(fd, text.data(), n);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

long long ns_of(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec; }

FileStamp stamp_from(const struct stat& st) {
  return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// The temporary files of a save: ".<name>.<process>.<count>.tmp" beside the file.
std::string temporary_prefix(const std::string& name) { return "." + name + "."; }

std::string temporary_name(const std::string& folder, const std::string& name) {
  static std::atomic<unsigned> counter{0};
  return folder + "/" + temporary_prefix(name) + std::to_string(::getpid()) + "." + std::to_string(counter++) +
         ".tmp";
}

// The process that made a temporary file of ours by this name; 0 when the name is not one.
pid_t maker_of(std::string_view entry, const std::string& name) {
  const std::string prefix = temporary_prefix(name);
  if (!entry.starts_with(prefix) || !entry.ends_with(".tmp")) return 0;
  entry.remove_prefix(prefix.size());
  entry.remove_suffix(4);
  const std::size_t dot = entry.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == entry.size()) return 0;
  for (const char c : entry)
    if (c != '.' && (c < '0' || c > '9')) return 0;
  if (entry.find('.', dot + 1) != std::string_view::npos) return 0;
  pid_t pid = 0;
  const auto [end, ec] = std::from_chars(entry.data(), entry.data() + dot, pid);
  return ec == std::errc{} && end == entry.data() + dot ? pid : 0;
}

bool process_runs(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// Whether a link may be followed: it belongs to the user, or to the owner of its folder.
bool followed(const std::string& link, const struct stat& st) {
  if (st.st_uid == ::geteuid()) return true;
  struct stat folder {};
  return ::stat(folder_of(link).c_str(), &folder) == 0 && folder.st_uid == st.st_uid;
}

// The text a link holds, as a name from the current folder.
std::string link_target(const std::string& link, std::size_t size_hint) {
  std::string target(std::max<std::size_t>(size_hint, 64) + 1, '\0');
  while (true) {
    const ssize_t n = ::readlink(link.c_str(), target.data(), target.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < target.size()) {
      target.resize(static_cast<std::size_t>(n));
      break;
    }
    target.resize(target.size() * 2);
  }
  if (target.empty() || target.front() == '/') return target;
  const std::size_t slash = link.rfind('/');
  return slash == std::string::npos ? target : link.substr(0, slash + 1) + target;
}

// An unnamed file in the folder where the system offers one (nothing is left behind when the
// process ends before the rename), else a named one.
struct Temporary {
  int fd = -1;
  std::string name;  // empty while the file has no name
};

Temporary create_temporary(const std::string& folder, const std::string& name) {
  Temporary t;
  if (!step(SaveStep::create)) return t;
  t.fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (t.fd >= 0) return t;
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) return t;
  for (int attempt = 0; attempt < 100 && t.fd < 0; ++attempt) {
    t.name = temporary_name(folder, name);
    t.fd = ::open(t.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (t.fd < 0 && errno != EEXIST) break;
  }
  if (t.fd < 0) t.name.clear();
  return t;
}

// Gives an unnamed temporary file its name, so that it can be renamed over the file.
bool name_temporary(Temporary& t, const std::string& folder, const std::string& name) {
  if (!t.name.empty()) return true;
  if (!step(SaveStep::link)) return false;
  const std::string self = "/proc/self/fd/" + std::to_string(t.fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = temporary_name(folder, name);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      t.name = candidate;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

void discard(Temporary& t) {
  if (t.fd >= 0) ::close(t.fd);
  if (!t.name.empty()) ::unlink(t.name.c_str());
  t = {};
}

// A rename that fails rather than replace what is there.
bool rename_without_replacing(const std::string& from, const std::string& to) {
  if (::syscall(SYS_renameat2, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 1U /* RENAME_NOREPLACE */) == 0)
    return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without it: a second name, then the first one goes.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

}  // namespace

bool FileStamp::operator==(const FileStamp& o) const {
  if (exists != o.exists) return false;
  return !exists || (device == o.device && inode == o.inode && size == o.size &&
                     ns_of(modified) == ns_of(o.modified) && ns_of(changed) == ns_of(o.changed));
}

FileStamp stamp_of(const std::string& name) {
  struct stat st {};
  if (::lstat(name.c_str(), &st) != 0) return {};
  return stamp_from(st);
}

std::string file_behind(const std::string& path, Links links) {
  std::string name = path;
  for (int hop = 0; hop < longest_link_chain; ++hop) {
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return name;
    if (links == Links::never || !followed(name, st)) return name;
    const std::string target = link_target(name, static_cast<std::size_t>(st.st_size));
    struct stat behind {};
    // A link to nowhere is replaced, as it always was.
    if (target.empty() || ::lstat(target.c_str(), &behind) != 0) return name;
    name = target;
  }
  return name;
}

std::string decode_lines(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  if (encoding::is_valid_utf8(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  while (true) {
    const std::size_t end = bytes.find('\n');
    const std::string_view line = bytes.substr(0, end);
    if (encoding::is_valid_utf8(line))
      out += line;
    else
      out += encoding::cp1252_to_utf8(line);
    if (end == std::string_view::npos) break;
    out += '\n';
    bytes.remove_prefix(end + 1);
  }
  return out;
}

TextFile read_text_file(const std::string& path, Links links) {
  TextFile f;
  const std::string name = file_behind(path, links);
  struct stat st {};
  if (::lstat(name.c_str(), &st) != 0) {
    if (errno != ENOENT && errno != ENOTDIR) f.state = TextFile::State::unreadable;
    return f;
  }
  f.stamp = stamp_from(st);
  // A link not followed holds no file of ours.
  if (S_ISLNK(st.st_mode)) return f;
  // A folder, a device or a pipe by that name is not ours; a pipe would block the read.
  if (!S_ISREG(st.st_mode)) {
    f.state = TextFile::State::unreadable;
    return f;
  }
  if (st.st_size > largest_text_file) {
    f.state = TextFile::State::too_large;
    return f;
  }
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) {
    f.state = TextFile::State::unreadable;
    return f;
  }
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t size = 0;
  bool failed = false;
  // The file may grow while it is read: one byte more than the limit tells.
  while (size < static_cast<std::size_t>(largest_text_file) + 1) {
    if (size == bytes.size()) bytes.resize(std::min<std::size_t>(bytes.size() * 2, largest_text_file + 1));
    const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
    if (n < 0) {
      if (errno == EINTR) continue;
      failed = true;
      break;
    }
    if (n == 0) break;
    size += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (failed) {
    f.state = TextFile::State::unreadable;
    return f;
  }
  if (size > static_cast<std::size_t>(largest_text_file)) {
    f.state = TextFile::State::too_large;
    return f;
  }
  bytes.resize(size);
  const bool marked = bytes.starts_with("\xEF\xBB\xBF");
  if (encoding::is_valid_utf8(bytes)) {
    if (marked) bytes.erase(0, 3);
    f.text = std::move(bytes);
  } else {
    f.text = decode_lines(bytes);
  }
  f.state = TextFile::State::read;
  return f;
}

PreparedSave::PreparedSave(const std::string& path, std::string_view text, Links links)
    : target_(file_behind(path, links)) {
  struct stat st {};
  const bool exists = ::lstat(target_.c_str(), &st) == 0;
  // A link here is one not followed: the new file takes its place, with a mode of its own.
  const bool replaces_file = exists && !S_ISLNK(st.st_mode);
  if (replaces_file) {
    if (!S_ISREG(st.st_mode)) return;
    if (!(st.st_mode & S_IWUSR) || ::access(target_.c_str(), W_OK) != 0) return;
  } else if (!exists && errno != ENOENT) {
    return;
  }

  const std::string folder = folder_of(target_);
  const std::string name = name_of(target_);
  Temporary t = create_temporary(folder, name);
  if (t.fd < 0) return;
  // The new file keeps the permissions of the old one.
  if (replaces_file) (void)::fchmod(t.fd, st.st_mode & 07777);
  const bool written = write_all(t.fd, text) && step(SaveStep::sync) && ::fdatasync(t.fd) == 0 &&
                       name_temporary(t, folder, name);
  if (!written) {
    discard(t);
    return;
  }
  const bool may_close = step(SaveStep::close);
  const int fd = t.fd;
  t.fd = -1;
  // A write error that only the close reports (a network file system) fails the save too.
  if (::close(fd) != 0 || !may_close) {
    discard(t);
    return;
  }
  temporary_ = t.name;
}

PreparedSave::~PreparedSave() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

SaveResult PreparedSave::replace(const FileStamp& read) {
  if (temporary_.empty()) return SaveResult::failed;
  // Checked last thing before the rename: a save of another instance that went ahead while
  // this one was writing (it found the lock free, or waited no longer) is not undone.
  if (stamp_of(target_) != read) return SaveResult::changed;
  if (!step(SaveStep::rename) || ::rename(temporary_.c_str(), target_.c_str()) != 0) return SaveResult::failed;
  temporary_.clear();
  return SaveResult::saved;
}

void PreparedSave::sync_folder() const {
  const int dir = ::open(folder_of(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  (void)::fsync(dir);
  ::close(dir);
}

SaveResult replace_text_file(const std::string& path, std::string_view text, const FileStamp& read, Links links) {
  PreparedSave save(path, text, links);
  const SaveResult result = save.replace(read);
  if (result == SaveResult::saved) save.sync_folder();
  return result;
}

bool write_text_file(const std::string& path, std::string_view text, Links links) {
  // Whatever the file holds now, just before the rename.
  PreparedSave save(path, text, links);
  if (save.replace(stamp_of(save.target())) != SaveResult::saved) return false;
  save.sync_folder();
  return true;
}

bool move_aside(const std::string& name) {
  struct stat st {};
  if (::lstat(name.c_str(), &st) != 0) return errno == ENOENT;
  for (int n = 0; n < most_aside_names; ++n) {
    const std::string aside = name + (n == 0 ? "" : "." + std::to_string(n)) + ".bak";
    if (rename_without_replacing(name, aside)) return true;
    if (errno != EEXIST && errno != ENOTEMPTY && errno != EISDIR) return false;
  }
  return false;
}

void remove_stale_temporaries(const std::string& path) {
  const std::string target = file_behind(path);
  const std::string folder = folder_of(target);
  const std::string name = name_of(target);
  DIR* dir = ::opendir(folder.c_str());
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

void set_save_step_hook(std::function<bool(SaveStep)> hook) {
  const std::lock_guard<std::mutex> lock(hook_mutex);
  save_step_hook = std::move(hook);
}

}  // namespace store
