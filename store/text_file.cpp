#include "store/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

#include "encoding/cp1252.h"
#include "encoding/utf8.h"
#include "store/file_lock.h"
#include "store/sharing.h"
#include "store/temporary_file.h"

namespace store {

namespace {

// Big enough for every file of ours in one block; a longer text is written block by block.
constexpr std::size_t write_block = 64 * 1024;
// Names tried when keeping a file aside before giving up.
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

bool write_all(int fd, std::string_view text, bool hooked) {
  while (!text.empty()) {
    if (hooked && !step(SaveStep::write)) return false;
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

FileStamp stamp_from(const struct stat& st) {
  return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// Closes the file; a write error that only the close reports (a network file system) fails
// it too.
bool close_written(Temporary& t, bool hooked) {
  const bool may_close = !hooked || step(SaveStep::close);
  const int fd = t.fd;
  t.fd = -1;
  return ::close(fd) == 0 && may_close;
}

}  // namespace

bool FileStamp::operator==(const FileStamp& o) const {
  return same_version(o) && (!exists || nanoseconds(changed) == nanoseconds(o.changed));
}

bool FileStamp::same_version(const FileStamp& o) const {
  if (exists != o.exists) return false;
  return !exists ||
         (device == o.device && inode == o.inode && size == o.size && nanoseconds(modified) == nanoseconds(o.modified));
}

long long nanoseconds(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec; }

FileStamp stamp_of(const std::string& name) {
  struct stat st {};
  if (::lstat(name.c_str(), &st) != 0) return {};
  return stamp_from(st);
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
  struct stat named {};
  if (::lstat(name.c_str(), &named) != 0) {
    if (errno != ENOENT && errno != ENOTDIR) f.state = TextFile::State::unreadable;
    return f;
  }
  f.stamp = stamp_from(named);
  // A link not followed holds no file of ours.
  if (S_ISLNK(named.st_mode)) return f;
  // A folder, a device or a pipe by that name is not ours, and is not opened: a device may
  // act on its opening.
  if (!S_ISREG(named.st_mode)) {
    f.state = TextFile::State::unreadable;
    return f;
  }
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (fd >= 0) ::close(fd);
    f.state = TextFile::State::unreadable;
    return f;
  }
  // The stamp of the file read, whatever its name leads to by now.
  f.stamp = stamp_from(st);
  if (st.st_size > largest_text_file) {
    ::close(fd);
    f.state = TextFile::State::too_large;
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

PreparedSave::PreparedSave(const std::string& target, std::string_view text) : target_(target) {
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

  if (!step(SaveStep::create)) return;
  Temporary t = create_temporary(target_);
  if (t.fd < 0) return;
  // The new file keeps the permissions of the old one.
  if (replaces_file) (void)::fchmod(t.fd, st.st_mode & 07777);
  struct stat written {};
  const bool complete = write_all(t.fd, text, true) && step(SaveStep::sync) && ::fdatasync(t.fd) == 0 &&
                        ::fstat(t.fd, &written) == 0 &&
                        (!t.name.empty() || (step(SaveStep::link) && name_temporary(t, target_))) &&
                        close_written(t, true);
  if (!complete) {
    discard(t);
    return;
  }
  written_ = stamp_from(written);
  temporary_ = t.name;
}

PreparedSave::~PreparedSave() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

SaveResult PreparedSave::check(const FileStamp& read, const FileLock& lock) const {
  if (temporary_.empty()) return SaveResult::failed;
  // Asked last thing before the rename. The lock keeps every instance's save out; the stamp
  // tells an edit by hand or by another program.
  if (!lock.still_valid()) return SaveResult::lock_lost;
  if (stamp_of(target_) != read) return SaveResult::changed;
  return SaveResult::saved;
}

SaveResult PreparedSave::rename_into_place() {
  if (!step(SaveStep::rename) || ::rename(temporary_.c_str(), target_.c_str()) != 0) return SaveResult::failed;
  temporary_.clear();
  return SaveResult::saved;
}

SaveResult PreparedSave::replace(const FileStamp& read, const FileLock& lock) {
  const SaveResult checked = check(read, lock);
  return checked == SaveResult::saved ? rename_into_place() : checked;
}

SaveResult PreparedSave::replace_keeping_old(const FileStamp& read, const FileLock& lock) {
  const SaveResult checked = check(read, lock);
  if (checked != SaveResult::saved) return checked;
  const Aside aside = read.exists ? keep_aside(target_) : Aside{};
  if (read.exists && aside.name.empty()) return SaveResult::failed;
  const SaveResult result = rename_into_place();
  if (result != SaveResult::saved && !aside.name.empty()) {
    // The old file stays where it was, and only there.
    if (aside.moved)
      rename_without_replacing(aside.name, target_);
    else
      ::unlink(aside.name.c_str());
  }
  return result;
}

SaveResult PreparedSave::replace_whatever_is_there() {
  if (temporary_.empty()) return SaveResult::failed;
  return rename_into_place();
}

void PreparedSave::sync_folder() const {
  const int dir = ::open(folder_of(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  (void)::fsync(dir);
  ::close(dir);
}

bool write_text_file(const std::string& path, std::string_view text, Links links) {
  PreparedSave save(file_behind(path, links), text);
  if (save.replace_whatever_is_there() != SaveResult::saved) return false;
  save.sync_folder();
  return true;
}

bool write_new_file(const std::string& file, const std::string& name, std::string_view text, const struct stat& writers) {
  Temporary t = create_temporary(file);
  if (t.fd < 0) return false;
  const bool complete = share_like(t.fd, writers) && write_all(t.fd, text, false) && ::fdatasync(t.fd) == 0 &&
                        publish_temporary(t, name);
  if (!complete || !close_written(t, false)) {
    if (complete) ::unlink(name.c_str());
    discard(t);
    return false;
  }
  return true;
}

Aside keep_aside(const std::string& name) {
  for (int n = 0; n < most_aside_names; ++n) {
    const std::string aside = name + (n == 0 ? "" : "." + std::to_string(n)) + ".bak";
    if (::link(name.c_str(), aside.c_str()) == 0) return {aside, false};
    if (errno == EEXIST) continue;
    // A file system without second names: the file itself goes aside.
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) return {};
    if (rename_without_replacing(name, aside)) return {aside, true};
    if (errno != EEXIST && errno != ENOTEMPTY && errno != EISDIR) return {};
  }
  return {};
}

void set_save_step_hook(std::function<bool(SaveStep)> hook) {
  const std::lock_guard<std::mutex> lock(hook_mutex);
  save_step_hook = std::move(hook);
}

}  // namespace store
