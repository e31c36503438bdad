#pragma once
// Whole small text files as the program keeps them: read line by line as UTF-8 (a line that
// is not UTF-8 as Windows-1252), written as UTF-8 in one atomic step, so that a save that
// fails at any point, or a process killed while it saves, leaves the old file. A save of the
// settings or the history replaces the file only while it holds the file's lock and only
// when the file is still what it read.

#include <sys/stat.h>
#include <sys/types.h>

#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "store/links.h"

namespace store {

class FileLock;

// A settings or history file beyond this size is not one of ours: it reads as empty. The
// settings file is then never overwritten; the history keeps it aside. Nothing the program
// writes grows beyond it.
inline constexpr std::int64_t largest_text_file = 1 << 20;

// What a file was when it was read: enough to tell that it changed since, by a save (a new
// file by the same name) or by an edit in place, also one that put its old times back.
struct FileStamp {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};
  bool operator==(const FileStamp& o) const;
  // Whether both are one version of one file, whatever has happened to its name since: a
  // rename changes the time of change, never the file's number, size or time of writing.
  bool same_version(const FileStamp& o) const;
};
// The stamp of the name as it is now (a link as the link).
FileStamp stamp_of(const std::string& name);
// A file time as one number.
long long nanoseconds(const timespec& t);

struct TextFile {
  enum class State { missing, read, unreadable, too_large };
  State state = State::missing;
  std::string text;  // UTF-8, empty unless read
  FileStamp stamp;   // of the file behind the links followed, as it was read
  // Whether writing may replace what is on disk: a file we could not read stays untouched.
  bool replaceable() const { return state == State::missing || state == State::read; }
};

// A link not followed reads as a missing file: a save then puts a file in its place.
TextFile read_text_file(const std::string& path, Links links = Links::trusted);

// The bytes of a file as text: each line that is valid UTF-8 stays as it is, a line that is
// not is taken as Windows-1252; a byte order mark at the start goes.
std::string decode_lines(std::string_view bytes);

enum class SaveResult {
  saved,
  failed,     // the old file stays: not writable, a full disk, any step failed
  changed,    // the file is no longer what was read; nothing was replaced
  lock_lost,  // the lock is no longer the file's (its lock file went); nothing was replaced
};

// A file that changes under every try is being rewritten by hand or by another program
// without end: a save gives up after this many reads, as on a full disk, and the old file
// stays.
inline constexpr int most_save_attempts = 100;

// A save in two halves: the new text written to a temporary file beside the file and synced,
// which may take long on a slow disk; then the rename over the file. The temporary file goes
// with the object unless it took the file's place.
class PreparedSave {
 public:
  // `target` is the file itself, its links already followed.
  PreparedSave(const std::string& target, std::string_view text);
  ~PreparedSave();
  PreparedSave(const PreparedSave&) = delete;
  PreparedSave& operator=(const PreparedSave&) = delete;

  bool ready() const { return !temporary_.empty(); }
  const std::string& target() const { return target_; }
  // The new file as it will stand once in place.
  const FileStamp& written() const { return written_; }
  // Puts the new text in place, while `lock` is still the file's lock and the file is still
  // the one `read` describes.
  SaveResult replace(const FileStamp& read, const FileLock& lock);
  // As replace(), and the old file stays whole beside it under the first free name of
  // "<name>.bak", "<name>.1.bak", ...; the file's name never stands empty meanwhile.
  SaveResult replace_keeping_old(const FileStamp& read, const FileLock& lock);
  // Puts the new text in place whatever stands there (a scratch file of the program's own).
  SaveResult replace_whatever_is_there();
  // Brings the rename to the disk with the folder (the file is in place either way).
  void sync_folder() const;

 private:
  SaveResult check(const FileStamp& read, const FileLock& lock) const;
  SaveResult rename_into_place();

  std::string target_;
  std::string temporary_;  // the written text's name; empty when nothing is ready
  FileStamp written_;
};

// Replaces a file with the text, whatever it holds now and without a lock: for a scratch
// file of the program's own (with Links::never). False, with the old file unchanged, when
// the file or its folder is not writable or any step fails (a full disk). A file whose owner
// may not write it counts as not writable.
bool write_text_file(const std::string& path, std::string_view text, Links links = Links::trusted);

// Makes a new file `name` beside `file` with the text, complete before it appears and only
// where nothing stands by that name yet, with the permissions of `writers` shared (see
// sharing.h). Meanwhile it is a temporary file of `file`'s.
bool write_new_file(const std::string& file, const std::string& name, std::string_view text, const struct stat& writers);

// Keeps a file aside under the first free name of "<name>.bak", "<name>.1.bak", ...: nothing
// older is replaced. As a second name of the file, so that its own name never stands empty;
// where the file system has no second names, the file is moved.
struct Aside {
  std::string name;    // empty when the file could not be kept aside
  bool moved = false;  // the file no longer stands under its own name
};
Aside keep_aside(const std::string& name);

// The steps of a save. Tests make one fail as a full disk would, or end the process at it.
enum class SaveStep { create, write, sync, link, close, rename };
// Called before each step (before each block of the write); returning false makes the step
// fail. An empty hook puts the real steps back.
void set_save_step_hook(std::function<bool(SaveStep)> hook);

}  // namespace store
