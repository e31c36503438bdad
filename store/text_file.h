#pragma once
// Whole small text files as the program keeps them: read line by line as UTF-8 (a line that
// is not UTF-8 as Windows-1252), written as UTF-8 in one atomic step, so that a save that
// fails at any point, or a process killed while it saves, leaves the old file.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace store {

// A settings or history file beyond this size is not one of ours: it reads as empty. The
// settings file is then never overwritten; the history moves it aside. Nothing the program
// writes grows beyond it.
inline constexpr std::int64_t largest_text_file = 1 << 20;

struct TextFile {
  enum class State { missing, read, unreadable, too_large };
  State state = State::missing;
  std::string text;  // UTF-8, empty unless read
  // Whether writing may replace what is on disk: a file we could not read stays untouched.
  bool replaceable() const { return state == State::missing || state == State::read; }
};

TextFile read_text_file(const std::string& path);

// The bytes of a file as text: each line that is valid UTF-8 stays as it is, a line that is
// not is taken as Windows-1252; a byte order mark at the start goes.
std::string decode_lines(std::string_view bytes);

// Replaces the file with the text: written to a temporary file beside it, synced, then
// renamed over it. False, with the old file unchanged, when the file or its folder is not
// writable or any step fails (a full disk). A file whose owner may not write it counts as
// not writable; a link is written through to its target.
bool write_text_file(const std::string& path, std::string_view text);

// The steps of a save. Tests make one fail as a full disk would, or end the process at it.
enum class SaveStep { create, write, sync, link, close, rename };
// Called before each step (before each block of the write); returning false makes the step
// fail. An empty hook puts the real steps back.
void set_save_step_hook(std::function<bool(SaveStep)> hook);

}  // namespace store
