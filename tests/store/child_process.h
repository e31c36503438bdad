#pragma once
// Child processes of the tests: the program's helpers killed, signalled or left
// without their display, and the display server itself.

#include <sys/types.h>

#include <string>
#include <vector>

namespace store_test {

struct ChildStart {
  std::vector<std::string> arguments;  // the program first
  // "NAME=value", each in place of the variable the child would inherit.
  std::vector<std::string> environment_changes = {};
  int in = -1;              // standard input from this descriptor; -1: inherited
  int out = -1;             // standard output onto this descriptor; -1: inherited
  std::vector<int> closed = {};  // descriptors the child does not keep
  bool quiet = false;       // standard error to /dev/null
};

// The child's id; -1 when it could not be started.
pid_t start_child(const ChildStart& start);

// Starts a child with its standard output on a pipe; gives the id and the pipe's read end.
struct PipedChild {
  pid_t pid = -1;
  int out = -1;
};
PipedChild start_piped_child(ChildStart start);

// The first line a descriptor gives; empty when it ends first.
std::string first_line(int fd);

}  // namespace store_test
