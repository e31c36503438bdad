#pragma once
// Which links a save of one of the program's files writes through. A link planted in a
// folder that others can write would otherwise make the program overwrite any file of the
// user's; so, as the kernel does in sticky folders, only a link of the user's own or of the
// folder's owner is followed. Any other link is replaced by the new file and its target left
// alone.

#include <string>

namespace store {

enum class Links {
  trusted,  // followed where they belong to the user or to the folder's owner
  never,    // the name itself is replaced (a scratch file of the program's own)
};

// The name a read and a save of `path` work on: the file behind the links that are followed,
// else `path` itself. Each link is looked at once, through one descriptor, so that a link
// swapped meanwhile is judged and read as the same link.
std::string file_behind(const std::string& path, Links links = Links::trusted);

// The folder of a path ("." for a bare name) and the name in it.
std::string folder_of(const std::string& path);
std::string name_of(const std::string& path);

}  // namespace store
