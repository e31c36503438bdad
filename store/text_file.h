#pragma once
// Whole small text files as the program keeps them: read line by line as UTF-8 (a line that
// is not UTF-8 as Windows-1252), written as UTF-8 in one atomic step, so that a save that
// fails at any point, or a process killed while it saves, leaves the old file. A save never
// replaces a file that has changed since it was read, and follows a link only where the
// link cannot have been planted by someone else.

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

namespace store {

// A settings or history file beyond this size is not one of ours: it reads as empty. The
// settings file is then never overwritten; the history moves it aside. Nothing the program
// writes grows beyond it.
inline constexpr std::int64_t largest_text_file = 1 << 20;

// Which links a save writes through. A link planted in a folder that others can write would
// otherwise make the program overwrite any file of the user's; so, as the kernel does in
// sticky folders, only a link of the user's own or of the folder's owner is followed. Any
// other link is replaced by the new file and its target left alone.
enum class Links {
  trusted,  // followed where they belong to the user or to the folder's owner
  never,    // the name itself is replaced (a scratch file of the program's own)
};

// The name a read and a save of `path` work on: the file behind the links that are followed,
// else `path` itself.
std::string file_behind(const std::string& path, Links links = Links::trusted);

// What a file was when it was read: enough to tell that it changed since, by a save of
// another instance (a new file by the same name) or by an edit in place.
struct FileStamp {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};
  bool operator==(const FileStamp& o) const;
};
// The stamp of the name as it is now (a link as the link).
FileStamp stamp_of(const std::string& name);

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
  failed,   // the old file stays: not writable, a full disk, any step failed
  changed,  // the file is no longer what was read; nothing was replaced
};

// A file that changes under every try is being rewritten by others without end: a save
// gives up after this many reads, as on a full disk, and the old file stays.
inline constexpr int most_save_attempts = 100;

// A save in two halves: the new text written to a temporary file beside the file and synced,
// which may take long on a slow disk; then, in a moment, the rename over the file. The
// temporary file goes with the object unless it took the file's place.
class PreparedSave {
 public:
  PreparedSave(const std::string& path, std::string_view text, Links links = Links::trusted);
  ~PreparedSave();
  PreparedSave(const PreparedSave&) = delete;
  PreparedSave& operator=(const PreparedSave&) = delete;

  bool ready() const { return !temporary_.empty(); }
  // The file the save replaces.
  const std::string& target() const { return target_; }
  // Puts the new text in place, when the file is still the one `read` describes. Quick: the
  // rename alone.
  SaveResult replace(const FileStamp& read);
  // Brings the rename to the disk with the folder (the file is in place either way).
  void sync_folder() const;

 private:
  std::string target_;
  std::string temporary_;  // the written text's name; empty when nothing is ready
};

// Replaces the file with the text, when it is still as it was read (`read`); a file that
// changed meanwhile stays, for the caller to read again and redo its change.
SaveResult replace_text_file(const std::string& path, std::string_view text, const FileStamp& read,
                             Links links = Links::trusted);

// Replaces the file with the text, whatever it holds now. False, with the old file
// unchanged, when the file or its folder is not writable or any step fails (a full disk).
// A file whose owner may not write it counts as not writable.
bool write_text_file(const std::string& path, std::string_view text, Links links = Links::trusted);

// Moves a file aside under the first free name of "<name>.bak", "<name>.1.bak",
// "<name>.2.bak", ...: no older copy is replaced. False when it could not be moved (a file
// that is not there needs no moving: true).
bool move_aside(const std::string& name);

// Removes what saves killed between their write and their rename left beside the file: the
// temporary files of the program's naming whose process has ended. One of a process still
// running stays: that save is under way.
void remove_stale_temporaries(const std::string& path);

// The steps of a save. Tests make one fail as a full disk would, or end the process at it.
enum class SaveStep { create, write, sync, link, close, rename };
// Called before each step (before each block of the write); returning false makes the step
// fail. An empty hook puts the real steps back.
void set_save_step_hook(std::function<bool(SaveStep)> hook);

}  // namespace store
