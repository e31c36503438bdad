#pragma once
// New files beside one of the program's files, made complete before anyone can see them
// under the name they are for: a save's new text, a lock file, entries kept aside. Where the
// system offers it, such a file has no name at all until it is complete, so nothing is left
// behind when the process ends first. Otherwise, or when it must be named before a rename, it
// is ".<file>.<process>.<random>.tmp" beside the file: the random part makes names that
// nobody can use up in advance, and the process tells whose file it is, so that those of
// ended processes can be removed.

#include <sys/types.h>

#include <string>
#include <string_view>

namespace store {

struct Temporary {
  int fd = -1;
  std::string name;  // empty while the file has no name
};

// A new, empty file open for reading and writing in the folder of `file`; fd -1 when none
// could be made (errno tells why).
Temporary create_temporary(const std::string& file);
// Gives an unnamed temporary file a temporary name beside `file`, so that it can be renamed.
bool name_temporary(Temporary& t, const std::string& file);
// Gives the complete file the name `name`, only where nothing stands by that name yet
// (errno EEXIST when something does). The temporary name, if it had one, goes.
bool publish_temporary(Temporary& t, const std::string& name);
// Closes the file and removes its temporary name.
void discard(Temporary& t);

// A rename that fails (errno EEXIST) rather than replace what is there.
bool rename_without_replacing(const std::string& from, const std::string& to);

// A random part for names no one can foresee: 16 hexadecimal digits.
std::string random_name_part();
// Whether a part of a name is one of those (any count of hexadecimal digits, as names of
// older saves have).
bool is_random_name_part(std::string_view part);

// Removes what saves killed between their write and their rename left beside the file: the
// temporary files of the program's naming whose process has ended. One of a process still
// running stays, also one of another user's (the system does not let us ask it): that save
// may be under way.
void remove_stale_temporaries(const std::string& path);

}  // namespace store
