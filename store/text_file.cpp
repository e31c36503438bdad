#include "store/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>

#include "encoding/cp1252.h"
#include "encoding/utf8.h"

namespace store {

namespace {

// Big enough for every file of ours in one block; a longer text is written block by block.
constexpr std::size_t write_block = 64 * 1024;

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

// A name beside the file that no other save of this or another process uses.
std::string temporary_name(const std::string& folder, const std::string& name) {
  static std::atomic<unsigned> counter{0};
  return folder + "/." + name + "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp";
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

}  // namespace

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

TextFile read_text_file(const std::string& path) {
  TextFile f;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno != ENOENT && errno != ENOTDIR) f.state = TextFile::State::unreadable;
    return f;
  }
  // A folder, a device or a pipe by that name is not ours; a pipe would block the read.
  if (!S_ISREG(st.st_mode)) {
    f.state = TextFile::State::unreadable;
    return f;
  }
  if (st.st_size > largest_text_file) {
    f.state = TextFile::State::too_large;
    return f;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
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

bool write_text_file(const std::string& path, std::string_view text) {
  std::string target = path;
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    // Write through a link to its target instead of replacing the link.
    if (char* real = ::realpath(path.c_str(), nullptr)) {
      target = real;
      std::free(real);
    }
  }
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists) {
    if (!S_ISREG(st.st_mode)) return false;
    if (!(st.st_mode & S_IWUSR) || ::access(target.c_str(), W_OK) != 0) return false;
  } else if (errno != ENOENT) {
    return false;
  }

  const std::string folder = folder_of(target);
  const std::string name = name_of(target);
  Temporary t = create_temporary(folder, name);
  if (t.fd < 0) return false;
  // The new file keeps the permissions of the old one.
  if (exists) (void)::fchmod(t.fd, st.st_mode & 07777);
  const bool written = write_all(t.fd, text) && step(SaveStep::sync) && ::fdatasync(t.fd) == 0 &&
                       name_temporary(t, folder, name);
  if (!written) {
    discard(t);
    return false;
  }
  const bool may_close = step(SaveStep::close);
  const int fd = t.fd;
  t.fd = -1;
  // A write error that only the close reports (a network file system) fails the save too.
  if (::close(fd) != 0 || !may_close) {
    discard(t);
    return false;
  }
  if (!step(SaveStep::rename) || ::rename(t.name.c_str(), target.c_str()) != 0) {
    discard(t);
    return false;
  }
  // The rename itself reaches the disk with the folder; the file is in place either way.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    (void)::fsync(dir);
    ::close(dir);
  }
  return true;
}

void set_save_step_hook(std::function<bool(SaveStep)> hook) {
  const std::lock_guard<std::mutex> lock(hook_mutex);
  save_step_hook = std::move(hook);
}

}  // namespace store
