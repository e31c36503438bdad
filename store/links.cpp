#include "store/links.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace store {

namespace {

// As the kernel, which gives up on a chain of links this long.
constexpr int longest_link_chain = 40;

// Whether a link may be followed: it belongs to the user, or to the owner of its folder.
bool followed(const std::string& link, const struct stat& st) {
  if (st.st_uid == ::geteuid()) return true;
  struct stat folder {};
  return ::stat(folder_of(link).c_str(), &folder) == 0 && folder.st_uid == st.st_uid;
}

// The text of the link open as `fd`, as a name from the current folder; empty when unreadable.
std::string link_target(int fd, const std::string& link, std::size_t size_hint) {
  std::string target(std::max<std::size_t>(size_hint, 64) + 1, '\0');
  while (true) {
    const ssize_t n = ::readlinkat(fd, "", target.data(), target.size());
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

// The target of `name` when it is a link to follow; empty when it is none. A name that is no
// link costs one look; a link is judged and read through one descriptor of the link itself.
std::string followed_target(const std::string& name, Links links) {
  struct stat named {};
  if (links == Links::never || ::lstat(name.c_str(), &named) != 0 || !S_ISLNK(named.st_mode)) return {};
  const int fd = ::open(name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat st {};
  std::string target;
  if (::fstat(fd, &st) == 0 && S_ISLNK(st.st_mode) && followed(name, st))
    target = link_target(fd, name, static_cast<std::size_t>(st.st_size));
  ::close(fd);
  return target;
}

}  // namespace

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string file_behind(const std::string& path, Links links) {
  std::string name = path;
  for (int hop = 0; hop < longest_link_chain; ++hop) {
    const std::string target = followed_target(name, links);
    struct stat behind {};
    // A link to nowhere is replaced, as it always was.
    if (target.empty() || ::lstat(target.c_str(), &behind) != 0) return name;
    name = target;
  }
  return name;
}

}  // namespace store
