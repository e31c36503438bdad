#pragma once
// Whole small text files as the program keeps them: read as UTF-8 (Windows-1252 when the
// bytes are not UTF-8), written as UTF-8 so that a failed write keeps the old file.

#include <cstdint>
#include <string>
#include <string_view>

namespace app {

// A settings or history file beyond this size is not one of ours: it reads as empty and is
// never overwritten.
inline constexpr std::int64_t largest_text_file = 1 << 20;

struct TextFile {
  enum class State { missing, read, unreadable, too_large };
  State state = State::missing;
  std::string text;  // UTF-8, empty unless read
  // Whether writing may replace what is on disk: a file we could not read stays untouched.
  bool replaceable() const { return state == State::missing || state == State::read; }
};

TextFile read_text_file(const std::string& path);

// Replaces the file with the text in one step: a temporary file renamed over the old one.
// False, with the old file unchanged, when the file or its folder is not writable or the
// write fails. A file whose owner may not write it counts as not writable.
bool write_text_file(const std::string& path, std::string_view text);

}  // namespace app
