/*
 * Gives each file test a private working folder and whole-file helpers that act on it.
 * ScratchFolder remembers the current folder, makes a unique one under TMPDIR or /tmp and changes
 * into it. Its destructor changes back first and then deletes the tree. The helpers all work
 * relative to the current folder: raw byte reads and writes, one key read through the store's own
 * IniDocument, a listing of kept-aside history files, and a rewrite that moves only the change
 * time.
 */
#include "tests/store/scratch_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "store/ini_store.h"

namespace store_test {

namespace {

// nftw calls this for each entry, contents before their folder under FTW_DEPTH; a failed removal
// is ignored, and returning 0 keeps the walk going.
int remove_entry(const char* path, const struct stat*, int, struct FTW*) {
  ::remove(path);
  return 0;
}

std::string temporary_base() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp && *tmp ? tmp : "/tmp";
}

}  // namespace

ScratchFolder::ScratchFolder() {
  char here[4096];
  // If the path does not fit the buffer, previous_ stays empty and the destructor does not change
  // folder.
  if (::getcwd(here, sizeof here)) previous_ = here;
  std::string name = temporary_base() + "/quintor-test-XXXXXX";
  // mkdtemp fills in the XXXXXX in place, so folder_ is set only on success; an empty folder_
  // fails the test and skips the cleanup.
  if (::mkdtemp(name.data())) folder_ = name;
  EXPECT_FALSE(folder_.empty());
  EXPECT_EQ(::chdir(folder_.c_str()), 0);
}

ScratchFolder::~ScratchFolder() {
  if (!previous_.empty()) (void)!::chdir(previous_.c_str());
  if (folder_.empty()) return;
  // Tests take permissions away; the owner gets them back so that everything goes.
  ::chmod(folder_.c_str(), 0700);
  ::nftw(folder_.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
}

std::string ScratchFolder::path(const std::string& name) const { return folder_ + "/" + name; }

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  ASSERT_TRUE(out.good()) << path;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

std::string read_key(const std::string& file, std::string_view section, std::string_view key) {
  const store::IniDocument d = store::IniDocument::load(file);
  const std::optional<std::vector<std::string>> lines = d.key_lines(section);
  if (!lines) return "<missing>";
  for (const std::string& line : *lines)
    if (store::prefix_to_equals(line) == key) return d.read(section, key);
  return "<missing>";
}

bool file_exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

std::string titled_entries(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i)
    text += "[" + std::to_string(i) + "]\nOButton=1\nName=Titel " + std::to_string(i) + "\nGruppe=1\n\n";
  return text;
}

std::vector<std::string> kept_files(const std::string& history) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(".");
  while (const dirent* e = dir ? ::readdir(dir) : nullptr) {
    const std::string_view name = e->d_name;
    // A name counts only if it starts with the history name plus a dot and ends in one of the two
    // endings; the order is whatever readdir gives.
    if (name.starts_with(history + ".") && (name.ends_with(".pending") || name.ends_with(".merging")))
      names.emplace_back(name);
  }
  if (dir) ::closedir(dir);
  return names;
}

void rewrite_with_old_times(const std::string& path, const std::string& bytes) {
  struct stat before {};
  ASSERT_EQ(::lstat(path.c_str(), &before), 0);
  ASSERT_EQ(static_cast<off_t>(bytes.size()), before.st_size);
  const timespec times[2] = {before.st_atim, before.st_mtim};
  for (int tries = 0; tries < 1'000'000; ++tries) {
    std::FILE* f = std::fopen(path.c_str(), "r+");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
    struct stat after {};
    ASSERT_EQ(::lstat(path.c_str(), &after), 0);
    // Each write and each utimensat call sets the change time to now, so the loop repeats until
    // the clock has moved past the saved value.
    if (after.st_ctim.tv_sec != before.st_ctim.tv_sec || after.st_ctim.tv_nsec != before.st_ctim.tv_nsec) return;
  }
  FAIL() << "the time of change never moved";
}

}  // namespace store_test
