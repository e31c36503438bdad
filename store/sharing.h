#pragma once
// Who may write one of the program's files, and the permissions of the files of the
// program's own beside it (its lock, entries kept aside), which every such user must be able
// to use whatever umask their maker had. While the file is not there, whoever may write its
// folder may make it, so the folder answers in its place.

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
#include <string>

namespace store {

// The file's own status when it is a file, else its folder's (the file is missing, or a name
// a save replaces); none when neither can be looked at.
std::optional<struct stat> writers_of(const std::string& file);

// Read and write for every class of users (owner, group, others) that may write `writers`.
mode_t shared_mode(const struct stat& writers);

// Whether every user whom `writers` lets write can open `own` for reading and writing, by
// the permission bits.
bool open_to_writers(const struct stat& own, const struct stat& writers);

// Whether `user` may write by the permissions of `writers`.
bool may_write(uid_t user, const struct stat& writers);

// Gives an open file of the program's own the shared mode and, where the group may write,
// the group of `writers` (the superuser gives it the owner of `writers` too); false when the
// mode could not be set.
bool share_like(int fd, const struct stat& writers);

}  // namespace store
