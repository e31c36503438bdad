#include "store/sharing.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <vector>

#include "store/links.h"

namespace store {

namespace {

constexpr mode_t rw_others = S_IROTH | S_IWOTH;
constexpr mode_t rw_group = S_IRGRP | S_IWGRP;
constexpr mode_t rw_owner = S_IRUSR | S_IWUSR;

bool in_group(uid_t user, gid_t group) {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  passwd entry {};
  passwd* found = nullptr;
  if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return false;
  int count = 64;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
    groups.resize(static_cast<std::size_t>(count));
    if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) return false;
  }
  groups.resize(static_cast<std::size_t>(count));
  for (const gid_t g : groups)
    if (g == group) return true;
  return false;
}

}  // namespace

std::optional<struct stat> writers_of(const std::string& file) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st;
  if (::stat(folder_of(file).c_str(), &st) == 0) return st;
  return std::nullopt;
}

mode_t shared_mode(const struct stat& writers) {
  const mode_t w = writers.st_mode;
  return ((w & S_IWUSR) ? rw_owner : 0) | ((w & S_IWGRP) ? rw_group : 0) | ((w & S_IWOTH) ? rw_others : 0);
}

bool open_to_writers(const struct stat& own, const struct stat& writers) {
  const mode_t w = writers.st_mode;
  const mode_t o = own.st_mode;
  if ((o & rw_others) == rw_others) return true;
  if (w & S_IWOTH) return false;
  if ((w & S_IWGRP) && !(own.st_gid == writers.st_gid && (o & rw_group) == rw_group)) return false;
  if ((w & S_IWUSR) && !(own.st_uid == writers.st_uid && (o & rw_owner) == rw_owner)) return false;
  return true;
}

bool may_write(uid_t user, const struct stat& writers) {
  const mode_t w = writers.st_mode;
  if (user == 0) return true;
  // As the kernel judges: the owner by the owner's bits, a member by the group's, others by theirs.
  if (user == writers.st_uid) return (w & S_IWUSR) != 0;
  if (in_group(user, writers.st_gid)) return (w & S_IWGRP) != 0;
  return (w & S_IWOTH) != 0;
}

bool share_like(int fd, const struct stat& writers) {
  // The superuser makes the file the owner's, as if the owner had made it; others can give
  // it only a group of their own. Before the mode: a change of owner may clear mode bits.
  if (::geteuid() == 0)
    (void)::fchown(fd, writers.st_uid, writers.st_gid);
  else if (writers.st_mode & S_IWGRP)
    (void)::fchown(fd, static_cast<uid_t>(-1), writers.st_gid);
  return ::fchmod(fd, shared_mode(writers)) == 0;
}

}  // namespace store
