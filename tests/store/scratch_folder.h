#pragma once
// Shared pieces of the file tests: a fresh current folder per test, whole-file reads and
// writes, and a key as the store reads it.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace store_test {

// Makes a fresh folder the current one for the life of the object, and removes it after.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  // The full name of a file in the folder.
  std::string path(const std::string& name) const;

 private:
  std::string folder_;
  std::string previous_;
};

// "<missing>" when the file cannot be read.
std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);
// The value of a key line ("Parameter1=") in a section of a settings or history file, as the
// store reads it; "<missing>" when the file, the section or the key line is not there.
std::string read_key(const std::string& file, std::string_view section, std::string_view key);
// Whether the name exists, as whatever it is (a link to nowhere counts).
bool file_exists(const std::string& path);
// A history of entries "[1]" to "[n]", each of its own title "Titel <i>".
std::string titled_entries(int n);
// The files of entries kept aside beside the history (their names, in the current folder).
std::vector<std::string> kept_files(const std::string& history);
// Rewrites the file in place with bytes of the same length and puts its old times back, as
// `cp -p`, `touch -r` or `rsync -t` do: only its time of change tells. Returns once that
// time differs from before (the file system's clock may take a tick).
void rewrite_with_old_times(const std::string& path, const std::string& bytes);

// A test in a fresh current folder of its own.
class StoreTest : public ::testing::Test {
 protected:
  ScratchFolder cwd;
};

}  // namespace store_test
